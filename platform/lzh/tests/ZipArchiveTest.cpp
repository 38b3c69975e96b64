#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "platform/lzh/LzhArchive.h"
#include "platform/lzh/ZipArchive.h"
#include "platform/testing/TestSupport.h"

namespace {

void le16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void le32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// A ZIP archive of one stored member whose headers declare `declared` bytes; its central
// directory gives the CRC-32 with the bits of `centralCrcFlip` flipped (0: as the local header).
QByteArray storedZip(const QByteArray& name, const QByteArray& data, quint32 declared,
                     quint32 centralCrcFlip = 0)
{
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    QByteArray zip;
    le32(zip, 0x04034b50);
    le16(zip, 20);
    le16(zip, 0);
    le16(zip, 0);  // stored
    le16(zip, 0);
    le16(zip, 0);
    le32(zip, crc);
    le32(zip, quint32(data.size()));
    le32(zip, declared);
    le16(zip, quint16(name.size()));
    le16(zip, 0);
    zip += name + data;
    const quint32 central = quint32(zip.size());
    le32(zip, 0x02014b50);
    le16(zip, 20);
    le16(zip, 20);
    le16(zip, 0);
    le16(zip, 0);
    le16(zip, 0);
    le16(zip, 0);
    le32(zip, crc ^ centralCrcFlip);
    le32(zip, quint32(data.size()));
    le32(zip, declared);
    le16(zip, quint16(name.size()));
    le16(zip, 0);
    le16(zip, 0);
    le16(zip, 0);
    le16(zip, 0);
    le32(zip, 0);
    le32(zip, 0);
    zip += name;
    const quint32 centralSize = quint32(zip.size()) - central;
    le32(zip, 0x06054b50);
    le16(zip, 0);
    le16(zip, 0);
    le16(zip, 1);
    le16(zip, 1);
    le32(zip, centralSize);
    le32(zip, central);
    le16(zip, 0);
    return zip;
}

class ZipArchive : public ::testing::Test
{
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = m_dir + QStringLiteral("old.zip");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString m_dir = platform::testing::makeTempFolder(QStringLiteral("ziparchive"));
};

TEST_F(ZipArchive, AStoredMemberIsExtracted)
{
    QString error;
    ASSERT_TRUE(platform::lzh::extractZip(write(storedZip("a.txt", "hello", 5)),
                                          m_dir + QStringLiteral("out"), &error))
        << error.toStdString();
    QFile f(m_dir + QStringLiteral("out/a.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("hello"));
}

// A few bytes that declare gigabytes are refused before anything is written, as an LZH archive
// is: the destination stays empty.
TEST_F(ZipArchive, AMemberDeclaringMoreThanTheLimitIsRefusedUnwritten)
{
    QString error;
    const QString out = m_dir + QStringLiteral("out");
    EXPECT_FALSE(
        platform::lzh::extractZip(write(storedZip("big.bin", "hello", 0xC0000000u)), out, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("大きすぎる"))) << error.toStdString();
    EXPECT_TRUE(
        QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// A backup may hold a ZIP archive as a stored member, and an empty one is all end record. When
// the directory at the archive's end is damaged (its CRC is not the member's header's), that
// inner end record must not be taken for the archive's own: the extraction fails instead of
// succeeding with nothing extracted. Intact, the inner archive is extracted as it stands.
TEST_F(ZipArchive, AnEndRecordInsideAMemberIsNotTakenForADamagedArchivesOwn)
{
    QByteArray emptyZip;
    le32(emptyZip, 0x06054b50);
    emptyZip += QByteArray(18, '\0');
    struct Case
    {
        const char* what;
        quint32 centralCrcFlip;
        bool extracted;
    };
    for (const Case& c : {Case{"intact", 0, true}, Case{"directory damaged", 1, false}}) {
        SCOPED_TRACE(c.what);
        const QString out = m_dir + QStringLiteral("out-") + QString::fromLatin1(c.what);
        QString error;
        EXPECT_EQ(
            platform::lzh::extractZip(
                write(storedZip("inner.zip", emptyZip, quint32(emptyZip.size()), c.centralCrcFlip)),
                out, &error),
            c.extracted)
            << error.toStdString();
        if (!c.extracted) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_TRUE(QDir(out)
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                            .isEmpty());
            continue;
        }
        QFile f(out + QStringLiteral("/inner.zip"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), emptyZip);
    }
}

}  // namespace

namespace {

// A level-0 header that claims a size too small to hold its own fixed part (found by the fuzz
// target): listing and extraction refuse it as damaged instead of reading past the header.
TEST(LzhDamagedHeader, AHeaderShorterThanItsFixedPartIsRefused)
{
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("lzhheader"));
    const QString path = dir + QStringLiteral("short.lzh");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            QByteArray::fromHex("020c2d6c683500000000000000000000000000000000202d202d21000000"
                                "a802005d201932c540c38000"));
    }
    QList<platform::lzh::Entry> entries;
    QString error;
    EXPECT_FALSE(platform::lzh::listArchive(path, &entries, &error));
    EXPECT_FALSE(platform::lzh::extractArchive(path, dir + QStringLiteral("out"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace

namespace {

bool writeZip(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& members)
{
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) return false;
    for (const auto& [name, data] : members) {
        zip_source_t* src = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        if (zip_file_add(za, name.constData(), src, ZIP_FL_ENC_RAW) < 0) return false;
    }
    return zip_close(za) == 0;
}

// A folder the archive spells in two letter cases is one folder, as everywhere in the suite
// (found by the fuzz target: the file's move failed and left the folder behind).
TEST(ZipFolders, AFolderSpelledInTwoCasesIsOneFolder)
{
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("zipcase"));
    const QString zip = dir + QStringLiteral("old.zip");
    ASSERT_TRUE(writeZip(zip, {{"Kakeibo1/", {}}, {"KAkeibo1/Kakei2004.mdb", "ledger"}}));
    QString error;
    ASSERT_TRUE(platform::lzh::extractZip(zip, dir + QStringLiteral("out"), &error))
        << error.toStdString();
    QFile f(dir + QStringLiteral("out/Kakeibo1/Kakei2004.mdb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ledger"));
}

// A move that cannot be made (a folder stands where a file goes) takes back what was moved
// before it: the destination keeps its files as they were, and no folder is left over.
TEST(ZipFolders, AFailedMoveLeavesTheDestinationAsItWas)
{
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("zipundo"));
    const QString out = dir + QStringLiteral("out/");
    ASSERT_TRUE(QDir().mkpath(out + QStringLiteral("b.txt")));
    {
        QFile old(out + QStringLiteral("a.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old a");
    }
    const QString zip = dir + QStringLiteral("old.zip");
    ASSERT_TRUE(writeZip(zip, {{"a.txt", "new a"}, {"new/", {}}, {"b.txt", "new b"}}));
    QString error;
    EXPECT_FALSE(platform::lzh::extractZip(zip, out, &error));
    QFile a(out + QStringLiteral("a.txt"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("old a"));
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("new")));
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

}  // namespace
