/*
 * Drives the menu window through its own widgets, then checks the grids and labels, the rows held
 * in day() and the tables of Kondt.mdb. A test prepares its data, calls open(), clicks a grid cell
 * and answers with a search pick, pad keys or a unit. In day().row(person, meal, index) person 0
 * is the whole family and 1 to 3 are its members; meals count from 1 there but from 0 in planGrid
 * and checkGrid, so planGrid(0) shows the rows of meal 1. The stored tables are read through
 * separate connections, which shows what was really saved.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/frmS004.h"
#include "recipebook/menutable/tests/MenuWindowFixture.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/search/frmP006.h"

namespace recipebook::menutable::test {
namespace {

using platform::flexgrid::FlexGrid;

// Adds to the fixture shortcuts that raise the search window's signals directly, so a test can
// pick an item without working through the search lists, and a row counter for the stored tables.
class MenuWindow : public MenuWindowTest
{
protected:
    // Picks a recipe in the search window, as its result list reports it.
    void pickRecipe(int kubun, int cd)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and its later checks fail as well.
        ASSERT_NE(w->searchWindow(), nullptr);
        uint8_t k = uint8_t(kubun);
        int32_t c = cd;
        int16_t s = 0;
        // Slots connected directly run before the emit returns, so the caller can check the grid
        // on its next line.
        Q_EMIT w->searchWindow()->RListClick(k, c, s);
    }
    void pickFood(const QString& code)
    {
        ASSERT_NE(w->searchWindow(), nullptr);
        uint8_t k = 1;
        QString c = code;
        int16_t s = 0;
        Q_EMIT w->searchWindow()->SListClick(k, c, s);
    }
    int count(const QString& table, const QString& cond)
    {
        // A connection of its own reads what is stored in the file, not what the window still
        // holds in memory. A failed open is recorded as a test failure, but the count is still
        // attempted.
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("Kondt.mdb")));
        return db.GetRcCount(table, cond);
    }
};

TEST_F(MenuWindow, OpensOnTheDayWithTheServingsOfThreeMembers)
{
    open();
    EXPECT_EQ(label("lblDate_0"), QStringLiteral("2005年"));
    EXPECT_EQ(label("lblDate_1"), QStringLiteral("3月"));
    EXPECT_EQ(label("lblDate_2"), QStringLiteral("14日"));
    EXPECT_EQ(label("lblDate_3"), QStringLiteral("月"));
    // Entry 0 only pads the array, so that expected[m] belongs to lblNIN_m; the loop starts at 1.
    // The last two meals start with no servings.
    const char* expected[6] = {"", "3人分", "3人分", "3人分", "0人分", "0人分"};
    for (int m = 1; m <= 5; ++m)
        EXPECT_EQ(label(QStringLiteral("lblNIN_%1").arg(m)), QString::fromUtf8(expected[m]));
    EXPECT_EQ(label("lblKonTab_1"), QStringLiteral("父"));
    EXPECT_FALSE(find<QPushButton>("cmdPage_1")->isVisible());
    // The open window registers itself in the shared state; the collection test below hands its
    // rows over by that route.
    EXPECT_EQ(ryori().MenuTable, w.get());
}

// One press of a button: the day the window opens on and the day it must show afterwards.
struct MoveCase
{
    const char* name;
    QDate from;
    const char* button;
    QDate to;
};

class DayMoves : public MenuWindow, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(DayMoves, ShowTheCalendarDay)
{
    open(GetParam().from);
    click(QString::fromLatin1(GetParam().button));
    const QDate to = GetParam().to;
    EXPECT_EQ(label("lblDate_0"), QString::number(to.year()) + QStringLiteral("年"));
    EXPECT_EQ(label("lblDate_1"), QString::number(to.month()) + QStringLiteral("月"));
    EXPECT_EQ(label("lblDate_2"), QString::number(to.day()) + QStringLiteral("日"));
    // The key packs the date into decimal digits: 1 January 2005 gives 2005 * 10000 + 1 * 100 + 1
    // = 20050101.
    EXPECT_EQ(w->day().dayKey(), to.year() * 10000 + to.month() * 100 + to.day());
}

// Month and year moves treat a missing day differently. A month on from 31 January 2005 is cut to
// 28 February, but a year on from 29 February 2004 runs over to 1 March 2005. The case name
// becomes part of the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DayMoves,
    ::testing::Values(
        MoveCase{"DayIntoNewYear", QDate(2004, 12, 31), "btnDay_1", QDate(2005, 1, 1)},
        MoveCase{"DayBackToLeapDay", QDate(2004, 3, 1), "btnDay_0", QDate(2004, 2, 29)},
        MoveCase{"MonthCutToFebruary", QDate(2005, 1, 31), "btnMonth_1", QDate(2005, 2, 28)},
        MoveCase{"MonthIntoNextYear", QDate(2004, 12, 31), "btnMonth_1", QDate(2005, 1, 31)},
        MoveCase{"YearFromLeapDay", QDate(2004, 2, 29), "btnYear_1", QDate(2005, 3, 1)},
        MoveCase{"YearBackFromLeapDay", QDate(2008, 2, 29), "btnYear_0", QDate(2007, 3, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWindow, ARecipeForAnEmptyBreakfastIsMadeForEveryoneWhoEatsIt)
{
    open();
    clickCell(w->planGrid(0), 0, 1);
    pickRecipe(1, 7);
    FlexGrid* g = w->planGrid(0);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("肉じゃが"));
    EXPECT_EQ(g->TextMatrix(0, 2), QStringLiteral("3"));
    EXPECT_EQ(g->TextMatrix(0, 3), QStringLiteral("人分"));
    // The family row shows 3 servings, while each member's row holds that person's single serving
    // and is marked as eaten.
    for (int p = 1; p <= 3; ++p) {
        EXPECT_FLOAT_EQ(w->day().row(p, 1, 0).KoBunryou, 1) << p;
        EXPECT_EQ(w->day().row(p, 1, 0).KoEiFlg, 1) << p;
    }
    EXPECT_TRUE(w->day().Modified);
    // The cursor goes on to the next row and the search stays up for the next pick.
    EXPECT_EQ(g->Row(), 1);
    EXPECT_TRUE(w->searchWindow()->isVisible());
}

TEST_F(MenuWindow, PickingAnotherItemForAFilledRowAsksFirst)
{
    // The second recipe must be stored as well, since the question at the end is about replacing
    // the first recipe with it.
    addRecipe(1, 8, QStringLiteral("みそ汁"), 2);
    open();
    clickCell(w->planGrid(0), 0, 1);
    pickRecipe(1, 7);
    // The first pick moved the cursor on to row 1, so row 0 has to be clicked again before a pick
    // can concern the filled row.
    clickCell(w->planGrid(0), 0, 1);
    pickRecipe(1, 7);  // the same item: nothing asked, nothing changed
    EXPECT_TRUE(shownMessages.isEmpty());
    // Takes the place of the user at the message box: it records the question and answers No, so
    // the row must still hold recipe 7 afterwards.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbNo);
    });
    pickRecipe(1, 8);
    EXPECT_EQ(shownMessages.value(0),
              QStringLiteral("肉じゃがをこの料理に置き換えてよろしいですか？"));
    EXPECT_EQ(w->day().row(0, 1, 0).KoZaiRyCd, 7);
}

TEST_F(MenuWindow, ACollectionRowIsMultipliedForTheFamilyOnly)
{
    // Four eat dinner: the three members and one guest.
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"),
         QStringLiteral("INSERT INTO K_献立食数 VALUES(1,3,0,0,0,0,1)"));
    open();
    // The row is handed over through the shared state and not picked in the search window; its
    // quantity of 50 is meant for one person.
    MenuRowHandOver row;
    row.meal = 3;
    row.itemType = 1;
    row.itemKind = 1;
    row.foodCode = QStringLiteral("99001");
    row.quantity = 50;
    row.unitCode = 2;
    ASSERT_NE(ryori().MenuTable, nullptr);
    EXPECT_EQ(ryori().MenuTable->currentPersonTab(), 0);
    ryori().MenuTable->acceptRow(row);
    // 50 for each of four eaters makes 200 on the family's row. The guest raises only this total;
    // the members' rows stay at 50 each.
    EXPECT_FLOAT_EQ(w->day().row(0, 3, 0).KoBunryou, 200);
    for (int p = 1; p <= 3; ++p) EXPECT_FLOAT_EQ(w->day().row(p, 3, 0).KoBunryou, 50) << p;
    EXPECT_EQ(w->planGrid(2)->TextMatrix(0, 1), QStringLiteral("ためしまい"));
    // A second row goes to the next free row.
    ryori().MenuTable->acceptRow(row);
    EXPECT_EQ(w->day().row(0, 3, 1).KoZaiShCd, QStringLiteral("99001"));
}

// One amount the pad must refuse. The recipe flag selects how the pad is reached, and the keys are
// pressed one by one.
struct LimitCase
{
    const char* name;
    bool recipe;
    QStringList keys;
    QString message;
};

class QuantityLimits : public MenuWindow, public ::testing::WithParamInterface<LimitCase>
{
};

TEST_P(QuantityLimits, AreRefusedWithTheirMessage)
{
    open();
    clickCell(w->planGrid(0), 0, 1);
    if (GetParam().recipe) {
        pickRecipe(1, 7);
        // A recipe comes with its servings already filled in, so the pad has to be opened by
        // clicking the amount in column 2.
        clickCell(w->planGrid(0), 0, 2);
    } else {
        pickFood(QStringLiteral("99001"));  // an empty quantity opens the pad
    }
    // Taken after the pick and before the typing: a refused entry must leave exactly this amount
    // in the row.
    const float before = w->day().row(0, 1, 0).KoBunryou;
    pad(GetParam().keys);
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), GetParam().message);
    EXPECT_FLOAT_EQ(w->day().row(0, 1, 0).KoBunryou, before);
}

// The limit depends on the kind of item: 1000 is already too much for a recipe, while a food is
// tried with 9999.5. Each has its own message.
INSTANTIATE_TEST_SUITE_P(
    Pad, QuantityLimits,
    ::testing::Values(
        LimitCase{"Recipe1000", true, {"1", "0", "0", "0"}, msg::kRecipeLimit},
        LimitCase{"Food9999point5", false, {"9", "9", "9", "9", ".", "5"}, msg::kFoodLimit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWindow, AFractionTypedUnreducedKeepsItsDenominator)
{
    open();
    clickCell(w->planGrid(0), 0, 1);
    pickFood(QStringLiteral("99001"));
    pad({"2", "/", "4"});
    // 2/4 is stored as the value 0.5, and KoDispType carries the way it is to be shown. The
    // members' rows get a plain share, 0.5 / 3 or about 0.167, with display type 0, because the
    // typed fraction no longer describes it.
    const MenuRow& r = w->day().row(0, 1, 0);
    EXPECT_FLOAT_EQ(r.KoBunryou, 0.5f);
    EXPECT_EQ(r.KoDispType, 2);
    // The whole family's food amount is shared by the three who eat breakfast.
    EXPECT_FLOAT_EQ(w->day().row(2, 1, 0).KoBunryou, 0.5f / 3);
    EXPECT_EQ(w->day().row(2, 1, 0).KoDispType, 0);
}

TEST_F(MenuWindow, AFailedSaveKeepsTheRowsAndTheWindowOpen)
{
    open();
    clickCell(w->planGrid(0), 0, 1);
    pickRecipe(1, 7);
    // The table is replaced by one with only three columns. It still exists and can be searched by
    // group and date, but a full row cannot be inserted, so the save breaks off at this table.
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"), QStringLiteral("DROP TABLE K_献立個人"));
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"),
         QStringLiteral("CREATE TABLE K_献立個人 (KoGroupCd SHORT, KoKubun BYTE, KoDate LONG)"));
    EXPECT_FALSE(closeWindow());
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_TRUE(shownMessages.last().endsWith(QStringLiteral("献立表 K_献立個人 INSERT エラー")));
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 1), QStringLiteral("肉じゃが"));
    EXPECT_TRUE(w->day().Modified);
    // The other table must be empty too: a save that fails halfway leaves no part of the day
    // behind.
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoDate=20050314")), 0);
    // Moving to another day fails the same way and stays.
    click(QStringLiteral("btnDay_1"));
    EXPECT_EQ(w->day().dayKey(), 20050314);
}

TEST_F(MenuWindow, ADayThatCannotBeReadIsReportedAndNeverWrittenOver)
{
    // This row of the day is readable, while the table dropped next is not, so the day loads only
    // in part: the message appears and the family's dish is still shown.
    exec(
        ryoriFolder(), QStringLiteral("Kondt.mdb"),
        QStringLiteral("INSERT INTO K_献立材料 VALUES(1,1,0,0,0,20050314,0,0,2,1,7,'',0,0,4,0,1)"));
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"), QStringLiteral("DROP TABLE K_献立個人"));
    open();
    EXPECT_EQ(shownMessages.value(0), msg::kLoadFailed);
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 1), QStringLiteral("肉じゃが"));
    // With the table back in full, nothing in the database would stop a save any more. The stored
    // row can then survive only because the window itself refuses to write a day it could not
    // read.
    exec(
        ryoriFolder(), QStringLiteral("Kondt.mdb"),
        QStringLiteral("CREATE TABLE K_献立個人 (KoGroupCd SHORT, KoKubun BYTE, KoBunruiCd1 SHORT, "
                       "KoBunruiCd2 LONG, KoBunruiCd3 SHORT, KoDate LONG, KoSeqNo SHORT, "
                       "KoDispType BYTE, KoBunryou SINGLE, KoZaiTaniCd SHORT, KoEiFlg BYTE)"));
    clickCell(w->planGrid(0), 0, 0);
    // Tries to edit the rows before closing, so that the close is tested after an attempted change
    // and not just on an untouched window.
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgRowEdit_3")), Qt::LeftButton);
    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoDate=20050314")), 1);
}

TEST_F(MenuWindow, UntickingAnEatenDishLowersTheDaysTotal)
{
    addDish(1, 50, QStringLiteral("うどん"), 400);
    open();
    tab(1);
    EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：0Kcal"));
    // Clicking the name cell of this grid opens the dish list as a sub window, which is then
    // looked up by its name.
    clickCell(w->checkGrid(5), 0, 1);
    auto* list = qobject_cast<frmS004*>(w->subWindow(QStringLiteral("frmS004")));
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdList"));
    // Stays -1 when the dish is not listed; the assertion below then stops the test before a cell
    // in a missing row is clicked.
    int row = -1;
    for (int r = 0; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 0) == QStringLiteral("うどん")) row = r;
    ASSERT_GE(row, 0);
    clickCell(grid, row, 0);
    FlexGrid* out = w->checkGrid(5);
    EXPECT_EQ(out->TextMatrix(0, 1), QStringLiteral("うどん"));
    EXPECT_EQ(out->TextMatrix(0, 4), QStringLiteral("400"));
    EXPECT_EQ(out->TextMatrix(0, 5), QStringLiteral("◎"));
    EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：400Kcal"));
    // The mark in column 5 works as a switch. Clearing it blanks the energy cell and takes the 400
    // out of the total, but the row keeps its dish, so a second click brings the 400 back.
    clickCell(out, 0, 5);
    EXPECT_EQ(out->TextMatrix(0, 5), QString());
    EXPECT_EQ(out->TextMatrix(0, 4), QString());
    EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：0Kcal"));
    clickCell(out, 0, 5);
    EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：400Kcal"));
}

TEST_F(MenuWindow, ServingsDialogCountsMarkedMembersAndOthers)
{
    open();
    QAction* item = w->findChild<QAction*>(QStringLiteral("mnuToolItem_1"));
    ASSERT_NE(item, nullptr);
    // The trigger returns while the dialog is still open, so the test can find it and work in it.
    item->trigger();
    auto* dialog = qobject_cast<frmS002*>(w->subWindow(QStringLiteral("frmS002")));
    ASSERT_NE(dialog, nullptr);
    auto* members = dialog->findChild<FlexGrid*>(QStringLiteral("grdNin_0"));
    auto* others = dialog->findChild<FlexGrid*>(QStringLiteral("grdNin_1"));
    // Row 1 is the father; column 0 holds the name and the following columns the meals. Column 4
    // is blank because nobody is set down for the fourth meal, in line with the 0 servings the
    // window opens with.
    EXPECT_EQ(members->TextMatrix(1, 0), QStringLiteral("父"));
    EXPECT_EQ(members->TextMatrix(1, 1), QStringLiteral("◎"));
    EXPECT_EQ(members->TextMatrix(1, 4), QString());
    clickCell(members, 3, 1);  // the child skips breakfast
    EXPECT_EQ(members->TextMatrix(3, 1), QString());
    clickCell(others, 0, 1);
    ASSERT_TRUE(others->isEditing());
    // The line edit is looked up only after the grid reports that it is editing. Its text is
    // selected first so that 12 replaces the old number and is not added to it.
    auto* editor = others->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(others->TextMatrix(0, 1), QStringLiteral("12"));
    // Two members are left for breakfast after the child was unmarked, and 12 others make 14.
    EXPECT_EQ(others->TextMatrix(1, 1), QStringLiteral("14人"));
    // This button stores the counts twice, under date 0 and under the day shown, which is why both
    // dates are counted below.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_2")), Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("K_献立食数"), QStringLiteral("KoDate=0")), 20);
    EXPECT_EQ(count(QStringLiteral("K_献立食数"), QStringLiteral("KoDate=20050314")), 20);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_4")), Qt::LeftButton);
    // The menu table counts again when the dialog has closed.
    EXPECT_EQ(label("lblNIN_1"), QStringLiteral("14人分"));
    // Only breakfast was changed, so the second meal still counts three.
    EXPECT_EQ(label("lblNIN_2"), QStringLiteral("3人分"));
}

// Foods typed on the whole family's page are the amounts made: the three who eat breakfast
// share them as they share a recipe, and a member's own amount is that member's alone.
TEST_F(MenuWindow, FoodsMadeForTheFamilyAreSharedAmongThoseWhoEat)
{
    // Energy per 100 g: onion 100, rice 600, fish 1500 kcal.
    const struct
    {
        const char* code;
        const char* name;
        int kcal;
        const char* typed;
    } foods[] = {{"99101", "たまねぎ", 100, "150"},
                 {"99102", "ごはん", 600, "200"},
                 {"99103", "さかな", 1500, "80"}};
    // The foods must be in the master and nutrient tables before the window opens. Each gets its
    // own energy, so a mix-up between rows would show in the total.
    for (const auto& f : foods) {
        exec(ryoriFolder(), QStringLiteral("Shoku.mdb"),
             QStringLiteral("INSERT INTO S_食品マスタ VALUES(1,'%1',0,'%2','','%2','','','','',0,0,"
                            "0,0,0,0,0)")
                 .arg(QString::fromLatin1(f.code), QString::fromUtf8(f.name)));
        exec(ryoriFolder(), QStringLiteral("Shoku.mdb"),
             QStringLiteral("INSERT INTO S_栄養成分値 VALUES(1,'%1',0,1,0,%2,0,0,0,0,0,0,0,0)")
                 .arg(QString::fromLatin1(f.code))
                 .arg(f.kcal));
    }
    open();
    ASSERT_EQ(label("lblNIN_1"), QStringLiteral("3人分"));
    for (int i = 0; i < 3; ++i) {
        clickCell(w->planGrid(0), i, 1);
        pickFood(QString::fromLatin1(foods[i].code));
        QStringList keys;
        // The pad takes one key per string, so "150" becomes "1", "5", "0".
        for (QChar c : QString::fromLatin1(foods[i].typed)) keys << QString(c);
        pad(keys);
        // The unit has to be grams here, since the expected energy is worked out from values per
        // 100 g.
        pickUnit(QStringLiteral("g"));
        EXPECT_EQ(w->planGrid(0)->TextMatrix(i, 2), QString::fromLatin1(foods[i].typed));
    }
    // 150 + 1200 + 1200 kcal made: 850 for each of the three.
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        tab(p);
        // A third of the 150 g of onion. Together with about 66.7 g of rice and 26.7 g of fish
        // this gives 50 + 400 + 400 = 850 kcal.
        EXPECT_FLOAT_EQ(w->day().row(p, 1, 0).KoBunryou, 50.f);
        EXPECT_EQ(w->checkGrid(0)->TextMatrix(0, 4), QStringLiteral("50"));
        EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：850Kcal"));
    }
    // The father's own 200 g of fish (3000 kcal instead of 400) counts for him alone.
    tab(1);
    // Row 2 is the fish and column 2 its amount. The new total is 850 - 400 + 3000 = 3450 kcal.
    clickCell(w->checkGrid(0), 2, 2);
    pad({"2", "0", "0"});
    EXPECT_FLOAT_EQ(w->day().row(1, 1, 2).KoBunryou, 200.f);
    EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：3450Kcal"));
    tab(2);
    EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：850Kcal"));
    // A member's own amount does not flow back: the family still makes 80 g.
    EXPECT_FLOAT_EQ(w->day().row(0, 1, 2).KoBunryou, 80.f);
    // The shopping list reads the family's rows: the onion is bought once, 150 g.
    ASSERT_TRUE(closeWindow());
    // The window is destroyed before the file is opened here, so the check reads only what closing
    // has stored.
    w.reset();
    common::clsDBIO kondt;
    ASSERT_TRUE(kondt.DbOpen(ryoriFolder(), QStringLiteral("Kondt.mdb")));
    // KoBunruiCd1 = 0 selects the family's rows; without it the members' shares of the same onion
    // could be found too.
    const int16_t h =
        kondt.RcOpen(QStringLiteral("SELECT KoBunryou"), QStringLiteral("FROM K_献立材料"),
                     QStringLiteral("WHERE KoGroupCd=1 AND KoBunruiCd1 = 0 AND "
                                    "KoZaiShCd = '99101'"));
    ASSERT_GE(h, 1);
    EXPECT_FLOAT_EQ(kondt.GetData(h, QStringLiteral("KoBunryou"), 0).toFloat(), 150.f);
    // There is no second record, so the onion is not listed twice.
    EXPECT_FALSE(kondt.RCNext(h));
    kondt.RcClose(h);
}

TEST_F(MenuWindow, ANewUserPlansADayAndFindsItAgain)
{
    // Stored under kind 2, which is why the dish list is switched to the entry with data 2 further
    // down.
    addDish(2, 51, QStringLiteral("オムライス"), 700);
    open();
    // Breakfast: a food through the search, its amount on the pad, its unit from the list.
    clickCell(w->planGrid(0), 0, 1);
    frmP001* search = w->searchWindow();
    ASSERT_NE(search, nullptr);
    // The foods are on the second tab of the search window; its grids are used only after that
    // page has been brought up.
    search->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    auto* kana = search->findChild<FlexGrid*>(QStringLiteral("grdButton1"));
    ASSERT_NE(kana, nullptr);
    bool pressed = false;
    // Both loops test the flag, so the search ends at the first match and the key is pressed just
    // once.
    for (int r = 0; r < kana->Rows() && !pressed; ++r)
        for (int c = 0; c < kana->Cols() && !pressed; ++c)
            if (kana->TextMatrix(r, c) == QStringLiteral("た")) {
                clickCell(kana, r, c);
                pressed = true;
            }
    ASSERT_TRUE(pressed);
    auto* foods = search->findChild<FlexGrid*>(QStringLiteral("grdList_0"));
    ASSERT_NE(foods, nullptr);
    int line = -1;
    for (int r = 0; r < foods->Rows(); ++r)
        if (foods->TextMatrix(r, 0) == QStringLiteral("ためしまい")) line = r;
    ASSERT_GE(line, 0);
    clickCell(foods, line, 0);
    // The chosen food has no amount yet, so the pad opens by itself, and the unit list follows
    // once the amount is entered.
    ASSERT_NE(w->numberPad(), nullptr);
    pad({"1", "5", "0"});
    ASSERT_NE(w->unitList(), nullptr);
    // The unit is read from the list and not written into the test, so the later checks hold
    // whichever unit comes first.
    const QString unit = w->unitList()->rowText(0);
    pickUnit(unit);
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 2), QStringLiteral("150"));
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 3), unit);
    // And a recipe below it.
    clickCell(w->planGrid(0), 1, 1);
    pickRecipe(1, 7);
    EXPECT_EQ(w->planGrid(0)->TextMatrix(1, 2), QStringLiteral("3"));
    // The mother does not eat the recipe, and eats out at night.
    tab(2);
    FlexGrid* breakfast = w->checkGrid(0);
    EXPECT_EQ(breakfast->TextMatrix(1, 5), QStringLiteral("◎"));
    clickCell(breakfast, 1, 5);
    EXPECT_EQ(breakfast->TextMatrix(1, 5), QString());
    clickCell(w->checkGrid(5), 0, 1);
    auto* list = qobject_cast<frmS004*>(w->subWindow(QStringLiteral("frmS004")));
    ASSERT_NE(list, nullptr);
    auto* kinds = list->findChild<QComboBox*>(QStringLiteral("cboBunrui"));
    kinds->setCurrentIndex(kinds->findData(2));
    auto* dishes = list->findChild<FlexGrid*>(QStringLiteral("grdList"));
    for (int r = 0; r < dishes->Rows(); ++r)
        if (dishes->TextMatrix(r, 0) == QStringLiteral("オムライス")) clickCell(dishes, r, 0);
    EXPECT_EQ(w->checkGrid(5)->TextMatrix(0, 1), QStringLiteral("オムライス"));
    // Next day and back.
    click(QStringLiteral("btnDay_1"));
    EXPECT_EQ(w->day().dayKey(), 20050315);
    EXPECT_EQ(w->checkGrid(0)->TextMatrix(0, 1), QString());
    click(QStringLiteral("btnDay_0"));
    // Run twice, after coming back to the day and after opening a new window. It captures this and
    // not the window, so the second run uses the new one.
    auto checkDay = [this, unit] {
        tab(0);
        EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 1), QStringLiteral("ためしまい"));
        EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 2), QStringLiteral("150"));
        EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 3), unit);
        EXPECT_EQ(w->planGrid(0)->TextMatrix(1, 1), QStringLiteral("肉じゃが"));
        tab(2);
        EXPECT_EQ(w->checkGrid(0)->TextMatrix(0, 5), QStringLiteral("◎"));
        EXPECT_EQ(w->checkGrid(0)->TextMatrix(1, 5), QString());
        EXPECT_EQ(w->checkGrid(5)->TextMatrix(0, 1), QStringLiteral("オムライス"));
        EXPECT_EQ(w->checkGrid(5)->TextMatrix(0, 5), QStringLiteral("◎"));
        // The father's page shows that the mother's changes are hers alone: he still eats the
        // recipe and has no dish in grid 5.
        tab(1);
        EXPECT_EQ(w->checkGrid(0)->TextMatrix(1, 5), QStringLiteral("◎"));
        EXPECT_EQ(w->checkGrid(5)->TextMatrix(0, 1), QString());
    };
    checkDay();
    ASSERT_TRUE(closeWindow());
    // Destroying the window drops all it held in memory; the second one can know the day only from
    // the database.
    w.reset();
    open();
    checkDay();
    // Nothing in this ordinary course may raise a message; if one did, its text is printed with
    // the failure.
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();
}

}  // namespace
}  // namespace recipebook::menutable::test
