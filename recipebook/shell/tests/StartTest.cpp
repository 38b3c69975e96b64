/*
 * Checks how the recipe book starts, runs its jobs and ends through clsRyori, from splitting the
 * command text to checking, repairing and backing up the databases. A call such as MainShow or
 * ConvertStart reports its outcome by an end signal whose first argument tells success. The run
 * marker links one run to the next: it is 1 while a run is under way and 0 after a proper end, so
 * a start that finds 1 knows the last run broke off. The tests plant markers, damaged files and
 * job functions, then look at the signals, messages and files that result.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>

#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/RyoriMessages.h"
#include "recipebook/shell/Start.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;

namespace {

class StartTest : public ryoritest::RyoriTest
{
protected:
    void TearDown() override
    {
        // Start keeps these functions beyond a single test, and the tests pass lambdas that
        // capture locals by reference. One left in place could be called by a later test after its
        // locals are gone.
        Start::SubSetConvertMain(nullptr);
        Start::SubSetBackupConvert(nullptr);
        Start::SubSetDNaviMain(nullptr);
        RyoriTest::TearDown();
    }
    // Plants the marker an earlier run would have left: 1 for a run that broke off, 0 for one that
    // ended properly.
    void setRunMarker(int value)
    {
        common::basRegist::SubSetOperateFlg(m_root, QStringLiteral("Ryori"), uint8_t(value));
    }
};

}  // namespace

// A comma at the end adds no field, so "a,b," gives two, while a leading comma or two commas in a
// row give an empty field. Blanks are kept: " 5" stays as it is, and whoever reads the number has
// to allow for that.
TEST(SubSplitCommand, FieldsAsGiven)
{
    struct Case
    {
        QString text;
        QStringList fields;
    };
    const Case cases[] = {
        {"", {}},
        {"7", {"7"}},
        {"a,b,", {"a", "b"}},
        {",x", {"", "x"}},
        {"14,/old/ , 5", {"14", "/old/ ", " 5"}},
        {"19,,3,SHOKU", {"19", "", "3", "SHOKU"}},
    };
    for (const Case& c : cases) {
        // Both outputs start with wrong values, so the empty text also proves that old fields are
        // dropped and the count is set to 0.
        QStringList fields{"stale"};
        int16_t count = -1;
        Start::SubSplitCommand(c.text, fields, count);
        EXPECT_EQ(fields, c.fields) << c.text.toStdString();
        EXPECT_EQ(count, c.fields.size()) << c.text.toStdString();
    }
}

// Goes through a whole run for both commands: MainShow opens the window and sets the marker to 1,
// FncEndCheck(0) raises RyoriEnd once with true and sets the marker back to 0.
TEST_F(StartTest, MainShowWithAnEmptyCommandOrADayOpensTheMainWindow)
{
    for (const QString& command : {QString(), QStringLiteral("7,20240101")}) {
        clsRyori cls;
        QSignalSpy end(&cls, &clsRyori::RyoriEnd);
        cls.MainShow(command);
        ASSERT_NE(cls.mainWindow(), nullptr) << command.toStdString();
        EXPECT_TRUE(cls.mainWindow()->isVisible());
        EXPECT_EQ(cls.mainWindow()->windowTitle(), QStringLiteral("料理（献立表）"));
        EXPECT_EQ(operateFlag(), 1);
        EXPECT_FALSE(ryori().TaniTbl.empty());  // the code tables were loaded
        EXPECT_TRUE(end.isEmpty());
        EXPECT_TRUE(cls.FncEndCheck(0));
        ASSERT_EQ(end.size(), 1);
        EXPECT_EQ(end[0][0].toBool(), true);
        EXPECT_EQ(operateFlag(), 0);
    }
    // The loop ends with "7,20240101", so these are the parts of that date.
    EXPECT_EQ(ryori().StartYear, 2024);
    EXPECT_EQ(ryori().StartMonth, 1);
    EXPECT_EQ(ryori().StartDay, 1);
}

// Without a window there is no later close to wait for, so RyoriEnd comes during MainShow itself,
// with false. The marker ends at 0, so the next start does not take this for a broken run.
TEST_F(StartTest, MainShowWithZeroShowsNothingAndEndsAtOnce)
{
    clsRyori cls;
    QSignalSpy end(&cls, &clsRyori::RyoriEnd);
    cls.MainShow(QStringLiteral("0"));
    EXPECT_EQ(cls.mainWindow(), nullptr);
    ASSERT_EQ(end.size(), 1);
    EXPECT_FALSE(end[0][0].toBool());
    EXPECT_EQ(operateFlag(), 0);
}

namespace {
// Qt takes a plain function as its message handler, which cannot capture anything, so the lines
// are collected in a variable outside it.
QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    if (QByteArray(context.category) == "suite.recipebook") g_log << text;
}
}  // namespace

// The log shows the command KojinAdd makes: member 3 becomes code 17 with two fields, while 0
// becomes code 15 with no further field.
TEST_F(StartTest, KojinAddRunsItsJobWithoutAWindowAndLeavesACleanMarker)
{
    // The rule makes sure that info lines of this category are written at all. Rule and handler
    // hold for the whole process, so both are put back before the checks, which may end the test
    // early.
    QLoggingCategory::setFilterRules(QStringLiteral("suite.recipebook.info=true"));
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    {
        clsRyori cls;
        cls.KojinAdd(QStringLiteral("3"));
        cls.KojinAdd(QStringLiteral("0"));
    }
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(g_log,
              (QStringList{"start: code \"17\", fields: 2", "start: code \"15\", fields: 1"}));
    // The jobs run again with a new object and spy for each member, this time to check KojinEnd,
    // the missing window and the marker.
    for (const QString& member : {QStringLiteral("3"), QStringLiteral("0")}) {
        clsRyori cls;
        QSignalSpy end(&cls, &clsRyori::KojinEnd);
        cls.KojinAdd(member);
        EXPECT_EQ(end.size(), 1);
        EXPECT_EQ(cls.mainWindow(), nullptr);
        EXPECT_EQ(operateFlag(), 0);
    }
}

// Two faults in turn. A missing KJNKo.mdb stops BackUpShow with a message and ConvertEnd(false,
// ""). The file is then copied back from the templates, so that it cannot be what stops MainShow
// in the second half.
TEST_F(StartTest, AMissingOrReadOnlyDatabaseStopsTheJobWithItsMessage)
{
    QFile::remove(ryoriFolder() + "KJNKo.mdb");
    clsRyori cls;
    QSignalSpy converted(&cls, &clsRyori::ConvertEnd);
    cls.BackUpShow(QStringLiteral("/tmp,3,SHOKU"));
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages[0], QStringLiteral("必要なファイルがありません。処理を中止します。"));
    ASSERT_EQ(converted.size(), 1);
    EXPECT_FALSE(converted[0][0].toBool());
    EXPECT_EQ(converted[0][1].toString(), QString());

    // "Kondt.mdb" is not checked; a read-only "Ryori.mdb" is.
    QFile::copy(templateRoot() + "Def/Ryodef/KJNKo.mdb", ryoriFolder() + "KJNKo.mdb");
    QFile::remove(ryoriFolder() + "Kondt.mdb");
    QFile(ryoriFolder() + "Ryori.mdb").setPermissions(QFile::ReadOwner | QFile::ReadGroup);
    // Messages add up over calls, so the first one is removed here. The exact comparison below
    // then also shows that the missing Kondt.mdb raised no message of its own.
    shownMessages.clear();
    QSignalSpy end(&cls, &clsRyori::RyoriEnd);
    cls.MainShow(QString());
    EXPECT_EQ(shownMessages, QStringList{msg::kFileReadOnly});
    EXPECT_EQ(cls.mainWindow(), nullptr);
    ASSERT_EQ(end.size(), 1);
    EXPECT_FALSE(end[0][0].toBool());
}

TEST_F(StartTest, ASettingsDatabaseThatDoesNotOpenIsReportedAndTheStartGoesOn)
{
    {
        // 2048 times the letter x is not a database. The block closes the file before MainShow
        // runs, so the start meets the finished content and no open handle.
        QFile f(ryoriFolder() + "Set.mdb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(2048, 'x'));
    }
    clsRyori cls;
    cls.MainShow(QString());
    EXPECT_EQ(shownMessages,
              QStringList{QStringLiteral("ｽﾀｰﾄ画面でSet.mdbファイルの処理に失敗しました")});
    ASSERT_NE(cls.mainWindow(), nullptr);
    // With no settings to read, SeibunTbl stays empty and the picture folder is "ryjpg", while the
    // window still opens.
    EXPECT_TRUE(ryori().SeibunTbl.empty());
    EXPECT_EQ(ryori().RyoriPicFolder, QStringLiteral("ryjpg"));
    EXPECT_FALSE(ryori().TaniTbl.empty());  // "Shoku.mdb" opened
    EXPECT_TRUE(cls.FncEndCheck(0));
}

// The command is a folder and a version. The folder has to be absolute, exist and not climb with
// "..", and the version has to fit in one byte, so 255 passes and 256 does not. A refused command
// does not reach the job function.
TEST_F(StartTest, TheTakeOverSkipsTheChecksAndTakesOnlyASafeFolderAndVersion)
{
    const QString older = platform::testing::makeTempFolder("older");
    QFile::remove(ryoriFolder() + "Set.mdb");  // not looked at for "14"
    QStringList calls;
    // Notes what the job is handed. Its return value of true is what lets ConvertEnd report
    // success for the good cases.
    Start::SubSetConvertMain([&](QString& folder, uint8_t version) {
        calls << folder + "|" + QString::number(version);
        return true;
    });
    struct Case
    {
        QString command;
        bool ok;
    };
    const Case cases[] = {
        {older + " , 5", true},  // the suite utility's form: blank kept, version read
        {older + ",255", true},        {older + ",256", false},
        {older + ",x", false},         {older, false},
        {"relative/folder,5", false},  {older + "../..,5", false},
        {older + "missing/,5", false}, {",5", false},
    };
    for (const Case& c : cases) {
        calls.clear();
        clsRyori cls;
        QSignalSpy converted(&cls, &clsRyori::ConvertEnd);
        // A refused case leaves the marker at 1. Without this line the next case would start as if
        // after a broken run.
        setRunMarker(0);
        cls.ConvertStart(c.command);
        ASSERT_EQ(converted.size(), 1);
        EXPECT_EQ(converted[0][0].toBool(), c.ok) << c.command.toStdString();
        EXPECT_EQ(calls.size(), c.ok ? 1 : 0) << c.command.toStdString();
        EXPECT_EQ(operateFlag(), c.ok ? 0 : 1) << c.command.toStdString();
    }
    calls.clear();
    clsRyori cls;
    cls.ConvertStart(older + " , 5");
    // The blank before the comma counts as part of the folder and is passed on, while the blank
    // before the 5 does not stop the version from being read.
    EXPECT_EQ(calls, QStringList{older + " |5"});
    EXPECT_TRUE(ryori().TaniTbl.empty());  // no code tables for the take-over
    // The list was not cleared during this test, so the refusals above were silent too; ConvertEnd
    // alone reported them.
    EXPECT_TRUE(shownMessages.isEmpty());
}

// No job function is set, as the fixture clears them after each test. Folder and version would be
// accepted, so it is the lack of a job that makes the answer false.
TEST_F(StartTest, WithoutTheOlderDataJobsTheCommandsAnswerFalse)
{
    const QString older = platform::testing::makeTempFolder("older");
    clsRyori cls;
    QSignalSpy converted(&cls, &clsRyori::ConvertEnd);
    cls.ConvertStart(older + ",5");
    cls.BackUpShow(older + ",5,RYORI");
    ASSERT_EQ(converted.size(), 2);
    EXPECT_FALSE(converted[0][0].toBool());
    EXPECT_FALSE(converted[1][0].toBool());
}

TEST_F(StartTest, ClosingWithAChangedDatabaseCompactsAndBacksItUp)
{
    clsRyori cls;
    QSignalSpy end(&cls, &clsRyori::RyoriEnd);
    cls.MainShow(QString());
    ASSERT_NE(cls.mainWindow(), nullptr);
    exec(ryoriFolder(), "Ryori.mdb",
         "INSERT INTO R_料理マスタ VALUES(1,1,0,'肉じゃが','にくじゃが','',4,0,0,0,0,0,0,0,0,0)");
    // After the write, Ryori.pre stands beside the database as a sign that it was changed. It has
    // to be gone once the end has made its backup copy.
    ASSERT_TRUE(QFile::exists(ryoriFolder() + "Ryori.pre"));
    cls.mainWindow()->close();
    ASSERT_EQ(end.size(), 1);
    EXPECT_TRUE(end[0][0].toBool());
    EXPECT_FALSE(QFile::exists(ryoriFolder() + "Ryori.pre"));
    EXPECT_TRUE(QFile::exists(m_root + "backup/ryori/Ryori.mdb"));
    EXPECT_EQ(operateFlag(), 0);
    common::clsDBIO backup;
    // Opening the copy and finding one record shows that it is a readable database and was taken
    // after the insert, not before.
    ASSERT_TRUE(backup.DbOpen(m_root + "backup/ryori/", "Ryori.mdb"));
    EXPECT_EQ(backup.GetRcCount("R_料理マスタ", ""), 1);
}

// The marker of 1, Ryori.pre and the unreadable file together look like a run that broke off while
// writing. With no backup to go back to, the start ends with false, and the marker stays at 1 so
// that the next start still knows of the broken run.
TEST_F(StartTest, ABrokenRunWithADamagedDatabaseAndNoBackupStopsTheStart)
{
    setRunMarker(1);
    {
        QFile f(ryoriFolder() + "Ryori.mdb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    QFile marker(ryoriFolder() + "Ryori.pre");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    clsRyori cls;
    QSignalSpy end(&cls, &clsRyori::RyoriEnd);
    cls.MainShow(QString());
    EXPECT_EQ(cls.mainWindow(), nullptr);
    ASSERT_EQ(end.size(), 1);
    EXPECT_FALSE(end[0][0].toBool());
    EXPECT_EQ(operateFlag(), 1);
}

TEST_F(StartTest, ABrokenRunIsRepairedFromTheBackupBeforeTheWindowOpens)
{
    // A clean run leaves a backup copy; then a run breaks off with the file damaged.
    {
        clsRyori cls;
        cls.MainShow(QString());
        exec(ryoriFolder(), "Ryori.mdb",
             "INSERT INTO R_料理マスタ "
             "VALUES(1,1,0,'肉じゃが','にくじゃが','',4,0,0,0,0,0,0,0,0,0)");
        // Ending this run makes the backup copy, with its one record, that the repair below
        // depends on.
        ASSERT_TRUE(cls.FncEndCheck(0));
    }
    setRunMarker(1);
    {
        QFile f(ryoriFolder() + "Ryori.mdb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    QFile marker(ryoriFolder() + "Ryori.pre");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    clsRyori cls;
    cls.MainShow(QString());
    ASSERT_NE(cls.mainWindow(), nullptr);
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(ryoriFolder(), "Ryori.mdb"));
    // The damaged file held nothing but the letter x, so this record must have come from the
    // backup copy.
    EXPECT_EQ(db.GetRcCount("R_料理マスタ", ""), 1);
    // Closed before FncEndCheck, which works on the same database file.
    db.DbClose();
    EXPECT_TRUE(cls.FncEndCheck(0));
}

TEST_F(StartTest, ASecondMainShowBringsTheWindowForwardAndJobsWaitForItsEnd)
{
    clsRyori cls;
    cls.MainShow(QString());
    frmMain* first = cls.mainWindow();
    ASSERT_NE(first, nullptr);
    cls.MainShow(QString());
    EXPECT_EQ(cls.mainWindow(), first);
    const QString older = platform::testing::makeTempFolder("older");
    bool called = false;
    // The assignment both notes the call and returns true. If the job did run, ConvertEnd would
    // report true, so both checks below would notice it.
    Start::SubSetConvertMain([&](QString&, uint8_t) { return called = true; });
    QSignalSpy converted(&cls, &clsRyori::ConvertEnd);
    cls.ConvertStart(older + ",5");
    EXPECT_FALSE(called);
    ASSERT_EQ(converted.size(), 1);
    EXPECT_FALSE(converted[0][0].toBool());
    EXPECT_EQ(shownMessages, QStringList{msg::kJobWhileOpen});
    EXPECT_EQ(operateFlag(), 1);  // the open window's run goes on
    EXPECT_TRUE(cls.FncEndCheck(0));
    EXPECT_EQ(operateFlag(), 0);
}
