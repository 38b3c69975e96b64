#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "UpdaterTestSupport.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/install/CProcessHelper.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"
#include "platform/testing/Accounts.h"

using namespace liveupgrade;

namespace {

// The stand-in's name in this run: closing goes by a program's name among the account's own
// processes, and another run of these tests beside this one (as the same account) has its own
// stand-in, which this run must neither find nor close.
QString fakeName()
{
    static const QString name = QStringLiteral("lu6fake%1").arg(::getpid());
    return name;
}

// The name as the updater's configuration writes it.
QString fakeExe() { return fakeName().toUpper(); }

// The stand-in under this run's name, copied once into a folder every account may enter (a
// test runs it as another member of the household too).
QString fakeProgram()
{
    static QTemporaryDir folder;
    static const QString program = [] {
        const QString copy = folder.filePath(fakeName());
        if (!folder.isValid() || !QFile::copy(QStringLiteral(LU6FAKEAPP), copy)) return QString();
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        ::chmod(QFile::encodeName(copy).constData(), 0755);
        return copy;
    }();
    return program;
}

class CloseApps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "run under a private session bus";
        app.log.Open(platform::testing::makeTempFolder(QStringLiteral("close")));
    }

    void TearDown() override
    {
        if (fake.state() != QProcess::NotRunning) {
            fake.kill();
            fake.waitForFinished(5000);
        }
    }

    static bool registered()
    {
        return QDBusConnection::sessionBus()
            .interface()
            ->isServiceRegistered(QStringLiteral("jp.orvanta.Lumora6.") + fakeName())
            .value();
    }

    void start(const QString& mode)
    {
        // The stand-in of the test before may still hold the name for a moment after it ended;
        // the new one could not take it then.
        ASSERT_TRUE(QTest::qWaitFor([] { return !registered(); }, 10000));
        ASSERT_FALSE(fakeProgram().isEmpty());
        fake.start(fakeProgram(), {mode});
        ASSERT_TRUE(fake.waitForStarted(10000));
        if (mode != QLatin1String("--nobus")) ASSERT_TRUE(QTest::qWaitFor(registered, 10000));
    }

    int close(QMap<QString, QString> params)
    {
        CCommandDef c;
        c.m_FuncNo = 9;
        c.m_Params = params;
        return app.executer.Execute(c);
    }

    CUpdaterApp app;
    QProcess fake;
};

TEST_F(CloseApps, AProgramThatAgreesIsClosedThroughItsPublicClass)
{
    start(QStringLiteral("--accept"));
    CCommandDef find;
    find.m_FuncNo = 8;
    find.m_Params.insert(QStringLiteral("ExeName"), fakeExe());
    EXPECT_EQ(app.executer.Execute(find), 1);
    find.m_Params.insert(QStringLiteral("ExeName"), fakeName());
    EXPECT_EQ(app.executer.Execute(find), 2);  // names are written in upper case

    EXPECT_EQ(close({{QStringLiteral("Action"), QStringLiteral("Close")},
                     {QStringLiteral("ExeName3"), fakeExe()},
                     {QStringLiteral("CloseTimeout"), QStringLiteral("10")}}),
              1);
    EXPECT_TRUE(fake.waitForFinished(5000));
    EXPECT_EQ(fake.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(fake.exitCode(), 0);
}

TEST_F(CloseApps, AProgramThatRefusesIsNeverEndedByForce)
{
    start(QStringLiteral("--refuse"));
    EXPECT_EQ(close({{QStringLiteral("Action"), QStringLiteral("Close")},
                     {QStringLiteral("ExeName"), fakeExe()},
                     {QStringLiteral("CloseTimeout"), QStringLiteral("1")},
                     {QStringLiteral("TerminateTimeout"), QStringLiteral("1")}}),
              9);
    EXPECT_EQ(fake.state(), QProcess::Running);
    EXPECT_TRUE(CProcessHelper().IsProgramRunning(fakeExe()));
}

TEST_F(CloseApps, AProgramWithoutAPublicClassGetsTheEndRequest)
{
    start(QStringLiteral("--nobus"));
    EXPECT_EQ(close({{QStringLiteral("Action"), QStringLiteral("Close")},
                     {QStringLiteral("ExeName"), fakeExe() + QStringLiteral(".EXE")},
                     {QStringLiteral("Timeout"), QStringLiteral("5")},
                     {QStringLiteral("CloseTimeout"), QStringLiteral("30")}}),
              1);
    EXPECT_TRUE(fake.waitForFinished(5000));
    EXPECT_EQ(fake.exitStatus(), QProcess::CrashExit);  // ended by SIGTERM
}

TEST_F(CloseApps, WindowEntriesNameThePublicClass)
{
    start(QStringLiteral("--accept"));
    CProcessHelper helper;
    EXPECT_TRUE(helper.WindowExists(QStringLiteral("clsFakeApp"), QString()));
    EXPECT_FALSE(helper.WindowExists(QStringLiteral("clsOther"), QString()));
    EXPECT_EQ(close({{QStringLiteral("Action"), QStringLiteral("Close")},
                     {QStringLiteral("WindowClass"), QStringLiteral("clsFakeApp")},
                     {QStringLiteral("Timeout"), QStringLiteral("5")}}),
              1);
    EXPECT_TRUE(fake.waitForFinished(5000));
    EXPECT_EQ(fake.exitCode(), 0);
}

TEST_F(CloseApps, TheClosingPageClosesAtOnceWithoutACheckBox)
{
    start(QStringLiteral("--accept"));
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("closepage"));
    writeFile(folder + QStringLiteral("c.xconf"), QString::fromLatin1(R"(<Configure><ProductList/>
      <ConfigEntry mode="Close"><CommandDefinition>
        <Command id="close" type="dialog" dlgno="11" visible="true">
          <Parameter name="Action">Close</Parameter><Parameter name="ExeName">%1</Parameter>
          <Parameter name="CloseTimeout">10</Parameter><Parameter name="GuidanceText2"></Parameter>
        </Command>
        <Command id="done" type="function" funcno="-1"><Parameter name="ReturnCode">3</Parameter></Command>
      </CommandDefinition><ActionTable initcmd="init">
        <Action id="0" cmdno="0" now="init" next="close"/>
        <Action id="1" cmdno="1" now="close" next="done"/>
      </ActionTable></ConfigEntry></Configure>)")
                                                      .arg(fakeExe())
                                                      .toUtf8());
    ASSERT_TRUE(app.configuration.Load(folder + QStringLiteral("c.xconf")));
    app.m_pEntry = app.configuration.FindEntry(QStringLiteral("Close"));
    CUpdateWizardDlg wizard(&app);
    wizard.open();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wizard.findChild<QLabel*>(QStringLiteral("ctl1048")) != nullptr; }, 5000));
    EXPECT_TRUE(wizard.findChild<QLabel*>(QStringLiteral("ctl1048"))->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !wizard.isVisible(); }, 20000));
    EXPECT_EQ(app.m_ReturnCode, 3);
    EXPECT_TRUE(fake.state() == QProcess::NotRunning || fake.waitForFinished(5000));
}

// The process of account running program, 0 while there is none.
qint64 processOf(const platform::testing::Account& account, const QString& program)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (QFileInfo(QStringLiteral("/proc/") + entry).ownerId() != account.uid ||
            !cmdline.open(QIODevice::ReadOnly))
            continue;
        if (cmdline.readAll().split('\0').value(0) == QFile::encodeName(program))
            return entry.toLongLong();
    }
    return 0;
}

// Another member of the household runs the same program at the same time: it is neither taken
// for this account's own, nor ended, nor waited for.
TEST_F(CloseApps, AnotherAccountsProgramOfTheSameNameIsLeftAlone)
{
    QString why;
    const std::vector<platform::testing::Account> accounts =
        platform::testing::householdAccounts(&why);
    if (accounts.empty()) GTEST_SKIP() << why.toStdString();
    const platform::testing::Account& mother = accounts[0];
    // Her run of the same program (the test's account need not be of the household group: the
    // stand-in lies in a folder every account may enter).
    const QString program = fakeProgram();
    ASSERT_FALSE(program.isEmpty());
    QProcess hers;
    const QStringList command = platform::testing::commandAs(
        mother, {program, QStringLiteral("--nobus")},
        {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("HOME=/nonexistent")});
    hers.start(command.first(), command.mid(1));
    ASSERT_TRUE(hers.waitForStarted(10000));
    qint64 pid = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pid = processOf(mother, program)) > 0; }, 20000));

    EXPECT_FALSE(CProcessHelper().IsProgramRunning(fakeExe()));
    EXPECT_EQ(close({{QStringLiteral("Action"), QStringLiteral("Close")},
                     {QStringLiteral("ExeName"), fakeExe()},
                     {QStringLiteral("CloseTimeout"), QStringLiteral("1")},
                     {QStringLiteral("TerminateTimeout"), QStringLiteral("1")}}),
              1);
    EXPECT_EQ(processOf(mother, program), pid) << "her program was ended";
    platform::testing::signalAs(mother, pid, SIGKILL);
    hers.waitForFinished(10000);
}

TEST_F(CloseApps, OtherActionsDoNothing)
{
    start(QStringLiteral("--accept"));
    EXPECT_EQ(close({{QStringLiteral("Action"), QStringLiteral("close")},
                     {QStringLiteral("ExeName"), fakeExe()}}),
              1);
    EXPECT_EQ(fake.state(), QProcess::Running);
}

}  // namespace
