#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "setuphelpers/privlauncher/FolderPermissions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

class PrivLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder(QStringLiteral("priv"));
        install = root + QStringLiteral("program/");
        data = root + QStringLiteral("data/");
        QDir().mkpath(install);
        QDir().mkpath(data + QStringLiteral("kakeibo/sub"));
        QDir().mkpath(data + QStringLiteral(".hidden"));
        touch(install + QStringLiteral("homeledger"));
        touch(data + QStringLiteral("kakeibo/Kakeibo.mdb"));
        touch(data + QStringLiteral("kakeibo/sub/a.ini"));
        touch(data + QStringLiteral(".hidden/secret"));
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("Path"), install);
        reg::setString(reg::Root::LocalMachine, reg::kSuiteKey, QStringLiteral("DataPath"), data);
        launcher.group = QStringLiteral("users");
        launcher.logFile = root + QStringLiteral("privlauncher.LOG");
        launcher.message = [this](const QString& text, const QString& title, bool) {
            shown << text;
            EXPECT_EQ(title, QStringLiteral("Lumora6 権限取得"));
            return true;
        };
    }

    QString root, install, data;
    QStringList shown;
    FolderPermissions launcher;
};

TEST_F(PrivLauncherTest, DataRootGetsTheHouseholdGroupWithDefaultAcls)
{
    EXPECT_EQ(launcher.Run(false), 1);

    const QString folderAcl = getfacl(data + QStringLiteral("kakeibo/sub"));
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("\ngroup:users:rwx"))) << folderAcl.toStdString();
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("default:group:users:rwx"))) << folderAcl.toStdString();
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("# group: users"))) << folderAcl.toStdString();
    EXPECT_TRUE(folderAcl.contains(QStringLiteral("flags: -s-"))) << folderAcl.toStdString();

    const QString fileAcl = getfacl(data + QStringLiteral("kakeibo/Kakeibo.mdb"));
    EXPECT_TRUE(fileAcl.contains(QStringLiteral("group:users:rw-"))) << fileAcl.toStdString();

    // A file made later inherits the group's rights from the default list.
    touch(data + QStringLiteral("kakeibo/sub/new.txt"));
    EXPECT_TRUE(getfacl(data + QStringLiteral("kakeibo/sub/new.txt")).contains(QStringLiteral("group:users:rw")));

    EXPECT_EQ(shown.last(), QStringLiteral("Lumora6のデータファイルに対する権限を取得しました"));
}

TEST_F(PrivLauncherTest, ProgramsAndHiddenFoldersStayClosed)
{
    launcher.Run(false);
    EXPECT_FALSE(getfacl(install).contains(QStringLiteral("group:users")));
    EXPECT_FALSE(getfacl(install + QStringLiteral("homeledger")).contains(QStringLiteral("group:users")));
    EXPECT_FALSE(getfacl(data + QStringLiteral(".hidden")).contains(QStringLiteral("group:users")));
    EXPECT_FALSE(getfacl(data + QStringLiteral(".hidden/secret")).contains(QStringLiteral("group:users")));
}

TEST_F(PrivLauncherTest, MissingFoldersAreReportedAndLogged)
{
    struct Case {
        const char* value;
        const char* message;
    };
    const Case cases[] = {{"Path", "インストールフォルダがありません"}, {"DataPath", "データフォルダがありません"}};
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
    EXPECT_FALSE(getfacl(data + QStringLiteral("kakeibo")).contains(QStringLiteral("group:users")));
}

TEST_F(PrivLauncherTest, SilentRunAsksNothingAndWritesNoLog)
{
    QFile::remove(launcher.logFile);
    EXPECT_EQ(launcher.Run(true), 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(launcher.logFile));
    EXPECT_TRUE(getfacl(data + QStringLiteral("kakeibo")).contains(QStringLiteral("default:group:users:rwx")));
}

TEST_F(PrivLauncherTest, CancelLeavesEverythingAsItWas)
{
    launcher.message = [](const QString&, const QString&, bool ask) { return !ask; };
    launcher.Run(false);
    EXPECT_FALSE(getfacl(data + QStringLiteral("kakeibo")).contains(QStringLiteral("group:users")));
}

TEST_F(PrivLauncherTest, AnUnknownGroupFailsAndSaysSo)
{
    launcher.group = QStringLiteral("no-such-group-lumora6");
    launcher.Run(false);
    EXPECT_EQ(shown.last(), QStringLiteral("Lumora6のデータファイルに対する\n権限の取得に失敗しました"));
}

}  // namespace
