/*
 * Checks how a ledger moves from one data year to another, both through the year dialog and by
 * calling FncNendoChange directly. The fixture opens 2005 and places more year files beside it; a
 * switch then has to open the chosen file, record the year in nendo.ini and tell the opener. When
 * the chosen file does not open, the year in use stays open and recorded.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/SetupOpener.h"
#include "homeledger/setup/basNendoFile.h"
#include "homeledger/setup/frmNendoChange.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/ini/Profile.h"

namespace homeledger::apptest {
namespace {

// The century turns between 89 and 90: "89" gives 2089 and "90" gives 1990. Anything other than
// two digits gives 0, which marks a name that is no year.
TEST(NendoFile, TwoDigitsAreDataYears)
{
    const std::pair<QString, int> cases[] = {{"90", 1990}, {"99", 1999}, {"00", 2000}, {"05", 2005},
                                             {"85", 2085}, {"89", 2089}, {"a1", 0},    {"123", 0}};
    for (const auto& [digits, year] : cases)
        EXPECT_EQ(basNendoFile::FncYearOfDigits(digits), year) << digits.toStdString();
}

// Counts the calls, so a test can tell one notice after a switch from none at all.
class Opener : public QWidget, public SetupOpener
{
public:
    void ChangeNendo() override { ++calls; }
    int calls = 0;
};

class NendoChangeTest : public AppTest
{
protected:
    // Year 2005 is the open one and the copies add 2006, 2085 and 1999. The BAK file carries the
    // digits 07, and 2007 must not turn up in the list.
    void SetUp() override
    {
        AppTest::SetUp();
        addLedger(1, "わが家", 1, {}, 2005);
        openLedger(1, 2005);
        folder = kakei().KakeiFolder;
        for (const char* name : {"kakei06.mdb", "kakei85.mdb", "kakei99.mdb", "BAKkakei07.mdb"})
            ASSERT_TRUE(QFile::copy(m_root + "def/kakdef/kakeidat.mdb", folder + name));
    }
    QString folder;
};

TEST_F(NendoChangeTest, ListsTheYearsAndSwitches)
{
    Opener opener;
    frmNendoChange dlg;
    dlg.SetForm(&opener);
    dlg.show();
    auto* years = dlg.findChild<QComboBox*>("cmbNen");
    QStringList shown;
    for (int i = 0; i < years->count(); ++i) shown << years->itemText(i);
    // The order is by full year, not by file name: kakei99.mdb is 1999 and comes first, while
    // kakei85.mdb is 2085 and comes last.
    EXPECT_EQ(shown, QStringList({"1999", "2005", "2006", "2085"}));
    EXPECT_EQ(years->currentText(), "2005");
    EXPECT_EQ(dlg.findChild<QLabel*>("lblTitle")->text(), "現在のデータは2005年のデータです");
    years->setCurrentIndex(years->findText("2006"));
    QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    EXPECT_EQ(kakei().KakeiDataYear(), 2006);
    EXPECT_TRUE(kakei().DbKakeiData);
    // The choice also has to reach the ledger's nendo.ini, not just the state in memory.
    EXPECT_EQ(platform::ini::getInt(folder + "nendo.ini", "年度", "年度", 0), 2006);
    EXPECT_EQ(opener.calls, 1);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(NendoChangeTest, TheOpenedYearGetsTheFelicaUpkeep)
{
    std::vector<int> years;
    // The second job is the one run for an opened year. It notes the current year, which shows
    // that the switch is already complete when it runs.
    SubSetFelicaJobs(nullptr, [&] { years.push_back(kakei().KakeiDataYear()); });
    kakei().FelicaFlg = 1;
    FncNendoChange(2006);
    FncNendoChange(2085);  // a copy of the template: it opens
    QFile bad(folder + "kakei99.mdb");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("broken");
    // Closing flushes the text to disk, so the switch below finds a file that is no database.
    bad.close();
    FncNendoChange(1999);  // does not open: nothing to keep up
    kakei().FelicaFlg = 0;
    SubSetFelicaJobs(nullptr, nullptr);
    EXPECT_EQ(years, (std::vector<int>{2006, 2085}));
}

// The switch has to fall back completely: the year, the open database and nendo.ini all still say
// 2005 after 2085 fails.
TEST_F(NendoChangeTest, AYearThatDoesNotOpenKeepsTheOpenOne)
{
    QFile bad(folder + "kakei85.mdb");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("broken");
    bad.close();
    frmNendoChange dlg;
    dlg.show();
    auto* years = dlg.findChild<QComboBox*>("cmbNen");
    years->setCurrentIndex(years->findText("2085"));
    QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
    EXPECT_TRUE(kakei().DbKakeiData);
    EXPECT_EQ(platform::ini::getInt(folder + "nendo.ini", "年度", "年度", 0), 2005);
    // The user is told that the chosen year did not open.
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_EQ(shownMessages.back(), msg::yearOpenFailed(2085));
}

TEST_F(NendoChangeTest, WithoutYearsNothingChanges)
{
    // The open year's file is among those removed, so its connection is closed first.
    basFileIO::SubCloseKakeiData();
    for (const char* name : {"kakei05.mdb", "kakei06.mdb", "kakei85.mdb", "kakei99.mdb"})
        ASSERT_TRUE(QFile::remove(folder + name));
    Opener opener;
    frmNendoChange dlg;
    dlg.SetForm(&opener);
    dlg.show();
    EXPECT_EQ(dlg.findChild<QLabel*>("lblTitle")->text(), "データありません");
    EXPECT_EQ(dlg.findChild<QComboBox*>("cmbNen")->count(), 0);
    // With nothing to choose, the button just closes the dialog: the opener is not called and the
    // year stays 2005.
    QTest::mouseClick(dlg.findChild<QPushButton*>("btn_0"), Qt::LeftButton);
    EXPECT_EQ(opener.calls, 0);
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace homeledger::apptest
