#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "setuphelpers/privlauncher/FolderPermissions.h"

using setuphelpers::FolderPermissions;
namespace reg = platform::registry;

namespace {

QString getfacl(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("getfacl"), {QStringLiteral("-p"), path});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Owner, group, rights and access lists of a folder, and of everything below it when asked.
QStringList state(const QString& path, bool deep)
{
    QStringList out;
    auto one = [&](const QString& p) {
        struct stat st;
        if (::lstat(QFile::encodeName(p).constData(), &st) == 0)
            out << QStringLiteral("%1 %2 %3 %4")
                           .arg(p)
                           .arg(st.st_uid)
                           .arg(st.st_gid)
                           .arg(st.st_mode, 0, 8) +
                       getfacl(p);
    };
    one(path);
    if (deep) {
        QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) one(it.next());
    }
    out.sort();
    return out;
}

// The household group the cases give the data root to: "users" where the running account may
// give its files to it (root, or one of its members); otherwise the account's own group, the
// group an account outside "users" can give its files to, so that the same cases run.
QString householdGroup()
{
    const group* users = ::getgrnam("users");
    if (users && ::geteuid() == 0) return QStringLiteral("users");
    if (users) {
        std::vector<gid_t> groups(std::max(::getgroups(0, nullptr), 0));
        groups.resize(std::max(::getgroups(int(groups.size()), groups.data()), 0));
        if (std::find(groups.begin(), groups.end(), users->gr_gid) != groups.end() ||
            ::getegid() == users->gr_gid)
            return QStringLiteral("users");
    }
    const group* own = ::getgrgid(::getegid());
    return own ? QString::fromLocal8Bit(own->gr_name) : QStringLiteral("users");
}

class PrivLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The data root is named without links, as the install step writes it.
        root = QFileInfo(platform::testing::makeTempFolder(QStringLiteral("priv")))
                   .canonicalFilePath() +
               QLatin1Char('/');
        install = root + QStringLiteral("program/");
        data = root + QStringLiteral("data/");
        QDir().mkpath(install);
        QDir().mkpath(data + QStringLiteral("kakeibo/sub"));
        QDir().mkpath(data + QStringLiteral(".hidden"));
        QDir().mkpath(data + QStringLiteral("Def"));
        touch(install + QStringLiteral("homeledger"));
        touch(data + QStringLiteral("kakeibo/Kakeibo.mdb"));
        touch(data + QStringLiteral("kakeibo/sub/a.ini"));
        touch(data + QStringLiteral(".hidden/secret"));
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("Path"), install);
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("DataPath"), data);
        launcher.group = household;
        launcher.logFile = root + QStringLiteral("privlauncher.LOG");
        launcher.message = [this](const QString& text, const QString& title, bool) {
            shown << text;
            EXPECT_EQ(title, QStringLiteral("Lumora6 権限取得"));
            return true;
        };
    }

    QString root, install, data;
    const QString household = householdGroup();
    QStringList shown;
    FolderPermissions launcher;
};

TEST_F(PrivLauncherTest, DataRootGetsTheHouseholdGroupWithDefaultAcls)
{
    EXPECT_EQ(launcher.Run(false), 0);

    const QString folderAcl = getfacl(data + QStringLiteral("kakeibo/sub"));
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("\ngroup:%1:rwx").arg(household)))
        << folderAcl.toStdString();
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("default:group:%1:rwx").arg(household)))
        << folderAcl.toStdString();
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("# group: %1").arg(household)))
        << folderAcl.toStdString();
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("flags: -s-"))) << folderAcl.toStdString();

    const QString fileAcl = getfacl(data + QStringLiteral("kakeibo/Kakeibo.mdb"));
    EXPECT_TRUE(fileAcl.contains(QStringLiteral("group:%1:rw-").arg(household)))
        << fileAcl.toStdString();
    // The machine's other accounts get nothing, now or in what is made later.
    for (const QString& acl : {folderAcl, fileAcl, getfacl(data)})
        EXPECT_TRUE(acl.contains(QStringLiteral("\nother::---"))) << acl.toStdString();
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("default:other::---")))
        << folderAcl.toStdString();

    // A file made later inherits the group's rights from the default list.
    touch(data + QStringLiteral("kakeibo/sub/new.txt"));
    EXPECT_TRUE(getfacl(data + QStringLiteral("kakeibo/sub/new.txt"))
                    .contains(QStringLiteral("group:%1:rw").arg(household)));

    EXPECT_EQ(shown.last(), QStringLiteral("Lumora6のデータファイルに対する権限を取得しました"));
}

TEST_F(PrivLauncherTest, ProgramsAndHiddenFoldersStayClosed)
{
    launcher.Run(false);
    EXPECT_FALSE(getfacl(install).contains(QStringLiteral("group:%1").arg(household)));
    EXPECT_FALSE(getfacl(install + QStringLiteral("homeledger"))
                     .contains(QStringLiteral("group:%1").arg(household)));
    EXPECT_FALSE(getfacl(data + QStringLiteral(".hidden"))
                     .contains(QStringLiteral("group:%1").arg(household)));
    EXPECT_FALSE(getfacl(data + QStringLiteral(".hidden/secret"))
                     .contains(QStringLiteral("group:%1").arg(household)));
}

TEST_F(PrivLauncherTest, MissingFoldersAreReportedAndLogged)
{
    struct Case
    {
        const char* value;
        const char* message;
    };
    const Case cases[] = {{"Path", "インストールフォルダがありません"},
                          {"DataPath", "データフォルダがありません"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("Path"), install);
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("DataPath"), data);
        reg::deleteValue(reg::Root::LocalMachine, reg::kSuiteKey, QString::fromUtf8(c.value));
        shown.clear();
        EXPECT_EQ(launcher.Run(false), 1);
        EXPECT_EQ(shown.last(), QString::fromUtf8(c.message));
        QFile log(launcher.logFile);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_FALSE(log.readAll().isEmpty());
    }
    EXPECT_FALSE(getfacl(data + QStringLiteral("kakeibo"))
                     .contains(QStringLiteral("group:%1").arg(household)));
}

TEST_F(PrivLauncherTest, SilentRunAsksNothingAndWritesNoLog)
{
    QFile::remove(launcher.logFile);
    EXPECT_EQ(launcher.Run(true), 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(launcher.logFile));
    EXPECT_TRUE(getfacl(data + QStringLiteral("kakeibo"))
                    .contains(QStringLiteral("default:group:%1:rwx").arg(household)));
}

TEST_F(PrivLauncherTest, CancelLeavesEverythingAsItWas)
{
    launcher.message = [](const QString&, const QString&, bool ask) { return !ask; };
    EXPECT_EQ(launcher.Run(false), 1);
    EXPECT_FALSE(getfacl(data + QStringLiteral("kakeibo"))
                     .contains(QStringLiteral("group:%1").arg(household)));
}

TEST_F(PrivLauncherTest, AnUnknownGroupFailsAndSaysSo)
{
    launcher.group = QStringLiteral("no-such-group-lumora6");
    EXPECT_EQ(launcher.Run(false), 1);
    EXPECT_EQ(shown.last(),
              QStringLiteral("Lumora6のデータファイルに対する\n権限の取得に失敗しました"));
}

}  // namespace

namespace {

TEST_F(PrivLauncherTest, ADataPathThatIsNotTheDataRootIsRefusedAndNothingChanges)
{
    // A tree outside the data root that a household member would like to open up.
    const QString outside = root + QStringLiteral("outside");
    QDir().mkpath(outside + QStringLiteral("/Def"));
    touch(outside + QStringLiteral("/secret.txt"));
    QFile::link(outside, root + QStringLiteral("link-out"));
    QDir().mkpath(data + QStringLiteral("sub"));
    QFile::link(outside, data + QStringLiteral("sub/link"));
    const QString home = qEnvironmentVariable("HOME");

    struct Case
    {
        const char* name;
        QString value;
    };
    const Case cases[] = {
        {"the root", QStringLiteral("/")},
        {"the home folder", home},
        {"the home folder with a slash", home + QLatin1Char('/')},
        {"a relative path", QStringLiteral("data")},
        {"a link out of the data root", root + QStringLiteral("link-out")},
        {"a path through a link", data + QStringLiteral("sub/link")},
        {"a path with ..", data + QStringLiteral("../outside")},
        {"the install folder", install},
        {"a folder without the data root's templates", data + QStringLiteral("kakeibo")},
    };
    const QStringList outsideBefore = state(outside, true);
    const QStringList dataBefore = state(data, true);
    const QStringList topBefore = state(QStringLiteral("/"), false) + state(home, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("DataPath"),
                       c.value);
        shown.clear();
        EXPECT_EQ(launcher.Run(false), 1);
        EXPECT_EQ(shown.last(), QStringLiteral("データフォルダが正しくありません"));
        QFile log(launcher.logFile);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().startsWith(
            platform::text::toCp932(QStringLiteral("データフォルダが正しくありません: "))));
        EXPECT_TRUE(FolderPermissions::CheckDataRoot(c.value, install).isEmpty());
    }
    EXPECT_EQ(state(outside, true), outsideBefore);
    EXPECT_EQ(state(data, true), dataBefore);
    EXPECT_EQ(state(QStringLiteral("/"), false) + state(home, false), topBefore);
    EXPECT_EQ(FolderPermissions::CheckDataRoot(data, install), data.chopped(1));
}

TEST_F(PrivLauncherTest, LinksInsideTheDataRootAreNotFollowed)
{
    const QString outside = root + QStringLiteral("outside/");
    QDir().mkpath(outside + QStringLiteral("folder"));
    touch(outside + QStringLiteral("file.txt"));
    touch(outside + QStringLiteral("hard.txt"));
    QFile::link(outside + QStringLiteral("folder"), data + QStringLiteral("kakeibo/folder-link"));
    QFile::link(outside + QStringLiteral("file.txt"), data + QStringLiteral("kakeibo/file-link"));
    ASSERT_EQ(::link(QFile::encodeName(outside + QStringLiteral("hard.txt")).constData(),
                     QFile::encodeName(data + QStringLiteral("kakeibo/hard.txt")).constData()),
              0);
    const QStringList before = state(outside, true);

    launcher.Run(false);
    EXPECT_EQ(state(outside, true), before);
    // The file with a second name outside is named as not done; the rest of the tree is open.
    EXPECT_EQ(shown.last(),
              QStringLiteral("Lumora6のデータファイルに対する\n権限の取得に失敗しました"));
    QFile log(launcher.logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(platform::text::toCp932(
        QStringLiteral("失敗: ") + data + QStringLiteral("kakeibo/hard.txt"))));
    EXPECT_TRUE(getfacl(data + QStringLiteral("kakeibo/Kakeibo.mdb"))
                    .contains(QStringLiteral("group:%1:rw-").arg(household)));
}

// Folders that others may change, or that belong to someone else, are never taken as the data
// root, even with a "Def" folder in them: folders in the shared temporary folders, another
// user's folder, a sticky folder, one everyone may write and one inside such a folder. Nothing
// in them changes.
TEST_F(PrivLauncherTest, FoldersOthersMayChangeOrOwnAreRefusedAndLeftAsTheyAre)
{
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const bool asRoot = ::geteuid() == 0;
    std::vector<std::unique_ptr<QTemporaryDir>> shared;
    // A folder made in a shared temporary folder: one everyone may write, with the sticky bit.
    // The machine's own (/var/tmp) is tried only when it is of that kind; the test makes one of
    // its own too, as /dev/shm and /tmp are on most machines.
    const auto sharedFolder = [&](const QString& base) -> QString {
        struct stat st;
        if (::stat(QFile::encodeName(base).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            (st.st_mode & 01777) != 01777)
            return QString();
        auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/lumora-priv-XXXXXX"));
        if (!dir->isValid()) return QString();
        ::chmod(QFile::encodeName(dir->path()).constData(), 0755);
        shared.push_back(std::move(dir));
        return shared.back()->path();
    };
    const auto folder = [&](const QString& name, mode_t mode) {
        const QString path = root + name;
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    };
    struct Case
    {
        const char* name;
        QString path;
        bool otherOwner = false;
    };
    std::vector<Case> cases = {
        {"in /var/tmp", sharedFolder(QStringLiteral("/var/tmp"))},
        {"in a shared temporary folder", sharedFolder(folder(QStringLiteral("shm"), 01777))},
        {"another user's folder", folder(QStringLiteral("theirs"), 0755), true},
        {"a sticky folder", folder(QStringLiteral("sticky"), 01755)},
        {"a folder everyone may write", folder(QStringLiteral("open"), 0777)},
        {"a folder inside one everyone may write",
         folder(QStringLiteral("open2"), 0777) + QStringLiteral("/data")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path.isEmpty()) continue;  // no such shared folder on this machine
        QDir().mkpath(c.path + QStringLiteral("/Def"));
        touch(c.path + QStringLiteral("/Def/Kakeibo.mdb"));
        ::chmod(QFile::encodeName(c.path + QStringLiteral("/Def/Kakeibo.mdb")).constData(), 0600);
        if (c.otherOwner && asRoot) {
            for (const QString& p : {c.path, c.path + QStringLiteral("/Def"),
                                     c.path + QStringLiteral("/Def/Kakeibo.mdb")})
                ASSERT_EQ(::chown(QFile::encodeName(p).constData(), nobody->pw_uid, nobody->pw_gid),
                          0);
        }
        const QStringList before = state(c.path, true);
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("DataPath"), c.path);
        shown.clear();
        if (c.otherOwner && !asRoot) {
            // Not root: the folder cannot be given away, so it is this account's own, which the
            // launcher may take; the check is asked for another account instead.
            EXPECT_TRUE(
                FolderPermissions::CheckDataRoot(c.path, install, ::getuid() + 1).isEmpty());
            continue;
        }
        EXPECT_EQ(launcher.Run(false), 1);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last(), QStringLiteral("データフォルダが正しくありません"));
        EXPECT_TRUE(FolderPermissions::CheckDataRoot(c.path, install).isEmpty());
        EXPECT_EQ(state(c.path, true), before);
    }
    // The data root of the fixture, laid out as the data preparation does, is taken.
    EXPECT_EQ(FolderPermissions::CheckDataRoot(data, install), data.chopped(1));
}

// Inside the data root, a household member's own private file and folder stay as they are:
// only what the suite's owner made is opened to the group.
TEST_F(PrivLauncherTest, AnotherUsersFilesInsideTheDataRootStayAsTheyAre)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const QString file = data + QStringLiteral("kakeibo/private.txt");
    const QString folder = data + QStringLiteral("theirs");
    touch(file);
    QDir().mkpath(folder);
    touch(folder + QStringLiteral("/diary.txt"));
    for (const QString& p : {file, folder, folder + QStringLiteral("/diary.txt")}) {
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), p == folder ? 0700 : 0600), 0);
        ASSERT_EQ(::chown(QFile::encodeName(p).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    const QStringList before = state(file, false) + state(folder, true);
    EXPECT_EQ(launcher.Run(false), 0);
    EXPECT_EQ(state(file, false) + state(folder, true), before);
    EXPECT_TRUE(getfacl(data + QStringLiteral("kakeibo/Kakeibo.mdb"))
                    .contains(QStringLiteral("group:%1:rw-").arg(household)));
    EXPECT_EQ(shown.last(), QStringLiteral("Lumora6のデータファイルに対する権限を取得しました"));
}

}  // namespace
