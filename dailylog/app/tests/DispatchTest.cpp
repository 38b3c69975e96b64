/*
 * Checks the commands that clsNikka takes as text: opening the main window, ending it, and taking
 * over old data or a CSV file. A command string goes in, and the outcome is read from the end
 * signal, the messages, the run flag and the databases in the data folder. The take-over and CSV
 * tests expect the signal right after the call, without waiting for events. Where a command must
 * fail, the run flag stays at 1, and two of the tests also compare snapshots of the data folder
 * taken before and after.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "common/text/basApi.h"
#include "dailylog/app/basStart.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "dailylog/testsupport/OldFiles.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

using DispatchTest = test::NikkaTest;

// MainShow has not been called, so there is no window to close: the check agrees at once and
// NikkaEnd is not raised.
TEST_F(DispatchTest, EndCheckBeforeAnyWindowIsTrueWithoutEvent)
{
    clsNikka cls;
    QSignalSpy end(&cls, &clsNikka::NikkaEnd);
    EXPECT_TRUE(cls.FncEndCheck(0));
    EXPECT_EQ(end.count(), 0);
}

// The main window is still created for the code 7 but stays hidden, and no message explains it.
// The caller can tell only from the window's visibility.
TEST_F(DispatchTest, UnknownCodeIsFalseAndShowsNothing)
{
    SubRegisterProgramWindows();
    clsNikka cls;
    cls.MainShow(QStringLiteral("7"));
    ASSERT_NE(cls.mainWindow(), nullptr);
    EXPECT_FALSE(cls.mainWindow()->isVisible());
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_EQ(orbFlag(), 1);
}

// Differs from the unknown number above: text that cannot be read as a number falls back to the
// tab saved in the settings. Tabs count from 0, so the stored 3 is the fourth one, the health
// page.
TEST_F(DispatchTest, TextThatIsNoNumberOpensTheStoredTab)
{
    SubRegisterProgramWindows();
    basIniIO::SubSaveCardTab(QStringLiteral("Nikka"), 3);
    clsNikka cls;
    cls.MainShow(QStringLiteral("abc"));
    ASSERT_NE(cls.mainWindow(), nullptr);
    EXPECT_TRUE(cls.mainWindow()->isVisible());
    EXPECT_EQ(cls.mainWindow()->currentTab(), 3);
    EXPECT_EQ(cls.mainWindow()->windowTitle(), QStringLiteral("日課（健康）"));
    EXPECT_TRUE(cls.FncEndCheck(0));
}

// Two kinds of old file are written, and a record from each must arrive in its own database. The
// date pieces 2004, 02 and 29 at offsets 0, 4 and 6 become the single number 20040229, a leap day
// that has to survive the conversion.
TEST_F(DispatchTest, TakeOverCommandRunsEveryKindWithVersionAndFlag)
{
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    test::writeKindFile(old, QStringLiteral("cal"),
                        {test::OldRecord(320)
                             .text(0, 4, "2004")
                             .text(4, 2, "02")
                             .text(6, 2, "29")
                             .text(8, 1, "2")
                             .text(11, 300, QStringLiteral("メモ"))
                             .text(311, 1, "0")});
    test::writeKindFile(old, QStringLiteral("memolst"),
                        {test::OldRecord(32).int16(0, 5).text(2, 12, "x")});
    clsNikka cls;
    QSignalSpy end(&cls, &clsNikka::ConvertEnd);
    // The blanks around the first comma are deliberate: the folder must still be found and the
    // version still read as 5.
    cls.ConvertStart(old + " , 5,0");
    ASSERT_EQ(end.count(), 1);
    EXPECT_TRUE(end.at(0).at(0).toBool());
    EXPECT_EQ(end.at(0).at(1).toString(), QString());
    EXPECT_EQ(nikka().OldVersion, 5);
    EXPECT_EQ(scalar(dataFolder() + "Calender.mdb", "SELECT CalDate FROM カレンダー").toInt(),
              20040229);
    EXPECT_EQ(scalar(dataFolder() + "EcoCheck.mdb", "SELECT EcoMemo FROM メモリスト").toString(),
              "x");
    EXPECT_EQ(orbFlag(), 0);
}

// The second field of the command comes back in brackets at the end of the message: 3 here, 4 in
// the next test.
TEST_F(DispatchTest, FailedTakeOverShowsItsMessageAndKeepsTheRunFlag)
{
    clsNikka cls;
    QSignalSpy end(&cls, &clsNikka::BackupEnd);
    cls.BackUpShow(QStringLiteral("old,3,,111111,1"));
    ASSERT_EQ(end.count(), 1);
    EXPECT_FALSE(end.at(0).at(0).toBool());
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("データの引継ぎに失敗しました。(3)")});
    EXPECT_EQ(orbFlag(), 1);
}

// A take-over of the stickers whose picture copy fails: false, the message, and every file
// of the data folder byte for byte as before (only the run flag beside it is written).
TEST_F(DispatchTest, APictureCopyThatFailsEndsTheTakeOverWithEveryFileAsItWas)
{
    // The insert below goes straight to the file, so Calender.mdb and its table must be there
    // first; opening and closing number 201 comes before it for that.
    basMDBIoOrb::SubDBOpen(201);
    basMDBIoOrb::FncDBClose(201);
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20250101, 1, 0, 1, 'user data')");
    QDir().mkpath(dataFolder() + "CalBmp");
    // The same file name as in the old folder but with other contents, so that an overwritten
    // picture would show in the snapshot.
    QFile mine(dataFolder() + "CalBmp/USER40.BMP");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("the user's picture");
    mine.close();
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    QDir().mkpath(old + "calbmp");
    const QString ini = old + "calbmp/OrbCal.ini";
    // Entry 40 names the picture and the count reaches 40, so the old folder does offer a picture
    // to copy.
    common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("ｼｰﾙ40"),
                                QStringLiteral("USER40.BMP"), ini);
    common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("ｼｰﾙ数"), "40", ini);
    QFile older(old + "calbmp/USER40.BMP");
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older picture");
    older.close();
    // Every copy now reports failure without writing anything. The snapshot is taken after all the
    // preparation, so only the take-over itself can make a difference.
    basDBCovOrb::setFileCopy([](const QString&, const QString&) { return false; });
    const auto before = snapshot(dataFolder());
    clsNikka cls;
    QSignalSpy end(&cls, &clsNikka::BackupEnd);
    cls.BackUpShow(old + QStringLiteral(",4,,010000,1"));
    // Put back before the first assertion: a failing ASSERT leaves the test at once and would pass
    // the failing copy on to later tests.
    basDBCovOrb::setFileCopy(nullptr);
    ASSERT_EQ(end.count(), 1);
    EXPECT_FALSE(end.at(0).at(0).toBool());
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("データの引継ぎに失敗しました。(4)")});
    const auto after = snapshot(dataFolder());
    EXPECT_EQ(after.keys(), before.keys());
    EXPECT_TRUE(after == before);
    // Neither working folder beside the data folder may be left behind after the failure.
    EXPECT_FALSE(QDir(m_root + "orb-takeover").exists());
    EXPECT_FALSE(QDir(m_root + "orb-takeover-old").exists());
}

// The file exists and can be read, so the refusal does not come from a missing file. The data
// folder must be unchanged and the run flag still 1.
TEST_F(DispatchTest, CsvFileOfAnotherNameShowsTheReadFailureAndChangesNothing)
{
    const QString csv = platform::testing::makeTempFolder(QStringLiteral("csv"));
    QFile f(csv + "TAION.TXT");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("title\r\n");
    f.close();
    const auto before = snapshot(dataFolder());
    clsNikka cls;
    QSignalSpy end(&cls, &clsNikka::CsvConvertEnd);
    cls.CsvConvertStart(csv + ",TAION.TXT,9,5,太郎");
    ASSERT_EQ(end.count(), 1);
    EXPECT_FALSE(end.at(0).at(0).toBool());
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("ＣＳＶファイルの読込に失敗しました。")});
    EXPECT_EQ(snapshot(dataFolder()), before);
    EXPECT_EQ(orbFlag(), 1);
}

}  // namespace
}  // namespace dailylog
