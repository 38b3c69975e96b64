// Extracting (LZH and ZIP) and writing archives inside the data root with a link, a FIFO, a hard
// link or a device planted at each name the job touches (the archive, the destination, a member's
// folder and a member's file): nothing outside the data root changes, nothing blocks, the planted
// thing stays and is named in Japanese, and what is written has the folder's rights.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/lzh/ZipArchive.h"
#include "platform/testing/TestSupport.h"

using namespace platform::lzh;
namespace dr = platform::dataroot;
using dataroot_tests::Outside;
using dataroot_tests::Plant;

namespace lzh_plants {
namespace {

void putFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode;
}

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

// The two kinds of archive the backups unpack, with the same members.
struct Format
{
    const char* name;
    const char* archive;  // below the data root
    bool (*extract)(const QString&, const QString&, QString*);
};
const Format kFormats[] = {{"LZH", "backup/r.lzh", &extractArchive},
                           {"ZIP", "backup/r.zip", &extractZip}};

// A data root of its own (set as the layer's root for the test) with an archive of two members,
// one in a folder, made from files outside it.
class LzhPlants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_src = platform::testing::makeTempFolder("lzhsrc");
        putFile(m_src + "a.mdb", "new a");
        putFile(m_src + "sub/b.mdb", "new b");
        root = platform::testing::makeTempFolder("lzhroot");
        ASSERT_FALSE(dr::setRoot(root).isEmpty());
        lzh = root + "backup/r.lzh";
        QDir().mkpath(root + "backup");
        ASSERT_TRUE(writeArchive(lzh,
                                 {{"a.mdb", m_src + "a.mdb"}, {"sub/b.mdb", m_src + "sub/b.mdb"}},
                                 nullptr, HeaderLevel::Two));
        ASSERT_TRUE(writeZip(root + "backup/r.zip", {{"a.mdb", "new a"}, {"sub/b.mdb", "new b"}}));
        dest = root + "Tmp/unpack/";
        QDir().mkpath(dest);
        dr::takeNotice();
    }
    void TearDown() override { dr::clearRoot(); }

    QString root;
    QString lzh;
    QString dest;

private:
    QString m_src;
};

struct Place
{
    const char* what;
    const char* at;   // below the data root
    bool folderName;  // a folder belongs there (the link points at the outside folder)
};

}  // namespace

TEST_F(LzhPlants, AnExtractionNeverReachesOutsideNorBlocks)
{
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.name);
        const QString archive = root + QString::fromUtf8(format.archive);
        const Place places[] = {
            {"the archive", format.archive, false},
            {"the destination", "Tmp/unpack", true},
            {"a member's folder", "Tmp/unpack/sub", true},
            {"a member's file", "Tmp/unpack/sub/b.mdb", false},
            {"a member's file at the top", "Tmp/unpack/a.mdb", false},
        };
        const QByteArray archiveBytes = fileBytes(archive);
        for (const Place& place : places) {
            for (const Plant p : dataroot_tests::kPlants) {
                SCOPED_TRACE(std::string(place.what) + ", " + dataroot_tests::nameOf(p));
                // What the last round planted goes first (a link is removed, not what it leads to).
                ::unlink(QFile::encodeName(archive).constData());
                ::unlink(QFile::encodeName(dest.chopped(1)).constData());
                QDir(dest).removeRecursively();
                QDir().mkpath(dest);
                putFile(archive, archiveBytes);
                const Outside outside;
                const QString at = root + QString::fromUtf8(place.at);
                QString skip;
                if (!dataroot_tests::plant(p, at, outside, place.folderName, &skip)) {
                    ASSERT_FALSE(skip.isEmpty());
                    std::printf("skipped: %s\n", qPrintable(skip));
                    continue;
                }
                const mode_t planted = modeOf(at) & S_IFMT;
                const auto before = outside.snapshot();
                bool ok = true;
                QString error;
                ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                    ok = format.extract(archive, dest, &error);
                })) << "the extraction blocked";
                EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
                const QString notice = dr::takeNotice();
                // A hard link at a member's file is a plain file: the new member replaces the name
                // by a rename and the other name keeps its bytes.
                if (p == Plant::HardLink && !place.folderName &&
                    place.at != archive.mid(root.size())) {
                    EXPECT_TRUE(ok) << error.toStdString();
                    EXPECT_EQ(modeOf(at) & 07777, 0600u);
                    continue;
                }
                EXPECT_FALSE(ok);
                EXPECT_EQ(modeOf(at) & S_IFMT, planted) << "the planted thing was replaced";
                if (p == Plant::HardLink) continue;  // an archive with another name is still a file
                EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(at))) << notice.toStdString();
                EXPECT_TRUE(notice.contains(QStringLiteral("そのまま残しました")));
                // Nothing of the archive reached the destination, and no unpacking folder stays.
                if (QFileInfo(dest).isDir() && !QFileInfo(dest.chopped(1)).isSymLink())
                    EXPECT_TRUE(QDir(dest)
                                    .entryList({".unpack-*"}, QDir::AllEntries | QDir::Hidden)
                                    .isEmpty());
            }
        }
    }
}

TEST_F(LzhPlants, ExtractedFilesAndFoldersHaveTheFoldersRightsWhateverTheUmask)
{
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.name);
        const QString archive = root + QString::fromUtf8(format.archive);
        for (const bool shared : {false, true}) {
            for (const mode_t mask : {mode_t(022), mode_t(002)}) {
                SCOPED_TRACE((shared ? "household folder, umask " : "own folder, umask ") +
                             std::to_string(mask));
                QDir(dest).removeRecursively();
                QDir().mkpath(dest);
                ::chmod(QFile::encodeName(dest).constData(), shared ? 02770 : 0700);
                const mode_t old = ::umask(mask);
                QString error;
                const bool ok = format.extract(archive, dest, &error);
                ::umask(old);
                ASSERT_TRUE(ok) << error.toStdString();
                EXPECT_EQ(fileBytes(dest + "sub/b.mdb"), QByteArray("new b"));
                EXPECT_EQ(modeOf(dest + "a.mdb") & 07777, shared ? 0660u : 0600u);
                EXPECT_EQ(modeOf(dest + "sub/b.mdb") & 07777, shared ? 0660u : 0600u);
                EXPECT_EQ(modeOf(dest + "sub") & 07777, shared ? 02770u : 0700u);
            }
        }
    }
}

TEST_F(LzhPlants, AnArchiveIsNeverWrittenThroughWhatStandsAtItsName)
{
    for (const Plant p : dataroot_tests::kPlants) {
        SCOPED_TRACE(dataroot_tests::nameOf(p));
        const Outside outside;
        const QString at = root + "backup/new.lzh";
        QString skip;
        if (!dataroot_tests::plant(p, at, outside, false, &skip)) {
            ASSERT_FALSE(skip.isEmpty());
            continue;
        }
        const mode_t planted = modeOf(at) & S_IFMT;
        const auto before = outside.snapshot();
        bool ok = false;
        QString error;
        ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
            ok = writeArchive(at, {{"a.mdb", lzh}}, &error);
        })) << "the write blocked";
        EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
        if (p == Plant::HardLink) {
            // Replaced by a rename: the other name keeps its bytes.
            EXPECT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(modeOf(at) & 07777, 0600u);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(modeOf(at) & S_IFMT, planted);
            EXPECT_TRUE(error.contains(QDir::toNativeSeparators(at))) << error.toStdString();
        }
        EXPECT_TRUE(QDir(root + "backup")
                        .entryList({".new.lzh.part-*"}, QDir::AllEntries | QDir::Hidden)
                        .isEmpty());
        ::unlink(QFile::encodeName(at).constData());
    }
}

TEST_F(LzhPlants, AMembersFileThatIsNoPlainFileIsNeitherFollowedNorWaitedOn)
{
    for (const Plant p : {Plant::Link, Plant::Fifo, Plant::Device}) {
        SCOPED_TRACE(dataroot_tests::nameOf(p));
        const Outside outside;
        const QString at = root + "orb/Card.mdb";
        QString skip;
        if (!dataroot_tests::plant(p, at, outside, false, &skip)) continue;
        const auto before = outside.snapshot();
        bool ok = true;
        QString error;
        ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
            ok = writeArchive(root + "backup/orb.lzh", {{"Card.mdb", at}}, &error);
        })) << "the write blocked";
        EXPECT_FALSE(ok);
        EXPECT_EQ(outside.snapshot(), before);
        EXPECT_FALSE(QFileInfo::exists(root + "backup/orb.lzh"));
        EXPECT_TRUE(dr::takeNotice().contains(QDir::toNativeSeparators(at)));
        EXPECT_TRUE(QDir(root + "backup")
                        .entryList({".orb.lzh.part-*"}, QDir::AllEntries | QDir::Hidden)
                        .isEmpty());
    }
}

TEST_F(LzhPlants, AnArchiveWrittenInAHouseholdFolderIsTheHouseholds)
{
    ::chmod(QFile::encodeName(root + "backup").constData(), 02770);
    const mode_t old = ::umask(022);
    const bool ok = writeArchive(root + "backup/h.lzh", {{"r.lzh", lzh}}, nullptr);
    ::umask(old);
    ASSERT_TRUE(ok);
    EXPECT_EQ(modeOf(root + "backup/h.lzh") & 07777, 0660u);
}

}  // namespace lzh_plants
