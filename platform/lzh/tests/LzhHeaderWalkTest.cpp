// Archives whose headers the reading library walks otherwise than the headers stand: one it
// stops at (a damaged checksum) or passes over (an unknown method, so it starts anew at the
// next member). Made from the suite's own writer's output with one byte changed. Neither may
// be extracted in part, nor with one member's bytes under another's name: the extraction and
// the listing refuse them, say why in Japanese, and the destination stays as it was.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <map>
#include <string>

#include "platform/lzh/LzhArchive.h"
#include "platform/testing/TestSupport.h"

using namespace platform::lzh;

namespace lzh_header_walk {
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

// Every entry below root (hidden ones too) by what it holds: a short file's bytes, a longer
// one's length and digest; folders as "<folder>".
std::map<std::string, std::string> tree(const QString& root)
{
    std::map<std::string, std::string> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray bytes = fileBytes(path);
        const QByteArray shown =
            it.fileInfo().isDir() ? QByteArray("<folder>")
            : bytes.size() <= 32
                ? bytes
                : QByteArray::number(bytes.size()) + " bytes, sha1 " +
                      QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
        out[QDir(root).relativeFilePath(path).toStdString()] = shown.toStdString();
    }
    return out;
}

quint32 le(const QByteArray& b, qsizetype at, int n)
{
    quint32 v = 0;
    for (int k = n - 1; k >= 0; --k) v = v << 8 | uchar(b[at + k]);
    return v;
}

// The second header's checksum byte of a level-1 archive: after the first header (its size
// byte, checksum byte and the size it gives) and the first member's packed bytes.
QByteArray damagedSecondChecksum(QByteArray archive)
{
    const qsizetype second = 2 + uchar(archive[0]) + le(archive, 7, 4);
    archive[second + 1] = char(uchar(archive[second + 1]) ^ 0x55);
    return archive;
}

// The first member's method "-lh5-" made "-lh5z", a method no reader knows.
QByteArray unknownFirstMethod(QByteArray archive)
{
    archive[6] = 'z';
    return archive;
}

struct Case
{
    const char* label;
    HeaderLevel level;
    QByteArray (*change)(QByteArray);
    const char* member;  // the member whose header does not read alike
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class LzhHeaderWalk : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        dir = platform::testing::makeTempFolder("lzhwalk");
        // The members of the fuzz seeds: text that compresses, noise that does not (stored),
        // and a member in a folder.
        QRandomGenerator rng(113);
        QByteArray noise(700, Qt::Uninitialized);
        for (char& c : noise) c = char(rng.bounded(256));
        members = {{"memo.txt", QByteArray("家族のメモ\r\n").repeated(40)},
                   {"photo.bin", noise},
                   {"sub/Book.mdb", QByteArray(300, 'x')}};
        QList<Member> list;
        for (const auto& [name, bytes] : members) {
            putFile(dir + "src/" + name, bytes);
            list.append({name, dir + "src/" + name});
        }
        ASSERT_TRUE(writeArchive(dir + "whole.lzh", list, nullptr, GetParam().level));
        whole = fileBytes(dir + "whole.lzh");
        ASSERT_EQ(whole.mid(2, 5), QByteArray("-lh5-"));  // the text is compressed
        putFile(dir + "bad.lzh", GetParam().change(whole));
        // The destination already holds an earlier restore's files.
        dest = dir + "dest/";
        putFile(dest + "memo.txt", "earlier memo");
        putFile(dest + "sub/Book.mdb", "earlier book");
        putFile(dest + "keep.ini", "kept");
    }

    QString dir;
    QString dest;
    QByteArray whole;
    QList<std::pair<QString, QByteArray>> members;
};

}  // namespace

TEST_P(LzhHeaderWalk, TheArchiveIsRefusedAndTheDestinationStaysAsItWas)
{
    // The archive as written extracts whole, each member under its own name.
    const QString good = dir + "good/";
    QString error;
    ASSERT_TRUE(extractArchive(dir + "whole.lzh", good, &error)) << error.toStdString();
    for (const auto& [name, bytes] : members)
        EXPECT_EQ(fileBytes(good + name), bytes) << name.toStdString();

    const auto before = tree(dest);
    error.clear();
    EXPECT_FALSE(extractArchive(dir + "bad.lzh", dest, &error));
    EXPECT_EQ(tree(dest), before);
    EXPECT_TRUE(error.contains(QStringLiteral("見出しが壊れています"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().member))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("展開しませんでした"))) << error.toStdString();
    EXPECT_TRUE(error.contains(dir + "bad.lzh")) << error.toStdString();

    // Listed, the archive is refused too, rather than shown with members missing.
    QList<Entry> entries;
    error.clear();
    EXPECT_FALSE(listArchive(dir + "bad.lzh", &entries, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("見出しが壊れています"))) << error.toStdString();
    EXPECT_TRUE(entries.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(OneByteChanged, LzhHeaderWalk,
                         ::testing::Values(Case{"second_checksum_level1", HeaderLevel::One,
                                                &damagedSecondChecksum, "photo.bin"},
                                           Case{"unknown_method_level2", HeaderLevel::Two,
                                                &unknownFirstMethod, "memo.txt"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace lzh_header_walk
