/*
 * Checks the updater's log, configuration, switches, start and end, check schedule and small
 * helpers, mostly through objects made in the test and twice by running the real program. Tests
 * put their files in temporary folders and then compare members, return codes or the text of the
 * log. Some state reaches beyond a single test: the TMPDIR variable, the stored registry values
 * and the replaceable clock CCheckSchedule::now. A test that changes the variable or the clock
 * puts it back before it ends, since later tests in the same process would otherwise see it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

#include "UpdaterTestSupport.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/app/UpdaterInstance.h"
#include "liveupgrade/config/CCheckSchedule.h"
#include "liveupgrade/config/CFileDigest.h"
#include "liveupgrade/config/CFileVersion.h"
#include "liveupgrade/config/CTokenReader.h"
#include "liveupgrade/config/CUpdaterConfig.h"
#include "liveupgrade/config/CUpdaterLog.h"
#include "liveupgrade/download/CRequestWatchdog.h"
#include "liveupgrade/install/CInstallJournal.h"

using namespace liveupgrade;

namespace {

// --- log ------------------------------------------------------------------------------------

TEST(UpdaterLog, LineFeedsBecomeSlashesAndEveryLevelIsWritten)
{
    const QString temp = platform::testing::makeTempFolder(QStringLiteral("log"));
    CUpdaterLog log;
    log.Open(temp);
    // Only the line feed is replaced: "a\nb\rc" is expected as "a/b\rc", with the carriage return
    // kept, so one message stays one record ending in "\r\n".
    log.Debug(QStringLiteral("a\nb\rc"));
    log.Infom(QStringLiteral("***** Start Online-Updater"));
    const QByteArray text = readFile(log.FileName());
    EXPECT_TRUE(log.FileName().endsWith(
        QStringLiteral("ORVANTA_OLUpdLog/OnlineUpdater%1.log")
            .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))));
    EXPECT_TRUE(text.contains("] DEBUG  a/b\rc\r\n"));
    EXPECT_TRUE(text.contains("] INFOM  ***** Start Online-Updater\r\n"));
    // Cuts the text just after the first ']', which leaves the time stamp of the first record with
    // both brackets.
    const QByteArray first = text.left(text.indexOf(']') + 1);
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^\\[\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]$"))
            .match(QString::fromLatin1(first))
            .hasMatch())
        << first.toStdString();
}

TEST(UpdaterLog, OpeningKeepsTheThreeNewestFilesAndLeavesFoldersAlone)
{
    const QString temp = platform::testing::makeTempFolder(QStringLiteral("log"));
    const QString folder = temp + QStringLiteral("ORVANTA_OLUpdLog/");
    // Makes files dated 1 to 5 July 2004; after Open those of days 3, 4 and 5 must remain and days
    // 1 and 2 must be gone.
    for (int day = 1; day <= 5; ++day)
        writeFile(folder + QStringLiteral("OnlineUpdater2004070%1.log").arg(day), "x");
    // This folder's name looks like a log file's, so a clean-up that went by name alone would pick
    // it too.
    QDir().mkpath(folder + QStringLiteral("OnlineUpdater1.log"));
    CUpdaterLog log;
    log.Open(temp);
    for (int day = 1; day <= 5; ++day)
        EXPECT_EQ(QFile::exists(folder + QStringLiteral("OnlineUpdater2004070%1.log").arg(day)),
                  day >= 3)
            << day;
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("OnlineUpdater1.log")).isDir());
}

// The temporary folder is shared by the machine's accounts: a log folder of another account, or
// a link standing at its name, is never written into; this account logs into a private folder
// of its own beside it, whose name carries its user id.
TEST(UpdaterLog, AFolderNameHeldByALinkOrAnotherAccountIsNotWrittenInto)
{
    const QString temp = platform::testing::makeTempFolder(QStringLiteral("log"));
    const QString outside = platform::testing::makeTempFolder(QStringLiteral("outside"));
    // The link has to stand there before Open, which is where the log folder is chosen.
    ASSERT_TRUE(QFile::link(outside, temp + QStringLiteral("ORVANTA_OLUpdLog")));
    const QString own = temp + QStringLiteral("ORVANTA_OLUpdLog-%1").arg(::geteuid());
    {
        CUpdaterLog log;
        log.Open(temp);
        log.Infom(QStringLiteral("***** Start Online-Updater"));
        // Looking through the link's target shows that neither a file nor a folder was made behind
        // it.
        EXPECT_TRUE(QDir(outside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        EXPECT_TRUE(log.FileName().startsWith(own + QLatin1Char('/')));
        EXPECT_TRUE(readFile(log.FileName()).contains("***** Start Online-Updater"));
        // Zero means that neither the group nor others may read the folder.
        EXPECT_EQ(QFileInfo(own).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    }
    // Giving a folder to another user id with chown needs root, so this half runs only then; under
    // other accounts the link case above is the whole test.
    if (::geteuid() == 0) {
        // A folder another account made first, as that account's updater leaves it.
        const QString other = platform::testing::makeTempFolder(QStringLiteral("other"));
        const QString held = other + QStringLiteral("ORVANTA_OLUpdLog");
        ASSERT_TRUE(QDir().mkdir(held));
        ASSERT_EQ(::chown(QFile::encodeName(held).constData(), 65534, 65534), 0);
        CUpdaterLog log;
        log.Open(other);
        log.Infom(QStringLiteral("x"));
        EXPECT_TRUE(QDir(held).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        // The effective user id is 0 in this branch, hence the "-0" at the end of the private
        // folder's name.
        EXPECT_TRUE(log.FileName().startsWith(held + QStringLiteral("-0/")));
    }
}

// --- configuration --------------------------------------------------------------------------

const char* kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configure>
  <ProductList>
    <Product id="p1" prodname="Lumora6" prodtype="L6" prodver="6.0.0" path="Lumora６"/>
    <Product id="p2" prodtype="L6X" prodver="1" updatever="2"/>
  </ProductList>
  <ConfigEntry mode="Manual" windowmode="AlwaysTop" nodialog="TRUE">
    <CommandDefinition>
      <Command id="start" type="dialog" dlgno="1" visible="true">
        <Parameter name="GuidanceText">ようこそ</Parameter>
        <Parameter name="GuidanceText">二度目</Parameter>
      </Command>
      <Command id="end" type="function" funcno="-1"><Parameter name="ReturnCode">5</Parameter></Command>
      <Command id="end" type="function" funcno="-1"><Parameter name="ReturnCode">7</Parameter></Command>
    </CommandDefinition>
    <ActionTable initcmd="start" cancelcmd="end">
      <Action id="a1" cmdno="1" now="start" next="end"/>
      <Action id="a1" cmdno="2" now="start" next="start"/>
    </ActionTable>
  </ConfigEntry>
  <ConfigEntry mode="Auto" default="true"/>
  <ConfigAlias mode="Silent" ref="Manual" initcmd="end"/>
  <ConfigAlias mode="Broken" ref="Nothing" default="true"/>
  <ConfigAlias mode="NoRef"/>
</Configure>)";

TEST(UpdaterConfig, LoadsProductsEntriesAndAliases)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("conf"));
    writeFile(folder + QStringLiteral("liveupgrade.xconf"), kConfig);
    CUpdaterLog log;
    log.Open(folder);
    CUpdaterConfig config(&log);
    ASSERT_TRUE(config.Load(folder + QStringLiteral("liveupgrade.xconf")));

    // The configuration text sets no registry path, so this is the value used without one.
    EXPECT_EQ(config.GetRegPath(), QStringLiteral("OnLineUpdater"));
    ASSERT_EQ(config.m_ProductTbl.size(), 2);
    EXPECT_EQ(config.GetProduct(0)->updatever,
              QStringLiteral("6.0.0"));  // empty: the product version
    EXPECT_EQ(config.GetProduct(0)->path, QStringLiteral("Lumora６"));
    EXPECT_EQ(config.GetProduct(1)->updatever, QStringLiteral("2"));

    CConfigEntry* manual = config.FindEntry(QStringLiteral("Manual"));
    ASSERT_NE(manual, nullptr);
    // The attribute was written as "TRUE", yet the member holds the word "nodialog"; code that
    // tests this member must compare with that word and not with a truth value.
    EXPECT_EQ(manual->m_NoDialog, QStringLiteral("nodialog"));
    EXPECT_EQ(manual->m_InitCmd, QStringLiteral("start"));
    EXPECT_EQ(manual->m_CancelCmd, QStringLiteral("end"));
    // A later command of the same id wins; a later Parameter of the same name wins.
    EXPECT_EQ(
        manual->m_CmdDefineTbl->value(QStringLiteral("end"))->Param(QStringLiteral("ReturnCode")),
        QStringLiteral("7"));
    EXPECT_EQ(manual->m_CmdDefineTbl->value(QStringLiteral("start"))
                  ->Param(QStringLiteral("GuidanceText")),
              QStringLiteral("二度目"));
    // The first action of an id stays.
    EXPECT_EQ(manual->m_CmdActionTbl->value(QStringLiteral("a1"))->m_CmdNo, 1);
    EXPECT_TRUE(readFile(log.FileName()).contains("Already define action entry=a1 in Manual"));

    CConfigEntry* silent = config.FindEntry(QStringLiteral("Silent"));
    ASSERT_NE(silent, nullptr);
    // The alias points to the very same command table as the entry it refers to, not to a copy, so
    // a change made through one shows in the other and the table must not be freed twice.
    EXPECT_EQ(silent->m_IsAlias, 1);
    EXPECT_EQ(silent->m_CmdDefineTbl, manual->m_CmdDefineTbl);
    // The alias gives an initcmd but no cancelcmd, and the missing one is left empty instead of
    // being taken over from Manual.
    EXPECT_TRUE(silent->m_CancelCmd.isEmpty());
    // An alias is dropped when its ref names no entry, as with "Nothing", or when it has no ref at
    // all.
    EXPECT_EQ(config.FindEntry(QStringLiteral("Broken")), nullptr);
    EXPECT_EQ(config.FindEntry(QStringLiteral("NoRef")), nullptr);
    // Mode names are compared with their case: "Manual" is found and "manual" is not.
    EXPECT_EQ(config.FindEntry(QStringLiteral("manual")), nullptr);
    // The dropped alias marked default still named the default mode.
    EXPECT_EQ(config.GetDefaultMode(), QStringLiteral("Broken"));
    EXPECT_TRUE(readFile(log.FileName()).contains("Not found config entry=Nothing"));
    QStringList modes;
    // The three are Manual, Auto and Silent; the two dropped aliases do not count.
    EXPECT_EQ(config.ListModes(modes), 3);
}

TEST(UpdaterConfig, FilesWithoutProductListOrUnreadableFail)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("conf"));
    // The first text is well-formed XML that lacks the product list; the second closes Configure
    // while Oops is still open, so the parser itself fails. Each pair names the words the log must
    // then hold.
    const QPair<const char*, const char*> cases[] = {
        {"<Configure><ConfigEntry mode=\"x\"/></Configure>", "Not found ProductList."},
        {"<Configure><Oops></Configure>", "FATAL"},
    };
    for (const auto& [text, line] : cases) {
        writeFile(folder + QStringLiteral("bad.xconf"), text);
        CUpdaterLog log;
        log.Open(folder);
        CUpdaterConfig config(&log);
        EXPECT_FALSE(config.Load(folder + QStringLiteral("bad.xconf"))) << text;
        EXPECT_TRUE(readFile(log.FileName()).contains(line)) << line;
    }
    // This one is built without a log, so Load must also be able to fail with nowhere to report
    // it.
    CUpdaterConfig config;
    EXPECT_FALSE(config.Load(folder + QStringLiteral("missing.xconf")));
}

TEST(UpdaterConfig, LongValuesAreCutInTheJapaneseCodePage)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("conf"));
    const QString longAttr = QString(60, QChar(0x3042));  // 120 bytes in CP932
    const QString text =
        QStringLiteral(
            "<Configure><ProductList><Product prodtype=\"%1\"/></ProductList>"
            "<ConfigEntry mode=\"m\"><CommandDefinition><Command id=\"c\">"
            "<Parameter "
            "name=\"P\">%2</Parameter></Command></CommandDefinition></ConfigEntry></Configure>")
            .arg(longAttr, QString(1100, QLatin1Char('x')));
    // The file is UTF-8, where these characters take three bytes each, while the limit counts
    // CP932 bytes; the two must not be mixed up when the limits are changed.
    writeFile(folder + QStringLiteral("long.xconf"), text.toUtf8());
    CUpdaterConfig config;
    ASSERT_TRUE(config.Load(folder + QStringLiteral("long.xconf")));
    // 49 characters make 98 bytes in CP932 and a fiftieth would make 100, so the cut falls between
    // whole characters and not inside a two-byte one.
    EXPECT_EQ(config.GetProduct(0)->prodtype, QString(49, QChar(0x3042)));
    // The 1100 letters take one byte each, and 1023 of them are kept.
    EXPECT_EQ(config.FindEntry(QStringLiteral("m"))
                  ->m_CmdDefineTbl->value(QStringLiteral("c"))
                  ->Param(QStringLiteral("P"))
                  .size(),
              1023);
}

// --- command line ---------------------------------------------------------------------------

struct SwitchCase
{
    const char* line;
    // From here on the fields are what the members must hold after the line has been read.
    const char* conf;
    const char* mode;
    int flags;
    int select;
};

class Switches : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(Switches, SetTheMembers)
{
    const SwitchCase& c = GetParam();
    CUpdaterApp app;
    app.log.Open(platform::testing::makeTempFolder(QStringLiteral("sw")));
    app.ReadSwitches(QString::fromUtf8(c.line));
    EXPECT_EQ(app.m_ConfFile, QString::fromUtf8(c.conf));
    EXPECT_EQ(app.m_RunMode, QString::fromUtf8(c.mode));
    EXPECT_EQ(app.m_Flags, c.flags);
    EXPECT_EQ(app.m_SelectMode, c.select);
}

// The switch line is split at single spaces. In "-M  Auto" the second space makes an empty token,
// so the mode stays empty, and quotes do not join words, so "\"a b.xconf\"" leaves only "\"a".
// Switches work from left to right: -U sets its own configuration file, which a later -F replaces
// and an earlier one does not survive. The letter's case matters, "-Mode" works like "-M", and
// "3x" is read as 3.
INSTANTIATE_TEST_SUITE_P(
    UpdaterApp, Switches,
    ::testing::Values(SwitchCase{"-M  Auto", "liveupgrade.xconf", "", 0, 0},
                      SwitchCase{"-F", "", "", 0, 0},
                      SwitchCase{"-F my.xconf -U Self", "updaterupdate.xconf", "Self", 0, 0},
                      SwitchCase{"-U Self -F my.xconf", "my.xconf", "Self", 0, 0},
                      SwitchCase{"-m Auto", "liveupgrade.xconf", "", 0, 0},
                      SwitchCase{"-F \"a b.xconf\"", "\"a", "", 0, 0},
                      SwitchCase{"-T 3x -X -Mode Auto", "liveupgrade.xconf", "Auto", 3, 1}));

TEST(UpdaterApp, StartWithoutUsableConfigurationOrModeEndsQuietly)
{
    const QString temp = platform::testing::makeTempFolder(QStringLiteral("start"));
    // The updater takes its temporary folder from this variable, which puts its log into the
    // test's folder; it has to be set before InitInstance opens the log.
    qputenv("TMPDIR", temp.toUtf8());
    {
        CUpdaterApp app;
        QStringList shown;
        // Stands in for the real message box, which would wait for a user; it keeps the text and
        // answers 0.
        app.messageBox = [&](const QString& text, const QString&, int, int, int) {
            shown << text;
            return 0;
        };
        EXPECT_FALSE(app.InitInstance(QStringLiteral("/opt/x/UpdaterUpdater"),
                                      {QStringLiteral("-F"), temp + QStringLiteral("none.xconf")}));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], QStringLiteral("設定ファイル %1 が読めませんでした。")
                                .arg(temp + QStringLiteral("none.xconf")));
        // ExitInstance writes the closing "RC=0" record, so it must come before the log is read
        // below.
        EXPECT_EQ(app.ExitInstance(), 0);
        const QByteArray log = readFile(app.log.FileName());
        EXPECT_TRUE(log.contains("***** Start Online-Updater"));
        EXPECT_TRUE(log.contains("***** End Online-Updater:RC=0"));
        EXPECT_TRUE(app.log.FileName().startsWith(temp));
    }
    writeFile(temp + QStringLiteral("l.xconf"), kConfig);
    {
        CUpdaterApp app;
        // Keeps the wizard from being shown, so InitInstance returns without anyone at the screen.
        app.m_ShowWizard = false;
        EXPECT_FALSE(app.InitInstance(QStringLiteral("liveupgrade"),
                                      {QStringLiteral("-F"), temp + QStringLiteral("l.xconf")}));
        EXPECT_EQ(app.m_RunMode, QStringLiteral("Broken"));  // the default mode names no entry
        EXPECT_EQ(app.m_pEntry, nullptr);
    }
    {
        CUpdaterApp app;
        app.m_ShowWizard = false;
        // With -X this function is asked for the mode, and its answer "Silent" wins over the
        // "Manual" given by -M.
        app.selectMode = [](const QStringList& modes) {
            EXPECT_TRUE(modes.contains(QStringLiteral("Silent")));
            return QStringLiteral("Silent");
        };
        app.InitInstance(QStringLiteral("liveupgrade"),
                         {QStringLiteral("-M"), QStringLiteral("Manual"), QStringLiteral("-X"),
                          QStringLiteral("-F"), temp + QStringLiteral("l.xconf")});
        // An assertion that fails here leaves the test at once, because the lines below go through
        // the pointer.
        ASSERT_NE(app.m_pEntry, nullptr);
        EXPECT_EQ(app.m_pEntry->m_Mode, QStringLiteral("Silent"));
    }
    // Later tests in this process must not go on using this test's folder.
    qunsetenv("TMPDIR");
}

TEST(UpdaterProgram, TheExitCodeIsTheEndStepsReturnCode)
{
    const QString temp = platform::testing::makeTempFolder(QStringLiteral("program"));
    // No command called "init" is defined. The initcmd only names the starting point, action 0
    // leads from "init" to "end", and the ReturnCode 4 of "end" becomes the exit code.
    writeFile(temp + QStringLiteral("run.xconf"),
              R"(<Configure><ProductList><Product prodtype="L6"/></ProductList>
      <ConfigEntry mode="Run" default="true"><CommandDefinition>
        <Command id="end" type="function" funcno="-1"><Parameter name="ReturnCode">4</Parameter></Command>
      </CommandDefinition><ActionTable initcmd="init"><Action id="0" cmdno="0" now="init" next="end"/></ActionTable>
      </ConfigEntry></Configure>)");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp);
    // Qt's offscreen platform lets the program run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    // The configuration file is passed as a bare name, so the program must start in the folder
    // that holds it.
    program.setWorkingDirectory(temp);
    program.start(QStringLiteral(LIVEUPGRADE_EXE),
                  {QStringLiteral("-F"), QStringLiteral("run.xconf")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 4);
    const QByteArray log =
        readFile(temp + QStringLiteral("ORVANTA_OLUpdLog/OnlineUpdater%1.log")
                            .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    // No mode is given on the command line, so the entry marked default has to be chosen.
    EXPECT_TRUE(log.contains("Default Mode:Run"));
    EXPECT_TRUE(log.contains("***** End Online-Updater:RC=4"));
}

TEST(UpdaterProgram, ASecondStartBringsTheFirstForwardAndEnds)
{
    const QString temp = platform::testing::makeTempFolder(QStringLiteral("twice"));
    writeFile(temp + QStringLiteral("run.xconf"),
              R"(<Configure><ProductList><Product prodtype="L6"/></ProductList>
      <ConfigEntry mode="Run" default="true"><CommandDefinition>
        <Command id="end" type="function" funcno="-1"><Parameter name="ReturnCode">4</Parameter></Command>
      </CommandDefinition><ActionTable initcmd="init"><Action id="0" cmdno="0" now="init" next="end"/></ActionTable>
      </ConfigEntry></Configure>)");
    // Runs the program once with the configuration above; it answers whether the program ended
    // within 30 seconds and leaves the exit code in its argument.
    const auto run = [&](int* exitCode) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), temp);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The account's runtime folder, as a desktop session names it to every program.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                   QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(temp);
        program.start(QStringLiteral(LIVEUPGRADE_EXE),
                      {QStringLiteral("-F"), QStringLiteral("run.xconf")});
        // The first updater answers on this thread's loop while the second waits for it.
        const bool ended =
            QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 30000);
        *exitCode = program.exitCode();
        return ended;
    };
    const QString log = temp + QStringLiteral("ORVANTA_OLUpdLog/OnlineUpdater%1.log")
                                   .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    // Starts with -1, a value neither run is expected to give, so an exit code left unset cannot
    // pass for a result.
    int exitCode = -1;
    {
        // The first updater of this installation, in its wizard.
        UpdaterInstance first(temp);
        int raised = 0;
        // Counts the requests to come forward; set before claim, so that none can arrive while it
        // is still empty.
        first.bringForward = [&] { ++raised; };
        // The claim must be held before the program starts, or the program would take itself for
        // the first updater and run its own steps.
        ASSERT_TRUE(first.claim());
        ASSERT_TRUE(run(&exitCode));
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(raised, 1);
        // The second did nothing of its own: no run of it is logged.
        EXPECT_FALSE(QFileInfo::exists(log));
        // An updater of another installation is not the same one.
        const QString other = platform::testing::makeTempFolder(QStringLiteral("other"));
        UpdaterInstance elsewhere(other);
        // Made while the first claim is still held, which shows that claims are kept apart by the
        // folder given to the constructor.
        EXPECT_TRUE(elsewhere.claim());
    }
    // With the first ended, a start runs as usual.
    ASSERT_TRUE(run(&exitCode));
    // The inner block has ended and with it the first instance, whose claim no longer stops the
    // program; now 4 comes back instead of 0.
    EXPECT_EQ(exitCode, 4);
    EXPECT_TRUE(readFile(log).contains("***** End Online-Updater:RC=4"));
}

// --- schedule -------------------------------------------------------------------------------

struct DueCase
{
    const char* name;
    // An index into the table of intervals, not a length of time.
    int interval;
    // Seconds since 1970, like the next field; 0 means that no check was ever made.
    qint64 last;
    qint64 now;
    bool due;
};

qint64 localNoon(int y, int m, int d)
{
    // Noon in the local time zone keeps the date clear of midnight, where a change to or from
    // summer time could move it to the neighbouring day.
    return QDateTime(QDate(y, m, d), QTime(12, 0)).toSecsSinceEpoch();
}

class ScheduleDue : public ::testing::TestWithParam<DueCase>
{
};

TEST_P(ScheduleDue, FollowsTheIntervalTable)
{
    const DueCase& c = GetParam();
    // The clock is one function shared by the whole process, so each case can set its own "now"
    // without waiting.
    CCheckSchedule::now = [&] { return c.now; };
    CCheckSchedule schedule;
    schedule.m_Interval = c.interval;
    schedule.m_LastCheckedTime = c.last;
    // EXPECT and not ASSERT: after a failure the test must still reach the next line and put the
    // real clock back.
    EXPECT_EQ(schedule.IsCheckDue(), c.due) << c.name;
    CCheckSchedule::now = [] { return QDateTime::currentSecsSinceEpoch(); };
}

const qint64 kBase = 1700000000;
// A check is due only when more than the interval has passed: 86400 seconds at index 0 are not
// enough, 86401 are, and index 2 does the same at 3 x 86400 = 259200. Index 5 goes by the
// calendar, so after 31 January noon on 28 February is not yet due but 1 March is. Index 7 and -1
// are never due, even when no check was ever made, and a clock that went back does not make one
// due.
INSTANTIATE_TEST_SUITE_P(
    CheckSchedule, ScheduleDue,
    ::testing::Values(DueCase{"day exactly", 0, kBase, kBase + 86400, false},
                      DueCase{"day and a second", 0, kBase, kBase + 86401, true},
                      DueCase{"three days", 2, kBase, kBase + 259200, false},
                      DueCase{"three days and a second", 2, kBase, kBase + 259201, true},
                      DueCase{"month after 31 Jan on 28 Feb", 5, localNoon(2023, 1, 31),
                              localNoon(2023, 2, 28), false},
                      DueCase{"month after 31 Jan on 1 Mar", 5, localNoon(2023, 1, 31),
                              localNoon(2023, 3, 1), true},
                      DueCase{"month after 15 Jan on 16 Feb", 5, localNoon(2023, 1, 15),
                              localNoon(2023, 2, 16), true},
                      DueCase{"never checked, monthly", 5, 0, kBase, true},
                      DueCase{"index 6", 6, kBase, kBase + 21, true},
                      DueCase{"index 7 never", 7, 0, kBase, false},
                      DueCase{"index -1 never", -1, 0, kBase, false},
                      DueCase{"clock went back", 0, kBase, kBase - 100000, false}));

TEST(CheckSchedule, StampKeepsModeAndIntervalAndFunctionSevenRespectsTheMode)
{
    CUpdaterApp app;
    app.log.Open(platform::testing::makeTempFolder(QStringLiteral("sched")));
    // What is written through this object is what the executer and the schedule read, so the calls
    // below need no other link between them.
    CUpdaterRegistry reg;
    reg.SetDword(QStringLiteral("CheckMode"), 2);
    reg.SetDword(QStringLiteral("CheckInterval"), 0);
    reg.SetDword(QStringLiteral("LastCheckedTime"), 0);
    CCommandDef seven;
    seven.m_FuncNo = 7;
    EXPECT_EQ(app.executer.Execute(seven), 2);  // mode 2 is off
    reg.SetDword(QStringLiteral("CheckMode"), 1);
    // With the mode on, interval index 0 and no earlier check, a check is due and the function
    // answers 1.
    EXPECT_EQ(app.executer.Execute(seven), 1);
    // Freezes the clock, so the stamped time can be compared exactly.
    CCheckSchedule::now = [] { return qint64(kBase); };
    CCheckSchedule schedule;
    // The schedule is stamped without having been loaded. Its members then do not hold the stored
    // mode and interval, and the values read back below show that stamping did not write over
    // them.
    schedule.StampLastCheck();
    CCheckSchedule::now = [] { return QDateTime::currentSecsSinceEpoch(); };
    schedule.Load();
    EXPECT_EQ(schedule.m_LastCheckedTime, kBase);
    EXPECT_EQ(schedule.m_Interval, 0);
    EXPECT_TRUE(schedule.m_CheckMode);
    // The stored text is in local time, since fromSecsSinceEpoch gives a local date and time; the
    // expected value is built the same way and so holds in any zone.
    EXPECT_EQ(schedule.m_CheckedDateTime,
              QDateTime::fromSecsSinceEpoch(kBase).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

// --- versions, digests, tokens, watchdog ----------------------------------------------------

TEST(FileVersion, OwnVersionTextHasTheFixedWidths)
{
    // The four parts take two, one, one and two digits: 1, 0, 9, 0 gives "01" "0" "9" "00", and
    // 12, 3, 4, 56 gives "12" "3" "4" "56".
    EXPECT_EQ(CFileVersion::OwnVersionText(1, 0, 9, 0), QStringLiteral("010900"));
    EXPECT_EQ(CFileVersion::OwnVersionText(12, 3, 4, 56), QStringLiteral("123456"));
    CFileVersion own;
    int a = 0, b = 0, c = 0, d = 0;
    // Called without a path, Load answers 1 and gives the program's own version; for a file that
    // yields no version, as with the shell below, it answers 0.
    ASSERT_EQ(own.Load(QString()), 1);
    own.GetVersion(a, b, c, d);
    EXPECT_EQ(CFileVersion::OwnVersionText(a, b, c, d), QStringLiteral("010900"));
    CFileVersion other;
    EXPECT_EQ(other.Load(QStringLiteral("/bin/sh")), 0);
}

TEST(FileDigest, Md5TextFormsAndMissingFiles)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("digest"));
    writeFile(folder + QStringLiteral("abc"), "abc");
    writeFile(folder + QStringLiteral("empty"), "");
    CFileDigest digest;
    QByteArray result;
    ASSERT_EQ(digest.Compute(folder + QStringLiteral("abc"), result), 1);
    // ToHex writes capital letters, so comparing its text with a lower-case digest would fail;
    // comparing the bytes, as Compare does, avoids that.
    EXPECT_EQ(CFileDigest::ToHex(result), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    QByteArray lower;
    // The answer is the number of bytes read: 32 digits make 16, and lower case is accepted.
    EXPECT_EQ(CFileDigest::HexToBytes(QStringLiteral("900150983cd24fb0d6963f7d28e17f72"), lower),
              16);
    EXPECT_EQ(digest.Compare(folder + QStringLiteral("abc"), lower), 1);
    // An empty file is no error and has the digest of zero bytes.
    ASSERT_EQ(digest.Compute(folder + QStringLiteral("empty"), result), 1);
    EXPECT_EQ(CFileDigest::ToHex(result), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // Compare tells a file it cannot read, -1, from one that matches, 1, so its result must not be
    // used as a plain truth value.
    EXPECT_EQ(digest.Compare(folder + QStringLiteral("missing"), lower), -1);
    QByteArray odd;
    // Four characters could make two bytes, but "zz" is not hexadecimal and only one is counted; a
    // caller can spot bad text by the count.
    EXPECT_EQ(CFileDigest::HexToBytes(QStringLiteral("zz01"), odd), 1);
}

TEST(TokenReader, SingleDelimitersAndEmptyTokens)
{
    CTokenReader reader(QStringLiteral("a  b\tc "));
    // The tokens are "a", an empty one between the two spaces, "b" and "c"; the space at the end
    // does not open a fifth.
    EXPECT_EQ(reader.CountTokens(), 4);
    EXPECT_EQ(reader.NextToken(), QStringLiteral("a"));
    EXPECT_EQ(reader.NextToken(), QString());
    EXPECT_EQ(reader.NextToken(), QStringLiteral("b"));
    // Rest only looks at what is left and does not use it up, for the next call still gets "c ".
    EXPECT_EQ(reader.Rest(), QStringLiteral("c "));
    // With no delimiters to stop at, the token is the whole remainder, its last space included.
    EXPECT_EQ(reader.NextToken(QString()), QStringLiteral("c "));
    EXPECT_FALSE(reader.HasMore());
    // Reading past the end gives an empty text, the same as an empty token, so only HasMore can
    // tell the two apart.
    EXPECT_EQ(reader.NextToken(), QString());
}

// A left journal's note whose time is past what a note holds (a damaged line that still reads)
// is read with no time, and the file it puts back keeps its own; a time within that range is
// read as written, to the millisecond.
TEST(InstallJournal, ATimePastWhatANoteHoldsIsReadAsNone)
{
    const struct
    {
        // Put into the file as it stands, so forms such as "1.79729e24" reach the reader too.
        const char* written;
        // The time as NoteText gives it, empty when it was not taken.
        QString read;
    } cases[] = {
        {"1797292800000", QStringLiteral("1797292800000")},
        {"-2147483648000", QStringLiteral("-2147483648000")},
        {"9007199254740992", QStringLiteral("9007199254740992")},
        {"9007199254740994", QString()},
        {"1.79729e24", QString()},
        {"-1e300", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/backup/");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile journal(folder + QStringLiteral("journal"));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        // A first line names the journal's format and each line after it is one note; the time
        // goes in without quotes, as a JSON number.
        journal.write(QByteArray("{\"journal\":2}\n{\"n\":0,\"kind\":\"mkdir\",\"path\":\"/opt/a\","
                                 "\"existed\":false,\"modified\":") +
                      c.written + ",\"permissions\":30189}\n");
        // Closing writes out what the file still buffers, which ReadLeftJournal could otherwise
        // miss.
        journal.close();
        CInstallJournal read;
        ASSERT_TRUE(read.ReadLeftJournal(folder)) << read.Why().toStdString();
        // The time is the field before the last. When it is refused that field is empty, but the
        // note itself and its permissions are still read.
        EXPECT_EQ(read.NoteText(0),
                  QStringLiteral("1|/opt/a|0|||0|") + c.read + QStringLiteral("|30189"));
    }
}

TEST(RequestWatchdog, StartStopAndExpiry)
{
    CRequestWatchdog none;
    // Without a target there is nothing to close, and Start refuses with -2.
    EXPECT_EQ(none.Start(1000), -2);

    // Atomic because the target is called from another thread: this one only sleeps below and runs
    // no event loop. It is declared before the watchdogs that use it, so it outlives them.
    std::atomic<int> closed{0};
    CRequestWatchdog quick;
    quick.SetTarget([&] { ++closed; });
    EXPECT_EQ(quick.Start(5), 0);
    // Waits at most about a second, 100 times 10 ms, and goes on as soon as the count changes.
    for (int i = 0; i < 100 && closed == 0; ++i) QThread::msleep(10);
    EXPECT_EQ(closed, 1);

    CRequestWatchdog stopped;
    stopped.SetTarget([&] { ++closed; });
    EXPECT_EQ(stopped.Start(20000), 0);
    // A second Start while the first is still running is refused with -1.
    EXPECT_EQ(stopped.Start(20000), -1);
    stopped.Stop();
    // The count is still the 1 from the quick watchdog, so stopping did not call the target.
    EXPECT_EQ(closed, 1);
}

}  // namespace
