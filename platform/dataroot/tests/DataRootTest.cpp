#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DurableFile.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/paths/DataRights.h"

namespace dr = platform::dataroot;
using dataroot_tests::Outside;
using dataroot_tests::Plant;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class DataRoot : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        dr::setWalkOnly(GetParam());
        // The data root is reached through a link, as a recorded DataPath may be.
        ASSERT_TRUE(QDir().mkpath(real.path() + "/data"));
        ASSERT_EQ(::symlink(QFile::encodeName(real.path() + "/data").constData(),
                            QFile::encodeName(via.path() + "/root").constData()),
                  0);
        root = via.path() + "/root/";
        ASSERT_EQ(dr::setRoot(root), QFileInfo(real.path() + "/data").canonicalFilePath() + "/");
        dr::takeNotice();
    }
    void TearDown() override
    {
        dr::clearRoot();
        dr::setWalkOnly(false);
    }
    QTemporaryDir real, via;
    QString root;
};

// Every operation of the layer at a name where a planted thing stands: nothing outside the
// root changes, nothing blocks, the planted thing stays, and the family is told naming it.
TEST_P(DataRoot, RefusesEveryPlantedThingAtEveryName)
{
    struct Op
    {
        const char* name;
        const char* at;  // relative to the root: where the plant stands
        bool folderName;
        std::function<bool(const QString& root)> run;  // true: the operation succeeded
    };
    const std::vector<Op> ops = {
        {"list a folder", "Tmp/ryori", true,
         [](const QString& r) { return !dr::list(r + "Tmp/ryori").empty(); }},
        {"remove a tree", "Tmp/ryori", true,
         [](const QString& r) { return dr::removeTree(r + "Tmp/ryori"); }},
        {"empty a folder", "Tmp/ryori", true,
         [](const QString& r) { return dr::emptyFolder(r + "Tmp/ryori", true, {}); }},
        {"make a folder", "Tmp/ryori", true,
         [](const QString& r) { return dr::makeFolder(r + "Tmp/ryori/sub"); }},
        {"a file below a planted folder", "Tmp", true,
         [](const QString& r) { return dr::copyFile(r + "src.mdb", r + "Tmp/ryori/a.mdb"); }},
        {"a tree below a planted folder", "Tmp", true,
         [](const QString& r) { return dr::removeTree(r + "Tmp/ryori"); }},
        {"read a file", "com/Family.mdb", false,
         [](const QString& r) {
             QByteArray b;
             return dr::readFile(r + "com/Family.mdb", &b);
         }},
        {"write a file in place", "com/Family.mdb", false,
         [](const QString& r) {
             QFile f;
             return dr::openFile(f, r + "com/Family.mdb", QIODevice::WriteOnly) &&
                    f.write("x") == 1;
         }},
        {"copy from", "com/Family.mdb", false,
         [](const QString& r) { return dr::copyFile(r + "com/Family.mdb", r + "copy.mdb"); }},
        {"copy onto", "com/Family.mdb", false,
         [](const QString& r) { return dr::copyFile(r + "src.mdb", r + "com/Family.mdb"); }},
        {"durable copy onto", "com/Family.mdb", false,
         [](const QString& r) { return dr::copyDurable(r + "src.mdb", r + "com/Family.mdb"); }},
        {"remove a file", "com/Family.mdb", false,
         [](const QString& r) { return dr::removeFile(r + "com/Family.mdb"); }},
    };
    for (const Op& op : ops) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(op.name) + " / " + dataroot_tests::nameOf(p));
            const Outside outside;
            QDir(root).removeRecursively();
            QDir().mkpath(root);
            writeFile(root + "src.mdb", "source");
            writeFile(root + "Tmp/ryori/old.mdb", "old");
            writeFile(root + "com/Family.mdb", "family");
            QString skip;
            if (!dataroot_tests::plant(p, root + op.at, outside, op.folderName, &skip)) {
                ASSERT_FALSE(skip.isEmpty());
                std::printf("skipped: %s\n", qPrintable(skip));
                continue;
            }
            const auto before = outside.snapshot();
            struct stat planted
            {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(root + op.at).constData(), &planted), 0);
            bool ok = true;
            ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] { ok = op.run(root); }))
                << "the operation blocked";
            // A hard link may be read and replaced by rename; it is never written in place.
            const bool mayWork = p == Plant::HardLink && !op.folderName &&
                                 std::string(op.name) != "write a file in place" &&
                                 std::string(op.name) != "durable copy onto";
            if (!mayWork) EXPECT_FALSE(ok);
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            struct stat after
            {
            };
            const bool replaced = mayWork && std::string(op.name) != "read a file" &&
                                  std::string(op.name) != "copy from";
            if (!replaced) {
                ASSERT_EQ(::lstat(QFile::encodeName(root + op.at).constData(), &after), 0)
                    << "the planted thing is gone";
                EXPECT_EQ(after.st_ino, planted.st_ino);
            }
            const QString notice = dr::takeNotice();
            if (!mayWork) {
                EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(root + op.at)))
                    << notice.toStdString();
                EXPECT_TRUE(notice.contains(QStringLiteral("そのまま残しました")));
            }
        }
    }
}

// Copies are bounded: a source that is no plain file (a link to an endless device, the device
// itself, a FIFO no one writes) is refused at once, and a source that grows while it is copied
// gives no more than the bytes it had when it was opened. Nothing is left beside the target.
TEST_P(DataRoot, ACopyIsNeverLargerThanItsSourceWasAndOnlyOfAPlainFile)
{
    const QTemporaryDir install;
    const QString from = install.path() + "/Def/";
    ASSERT_TRUE(QDir().mkpath(from));
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(from + "zero.mdb").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(from + "fifo.mdb").constData(), 0600), 0);
    const QStringList refused = {from + "zero.mdb", QStringLiteral("/dev/zero"), from + "fifo.mdb",
                                 from};
    for (const QString& source : refused) {
        SCOPED_TRACE(source.toStdString());
        bool ok = true;
        ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] {
            ok = dr::copyFile(source, root + "a.mdb");
        })) << "the copy blocked";
        EXPECT_FALSE(ok);
        bool plain = true;
        ASSERT_TRUE(dataroot_tests::endsWithin(
            10, [&] { plain = platform::paths::copyFile(source, root + "b.mdb"); }));
        EXPECT_FALSE(plain);
        EXPECT_TRUE(
            QDir(root)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .isEmpty());
    }
    dr::takeNotice();

    // The source grows by a block at every block written: the copy stops at the size it had.
    writeFile(from + "grows.mdb", QByteArray(3 << 20, 'a'));
    QFile grow(from + "grows.mdb");
    ASSERT_TRUE(grow.open(QIODevice::Append));
    dr::setStepHook([&grow](const char* what) {
        if (qstrcmp(what, "write") == 0) grow.write(QByteArray(1 << 20, 'b')), grow.flush();
    });
    EXPECT_TRUE(dr::copyFile(from + "grows.mdb", root + "a.mdb"));
    dr::setStepHook({});
    EXPECT_EQ(readAll(root + "a.mdb"), QByteArray(3 << 20, 'a'));

    // Without replace, a file at the target is kept.
    writeFile(root + "kept.mdb", "kept");
    EXPECT_FALSE(dr::copyFile(from + "grows.mdb", root + "kept.mdb", false));
    EXPECT_EQ(readAll(root + "kept.mdb"), "kept");
}

TEST_P(DataRoot, RemovesATreeWithoutLeavingIt)
{
    const Outside outside;
    writeFile(root + "Tmp/ryori/a.mdb", "a");
    writeFile(root + "Tmp/ryori/sub/b.mdb", "b");
    ASSERT_EQ(::symlink(QFile::encodeName(outside.folder()).constData(),
                        QFile::encodeName(root + "Tmp/ryori/sub/docs").constData()),
              0);
    const auto before = outside.snapshot();
    EXPECT_FALSE(dr::removeTree(root + "Tmp/ryori"));  // the link is kept, so is its folder
    EXPECT_EQ(outside.snapshot(), before);
    EXPECT_FALSE(QFile::exists(root + "Tmp/ryori/a.mdb"));
    EXPECT_FALSE(QFile::exists(root + "Tmp/ryori/sub/b.mdb"));
    EXPECT_TRUE(QFileInfo(root + "Tmp/ryori/sub/docs").isSymLink());
    EXPECT_TRUE(dr::takeNotice().contains(QStringLiteral("リンク")));
    ::unlink(QFile::encodeName(root + "Tmp/ryori/sub/docs").constData());
    EXPECT_TRUE(dr::removeTree(root + "Tmp/ryori"));
    EXPECT_FALSE(QFileInfo::exists(root + "Tmp/ryori"));
}

// A name that begins with a byte-order mark (an archive's member can be named so) is found by
// that name, opened and removed: a decoder that drops the mark would name another file.
TEST_P(DataRoot, ANameThatBeginsWithAByteOrderMarkIsFoundAndRemoved)
{
    const QString mark = QString(QChar(0xFEFF));
    writeFile(root + "Tmp/ryori/" + mark + "/a.mdb", "a");
    writeFile(root + "Tmp/ryori/" + mark + "b.mdb", "b");
    EXPECT_EQ(dr::names(root + "Tmp/ryori", dr::Kind::Folder), QStringList{mark});
    EXPECT_EQ(dr::names(root + "Tmp/ryori", dr::Kind::File), QStringList{mark + "b.mdb"});
    QByteArray bytes;
    EXPECT_TRUE(dr::readFile(root + "Tmp/ryori/" + mark + "b.mdb", &bytes));
    EXPECT_EQ(bytes, "b");
    EXPECT_TRUE(dr::removeTree(root + "Tmp/ryori"));
    EXPECT_FALSE(QFileInfo::exists(root + "Tmp/ryori"));
}

// The data root removed and made anew while a program runs: the program's next start of the
// same root works in the new folder, not in the removed one it held.
TEST_P(DataRoot, ARootMadeAnewIsTheOneTheNextSetRootWorksIn)
{
    ASSERT_TRUE(QDir(real.path() + "/data").removeRecursively());
    ASSERT_TRUE(QDir().mkpath(real.path() + "/data"));
    ASSERT_EQ(dr::setRoot(root), QFileInfo(real.path() + "/data").canonicalFilePath() + "/");
    EXPECT_TRUE(dr::makeFolder(root + "backup/"));
    EXPECT_TRUE(QFileInfo(real.path() + "/data/backup").isDir());
}

TEST_P(DataRoot, NewFilesAndFoldersTakeTheSuitesRights)
{
    const mode_t old = ::umask(022);
    ASSERT_TRUE(dr::makeFolder(root + "private/a"));
    EXPECT_EQ(modeOf(root + "private"), 0700u);
    ASSERT_EQ(::chmod(QFile::encodeName(root + "shared").constData(), 0), -1);
    QDir().mkpath(root + "shared");
    ::chmod(QFile::encodeName(root + "shared").constData(), 02770);
    ASSERT_TRUE(dr::makeFolder(root + "shared/b"));
    EXPECT_EQ(modeOf(root + "shared/b"), 02770u);
    writeFile(root + "src.mdb", "source");
    ASSERT_TRUE(dr::copyFile(root + "src.mdb", root + "private/a/c.mdb"));
    EXPECT_EQ(modeOf(root + "private/a/c.mdb"), 0600u);
    ASSERT_TRUE(dr::copyFile(root + "src.mdb", root + "shared/b/c.mdb"));
    EXPECT_EQ(modeOf(root + "shared/b/c.mdb"), 0660u);
    QFile f;
    ASSERT_TRUE(dr::openFile(f, root + "shared/d.mdb", QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(modeOf(root + "shared/d.mdb"), 0660u);
    ::umask(old);
}

TEST_P(DataRoot, AHardLinkIsReplacedByRenameNeverWrittenThrough)
{
    const Outside outside;
    writeFile(root + "src.mdb", "new bytes");
    const auto before = outside.snapshot();
    ASSERT_EQ(::link(QFile::encodeName(outside.file()).constData(),
                     QFile::encodeName(root + "Card.mdb").constData()),
              0);
    ASSERT_TRUE(dr::copyFile(root + "src.mdb", root + "Card.mdb"));
    EXPECT_EQ(readAll(root + "Card.mdb"), "new bytes");
    ASSERT_TRUE(dr::replaceFile(root + "Card.mdb", "again"));
    EXPECT_EQ(outside.snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Resolution, DataRoot, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "walk" : "openat2"; });

}  // namespace

// The open a library that names its files itself goes through (the database engine): at each
// planted thing a write open is refused without blocking, and so is the read-only retry that
// follows it; the thing stays, nothing outside changes, and the family is told naming it. A
// FIFO is refused for reading too. A plain file of one link opens for both.
TEST(OpenForLibrary, RefusesAWriteToAnythingButAPlainFileOfOneLink)
{
    Outside outside;
    QTemporaryDir data;
    const QString name = data.path() + "/Family.mdb";
    const QByteArray at = QFile::encodeName(name);
    for (const Plant p : dataroot_tests::kPlants) {
        SCOPED_TRACE(dataroot_tests::nameOf(p));
        QString skip;
        if (!dataroot_tests::plant(p, name, outside, false, &skip)) {
            if (!skip.isEmpty()) continue;
            FAIL() << "cannot plant";
        }
        const auto before = outside.snapshot();
        dr::takeNotice();
        int write = 0;
        int retry = 0;
        int read = 0;
        ASSERT_TRUE(dataroot_tests::endsWithin(10, [&] {
            write = dr::openForLibrary(at.constData(), O_RDWR | O_CREAT, 0600);
            retry = dr::openForLibrary(at.constData(), O_RDONLY, 0);
            read = dr::openForLibrary(at.constData(), O_RDONLY, 0);
        }));
        EXPECT_EQ(write, -1);
        EXPECT_EQ(retry, -1);
        if (p == Plant::Fifo)
            EXPECT_EQ(read, -1);
        else if (read >= 0)
            ::close(read);  // a later read on its own (a link's or a device's) may be taken
        EXPECT_EQ(outside.snapshot(), before);
        EXPECT_NE(modeOf(name), 0u);  // kept
        const QString told = dr::takeNotice();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(name))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("そのまま残しました"))) << told.toStdString();
    }
    ::unlink(at.constData());
    writeFile(name, "plain");
    const int fd = dr::openForLibrary(at.constData(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);  // blocking again for the library
    EXPECT_EQ(::write(fd, "P", 1), 1);
    ::close(fd);
    EXPECT_EQ(readAll(name), QByteArray("Plain"));
    EXPECT_TRUE(dr::takeNotice().isEmpty());
}

// Another member's private file hard-linked into the data root: this account may not open it,
// and it is told naming it and what it is, never taken for a missing or an unwritable file.
// Run as an account of its own (a child that becomes nobody), so root's rights do not open it.
TEST(OtherMembersHardLink, IsToldNamingItAtEveryOpen)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another account";
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
    const QString data = base.path() + "/data";
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0777), 0);
    const QString secret = base.path() + "/secret.txt";
    writeFile(secret, "hers only");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    struct Case
    {
        const char* name;
        std::function<bool(const QString&)> open;  // true when it opened
    };
    const Case cases[] = {
        {"Orbwide6.ini",
         [](const QString& p) {
             const int fd = dr::openFile(p, O_RDONLY);
             if (fd >= 0) ::close(fd);
             return fd >= 0;
         }},
        {"Operate.log",
         [](const QString& p) {
             QFile f;
             return dr::openFile(f, p, QIODevice::ReadOnly);
         }},
        {"Family.mdb",
         [](const QString& p) {
             const QByteArray at = QFile::encodeName(p);
             const int write = dr::openForLibrary(at.constData(), O_RDWR, 0);
             const int read = dr::openForLibrary(at.constData(), O_RDONLY, 0);
             for (const int fd : {write, read})
                 if (fd >= 0) ::close(fd);
             return write >= 0 || read >= 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = data + "/" + c.name;
        ASSERT_EQ(
            ::link(QFile::encodeName(secret).constData(), QFile::encodeName(link).constData()), 0);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                ::setresuid(65534, 65534, 65534) != 0)
                ::_exit(2);
            dr::setRoot(data);
            dr::takeNotice();
            const bool opened = c.open(link);
            const QByteArray told = (opened ? "opened\n" : "") + dr::takeNotice().toUtf8();
            (void)!::write(pipeFds[1], told.constData(), told.size());
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        QByteArray told;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            told.append(buffer, n);
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const QString text = QString::fromUtf8(told);
        EXPECT_FALSE(text.startsWith("opened")) << text.toStdString();
        EXPECT_TRUE(text.contains(
            QStringLiteral("「%1」はほかの場所と共有されたファイル（ハードリンク）").arg(link)))
            << text.toStdString();
        EXPECT_EQ(readAll(secret), "hers only");
        EXPECT_EQ(modeOf(secret), 0600u);
    }
}
