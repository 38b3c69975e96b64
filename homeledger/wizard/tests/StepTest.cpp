/*
 * Drives the new-ledger wizard through its windows and checks both what it shows and what it
 * leaves in the ledger's databases and ini files. Windows and their children are found by object
 * name; startAndName takes a test to page 2 and fillYear from there to page 3. For dialogs,
 * whenShown is given its function before the click that opens the dialog, and results are read
 * after that click. Messages gather in prompts, which tests clear before the step they judge,
 * except where a test installs its own message answerer.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/WizardFixture.h"
#include "homeledger/wizard/NaviImageButton.h"
#include "homeledger/wizard/WizardMessages.h"
#include "homeledger/wizard/frmKakeiboNavi.h"
#include "homeledger/wizard/frmKakeiboNavi3.h"
#include "homeledger/wizard/frmKakeiboNavi5.h"
#include "homeledger/wizard/frmKakeiboNaviSub5.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger::wizardtest {
namespace {

// Page 1 refuses what it cannot store, each with its own message, and stays.
struct NameCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* label;
    const char* name;
    // The state of the password box when 次へ is pressed, not while the text is typed.
    bool ticked;
    const char* password;
    const QString* message;  // null: accepted
};

class NameCheckTest : public WizardTest, public ::testing::WithParamInterface<NameCase>
{
};

// One body serves both outcomes. A refusal must leave page 1 up with no ledger number and no
// folder; an acceptance must reach page 2 with ledger 1 and its settings database on disk.
TEST_P(NameCheckTest, RefusesOrAccepts)
{
    const NameCase& c = GetParam();
    frmKakeiboNavi::FncStart(nullptr);
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    typeInto(p1, "txtKakeiNm", QString::fromUtf8(c.name));
    auto* box = child<QCheckBox>(p1, "chkPassword");
    // The box is ticked first in every case, because the password field is enabled only while it
    // is ticked. The click after typing takes the tick away again where the case asks for it.
    box->click();
    typeInto(p1, "txtPassword", QString::fromUtf8(c.password));
    if (!c.ticked) box->click();
    EXPECT_EQ(child<QLineEdit>(p1, "txtPassword")->isEnabled(), c.ticked);
    click(p1, "cmdNavi_1");
    if (c.message) {
        // The prompts list must be checked for being empty before back() is used, which is
        // undefined on an empty container.
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.back(), *c.message);
        EXPECT_TRUE(p1->isVisible());
        // 0 means that no ledger number has been given out yet, so a refused name uses none up.
        EXPECT_EQ(frmKakeiboNavi::Running()->ProKakeiCd(), 0);
        EXPECT_FALSE(QDir(ledgerFolder(1)).exists());
    } else {
        EXPECT_TRUE(prompts.empty());
        EXPECT_NE(shown("frmKakeiboNavi2"), nullptr);
        EXPECT_EQ(frmKakeiboNavi::Running()->ProKakeiCd(), 1);
        EXPECT_TRUE(QFile::exists(ledgerFolder(1) + "kakeiset.mdb"));
    }
}

// Three blanks count as no name. Three letters are too short and so are two double-byte
// characters, while the four characters of a1b2 pass. The text xy would be too short as well, but
// is ignored because the box is unticked.
INSTANTIATE_TEST_SUITE_P(
    Page1, NameCheckTest,
    ::testing::Values(NameCase{"BlankName", "   ", false, "", &navimsg::kNameMissing},
                      NameCase{"ThreeCharacters", "家", true, "abc", &navimsg::kPasswordLength},
                      NameCase{"WithSpace", "家", true, "ab c", &navimsg::kPasswordSpace},
                      NameCase{"TwoDoubleByte", "家", true, "ああ", &navimsg::kPasswordLength},
                      NameCase{"UntickedIgnoresText", "家", false, "xy", nullptr},
                      NameCase{"Fine", "家", true, "a1b2", nullptr}),
    [](const ::testing::TestParamInfo<NameCase>& p) { return std::string(p.param.label); });

// Page 2's refusals: the data years offered, the range of years that yearly file names can
// tell apart, and the start year.
struct YearCase
{
    const char* label;
    // Kept as text, because the cases include an empty box and one that is no number.
    const char* startYear;
    int nendoIndex;  // 0 the start year, 1 the year after
    QString message;
};

class YearCheckTest : public WizardTest, public ::testing::WithParamInterface<YearCase>
{
};

// Each case types a start year, picks a data year by position and expects 次へ to refuse with the
// given message, leaving page 2 up and no yearly database behind.
TEST_P(YearCheckTest, Refuses)
{
    const YearCase& c = GetParam();
    startAndName("年");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    typeInto(p2, "txtNen", QString::fromUtf8(c.startYear));
    // Leaving the year box offers that year and the next as data years.
    child<QWidget>(p2, "cboDate_0")->setFocus();
    QApplication::processEvents();
    // The choice follows the focus change, because the second entry exists only after the year box
    // has been left.
    child<QComboBox>(p2, "cboNendo")->setCurrentIndex(c.nendoIndex);
    // Messages told while typing or leaving the box are dropped, so that the check below sees what
    // 次へ told.
    prompts.clear();
    click(p2, "cmdNavi_1");
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), c.message);
    EXPECT_TRUE(p2->isVisible());
    // The pattern takes exactly two characters after kakei, so kakei05.mdb would match but
    // kakeiset.mdb, which page 1 has already made, does not.
    EXPECT_TRUE(QDir(ledgerFolder(1)).entryList({"kakei??.mdb"}).isEmpty());
}

// The years 1990 to 2089 are one hundred, so each has its own last two digits; 2090 would share 90
// with 1990. In the DataYear2090 case the start year 2089 is allowed by itself, and index 1 moves
// the data year to 2090, which is refused.
INSTANTIATE_TEST_SUITE_P(
    Page2, YearCheckTest,
    ::testing::Values(YearCase{"Before1990", "1989", 0, navimsg::kYearTooEarly},
                      YearCase{"After2089", "2090", 0, navimsg::kYearTooLate},
                      YearCase{"DataYear2090", "2089", 1, navimsg::kYearTooLate},
                      YearCase{"Empty", "", 0, navimsg::kYearMissing},
                      YearCase{"NoNumber", "20e5", 0, "年は数値で入力してください。"}),
    [](const ::testing::TestParamInfo<YearCase>& p) { return std::string(p.param.label); });

class YearListTest : public WizardTest
{
};

TEST_F(YearListTest, LeavingTheYearBoxOffersThatYearAndTheNext)
{
    startAndName("年");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    typeInto(p2, "txtNen", "2089");
    auto* combo = child<QComboBox>(p2, "cboNendo");
    // The typed year is the first entry already before the box loses focus; the count of two is
    // expected only afterwards.
    EXPECT_EQ(combo->itemText(0), "2089");
    child<QWidget>(p2, "cboDate_0")->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "2090");
    // The list offers 2090 although it cannot be stored, so the refusal has to come from 次へ.
    combo->setCurrentIndex(1);
    click(p2, "cmdNavi_1");
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), navimsg::kYearTooLate);
}

TEST_F(YearListTest, EndDateAndDayLimit)
{
    startAndName("年");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    typeInto(p2, "txtNen", "2007");
    // The combo positions count from 0: index 3 is April and, in the next box, index 0 is the 1st.
    // A year from 1 April 2007 therefore ends on 31 March 2008, which the three labels show.
    child<QComboBox>(p2, "cboDate_0")->setCurrentIndex(3);
    child<QComboBox>(p2, "cboDate_1")->setCurrentIndex(0);
    EXPECT_EQ(child<QLabel>(p2, "lblNen")->text(), "2008");
    EXPECT_EQ(child<QLabel>(p2, "lblTuki")->text(), "3");
    EXPECT_EQ(child<QLabel>(p2, "lblHi")->text(), "31");
    // 31 April is limited to 30 April.
    fillYear(2007, 4, 31, 0, "");
    ASSERT_NE(shown("frmKakeiboNavi3"), nullptr);
    const QString year = ledgerFolder(1) + "kakei07.mdb";
    // Dates are stored as one number, year times 10000 plus month times 100 plus day, so 30 April
    // 2007 reads 20070430.
    EXPECT_EQ(scalar(year, "SELECT StartDate FROM 開始情報").toInt(), 20070430);
    // The limited day must reach the ini file too; a 31 left there would disagree with the
    // database.
    EXPECT_EQ(
        common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "期間日", "", 256, ledgerFolder(1) + "suitou.ini"),
        "30");
}

TEST_F(YearListTest, ALateDataYearKeepsItsTwoDigitsApart)
{
    startAndName("遠い年");
    // The fourth argument is the position in the data year list: with the start year 2084, index 1
    // means the data year 2085, hence a file ending in 85.
    fillYear(2084, 1, 1, 1, "1");
    ASSERT_NE(shown("frmKakeiboNavi3"), nullptr);
    EXPECT_TRUE(QFile::exists(ledgerFolder(1) + "kakei85.mdb"));
    EXPECT_EQ(common::basApi::FncGetIniStr("年度", "年度", "", 256, ledgerFolder(1) + "nendo.ini"),
              "2085");
    QStringList years;
    int16_t n = 0;
    // The list read from the folder must give 2085, not 1985, although the file name carries just
    // two digits.
    kakeibo::SubGetNendoList("kakei", years, n, ledgerFolder(1));
    EXPECT_EQ(years, QStringList{"2085"});
}

// Going back and choosing another data year must not leave two yearly databases. The start year
// stays 2005, index 1 makes the data year 2006, and kakei05.mdb has to give way to kakei06.mdb.
TEST_F(YearListTest, AnotherDataYearOnTheSecondVisitReplacesTheYearlyDatabase)
{
    startAndName("年");
    fillYear(2005, 4, 1, 0, "100");
    QWidget* p3 = shown("frmKakeiboNavi3");
    ASSERT_NE(p3, nullptr);
    EXPECT_TRUE(QFile::exists(ledgerFolder(1) + "kakei05.mdb"));
    click(p3, "cmdNavi_0");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(child<QLineEdit>(p2, "txtZandaka")->text(), "100");  // kept while hidden
    child<QComboBox>(p2, "cboNendo")->setCurrentIndex(1);
    click(p2, "cmdNavi_1");
    ASSERT_NE(shown("frmKakeiboNavi3"), nullptr);
    EXPECT_FALSE(QFile::exists(ledgerFolder(1) + "kakei05.mdb"));
    EXPECT_TRUE(QFile::exists(ledgerFolder(1) + "kakei06.mdb"));
    EXPECT_EQ(scalar(ledgerFolder(1) + "kakei06.mdb", "SELECT DataYear FROM 開始情報").toInt(),
              2006);
    // The running program's state has to follow the file, or later pages would work on the earlier
    // year.
    EXPECT_EQ(kakei().KakeiDataYear(), 2006);
}

// Page 2's year and purse as the suite tries its number boxes.
constexpr auto kWhole = platform::text::NumberKind::Whole;
const platform::testing::SuiteNumberBox kPage2Boxes[] = {
    {"homeledger", "frmKakeiboNavi2", "txtNen", "年", kWhole, "2006"},
    {"homeledger", "frmKakeiboNavi2", "txtZandaka", "開始時現金残高", kWhole, "12000"},
};

// 次へ writes the year's start and the purse read into the yearly database, or the box is
// refused naming itself and the page stays, never starting the ledger at 0 or a smaller figure.
TEST_F(YearListTest, TheYearAndThePurseReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    startAndName("年");
    ASSERT_NE(shown("frmKakeiboNavi2"), nullptr);
    QStringList told;
    // This answerer presses OK on each message and keeps its text in told. It holds a reference to
    // that local list, so told must live as long as messages can come.
    common::basModalShow::SetMsgBoxAnswerer([&told](const common::basModalShow::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(common::basModalShow::vbOK);
    });
    // The data year is the first entry in each round, and the tried year is meant to read as 2006,
    // so a single file name serves both boxes.
    const QString file = ledgerFolder(1) + "kakei06.mdb";
    for (const SuiteNumberBox& b : kPage2Boxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        // The same two functions serve both boxes; this flag selects which one gets a fixed figure
        // and which value is read back.
        const bool year = QLatin1String(b.box) == QLatin1String("txtNen");
        platform::testing::SuiteNumberWindow window;
        // Brings page 2 back to a known state before each case. If the case before was accepted
        // the wizard stands on page 3, so it first goes one page back.
        window.open = [&]() -> QWidget* {
            if (QWidget* p3 = shown("frmKakeiboNavi3")) click(p3, "cmdNavi_0");
            QWidget* p2 = shown("frmKakeiboNavi2");
            if (p2 == nullptr) return nullptr;
            // The other box holds a figure, so that only the box tried decides.
            if (year) {
                typeInto(p2, "txtZandaka", "500");
            } else {
                typeInto(p2, "txtNen", "2006");
                // Leaving the year box fills the data year list, which the choice of entry 0 below
                // needs.
                child<QWidget>(p2, "cboDate_0")->setFocus();
                QApplication::processEvents();
            }
            child<QComboBox>(p2, "cboNendo")->setCurrentIndex(0);
            // With the old file gone, a file found after 次へ can come only from the case being
            // tried.
            QFile::remove(file);
            return p2;
        };
        // Returns the figure that reached the database, or nothing if the page refused it. Page 3
        // not appearing is what counts as a refusal, and then no yearly database may exist.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QWidget* p2 = shown("frmKakeiboNavi2");
            if (p2 == nullptr) return std::nullopt;
            click(p2, "cmdNavi_1");
            QApplication::processEvents();
            if (shown("frmKakeiboNavi3") == nullptr) {
                EXPECT_TRUE(p2->isVisible());
                EXPECT_FALSE(QFile::exists(file)) << "no yearly database";
                return std::nullopt;
            }
            if (year) {
                EXPECT_EQ(scalar(file, "SELECT DataYear FROM 開始情報").toInt(), 2006);
                // Whole-number division cuts off month and day: 20060101 / 10000 gives 2006.
                return scalar(file, "SELECT StartDate FROM 開始情報").toInt() / 10000;
            }
            // The purse is the balance row with account code 0. A missing row or a 0 counts as not
            // taken, so a ledger silently started at 0 cannot pass for a figure read.
            const QVariant purse = scalar(file, "SELECT StartBalance FROM 残高 WHERE KouzaCd=0");
            if (purse.isNull() || purse.toInt() == 0) return std::nullopt;
            return purse.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, told);
    }
}

// Moves the end of the first month in the period dialog and checks that all later boundaries
// follow, both in the database and in memory.
TEST_F(YearListTest, MonthBoundariesSetInTheDialogAreWritten)
{
    startAndName("区切り");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    typeInto(p2, "txtNen", "2005");
    child<QComboBox>(p2, "cboDate_0")->setCurrentIndex(3);
    // Filled inside the dialog and checked after the click, because the label belongs to the
    // dialog.
    QString heading;
    whenShown("frmSuitouKikanSet", [&heading](QWidget* d) {
        heading = child<QLabel>(d, "lblNendo_0")->text();
        // April now ends on the 20th; every later month runs from the 21st.
        auto* april = child<QComboBox>(d, "cboMonth_0");
        // The entries are looked up by their date number rather than by position; findData gives
        // -1 when there is no such entry.
        const int at = april ? april->findData(20050420) : -1;
        if (at < 0) {
            ADD_FAILURE() << "no 20 April in the end list";
            // The dialog is closed on this path too, since otherwise nothing would end it and the
            // test could hang.
            d->close();
            return;
        }
        april->setCurrentIndex(at);
        click(d, "cmdEdit_0");
    });
    click(p2, "cmdKikanSet");
    EXPECT_TRUE(heading.startsWith("2005"));
    click(p2, "cmdNavi_1");
    ASSERT_NE(shown("frmKakeiboNavi3"), nullptr);
    const QString year = ledgerFolder(1) + "kakei05.mdb";
    EXPECT_EQ(scalar(year, "SELECT KikanStartDate1 FROM 開始情報").toInt(), 20050401);
    // Period 1 ends on 20 April, so period 2 starts on the 21st.
    EXPECT_EQ(scalar(year, "SELECT KikanStartDate2 FROM 開始情報").toInt(), 20050421);
    // Period 12 starts on 21 February 2006, but still ends with the year on 31 March, so it is
    // longer than a month.
    EXPECT_EQ(scalar(year, "SELECT KikanStartDate12 FROM 開始情報").toInt(), 20060221);
    // The table is read from index 1, matching the numbers in the column names KikanStartDate1 to
    // 12.
    EXPECT_EQ(kakei().KikanTbl[1].KikanEndDate, 20050420);
    EXPECT_EQ(kakei().KikanTbl[12].KikanEndDate, 20060331);
}

// Reaches page 3 once so that a good yearly database exists, breaks it, and then tries to change
// day and purse. The failed write has to be told once and must leave the first values in place.
TEST_F(YearListTest, AFailedWriteOfTheYearIsReportedAndKeepsThePage)
{
    startAndName("書けない");
    fillYear(2005, 4, 1, 0, "100");
    QWidget* p3 = shown("frmKakeiboNavi3");
    ASSERT_NE(p3, nullptr);
    click(p3, "cmdNavi_0");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    const QString folder = ledgerFolder(1);
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder, "kakei05.mdb"));
        // Without the balance table the purse cannot be written. The extra connection is closed
        // before the wizard goes on with the file.
        ASSERT_TRUE(db.DbExecute("DROP TABLE 残高"));
        db.DbClose();
    }
    // Index 9 is the 10th, a start day different from the stored 1st, so a half-kept write would
    // show in the checks below.
    child<QComboBox>(p2, "cboDate_1")->setCurrentIndex(9);
    typeInto(p2, "txtZandaka", "200");
    prompts.clear();
    click(p2, "cmdNavi_1");
    // Exactly one message: the failure must not be told again by an outer step.
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], navimsg::kStartWriteFailed);
    EXPECT_TRUE(p2->isVisible());
    EXPECT_EQ(shown("frmKakeiboNavi3"), nullptr);
    EXPECT_EQ(child<QLineEdit>(p2, "txtZandaka")->text(), "200");
    // Nothing of the second try was kept: the start stays 1 April, the settings unchanged.
    EXPECT_EQ(scalar(folder + "kakei05.mdb", "SELECT StartDate FROM 開始情報").toInt(), 20050401);
    EXPECT_EQ(common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "期間日", "", 256, folder + "suitou.ini"),
              "1");
}

// A folder left over from before is planted with a file in it, so that the wizard has to remove
// contents as well as the folder itself.
TEST_F(YearListTest, TheWorkFolderWithoutNumberIsClearedAtStart)
{
    const QString work = root() + "kakeibo/kakeibo/";
    ASSERT_TRUE(QDir().mkpath(work));
    QFile f(work + "left.tmp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Closed before the wizard starts, as Windows does not delete a file that is still open.
    f.close();
    frmKakeiboNavi::FncStart(nullptr);
    EXPECT_FALSE(QDir(work).exists());
    // The clearing must stop at the inner folder; the main database one level up has to be there.
    EXPECT_TRUE(QFile::exists(root() + "kakeibo/Kakeibo.mdb"));
}

class ItemSetTest : public WizardTest
{
protected:
    // Gives null if page 3 did not come up or is of another class, so each caller asserts the
    // result before using it.
    frmKakeiboNavi3* toPage3()
    {
        startAndName("費目");
        fillYear(2005, 1, 1, 0, "");
        return qobject_cast<frmKakeiboNavi3*>(shown("frmKakeiboNavi3"));
    }
};

TEST_F(ItemSetTest, SetsWithoutEnvironmentLeaveItsTablesEmpty)
{
    frmKakeiboNavi3* p3 = toPage3();
    ASSERT_NE(p3, nullptr);
    // Sets 1 to 5 must grey out the environment box and sets 6, 7, 8 and 0 must enable it again.
    // Running the second group after the first shows that the box recovers.
    const char* without[] = {"optHimoku_1", "optHimoku_2", "optHimoku_3", "optHimoku_4",
                             "optHimoku_5"};
    for (const char* name : without) {
        child<QRadioButton>(p3, name)->click();
        EXPECT_FALSE(child<QCheckBox>(p3, "chkKankyou")->isEnabled()) << name;
    }
    for (const char* name : {"optHimoku_6", "optHimoku_7", "optHimoku_8", "optHimoku_0"}) {
        child<QRadioButton>(p3, name)->click();
        EXPECT_TRUE(child<QCheckBox>(p3, "chkKankyou")->isEnabled()) << name;
    }
    child<QRadioButton>(p3, "optHimoku_1")->click();
    click(p3, "cmdNavi_1");
    ASSERT_NE(shown("frmKakeiboNavi4"), nullptr);
    const QString set = ledgerFolder(1) + "kakeiset.mdb";
    // optHimoku_1 takes its items from 費目2, so the master table must end up with as many rows as
    // that one.
    EXPECT_EQ(count(set, "費目"), count(ledgerFolder(1) + basFileIO::kHimokdefFile, "費目2"));
    // The three environment tables must exist and be empty; a set without environment items brings
    // no rows for them.
    EXPECT_EQ(count(set, "容器包装"), 0);
    EXPECT_EQ(count(set, "単位"), 0);
    EXPECT_EQ(count(set, "環境費目"), 0);
}

// Adds an item to one set, switches to another and comes back. The item must be stored with its
// own set, stay out of the other one, and be there once on return.
TEST_F(ItemSetTest, EditsInTheEditorStayWithTheirSet)
{
    frmKakeiboNavi3* p3 = toPage3();
    ASSERT_NE(p3, nullptr);
    const QString folder = ledgerFolder(1);
    const QString himokdef = folder + basFileIO::kHimokdefFile;
    // Counted before the edit, so the check works whatever number of items the set comes with.
    const int set2 = count(himokdef, "費目2");

    child<QRadioButton>(p3, "optHimoku_1")->click();
    click(p3, "cmdHimoku");
    QWidget* editor = p3->HimokuEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "費目の内容 「おこづかい」");
    EXPECT_EQ(editor->property("uMode").toInt(), 1);
    // The user adds an item in the editor, which writes the ledger's master table.
    ASSERT_TRUE(kakei().DbKakeiset);
    ASSERT_TRUE(
        kakei().DbKakeiset->DbExecute("INSERT INTO 費目 VALUES(1, 999, 999, 0, 0, '追加した費目', "
                                      "'ついか', '', 0, 0, 0, 99, 0)"));
    editor->close();
    settle();
    // Closing the editor must carry the master table back into the set's own table, which grows by
    // one row.
    EXPECT_EQ(count(himokdef, "費目2"), set2 + 1);

    child<QRadioButton>(p3, "optHimoku_0")->click();
    click(p3, "cmdHimoku");
    p3->HimokuEditor()->close();
    settle();
    // Loading set 0 replaces the master table, so the added item must be gone from it.
    EXPECT_EQ(count(folder + "kakeiset.mdb", "費目", "HmkNm='追加した費目'"), 0);

    child<QRadioButton>(p3, "optHimoku_1")->click();
    click(p3, "cmdHimoku");
    ASSERT_NE(p3->HimokuEditor(), nullptr);
    EXPECT_EQ(count(folder + "kakeiset.mdb", "費目", "HmkNm='追加した費目'"), 1);
    click(p3, "cmdNavi_1");
    settle();
    // The item is counted again after 次へ, because leaving the page must neither load the set
    // afresh without it nor add it twice.
    EXPECT_EQ(count(folder + "kakeiset.mdb", "費目", "HmkNm='追加した費目'"), 1);
}

// While the item editor is open from the item-set page, its news go to that page alone: a
// window that followed item news before hears nothing of the new ledger's items, and after the
// page the item news start with no subscriber.
TEST_F(ItemSetTest, TheItemEditorsNewsReachTheItemSetPageAlone)
{
    frmKakeiboNavi3* p3 = toPage3();
    ASSERT_NE(p3, nullptr);
    // Counts the notices it gets and changes none of the arguments, so heard shows whether any
    // news reached it.
    struct Listener : QObject, HimokuSubscriber
    {
        int heard = 0;
        QString Keyget() const override { return QStringLiteral("frmListener"); }
        void TekiyouNotify(int16_t&, QString&, int16_t&, int32_t&, int32_t&, int32_t&, QString&,
                           int16_t&, int16_t&) override
        {
            ++heard;
        }
    } listener;
    // Subscribed before the editor opens, to play the window that followed item news earlier.
    CHimoku().Add(&listener);
    click(p3, "cmdHimoku");
    ASSERT_NE(p3->HimokuEditor(), nullptr);
    // With the listener still subscribed the count would be 2; 1 means that the page took the
    // place of what was there.
    EXPECT_EQ(CHimoku().count(), 1);
    p3->HimokuEditor()->close();
    settle();
    EXPECT_EQ(listener.heard, 0);
    click(p3, "cmdNavi_1");
    ASSERT_NE(shown("frmKakeiboNavi4"), nullptr);
    // An empty list also means that nothing keeps the address of listener, which lives on this
    // test's stack.
    EXPECT_EQ(CHimoku().count(), 0);
}

// Opens the budget dialog four times on one ledger: to save, to cancel, to fail and to show no
// items. The steps build on each other, so their order matters: the third removes the budget table
// and the fourth the items.
TEST_F(ItemSetTest, BudgetGridWithoutItemsAndTwelveRowsPerItem)
{
    frmKakeiboNavi3* p3 = toPage3();
    ASSERT_NE(p3, nullptr);
    click(p3, "cmdNavi_1");
    QWidget* p4 = shown("frmKakeiboNavi4");
    ASSERT_NE(p4, nullptr);
    const QString folder = ledgerFolder(1);

    // Empty cells write 0 for every month.
    whenShown("frmKakeiboNaviSub4", [](QWidget* d) {
        auto* grid = child<platform::flexgrid::FlexGrid>(d, "grdYosan");
        grid->setTextMatrix(1, 1, "");
        // Text set directly in the grid does not pass the cell editor's checks, so the fraction
        // reaches the save, which rounds it to 2500.
        grid->setTextMatrix(2, 1, "2500.4");
        EXPECT_FALSE(child<QLabel>(d, "lblNonData")->isVisible());
        click(d, "cmdEdit_0");
    });
    click(p4, "cmdHimoku");
    const QString year = folder + "kakei05.mdb";
    // Each item has twelve rows, so the number of rows divided by 12 gives the items.
    const int items = count(year, "予算") / 12;
    EXPECT_GT(items, 1);
    EXPECT_EQ(count(year, "予算", "YosanPrice=2500"), 12);
    // One item has 2500 and all others 0. With 20 items that is 12 rows of 2500 and 19 * 12 = 228
    // rows of 0.
    EXPECT_EQ(count(year, "予算", "YosanPrice=0"), (items - 1) * 12);
    EXPECT_EQ(count(year, "予算", "YosanMonth=12"), items);

    // The dialog shows the saved amounts again; ｷｬﾝｾﾙ writes nothing.
    whenShown("frmKakeiboNaviSub4", [](QWidget* d) {
        auto* grid = child<platform::flexgrid::FlexGrid>(d, "grdYosan");
        EXPECT_EQ(grid->TextMatrix(2, 1), "2500");
        // A changed amount is left in the grid before cancelling, so a save by mistake would show
        // as 9 in the table.
        grid->setTextMatrix(2, 1, "9");
        click(d, "cmdEdit_1");
    });
    click(p4, "cmdHimoku");
    EXPECT_EQ(count(year, "予算", "YosanPrice=2500"), 12);

    // A budget that cannot be written is reported; the dialog stays with what was typed.
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder, "kakei05.mdb"));
        // With the table gone the database still opens, so it is the write that fails.
        ASSERT_TRUE(db.DbExecute("DROP TABLE 予算"));
        db.DbClose();
    }
    bool stayed = false;
    whenShown("frmKakeiboNaviSub4", [this, &stayed](QWidget* d) {
        auto* grid = child<platform::flexgrid::FlexGrid>(d, "grdYosan");
        grid->setTextMatrix(1, 1, "700");
        click(d, "cmdEdit_0");
        // Looked at inside the dialog, because the cancel below closes it, and that cancel is what
        // lets the outer click finish.
        stayed = d->isVisible() && grid->TextMatrix(1, 1) == "700";
        EXPECT_EQ(prompts.back(), navimsg::kBudgetSaveFailed);
        click(d, "cmdEdit_1");
    });
    click(p4, "cmdHimoku");
    EXPECT_TRUE(stayed);

    // Without any main item only the header and the note are shown.
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder, "kakeiset.mdb"));
        ASSERT_TRUE(db.DbDelete("費目", QString()));
        db.DbClose();
    }
    whenShown("frmKakeiboNaviSub4", [](QWidget* d) {
        auto* grid = child<platform::flexgrid::FlexGrid>(d, "grdYosan");
        EXPECT_EQ(grid->Rows(), 1);
        EXPECT_TRUE(child<QLabel>(d, "lblNonData")->isVisible());
        d->close();
    });
    click(p4, "cmdHimoku");

    // "いいえ" writes 0 for the month totals.
    child<QRadioButton>(p4, "optYosan_6")->click();
    click(p4, "cmdNavi_1");
    EXPECT_EQ(common::basApi::FncGetIniStr("出納帳", "月計表示", "", 256, folder + "suitou.ini"),
              "0");
    // The state must point at the new ledger's ini file, the one in which the 0 was just checked.
    EXPECT_EQ(kakei().SuitouIniPath, folder + "suitou.ini");
}

// A budget as the suite tries every number box: the cell takes the figure read, or it stays open
// naming the amount and keeps no budget; a budget committed in full-width digits is written as
// its figure, and OK after a refused budget keeps the dialog open for correcting.
TEST_F(ItemSetTest, TheBudgetReadsTheSuitesNumberCases)
{
    using platform::testing::InputWay;
    using platform::testing::SuiteNumberBox;
    frmKakeiboNavi3* p3 = toPage3();
    ASSERT_NE(p3, nullptr);
    click(p3, "cmdNavi_1");
    QWidget* p4 = shown("frmKakeiboNavi4");
    ASSERT_NE(p4, nullptr);
    QStringList told;
    common::basModalShow::SetMsgBoxAnswerer([&told](const common::basModalShow::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(common::basModalShow::vbOK);
    });
    // The checks sit in a function that runs only if the dialog appears, and an ASSERT there
    // leaves that function alone. The flag proves that it was entered.
    bool ran = false;
    whenShown("frmKakeiboNaviSub4", [&](QWidget* d) {
        ran = true;
        auto* g = child<platform::flexgrid::FlexGrid>(d, "grdYosan");
        ASSERT_NE(g, nullptr);
        ASSERT_GT(g->Rows(), 2);
        // A closed editor can remain a child of the grid until its deferred deletion, so the
        // visible one is looked for instead of the first.
        const auto editor = [g]() -> QLineEdit* {
            for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
                if (x->isVisible()) return x;
            return nullptr;
        };
        const auto edit = [&](int row) -> QLineEdit* {
            g->Select(row, 1);
            g->EditCell();
            QCoreApplication::processEvents();
            return editor();
        };
        platform::testing::forEachSuiteNumberBox(
            "frmKakeiboNaviSub4", [&](const SuiteNumberBox& b) {
                platform::testing::SuiteNumberWindow window;
                window.open = [&]() -> QWidget* {
                    // The cell is emptied before each case, so an amount from the case before
                    // cannot be taken for the new one. Pending deletions are then carried out,
                    // leaving no old editor behind.
                    g->setTextMatrix(1, 1, QString());
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    return edit(1) != nullptr ? d : nullptr;
                };
                // Return ends the edit. If the grid is still editing, the amount was refused: the
                // cell must have stored nothing, and Escape ends the edit so that the next case
                // starts clean. Otherwise the cell's text is the figure taken.
                window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
                    QTest::keyClick(editor(), Qt::Key_Return);
                    QCoreApplication::processEvents();
                    if (g->isEditing()) {
                        EXPECT_EQ(g->TextMatrix(1, 1), QString()) << "nothing stored";
                        QTest::keyClick(editor(), Qt::Key_Escape);
                        QCoreApplication::processEvents();
                        return std::nullopt;
                    }
                    const QString amount = g->TextMatrix(1, 1);
                    if (amount.isEmpty()) return std::nullopt;
                    return amount.toDouble();
                };
                platform::testing::expectSuiteNumberCases(b, window, told);
            });

        // A refused budget left for OK: told, and the dialog stays with the cell open again.
        QLineEdit* e = edit(2);
        ASSERT_NE(e, nullptr);
        // Full-width digits would be accepted, so it is the x between them that makes this text no
        // number.
        platform::testing::putInto(e, InputWay::Commit, QStringLiteral("７x８"));
        told.clear();
        QTest::mouseClick(child<QPushButton>(d, "cmdEdit_0"), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(told.contains("金額は数値で入力してください。"));
        EXPECT_TRUE(d->isVisible());
        // The dialog opens the cell again from a zero timer after the click, so the editor has to
        // be waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, 5000));
        EXPECT_EQ(g->Row(), 2);
        // Escape also clears the remembered refusal; without it the next OK would go back to the
        // cell instead of saving.
        QTest::keyClick(editor(), Qt::Key_Escape);
        QCoreApplication::processEvents();

        // A budget committed in full-width digits, then OK.
        e = edit(2);
        ASSERT_NE(e, nullptr);
        platform::testing::putInto(e, InputWay::Commit, QStringLiteral("４５００"));
        told.clear();
        QTest::mouseClick(child<QPushButton>(d, "cmdEdit_0"), Qt::LeftButton);
        EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
    });
    click(p4, "cmdHimoku");
    EXPECT_TRUE(ran);
    EXPECT_EQ(shown("frmKakeiboNaviSub4"), nullptr);
    // The amount was typed for a single item, so it must appear in twelve rows, one for each
    // month.
    EXPECT_EQ(count(ledgerFolder(1) + "kakei05.mdb", "予算", "YosanPrice=4500"), 12);
}

class CloseTest : public WizardTest
{
};

// Page 2 gives way to page 1 at once, but closing page 1 leaves it visible and disabled for about
// a second before the wizard ends. No question may be asked, and the end is reported once.
TEST_F(CloseTest, CloseOnPageOneCancelsASecondLaterWithoutTheQuestion)
{
    startAndName("閉じる");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    // A close on page 2 goes one page back.
    p2->close();
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    EXPECT_FALSE(p2->isVisible());
    prompts.clear();
    p1->close();
    EXPECT_TRUE(p1->isVisible());
    EXPECT_FALSE(p1->isEnabled());
    // The report must wait for the real end, so none may have come while the page is still up.
    EXPECT_TRUE(recorder.news.empty());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frmKakeiboNavi::Running() == nullptr; }, 3000));
    // The lower limit is a little under a second, to allow for a timer that fires slightly early
    // and for the clock starting after the close.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_TRUE(prompts.empty());
    settle();
    // The name had already made ledger folder 1, so cancelling must remove it again.
    EXPECT_FALSE(QDir(ledgerFolder(1)).exists());
    ASSERT_EQ(recorder.news.size(), 1u);
    EXPECT_EQ(recorder.news[0].code, 0);
}

// A window that was open before must be disabled at the start and enabled again after cmdNavi_2,
// while the wizard's own page stays usable.
TEST_F(CloseTest, OtherWindowsAreDisabledWhileTheWizardRuns)
{
    QWidget other;
    other.setObjectName("frmOther");
    other.show();
    frmKakeiboNavi::FncStart(&other);
    EXPECT_FALSE(other.isEnabled());
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    EXPECT_TRUE(p1->isEnabled());
    click(p1, "cmdNavi_2");
    settle();
    EXPECT_TRUE(other.isEnabled());
}

class OtherSettingsTest : public WizardTest
{
protected:
    // Walks the pages with plain answers, a year from 1 January 2005 and an empty purse, and
    // returns null if page 5 does not show.
    QWidget* toPage5()
    {
        startAndName("設定");
        fillYear(2005, 1, 1, 0, "");
        next("frmKakeiboNavi3");
        next("frmKakeiboNavi4");
        return shown("frmKakeiboNavi5");
    }
};

// Opens each editor in turn and follows the enabled states along the chain: page 5 is disabled by
// the settings window, and that window by its editors, except the payslip list.
TEST_F(OtherSettingsTest, EditorsDisableTheSettingsWindowUntilTheyClose)
{
    auto* p5 = qobject_cast<frmKakeiboNavi5*>(toPage5());
    ASSERT_NE(p5, nullptr);
    click(p5, "cmdSonota");
    EXPECT_FALSE(p5->isEnabled());
    QWidget* sub = shown("frmKakeiboNaviSub5");
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isEnabled());
    // The settings window opens both databases when it is first shown; the end of the test checks
    // that they are released.
    EXPECT_TRUE(kakei().DbKakeiset);
    EXPECT_TRUE(kakei().DbKakeiData);

    const char* editors[] = {"frmKouzaSet", "frmCreditSet", "frmJidou"};
    for (int i : {0, 1, 3}) {
        click(sub, QStringLiteral("cmdSet_%1").arg(i));
        // The list holds three names for the buttons 0, 1 and 3, so button 3 reads position 2.
        QWidget* w = shown(QString::fromUtf8(editors[i == 3 ? 2 : i]));
        ASSERT_NE(w, nullptr) << i;
        EXPECT_FALSE(sub->isEnabled()) << i;
        if (i == 0) {
            EXPECT_EQ(w->property("uMode").toInt(), 1);
            EXPECT_EQ(w->property("ProKouzaFlag").toString(), "0");
            EXPECT_EQ(w->property("ProEditType").toInt(), -1);
        }
        if (i == 1) {
            EXPECT_FALSE(child<QWidget>(w, "btn2")->isEnabled());
        }
        w->close();
        // The window is enabled again when the editor is destroyed, which can come after close()
        // returns, so events are settled before the check.
        settle();
        EXPECT_TRUE(sub->isEnabled()) << i;
    }

    // The payslip list leaves the settings window usable; when it closes, the settings
    // window is the only enabled window.
    click(sub, "cmdSet_2");
    QWidget* list = shown("frmKyuyoNameList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(sub->isEnabled());
    list->close();
    settle();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            // Hidden windows are passed over. Among the visible ones each must be disabled unless
            // it is the settings window.
            EXPECT_EQ(w->isEnabled(), w == sub) << w->objectName().toStdString();
        }
    }

    click(sub, "cmdEdit_0");
    settle();
    EXPECT_EQ(shown("frmKakeiboNaviSub5"), nullptr);
    // Closing the settings window has to give page 5 back as well as release the databases.
    EXPECT_TRUE(p5->isEnabled());
    EXPECT_FALSE(kakei().DbKakeiset);
    EXPECT_FALSE(kakei().DbKakeiData);
}

TEST_F(OtherSettingsTest, AnEditorRegisteredByItsAreaTakesTheStandInsPlace)
{
    // The account editor as its own area would register it: a window of that name that
    // deletes itself when it closes.
    const common::WindowRegistry::Scoped kouzaSet(QStringLiteral("frmKouzaSet"), [](QWidget*) {
        auto* w = new QDialog;
        w->setObjectName(QStringLiteral("frmKouzaSet"));
        w->setWindowTitle(QStringLiteral("口座設定（登録済み）"));
        // Needed here, because the settings window waits for the editor's destruction, not its
        // closing, before it becomes usable again.
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    ASSERT_NE(toPage5(), nullptr);
    click(shown("frmKakeiboNavi5"), "cmdSonota");
    QWidget* sub = shown("frmKakeiboNaviSub5");
    ASSERT_NE(sub, nullptr);

    click(sub, "cmdSet_0");
    QWidget* w = shown("frmKouzaSet");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "口座設定（登録済み）");
    // A plain QDialog declares no such property, so this reads the dynamic one set by the settings
    // window.
    EXPECT_EQ(w->property("ProKouzaFlag").toString(), "0");
    EXPECT_FALSE(sub->isEnabled());
    w->close();
    settle();
    EXPECT_TRUE(sub->isEnabled());

    // Nothing registered for the card editor: its stand-in comes as before.
    click(sub, "cmdSet_1");
    QWidget* card = shown("frmCreditSet");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->windowTitle(), "クレジット登録");
    card->close();
    settle();
    click(sub, "cmdEdit_0");
    settle();
}

// Visits the advice on pages 2 to 4, then finishes the wizard from page 5 and checks that skipping
// the other settings leaves the default data.
TEST_F(OtherSettingsTest, AdviceFramesTheExampleOnlyForTheYear)
{
    startAndName("助言");
    for (int page : {2, 3, 4}) {
        QWidget* p = shown(QStringLiteral("frmKakeiboNavi%1").arg(page));
        ASSERT_NE(p, nullptr) << page;
        auto* image = child<QLabel>(p, "imgEditT_0");
        ASSERT_NE(image, nullptr);
        // Both values are copied out while the advice is open, as its widgets cannot be relied on
        // after it closes.
        QString first;
        bool framed = false;
        whenShown("frmKakeiboNaviAdvice", [&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "アドバイス");
            first = child<QLabel>(d, "lbl_0")->text();
            framed = child<QFrame>(d, "shpAdvice")->frameShape() == QFrame::Box;
            click(d, "cmdNavi_0");
        });
        // The move is sent by hand, so the test does not depend on where the real pointer is. The
        // global position is worked out from the same local point, to keep the two in agreement.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image, &move);
        EXPECT_EQ(child<NaviImageButton>(p, "picCmdBase")->HoverIndex(), 0);
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_EQ(framed, page == 2) << page;
        const char* expected[] = {"  家計簿を一年ごとに管理します。",
                                  "  家計簿が長続きするコツは、自分に合った",
                                  "  予算をたてると、実際に使った金額と予算との"};
        // The pages start at 2, so page 2 reads entry 0 and page 4 entry 2.
        EXPECT_EQ(first, QString::fromUtf8(expected[page - 2])) << page;
        // Page 2 needs a year before it lets go; the other pages move on with what they show.
        if (page == 2)
            fillYear(2005, 1, 1, 0, "");
        else
            next(QStringLiteral("frmKakeiboNavi%1").arg(page));
    }
    // Page 5 finishes without any other setting.
    QWidget* p5 = shown("frmKakeiboNavi5");
    ASSERT_NE(p5, nullptr);
    click(p5, "cmdNavi_1");
    settle();
    const QString set = ledgerFolder(1) + "kakeiset.mdb";
    // The accounts are compared with the default database instead of a fixed number: equal counts
    // mean that the wizard added and dropped none.
    EXPECT_EQ(count(set, "口座"), count(root() + "def/kakdef/kakeiset.mdb", "口座"));
    EXPECT_EQ(count(set, "クレジットカード"), 0);
    EXPECT_EQ(count(set, "自動記入"), 0);
    EXPECT_EQ(count(kakeiboFile(), "家計簿設定"), 1);
}

// The purse as a person types it: "1e3" is told naming the box at the "e" and stays whole for
// correcting; 次へ refuses it and makes no ledger, never one that starts with 13 yen. A
// full-width figure committed by the input method is taken.
TEST_F(WizardTest, ThePurseThatIsNoNumberIsToldAndRefusedAndAFullWidthOneIsTaken)
{
    using platform::testing::InputWay;
    startAndName("年");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    typeInto(p2, "txtNen", "2005");
    // Leaving the year box fills the data year list, so that the purse is the one thing left to
    // refuse the page.
    child<QWidget>(p2, "cboDate_0")->setFocus();
    QApplication::processEvents();
    auto* purse = child<QLineEdit>(p2, "txtZandaka");
    const QString message = QStringLiteral("開始時現金残高は数値で入力してください。");
    prompts.clear();
    // Sent as single key strokes, so the message has to come while typing, before the box is left.
    platform::testing::putInto(purse, InputWay::Keys, QStringLiteral("1e3"));
    EXPECT_EQ(purse->text(), "1e3");
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), message);
    // Cleared between the two checks, so that 次へ must tell the message again by itself.
    prompts.clear();
    click(p2, "cmdNavi_1");
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), message);
    EXPECT_TRUE(p2->isVisible());
    EXPECT_TRUE(QDir(ledgerFolder(1)).entryList({"kakei??.mdb"}).isEmpty());
    platform::testing::putInto(purse, InputWay::Commit, QStringLiteral("３０００"));
    // The box shows the figure in ordinary digits, which is the text that 次へ then reads without a
    // message.
    EXPECT_EQ(purse->text(), "3000");
    prompts.clear();
    click(p2, "cmdNavi_1");
    EXPECT_TRUE(prompts.empty());
    ASSERT_NE(shown("frmKakeiboNavi3"), nullptr);
}

}  // namespace
}  // namespace homeledger::wizardtest
