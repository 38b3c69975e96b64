#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "platform/paths/ByteNames.h"
#include "platform/testing/TestSupport.h"

using namespace platform::paths;

namespace {

// 住所録.csv and 年賀 as an older Windows machine writes them.
const QByteArray kCp932Csv("\x8f\x5a\x8f\x8a\x98\x5e.csv");
const QByteArray kCp932Folder("\x94\x4e\x89\xea");

void writeBytes(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

// Qt's removal of the temporary folder cannot see these names: they go here.
struct RemovedByBytes
{
    QByteArray folder;
    ~RemovedByBytes()
    {
        for (const ByteNameEntry& e : listByteNames(QFile::decodeName(folder))) {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path((folder + e.raw).toStdString()),
                                        ignored);
        }
    }
};

}  // namespace

TEST(ByteNames, NamesAreShownAsUtf8OrElseAsCp932)
{
    const struct
    {
        QByteArray raw;
        QString shown;
    } cases[] = {
        {kCp932Csv, QStringLiteral("住所録.csv")},
        {QByteArray("住所録.csv"), QStringLiteral("住所録.csv")},
        {QByteArray("plain.qlf"), QStringLiteral("plain.qlf")},
        {QByteArray("\xb1\xb2\xb3.txt"), QStringLiteral("ｱｲｳ.txt")},  // half-width katakana
        {QByteArray("\x95\x5c.qlr"), QStringLiteral("表.qlr")},       // a trail byte that is "\"
    };
    for (const auto& c : cases) EXPECT_EQ(shownName(c.raw), c.shown) << c.raw.toHex().constData();
    EXPECT_EQ(shownPath(QByteArray("/home/太郎/") + kCp932Folder + '/' + kCp932Csv),
              QStringLiteral("/home/太郎/年賀/住所録.csv"));
}

TEST(ByteNames, AFolderIsListedWithItsCp932NamesAndTheirFilesOpen)
{
    const QString root = platform::testing::makeTempFolder();
    const QByteArray rootBytes = QFile::encodeName(root);
    const RemovedByBytes removed{rootBytes};
    ASSERT_EQ(::mkdir((rootBytes + kCp932Folder).constData(), 0700), 0);
    const QByteArray content("氏名,住所\r\n山田,東京都\r\n");
    writeBytes(rootBytes + kCp932Folder + '/' + kCp932Csv, content);
    writeBytes(rootBytes + kCp932Folder + "/utf8.csv", "a\n");

    // Qt's own listing leaves the CP932 names out; ours shows them.
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    const std::vector<ByteNameEntry> top = listByteNames(root);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].shown, QStringLiteral("年賀"));
    EXPECT_EQ(top[0].raw, kCp932Folder);
    EXPECT_TRUE(top[0].folder);
    const std::vector<ByteNameEntry> inner = listByteNames(root + QStringLiteral("年賀"));
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[0].shown, QStringLiteral("utf8.csv"));
    EXPECT_EQ(inner[1].shown, QStringLiteral("住所録.csv"));
    EXPECT_TRUE(inner[1].plainFile);

    const QString shown = root + QStringLiteral("年賀/住所録.csv");
    EXPECT_FALSE(QFile(shown).exists());
    EXPECT_EQ(rawPath(shown), rootBytes + kCp932Folder + '/' + kCp932Csv);
    QByteArray bytes;
    OpenState state = OpenState::Failed;
    ASSERT_TRUE(readPlainFile(shown, &bytes, -1, &state));
    EXPECT_EQ(state, OpenState::Opened);
    EXPECT_EQ(bytes, content);
    ASSERT_TRUE(readPlainFile(shown, &bytes, 4));
    EXPECT_EQ(bytes, content.left(4));
    // A UTF-8 name goes the same way.
    ASSERT_TRUE(readPlainFile(root + QStringLiteral("年賀/utf8.csv"), &bytes));
    EXPECT_EQ(bytes, QByteArray("a\n"));
}

// A FIFO, a folder or a link under a CP932 name is never opened (a FIFO would wait for a
// writer for good); a missing name, or one two entries are shown as, is missing.
TEST(ByteNames, WhatIsNoPlainFileOrNoOneFileIsRefused)
{
    const QString root = platform::testing::makeTempFolder();
    const QByteArray rootBytes = QFile::encodeName(root);
    const RemovedByBytes removed{rootBytes};
    ASSERT_EQ(::mkfifo((rootBytes + "\x83\x74\x83\x42\x83\x74\x83\x48").constData(), 0600), 0);
    ASSERT_EQ(::mkdir((rootBytes + kCp932Folder).constData(), 0700), 0);
    writeBytes(rootBytes + kCp932Csv, "x");
    ASSERT_EQ(::symlink((rootBytes + kCp932Csv).constData(),
                        (rootBytes + "\x83\x8a\x83\x93\x83\x4e").constData()),
              0);
    // Two byte names that are both shown as "?": an invalid byte becomes U+FFFD in each.
    writeBytes(rootBytes + "\x81.txt", "a");
    writeBytes(rootBytes + "\x82.txt", "b");
    const struct
    {
        QString name;
        OpenState state;
    } cases[] = {
        {QStringLiteral("フィフォ"), OpenState::NotPlain},
        {QStringLiteral("年賀"), OpenState::NotPlain},
        {QStringLiteral("リンク"), OpenState::NotPlain},
        {QStringLiteral("ない.csv"), OpenState::Missing},
        {shownName("\x81.txt"), OpenState::Missing},
        {QStringLiteral("住所録.csv"), OpenState::Opened},
    };
    for (const auto& c : cases) {
        OpenState state = OpenState::Opened;
        QByteArray bytes;
        EXPECT_EQ(readPlainFile(root + c.name, &bytes, -1, &state), c.state == OpenState::Opened)
            << c.name.toStdString();
        EXPECT_EQ(state, c.state) << c.name.toStdString();
    }
}

// What the family chose is read by the name Qt spells (a link there is followed, as always),
// and by its bytes on disk only when nothing has that name.
TEST(ByteNames, AChosenFileIsReadByItsNameOrElseByItsBytes)
{
    const QString root = platform::testing::makeTempFolder();
    const QByteArray rootBytes = QFile::encodeName(root);
    const RemovedByBytes removed{rootBytes};
    writeBytes(rootBytes + kCp932Csv, "cp932");
    writeBytes(rootBytes + "utf8.csv", "utf8");
    ASSERT_EQ(::symlink((rootBytes + "utf8.csv").constData(), (rootBytes + "link.csv").constData()),
              0);
    const struct
    {
        QString name;
        bool read;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("住所録.csv"), true, "cp932"},
        {QStringLiteral("utf8.csv"), true, "utf8"},
        {QStringLiteral("link.csv"), true, "utf8"},
        {QStringLiteral("ない.csv"), false, ""},
    };
    for (const auto& c : cases) {
        QByteArray bytes("left over");
        EXPECT_EQ(readChosenFile(root + c.name, &bytes), c.read) << c.name.toStdString();
        EXPECT_EQ(bytes, c.bytes) << c.name.toStdString();
    }
    QByteArray bytes;
    ASSERT_TRUE(readChosenFile(root + QStringLiteral("住所録.csv"), &bytes, 2));
    EXPECT_EQ(bytes, QByteArray("cp"));
}

// A name only its bytes hold is told apart from one Qt reaches, found on disk by its bytes for a
// system call, and copied for a reader that takes Qt's names; a link or a folder of such a name
// is none.
TEST(ByteNames, ANameOnlyItsBytesHoldIsToldFoundAndCopied)
{
    const QString root = platform::testing::makeTempFolder();
    const QByteArray rootBytes = QFile::encodeName(root);
    const RemovedByBytes removed{rootBytes};
    const QByteArray content("氏名\r\n山田\r\n");
    writeBytes(rootBytes + kCp932Csv, content);
    writeBytes(rootBytes + "plain.csv", "a\n");
    ASSERT_EQ(::mkdir((rootBytes + kCp932Folder).constData(), 0700), 0);
    ASSERT_EQ(::symlink("plain.csv", (rootBytes + "\x83\x8a\x83\x93\x83\x4e.csv").constData()), 0);

    const struct
    {
        QString shown;
        bool onlyBytes;
        QByteArray disk;  // empty: Qt's own bytes
    } cases[] = {
        {root + QStringLiteral("住所録.csv"), true, rootBytes + kCp932Csv},
        {root + QStringLiteral("plain.csv"), false, {}},
        {root + QStringLiteral("年賀"), false, rootBytes + kCp932Folder},
        {root + QStringLiteral("リンク.csv"), false, rootBytes + "\x83\x8a\x83\x93\x83\x4e.csv"},
        {root + QStringLiteral("新規.csv"), false, {}},  // nothing there yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(onlyItsBytesName(c.shown), c.onlyBytes);
        EXPECT_EQ(diskPath(c.shown), c.disk.isEmpty() ? QFile::encodeName(c.shown) : c.disk);
        const ReadableCopy copy(c.shown);
        EXPECT_EQ(copy.path().isEmpty(), !c.onlyBytes);
    }

    QString copied;
    {
        const ReadableCopy copy(root + QStringLiteral("住所録.csv"));
        copied = copy.path();
        ASSERT_TRUE(copied.endsWith(QStringLiteral("/住所録.csv")));
        QFile f(copied);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), content);
    }
    EXPECT_FALSE(QFileInfo::exists(copied));  // the copy goes with its object
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copied).path()));
}
