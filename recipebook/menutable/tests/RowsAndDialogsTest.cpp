/*
 * Drives the menu window and the dialogs around it as a user would: cells, icons and buttons are
 * clicked, and the result is read from the grids, from the day held by the window and from the
 * databases. Picks in the food search, the calendar and the cards are made by emitting their
 * signals. Further fixtures open the head count dialog, the eating-out list and the detail window
 * on their own. Message boxes are answered by a replaceable function, and the texts collected in
 * shownMessages are checked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/collections/frmKondtsyu.h"
#include "recipebook/collections/frmReizouko.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/menuprint/frmKikanset2.h"
#include "recipebook/menutable/GaisyokuStore.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/menutable/frmK014.h"
#include "recipebook/menutable/frmMK01.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/frmS004.h"
#include "recipebook/menutable/tests/MenuWindowFixture.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/MenuCollectionWindow.h"
#include "recipebook/shell/PeriodPrintDialog.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmSub1.h"

namespace recipebook::menutable::test {
namespace {

using platform::flexgrid::FlexGrid;

// Grids are numbered from 0 and meals from 1, so planGrid(0) is breakfast, which is meal 1 in
// day().row(). checkGrid() gives the grids of a member's page, where number 5 holds the eating-out
// rows of meal 6.
class Rows : public MenuWindowTest
{
protected:
    // The click in column 1 opens the search for that row, and the emitted signal then stands for
    // choosing a recipe in it. An ASSERT in a helper leaves only the helper: the calling test goes
    // on after the failure.
    void pickRecipeAt(int grid, int row, int cd)
    {
        clickCell(w->planGrid(grid), row, 1);
        ASSERT_NE(w->searchWindow(), nullptr);
        uint8_t k = 1;
        int32_t c = cd;
        int16_t s = 0;
        Q_EMIT w->searchWindow()->RListClick(k, c, s);
    }
    static void ctrlClickCell(FlexGrid* g, int row, int col)
    {
        g->ShowCell(row, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          g->visualRect(g->model()->index(row, col)).center());
    }
    // As the tests below use them, icon 0 copies the marked rows, 1 pastes, 2 inserts and 3
    // deletes. They work on the current meal grid, so a test clicks or selects in that grid first.
    void rowIcon(int index)
    {
        QTest::mouseClick(find<QToolButton>(QStringLiteral("imgRowEdit_%1").arg(index)),
                          Qt::LeftButton);
    }
    // Needs a member's page to be showing. The click opens the dish list for the given row, and
    // the dish is found by its name, so its place in the sorted list does not matter.
    void eatOut(const QString& dish, int row)
    {
        clickCell(w->checkGrid(5), row, 1);
        auto* list = qobject_cast<frmS004*>(w->subWindow(QStringLiteral("frmS004")));
        ASSERT_NE(list, nullptr);
        auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdList"));
        for (int r = 0; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 0) == dish) {
                clickCell(grid, r, 0);
                return;
            }
        ADD_FAILURE() << dish.toStdString();
    }
    // The table turns into a view of its rows: reads work, writes fail.
    void readOnly(const QString& table)
    {
        const QString kondt = QStringLiteral("Kondt.mdb");
        exec(ryoriFolder(), kondt, QStringLiteral("SELECT * INTO %1_rows FROM %1").arg(table));
        exec(ryoriFolder(), kondt, QStringLiteral("DROP TABLE %1").arg(table));
        exec(ryoriFolder(), kondt,
             QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %1_rows").arg(table));
    }
    // Opens a connection of its own, so the count shows what has reached the database and not what
    // the window still holds in memory.
    int count(const QString& table, const QString& cond)
    {
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("Kondt.mdb")));
        return db.GetRcCount(table, cond);
    }
};

TEST_F(Rows, CopyingThreeRowsWithAnEmptyMiddlePastesTheOuterTwo)
{
    addRecipe(1, 8, QStringLiteral("みそ汁"), 2);
    addRecipe(1, 9, QStringLiteral("焼き魚"), 2);
    open();
    pickRecipeAt(0, 0, 7);
    pickRecipeAt(0, 2, 8);
    pickRecipeAt(1, 1, 9);  // lunch already has a dish where the empty row lands
    FlexGrid* breakfast = w->planGrid(0);
    // The three rows are marked twice over. The second plain click starts the selection again, so
    // the control clicks after it add rows 1 and 2 once more and the copy still takes three rows.
    clickCell(breakfast, 0, 0);
    ctrlClickCell(breakfast, 1, 0);
    ctrlClickCell(breakfast, 2, 0);
    clickCell(breakfast, 0, 0);
    ctrlClickCell(breakfast, 1, 0);
    ctrlClickCell(breakfast, 2, 0);
    rowIcon(0);
    FlexGrid* lunch = w->planGrid(1);
    // The row clicked here is where the paste starts. Copied rows 0, 1 and 2 land on lunch rows 0,
    // 1 and 2; the empty one is skipped but keeps its place, so recipe 8 goes to row 2 and does
    // not move up.
    clickCell(lunch, 0, 0);
    rowIcon(1);
    EXPECT_EQ(w->day().row(0, 2, 0).KoZaiRyCd, 7);
    EXPECT_EQ(w->day().row(0, 2, 1).KoZaiRyCd, 9);  // the empty copied row left it alone
    EXPECT_EQ(w->day().row(0, 2, 2).KoZaiRyCd, 8);
    EXPECT_EQ(lunch->TextMatrix(1, 1), QStringLiteral("焼き魚"));
    EXPECT_EQ(lunch->TextMatrix(2, 1), QStringLiteral("みそ汁"));
    // Every member gets one serving, eaten as lunch is eaten.
    EXPECT_FLOAT_EQ(w->day().row(2, 2, 0).KoBunryou, 1);
    EXPECT_EQ(w->day().row(2, 2, 0).KoEiFlg, 1);
}

TEST_F(Rows, InsertingAnEatingOutRowMovesTheAmountsWithTheRows)
{
    addDish(1, 50, QStringLiteral("うどん"), 400);
    addDish(1, 51, QStringLiteral("そば"), 300);
    open();
    tab(1);
    eatOut(QStringLiteral("うどん"), 0);
    eatOut(QStringLiteral("そば"), 1);
    EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：700Kcal"));
    FlexGrid* out = w->checkGrid(5);
    // Inserting at row 0 moves both dishes down one line, in the grid as well as in the day: うどん
    // from 0 to 1 and そば from 1 to 2.
    clickCell(out, 0, 0);
    rowIcon(2);
    EXPECT_EQ(out->TextMatrix(0, 1), QString());
    EXPECT_EQ(out->TextMatrix(1, 1), QStringLiteral("うどん"));
    EXPECT_EQ(out->TextMatrix(2, 1), QStringLiteral("そば"));
    EXPECT_EQ(w->day().row(1, 6, 2).KoZaiRyCd, 51);
    // Unticking the moved row takes off its own energy.
    clickCell(out, 2, 5);
    // 700 less the 300 of そば leaves 400. Had the energies stayed at their old positions while the
    // rows moved, unticking row 2 would have taken off something else.
    EXPECT_EQ(label("lblTotal"), QStringLiteral("合計：400Kcal"));
    EXPECT_GE(out->Rows(), 11);
}

// An inserted row is taken as a click in the selection column of the row below it: the
// windows that served the row that moved (here the food search) close.
TEST_F(Rows, InsertingARowClosesTheSubWindowsOfTheRowThatMoved)
{
    open();
    pickRecipeAt(0, 0, 7);
    ASSERT_NE(w->searchWindow(), nullptr);
    FlexGrid* breakfast = w->planGrid(0);
    // The cell is selected by code and not by a mouse click, so the closing of the search window
    // checked below is the work of the insert.
    breakfast->Select(0, 0);
    rowIcon(2);
    EXPECT_EQ(w->searchWindow(), nullptr);
    EXPECT_EQ(w->day().row(0, 1, 0).KoZaiType, 0);
    EXPECT_EQ(w->day().row(0, 1, 1).KoZaiRyCd, 7);
    // The cursor follows the dish that moved down and does not stay on the new empty line.
    EXPECT_EQ(breakfast->Row(), 1);
    EXPECT_EQ(breakfast->Col(), 0);
    EXPECT_TRUE(w->day().Modified);
}

TEST_F(Rows, AnotherMealsClickClosesTheEatingOutListEvenWhileItEdits)
{
    open();
    tab(1);
    clickCell(w->checkGrid(5), 0, 1);
    auto* list = qobject_cast<frmS004*>(w->subWindow(QStringLiteral("frmS004")));
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdEdit_1")), Qt::LeftButton);
    ASSERT_TRUE(list->editing());
    // A click in the grid the list serves may go to another row and leaves the list open, also
    // while it is being edited.
    clickCell(w->checkGrid(5), 1, 1);  // the eating-out grid keeps it
    EXPECT_NE(w->subWindow(QStringLiteral("frmS004")), nullptr);
    // A click in another meal's grid unloads the list through its owner. Editing blocks only the
    // list's own ways of closing, so it must be gone here.
    clickCell(w->checkGrid(0), 0, 2);
    EXPECT_EQ(w->subWindow(QStringLiteral("frmS004")), nullptr);
}

TEST_F(Rows, DeletingAPlannedRowEmptiesItForEveryMember)
{
    open();
    pickRecipeAt(0, 0, 7);
    clickCell(w->planGrid(0), 0, 0);
    rowIcon(3);
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 1), QString());
    // Page 0 is the family and pages 1 to 3 are the members. All four have to be emptied, or a
    // member would keep eating a dish that is no longer planned.
    for (int p = 0; p <= 3; ++p) EXPECT_EQ(w->day().row(p, 1, 0).KoZaiType, 0) << p;
    EXPECT_TRUE(w->day().Modified);
}

TEST_F(Rows, RowsTakenFromACollectionMakeTheirMealTheOneTheRowIconsWorkOn)
{
    open();
    pickRecipeAt(0, 0, 7);
    clickCell(w->planGrid(0), 0, 0);  // breakfast's dish marked
    MenuRowHandOver row;
    row.meal = 3;
    row.itemType = 2;
    row.itemKind = 1;
    row.recipeCode = 7;
    row.quantity = 1;
    // The handed-over row makes its meal the current one without a click: meal 3 gives grid index
    // 2. From here on the row icons must act on dinner, although breakfast still has a marked row.
    w->acceptRow(row);
    EXPECT_EQ(w->CurGrid(), 2);
    EXPECT_EQ(w->CurMeal(), 3);
    // The delete goes by the current grid alone. If it fell back on the marking in breakfast,
    // recipe 7 would vanish there, which the checks of both meals below would show.
    rowIcon(3);  // dinner has no row marked: nothing goes
    EXPECT_EQ(w->day().row(0, 1, 0).KoZaiRyCd, 7);
    EXPECT_EQ(w->day().row(0, 3, 0).KoZaiRyCd, 7);
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 1), QStringLiteral("肉じゃが"));
}

TEST_F(Rows, ThePickedCalendarDaySavesTheEditsFirst)
{
    open();
    click(QStringLiteral("btnJUMP"));
    ASSERT_NE(w->calendar(), nullptr);
    // The edit is made while the calendar is already open, so a save at the time it was opened
    // would miss this row. It has to be saved when the day is picked.
    MenuRowHandOver row;
    row.meal = 1;
    row.itemType = 2;
    row.itemKind = 1;
    row.recipeCode = 7;
    row.quantity = 1;
    w->acceptRow(row);
    // Emitted in place of a click on a day. The rows of the 14th must be stored before the 20th is
    // loaded over them; the day key is the date as one number, 20050320.
    Q_EMIT w->calendar()->CalDate(2005, 3, 20);
    EXPECT_EQ(w->day().dayKey(), 20050320);
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoDate=20050314")), 1);
}

TEST_F(Rows, AFailedSaveBeforeTheCalendarDayKeepsTheEdits)
{
    open();
    click(QStringLiteral("btnJUMP"));
    ASSERT_NE(w->calendar(), nullptr);
    MenuRowHandOver row;
    row.meal = 1;
    row.itemType = 2;
    row.itemKind = 1;
    row.recipeCode = 7;
    row.quantity = 1;
    w->acceptRow(row);
    // From here the save's DELETE is refused. The window must then stay on the 14th with the row
    // still in the grid and still marked as modified, since loading the new day would lose it.
    readOnly(QStringLiteral("K_献立材料"));
    Q_EMIT w->calendar()->CalDate(2005, 3, 20);
    EXPECT_EQ(w->day().dayKey(), 20050314);
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 1), QStringLiteral("肉じゃが"));
    EXPECT_TRUE(w->day().Modified);
    EXPECT_TRUE(shownMessages.last().endsWith(QStringLiteral("K_献立材料 DELETE エラー")));
}

TEST_F(Rows, TheServingsDialogsReturnSavesTheDayBeforeShowingItAgain)
{
    open();
    pickRecipeAt(0, 0, 7);
    w->findChild<QAction*>(QStringLiteral("mnuToolItem_1"))->trigger();
    auto* dialog = qobject_cast<frmS002*>(w->subWindow(QStringLiteral("frmS002")));
    ASSERT_NE(dialog, nullptr);
    // This button returns from the dialog to the menu table, which then shows the day again from
    // the database. The recipe picked above was not yet stored, so without a save first it would
    // disappear; the stored row and the grid text prove the order.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_4")), Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoDate=20050314")), 1);
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 1), QStringLiteral("肉じゃが"));
    EXPECT_FALSE(w->day().Modified);
}

TEST_F(Rows, TheFoodSearchSettingOpenedAgainReplacesTheOpenOne)
{
    open();
    const auto shown = [] {
        int n = 0;
        // The comparison and the visibility test together form the condition, so each visible
        // window of that name adds 1 and each other window adds 0.
        for (QWidget* top : QApplication::topLevelWidgets())
            n += top->objectName() == QStringLiteral("frmS003") && top->isVisible() ? 1 : 0;
        return n;
    };
    QAction* item = w->findChild<QAction*>(QStringLiteral("mnuToolItem_0"));
    ASSERT_NE(item, nullptr);
    for (int i = 0; i < 3; ++i) {
        item->trigger();
        // Objects given to deleteLater go only when their event is delivered, and no event loop
        // runs between the rounds. Sending those events here keeps the outcome from depending on a
        // replaced window still waiting for its deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shown(), 1) << i;
    }
}

// The basic settings opened from the tool bar hand the shown day to the head count, whose
// "今日はこの人数で登録" then stores that day's numbers and leaves the standard numbers alone.
TEST_F(Rows, TheHeadCountOfTheBasicSettingsStoresTheShownDay)
{
    // The windows are made by name through the registry, so both forms are registered before
    // anything asks for them. Each Scoped lives to the end of the test.
    common::WindowRegistry::Scoped settingsForm(
        QStringLiteral("frmSub1"), [](QWidget* parent) { return new frmSub1(parent); });
    common::WindowRegistry::Scoped headsForm(QStringLiteral("frmS002"),
                                             [](QWidget* parent) { return new frmS002(parent); });
    open();
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgToolIcon_3")), Qt::LeftButton);
    auto* settings = qobject_cast<frmSub1*>(w->subWindow(QStringLiteral("frmSub1")));
    ASSERT_NE(settings, nullptr);
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("btnSELECT_2")),
                      Qt::LeftButton);
    auto* heads = qobject_cast<frmS002*>(settings->child(2));
    ASSERT_NE(heads, nullptr);
    // Counted before the button is pressed, so the later comparison shows that storing the day's
    // numbers neither added nor removed standard rows, whatever their number is.
    const int standard = count(QStringLiteral("K_献立食数"), QStringLiteral("KoDate=0"));
    QTest::mouseClick(heads->findChild<QPushButton*>(QStringLiteral("cmdEdit_1")), Qt::LeftButton);
    EXPECT_GT(count(QStringLiteral("K_献立食数"), QStringLiteral("KoDate=20050314")), 0);
    EXPECT_EQ(count(QStringLiteral("K_献立食数"), QStringLiteral("KoDate=0")), standard);
    QTest::mouseClick(heads->findChild<QPushButton*>(QStringLiteral("cmdEdit_4")), Qt::LeftButton);
    EXPECT_EQ(settings->child(2), nullptr);
    settings->close();
}

TEST_F(Rows, TheRecipeCardPagesThroughTheSelectedRecipeRows)
{
    addRecipe(1, 8, QStringLiteral("みそ汁"), 2);
    open();
    pickRecipeAt(0, 0, 7);
    clickCell(w->planGrid(0), 1, 1);
    uint8_t k = 1;
    QString food = QStringLiteral("99001");
    int16_t shape = 0;
    // Puts the food into row 1, between the two recipes, as a row the recipe card must not page
    // to.
    Q_EMIT w->searchWindow()->SListClick(k, food, shape);
    pickRecipeAt(0, 2, 8);
    FlexGrid* breakfast = w->planGrid(0);
    clickCell(breakfast, 0, 0);
    // Only rows 0 and 2 are marked. The card opens on the first, recipe 7; NextPage goes to recipe
    // 8 and PrePage back to 7.
    ctrlClickCell(breakfast, 2, 0);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    auto* card = qobject_cast<cards::frmC010*>(w->subWindow(QStringLiteral("frmC010")));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardCd(), 7);
    Q_EMIT card->NextPage();
    EXPECT_EQ(card->CardCd(), 8);
    Q_EMIT card->PrePage();
    EXPECT_EQ(card->CardCd(), 7);
    // The recipe deleted in the card leaves its rows of the meal empty.
    int16_t cmd = 4;
    uint8_t kubun = 1;
    int32_t cd = 7;
    int16_t sub = 0;
    QString name;
    // Stands for the card's report that recipe 7 was deleted. The grid then shows a notice in
    // place of the name, and the row in the day is emptied.
    Q_EMIT card->SubRetRYData(cmd, kubun, cd, sub, name);
    EXPECT_EQ(breakfast->TextMatrix(0, 1), QStringLiteral("該当料理がありません"));
    EXPECT_EQ(w->day().row(0, 1, 0).KoZaiType, 0);
    // The card follows the menu table's size.
    EXPECT_EQ(card->size(), w->size());
    // The second check needs a real change of size: the card must follow the resize as well as
    // open at the right size.
    w->resize(w->size() + QSize(40, 30));
    EXPECT_EQ(card->size(), w->size());
    card->close();
}

TEST_F(Rows, TheRecipeCardShowsTheQuantitiesForTheServingsPlanned)
{
    // Both recipes are written for 4 servings with 200 of the food; 8 is shown as written.
    addRecipe(1, 8, QStringLiteral("みそ汁"), 4);
    exec(ryoriFolder(), QStringLiteral("Ryori.mdb"),
         QStringLiteral("UPDATE R_料理マスタ SET RySpFlg=1 WHERE RyCd=8"));
    // Both recipes get the same ingredient line, so the quantities shown differ only through the
    // RySpFlg set on recipe 8 above.
    for (int cd : {7, 8})
        exec(ryoriFolder(), QStringLiteral("Ryori.mdb"),
             QStringLiteral("INSERT INTO R_料理材料 VALUES(1,%1,0,1,1,'99001',0,200,0,0,100,0,'',"
                            "'',0)")
                 .arg(cd));
    struct Case
    {
        int grid;
        int cd;
        float shown;
    };
    open();
    // The card is opened for 3 eaters from a recipe for 4. Recipe 7 is scaled to 200 * 3 / 4 =
    // 150, while recipe 8 keeps its 200. The servings box shows 3 for both.
    for (const Case& c : {Case{0, 7, 150.0F}, Case{1, 8, 200.0F}}) {
        SCOPED_TRACE(c.cd);
        pickRecipeAt(c.grid, 0, c.cd);  // 3 eaters
        FlexGrid* g = w->planGrid(c.grid);
        clickCell(g, 0, 0);
        QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
        auto* card = qobject_cast<cards::frmC010*>(w->subWindow(QStringLiteral("frmC010")));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->CardCd(), c.cd);
        // The quantity is read at index 1, so fewer than two entries must stop the test before the
        // access.
        ASSERT_GE(card->ZaiRows().size(), size_t(2));
        EXPECT_FLOAT_EQ(card->ZaiRows()[1].RyBunryo, c.shown);
        EXPECT_EQ(card->findChild<QLineEdit*>(QStringLiteral("txtRyNum"))->text(),
                  QStringLiteral("3"));
        EXPECT_EQ(card->RyChgFlg(), 0);  // only the display was scaled
        card->close();
        // Lets the closed card finish its deletion, so the next round gets a new card and not the
        // one of the first recipe.
        QApplication::processEvents();
    }
}

TEST_F(Rows, ARecipeChosenInTheCardOnAMembersPageChangesThatMemberOnly)
{
    addRecipe(1, 8, QStringLiteral("みそ汁"), 2);
    open();
    pickRecipeAt(0, 0, 7);
    clickCell(w->planGrid(0), 0, 0);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    auto* card = qobject_cast<cards::frmC010*>(w->subWindow(QStringLiteral("frmC010")));
    ASSERT_NE(card, nullptr);
    // The card was opened from the family's page. Changing to the mother's page keeps it open, and
    // from then on a choice made in it applies to her page.
    tab(2);  // 母: the card stays open
    ASSERT_EQ(w->subWindow(QStringLiteral("frmC010")), card);
    // The replacement asks first, so the question is answered Yes and its text kept; the prompt
    // names the dish being replaced, not the new one.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbYes);
    });
    int16_t cmd = 7;
    uint8_t kubun = 1;
    int32_t cd = 8;
    int16_t sub = 0;
    QString name = QStringLiteral("みそ汁");
    // Command 7 with kind 1 and recipe 8 stands for choosing that recipe in the card. She gets one
    // serving marked as eaten, whatever the amount planned for the family.
    Q_EMIT card->SubRetRYData(cmd, kubun, cd, sub, name);
    EXPECT_EQ(shownMessages.value(0),
              QStringLiteral("肉じゃがをこの料理に置き換えてよろしいですか？"));
    const MenuRow& mother = w->day().row(2, 1, 0);
    EXPECT_EQ(mother.KoZaiRyCd, 8);
    EXPECT_FLOAT_EQ(mother.KoBunryou, 1);
    EXPECT_EQ(mother.KoEiFlg, 1);
    EXPECT_EQ(w->checkGrid(0)->TextMatrix(0, 1), QStringLiteral("みそ汁"));
    EXPECT_EQ(w->checkGrid(0)->TextMatrix(0, 2), QStringLiteral("1"));
    EXPECT_EQ(w->checkGrid(0)->TextMatrix(0, 3), QStringLiteral("人分"));
    // The family's plan and the other members keep the dish planned.
    EXPECT_EQ(w->day().row(0, 1, 0).KoZaiRyCd, 7);
    EXPECT_EQ(w->day().row(1, 1, 0).KoZaiRyCd, 7);
    EXPECT_EQ(w->day().row(3, 1, 0).KoZaiRyCd, 7);
    EXPECT_TRUE(w->day().Modified);
    card->close();
    QApplication::processEvents();
    // Back on the family's page the grid must be drawn from the family's rows, which still hold
    // the first dish.
    tab(0);
    EXPECT_EQ(w->planGrid(0)->TextMatrix(0, 1), QStringLiteral("肉じゃが"));
}

TEST_F(Rows, ACursorBelowTheDaysRowsAsksWhichCardToOpenForItsRow)
{
    open();
    pickRecipeAt(0, 0, 7);
    FlexGrid* breakfast = w->planGrid(0);
    clickCell(breakfast, 0, 0);
    ctrlClickCell(breakfast, 3, 0);  // the cursor ends below the last row of the day
    QString title;
    // The press below opens a modal dialog and does not return until it is closed. The timer is
    // therefore set beforehand: it fires inside the dialog's own event loop, notes the title and
    // presses a button. Without a dialog the title stays empty and the check of it fails.
    QTimer::singleShot(0, [&title] {
        auto* dialog = qobject_cast<frmK014*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_1")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("料理レシピを見ながら献立を選ぶ"));
    auto* card = qobject_cast<cards::frmC010*>(w->subWindow(QStringLiteral("frmC010")));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardCd(), 0);  // opened for the empty row, not for the selected dish
    // The day had only row 0 filled. Opening a card for the cursor's row extends the day to row 3,
    // so that a recipe chosen in the card has a row to go to.
    EXPECT_GE(w->day().lastRow(0), 3);
    card->close();
    QApplication::processEvents();
}

TEST_F(Rows, ASecondDataButtonPressShowsTheNextRowInTheOpenCard)
{
    addRecipe(1, 8, QStringLiteral("みそ汁"), 2);
    open();
    pickRecipeAt(0, 0, 7);
    pickRecipeAt(0, 1, 8);
    FlexGrid* breakfast = w->planGrid(0);
    // Hidden cards are counted too, so a second card that was made but not shown would also be
    // found.
    const auto cards = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<cards::frmC010*>(top)) ++n;
        return n;
    };
    clickCell(breakfast, 0, 0);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    auto* card = qobject_cast<cards::frmC010*>(w->subWindow(QStringLiteral("frmC010")));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardCd(), 7);
    // The plain click moves the marking to the second recipe while the card for the first is still
    // open.
    clickCell(breakfast, 1, 0);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    // The card open for reference is set up again for the row, never a second one beside it.
    EXPECT_EQ(w->subWindow(QStringLiteral("frmC010")), card);
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(card->CardCd(), 8);
    // A method typed into the card is asked about before another row's recipe takes its place.
    card->findChild<QPlainTextEdit*>(QStringLiteral("txtRyMemo"))
        ->setPlainText(QStringLiteral("x"));
    // No has to come first: it keeps recipe 8 and the typed text in the card, so the Yes round
    // meets the same unsaved state. Yes then gives the text up and shows recipe 7. Each round must
    // ask exactly once.
    for (const auto answer : {common::basModalShow::vbNo, common::basModalShow::vbYes}) {
        SCOPED_TRACE(int(answer));
        shownMessages.clear();
        common::basModalShow::SetMsgBoxAnswerer(
            [this, answer](const common::basModalShow::MsgBoxRequest& r) {
                shownMessages << r.prompt;
                return int16_t(answer);
            });
        clickCell(breakfast, 0, 0);
        QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
        EXPECT_EQ(shownMessages.size(), 1);
        EXPECT_EQ(cards(), 1);
        EXPECT_EQ(card->CardCd(), answer == common::basModalShow::vbNo ? 8 : 7);
    }
    card->close();
    // The closed card is deleted through the event loop. Only after that are the window list and
    // the menu table's own reference free of it.
    QApplication::processEvents();
    EXPECT_EQ(cards(), 0);
    EXPECT_EQ(w->subWindow(QStringLiteral("frmC010")), nullptr);
}

TEST_F(Rows, TheOpenFoodCardIsEmptiedForAnEmptyRowBelowTheDay)
{
    open();
    clickCell(w->planGrid(0), 0, 1);
    uint8_t k = 1;
    QString food = QStringLiteral("99001");
    int16_t shape = 0;
    // Fills row 0 with a food, so the data button opens the food card and the code box has
    // something to lose later.
    Q_EMIT w->searchWindow()->SListClick(k, food, shape);
    FlexGrid* breakfast = w->planGrid(0);
    clickCell(breakfast, 0, 0);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    QWidget* card = w->subWindow(QStringLiteral("frmF010"));
    ASSERT_NE(card, nullptr);
    auto* code = card->findChild<QLineEdit*>(QStringLiteral("txtShCd2"));
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->text().isEmpty());
    clickCell(breakfast, 3, 0);
    // Queued before the press, because the question about the empty row blocks until it is
    // answered. Button 0 chooses the food card, where the test for recipes above uses button 1.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<frmK014*>(QApplication::activeModalWidget()))
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_0")),
                              Qt::LeftButton);
    });
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    // The same card must be reused, and that also keeps the code pointer taken earlier valid. Its
    // box has to be empty, or the food of row 0 would seem to belong to row 3.
    EXPECT_EQ(w->subWindow(QStringLiteral("frmF010")), card);
    EXPECT_TRUE(code->text().isEmpty());
    card->close();
    QApplication::processEvents();
}

TEST_F(Rows, CancellingTheCardQuestionLeavesTheOpenCardAsItWas)
{
    addRecipe(1, 8, QStringLiteral("みそ汁"), 2);
    open();
    pickRecipeAt(0, 0, 7);
    clickCell(w->planGrid(0), 1, 1);
    uint8_t k = 1;
    QString food = QStringLiteral("99001");
    int16_t shape = 0;
    Q_EMIT w->searchWindow()->SListClick(k, food, shape);
    pickRecipeAt(0, 2, 8);
    FlexGrid* breakfast = w->planGrid(0);
    clickCell(breakfast, 0, 0);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    // A guarded pointer, because the test ends by checking that the card was deleted; a QPointer
    // turns null when its object goes.
    QPointer<cards::frmC010> card =
        qobject_cast<cards::frmC010*>(w->subWindow(QStringLiteral("frmC010")));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardCd(), 7);
    // The food and the second recipe asked about, and the question cancelled.
    clickCell(breakfast, 1, 0);
    // Row 1 is a food and row 2 a recipe, so the marked rows do not settle which card is meant and
    // the question comes up. Its button 3 cancels.
    ctrlClickCell(breakfast, 2, 0);
    QString title;
    QTimer::singleShot(0, [&title] {
        auto* dialog = qobject_cast<frmK014*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdEdit_3")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_0")), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("選択中のデータを確認する"));
    ASSERT_EQ(w->subWindow(QStringLiteral("frmC010")), card.data());
    // The card still pages on from its row, and the frame's close reaches it.
    Q_EMIT card->NextPage();
    EXPECT_EQ(card->CardCd(), 8);
    int16_t flag = 0;
    // Closes the reference windows as the frame does. The card can be reached only if the menu
    // table still holds it after the cancelled question; the null pointer below confirms that it
    // was closed and deleted.
    EXPECT_TRUE(w->FncSansyoUnload(flag));
    QApplication::processEvents();
    EXPECT_TRUE(card.isNull());
}

// The menu collections as the menu table sees them: what it was handed.
class RecordingCollections : public MenuCollectionWindow
{
public:
    using MenuCollectionWindow::MenuCollectionWindow;
    // The values handed over are recorded and no collection is loaded. The month, year and tab are
    // accepted and ignored.
    void ProDispTYpe(uint8_t type) override { dispType = type; }
    void ProDispKonTab(uint8_t) override {}
    void ProDateY(int16_t) override {}
    void ProDateM(int16_t) override {}
    void ProDateD(int16_t d) override { day = d; }
    void SubGetKondtData(int16_t seq, uint8_t itemType, uint8_t, int32_t recipeCode,
                         const QString& foodCode, int16_t, uint8_t, float quantity,
                         int16_t) override
    {
        // One line for each row handed over, as position, item type, recipe code, food code and
        // quantity. A recipe gives "0:2:7::1", with nothing between the colons where the food code
        // would be.
        rows << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(seq)
                    .arg(itemType)
                    .arg(recipeCode)
                    .arg(foodCode)
                    .arg(double(quantity));
    }
    void SubDispFromKondt() override { shown = true; }
    void SubFrmUnload() override { close(); }
    // Static, so that a test can read the record without a pointer to the window the registry
    // made. The values last from one test to the next, so the rows must be cleared before each
    // use.
    static inline QStringList rows;
    static inline int dispType = -1;
    static inline int day = 0;
    static inline bool shown = false;
};

TEST_F(Rows, TheSelectedRowsGoToTheMenuCollectionsWithOneServingOfARecipe)
{
    common::WindowRegistry::Scoped fake(QStringLiteral("frmKondtsyu"), [](QWidget* parent) {
        return new RecordingCollections(parent);
    });
    RecordingCollections::rows.clear();
    open();
    pickRecipeAt(0, 0, 7);
    clickCell(w->planGrid(0), 1, 1);
    uint8_t k = 1;
    QString food = QStringLiteral("99001");
    int16_t shape = 0;
    Q_EMIT w->searchWindow()->SListClick(k, food, shape);
    // Gives the food in row 1 the quantity 80, typed as two keys on the number pad.
    pad({"8", "0"});
    FlexGrid* breakfast = w->planGrid(0);
    clickCell(breakfast, 0, 0);
    ctrlClickCell(breakfast, 1, 0);
    ctrlClickCell(breakfast, 3, 0);  // an empty row beyond the day's rows is not handed over
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_1")), Qt::LeftButton);
    EXPECT_EQ(RecordingCollections::dispType, 1);
    EXPECT_EQ(RecordingCollections::day, 14);
    // The recipe goes over as 1 serving, not as the amount planned for the family, while the food
    // keeps its 80. Row 3 is marked but empty and leaves no entry.
    EXPECT_EQ(RecordingCollections::rows,
              (QStringList{QStringLiteral("0:2:7::1"), QStringLiteral("1:1:0:99001:80")}));
    EXPECT_TRUE(RecordingCollections::shown);
}

// The data button hands its rows to the collections window that is open, without closing the
// tool windows first: the same window takes the new rows in place of the old ones.
TEST_F(Rows, TheDataButtonHandsItsRowsToTheOpenCollectionsWindow)
{
    common::WindowRegistry::Scoped fake(QStringLiteral("frmKondtsyu"), [](QWidget* parent) {
        return new RecordingCollections(parent);
    });
    RecordingCollections::rows.clear();
    addRecipe(1, 8, QStringLiteral("みそ汁"), 2);
    open();
    pickRecipeAt(0, 0, 7);
    pickRecipeAt(0, 1, 8);
    FlexGrid* breakfast = w->planGrid(0);
    clickCell(breakfast, 0, 0);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_1")), Qt::LeftButton);
    QWidget* first = w->subWindow(QStringLiteral("frmKondtsyu"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RecordingCollections::rows, QStringList{QStringLiteral("0:2:7::1")});
    // Clears the record, not the window, so what is compared below comes from the second press
    // alone.
    RecordingCollections::rows.clear();
    // The selection moved by the keyboard (a click in a grid closes the tool windows).
    breakfast->setFocus();
    // Moves the selection from row 0 to row 1. The handed-over row is again number 0: the position
    // counts the rows handed over and is not the row of the meal.
    QTest::keyClick(breakfast, Qt::Key_Down);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_1")), Qt::LeftButton);
    EXPECT_EQ(w->subWindow(QStringLiteral("frmKondtsyu")), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(RecordingCollections::rows, QStringList{QStringLiteral("0:2:8::1")});
    first->close();
}

// A collections window that keeps its unsaved edits when the tool windows close stays the
// menu table's: the tool bar's command shows it again instead of opening a second one.
TEST_F(Rows, ACollectionsWindowThatStaysOpenIsNotOpenedTwice)
{
    struct Keeping : RecordingCollections
    {
        using RecordingCollections::RecordingCollections;
        void closeEvent(QCloseEvent* event) override
        {
            // While keep is set the window refuses to close, like one whose question about unsaved
            // edits was answered with a refusal.
            if (keep) {
                event->ignore();
                return;
            }
            RecordingCollections::closeEvent(event);
        }
        bool keep = true;
    };
    int made = 0;
    common::WindowRegistry::Scoped fake(QStringLiteral("frmKondtsyu"), [&made](QWidget* parent) {
        ++made;
        return new Keeping(parent);
    });
    open();
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgToolIcon_2")), Qt::LeftButton);
    // A dynamic_cast, since the local struct has no Q_OBJECT and qobject_cast could not tell it
    // from its base class.
    auto* first = dynamic_cast<Keeping*>(w->subWindow(QStringLiteral("frmKondtsyu")));
    ASSERT_NE(first, nullptr);
    // The second press first tries to close the tool windows, and this one stays. The factory's
    // counter must remain at 1 and the menu table must still refer to the same window.
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgToolIcon_2")), Qt::LeftButton);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(w->subWindow(QStringLiteral("frmKondtsyu")), first);
    EXPECT_TRUE(first->isVisible());
    // Lifts the refusal, so the window can close before the test ends.
    first->keep = false;
    first->close();
}

// Choosing "献立人数設定" again while the open dialog keeps its unsaved marks (its question
// answered No) brings that dialog forward instead of opening a second one.
TEST_F(Rows, AHeadCountDialogThatKeepsItsMarksIsNotOpenedTwice)
{
    open();
    QAction* heads = w->findChild<QAction*>(QStringLiteral("mnuToolItem_1"));
    heads->trigger();
    auto* first = qobject_cast<frmS002*>(w->subWindow(QStringLiteral("frmS002")));
    ASSERT_NE(first, nullptr);
    // Changes one mark, so the dialog has something unsaved and asks before it closes. The answer
    // 7 is No and keeps it open; 6, set at the end, is Yes and lets it close.
    clickCell(first->findChild<FlexGrid*>(QStringLiteral("grdNin_0")), 1, 4);
    common::basModalShow::SetMsgBoxAnswerer(
        [](const common::basModalShow::MsgBoxRequest&) { return int16_t(7); });
    heads->trigger();
    EXPECT_EQ(w->subWindow(QStringLiteral("frmS002")), first);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Only visible dialogs count: a replaced one waiting for its deletion would not be a second
    // dialog to the user.
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* t) { return qobject_cast<frmS002*>(t) && t->isVisible(); }),
              1);
    common::basModalShow::SetMsgBoxAnswerer(
        [](const common::basModalShow::MsgBoxRequest&) { return int16_t(6); });
    first->close();
}

// Runs the head count dialog by itself, without the menu window. The tables are loaded before the
// dialog is made, and the date must be given before it is shown.
class ServingsDialog : public MenuWindowTest
{
protected:
    frmS002& openDialog()
    {
        loadTables();
        d = std::make_unique<frmS002>();
        d->ProDate(20050314);
        d->show();
        return *d;
    }
    void TearDown() override
    {
        // A test may leave unsaved marks behind, so any question is answered Yes. The dialog is
        // destroyed before the base fixture is torn down, because as a member it would otherwise
        // outlive it.
        common::basModalShow::SetMsgBoxAnswerer(
            [](const common::basModalShow::MsgBoxRequest&) { return int16_t(6); });
        d.reset();
        MenuWindowTest::TearDown();
    }
    FlexGrid* grid(int i) { return d->findChild<FlexGrid*>(QStringLiteral("grdNin_%1").arg(i)); }
    void button(int i)
    {
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdEdit_%1").arg(i)),
                          Qt::LeftButton);
    }
    std::unique_ptr<frmS002> d;
};

TEST_F(ServingsDialog, OthersTakeZeroToNinetyNine)
{
    openDialog();
    // The click on the number of others opens an editor in the cell. 100 is one above the limit,
    // so the message appears, the cell goes back to 0 and the total stays at the three members.
    clickCell(grid(1), 0, 2);
    auto* editor = grid(1)->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("100"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(shownMessages.value(0), msg::kOthersRange);
    EXPECT_EQ(grid(1)->TextMatrix(0, 2), QStringLiteral("0"));
    EXPECT_EQ(grid(1)->TextMatrix(1, 2), QStringLiteral("3人"));
}

// The others' number as the suite tries every number box: the cell takes the figure read (and
// the total follows), or it stays open naming the box and keeps no number.
TEST_F(ServingsDialog, TheOthersReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    openDialog();
    FlexGrid* g = grid(1);
    // The grid may still have editors that are hidden and waiting for their deletion, so the
    // visible one is looked up anew each time and no pointer is kept.
    const auto editor = [g]() -> QLineEdit* {
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) return x;
        return nullptr;
    };
    platform::testing::forEachSuiteNumberBox("frmS002", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        // Each case starts from an empty cell and a newly opened editor. Old editors are deleted
        // first, and null tells the caller that the box did not open.
        window.open = [&]() -> QWidget* {
            g->setTextMatrix(0, 2, QString());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            clickCell(g, 0, 2);
            return editor() != nullptr ? d.get() : nullptr;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
            // Still editing after Return means the text was refused. Escape then leaves the
            // editor, so the next case does not type into the old one, and the missing value
            // reports the refusal.
            if (g->isEditing()) {
                EXPECT_EQ(g->TextMatrix(0, 2), QString()) << "nothing stored";
                QTest::keyClick(editor(), Qt::Key_Escape);
                QCoreApplication::processEvents();
                return std::nullopt;
            }
            const QString others = g->TextMatrix(0, 2);
            if (others.isEmpty()) return std::nullopt;
            return others.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, shownMessages);
    });
}

TEST_F(ServingsDialog, AFailedReturnToTheStandardKeepsTheGrid)
{
    // The day's own row takes breakfast away from member 1, which leaves cell (1, 1) without a
    // mark.
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"),
         QStringLiteral("INSERT INTO K_献立食数 VALUES(1,1,1,1,0,20050314,0)"));
    openDialog();
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), QString());  // the day's own numbers
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"),
         QStringLiteral("SELECT * INTO K_献立食数_rows FROM K_献立食数"));
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"), QStringLiteral("DROP TABLE K_献立食数"));
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"),
         QStringLiteral("CREATE VIEW K_献立食数 AS SELECT * FROM K_献立食数_rows"));
    // Going back to the standard numbers deletes the day's rows, which the view refuses. The grid
    // must keep the empty cell: a standard mark there would show something that is not stored.
    button(3);
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_TRUE(shownMessages.last().endsWith(QStringLiteral("献立人数 K_献立食数 DELETE エラー")));
    EXPECT_EQ(grid(0)->TextMatrix(1, 1), QString());
}

TEST_F(ServingsDialog, ClosingWithUnsavedMarksAsksFirst)
{
    openDialog();
    clickCell(grid(0), 2, 4);
    EXPECT_EQ(grid(0)->TextMatrix(2, 4), QStringLiteral("◎"));
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbNo);
    });
    // The question is answered No, so the dialog stays open with its mark.
    EXPECT_FALSE(d->close());
    EXPECT_EQ(shownMessages.last(), msg::kUnsavedClose);
    // Storing the numbers for the day clears the changed state. The answer is still set to No, so
    // the close that follows can succeed only if nothing is asked.
    button(1);
    EXPECT_FALSE(d->changed());
    EXPECT_TRUE(d->close());
}

// Runs the dish list without an owner. Like the dialog above, the list is destroyed before the
// base fixture is torn down.
class EatingOutList : public MenuWindowTest
{
protected:
    frmS004& openList()
    {
        loadTables();
        l = std::make_unique<frmS004>();
        l->show();
        return *l;
    }
    void TearDown() override
    {
        l.reset();
        MenuWindowTest::TearDown();
    }
    template <typename T>
    T* get(const QString& name)
    {
        return l->findChild<T*>(name);
    }
    void press(const QString& name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    std::unique_ptr<frmS004> l;
};

TEST_F(EatingOutList, DishesAreAddedReplacedAndDeleted)
{
    exec(ryoriFolder(), QStringLiteral("Shoku2.mdb"), QStringLiteral("DELETE FROM S_外食マスタ"));
    openList();
    press(QStringLiteral("cmdEdit_1"));
    EXPECT_TRUE(l->editing());
    EXPECT_FALSE(l->close());  // no closing while editing
    // The name contains single quotes, which also delimit text in SQL. It must come back
    // unchanged, so the store has to handle them.
    get<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral("親子丼'大盛'"));
    auto* values = get<FlexGrid>(QStringLiteral("grdSeibun"));
    values->setTextMatrix(0, 2, QStringLiteral("800"));
    press(QStringLiteral("cmdSEdit_0"));
    auto* list = get<FlexGrid>(QStringLiteral("grdList"));
    EXPECT_EQ(list->TextMatrix(0, 0), QStringLiteral("親子丼'大盛'"));
    EXPECT_EQ(list->TextMatrix(0, 1), QStringLiteral("800"));
    EXPECT_EQ(list->RowData(0).toInt(), 1);
    // Only the first value was filled in; the ones left empty are stored as 0 and shown as such
    // after the dish is added.
    EXPECT_EQ(values->TextMatrix(1, 2), QStringLiteral("0"));
    // The same name again asks; No adds nothing.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbNo);
    });
    press(QStringLiteral("cmdSEdit_0"));
    EXPECT_EQ(shownMessages.last(), msg::kSameName);
    EXPECT_EQ(list->TextMatrix(1, 0), QString());
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbYes);
    });
    // Picked, renamed, replaced.
    clickCell(list, 0, 0);
    // The click made the dish the current one and the editor now holds the new name, so the second
    // button replaces it and adds no second line. The third deletes it, after a question, and
    // empties the name box.
    get<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral("親子丼"));
    press(QStringLiteral("cmdSEdit_1"));
    EXPECT_EQ(list->TextMatrix(0, 0), QStringLiteral("親子丼"));
    press(QStringLiteral("cmdSEdit_2"));
    EXPECT_EQ(shownMessages.last(), msg::kDeleteAsk);
    EXPECT_EQ(list->TextMatrix(0, 0), QString());
    EXPECT_EQ(get<QLineEdit>(QStringLiteral("txtName"))->text(), QString());
    // Ends the editing mode. The same close that was refused at the start now goes through.
    press(QStringLiteral("cmdEdit_3"));
    EXPECT_TRUE(l->close());
}

TEST_F(EatingOutList, ANameIsNeededAndANumberThatCannotBeReadRefusesTheDish)
{
    openList();
    press(QStringLiteral("cmdEdit_1"));
    press(QStringLiteral("cmdSEdit_0"));
    EXPECT_EQ(shownMessages.value(0), msg::kNameMissing);
    // A database that was never opened cannot give the highest number in use. The store then
    // returns 0, which serves as the sign for no number, since the numbers of dishes start at 1.
    common::clsDBIO closed;
    GaisyokuStore store(closed);
    EXPECT_EQ(store.FncNextNo(), 0);
}

TEST_F(EatingOutList, AClickOnAnEmptyLineReportsNoDish)
{
    openList();
    // Starts at -1, so that a reported 0 proves the signal was sent and is not just the starting
    // value.
    int32_t reported = -1;
    QObject::connect(l.get(), &frmS004::ListClick, l.get(),
                     [&reported](uint8_t, int32_t no, const QString&) { reported = no; });
    auto* list = get<FlexGrid>(QStringLiteral("grdList"));
    clickCell(list, 9, 0);
    EXPECT_EQ(reported, 0);
    clickCell(list, 0, 0);
    EXPECT_EQ(reported, 11);  // 天ぷらそば, the first of 和食 by name
}

class DetailWindow : public MenuWindowTest
{
};

TEST_F(DetailWindow, ShowsStandardIntakeAndRatioOfTheLastComputation)
{
    loadTables();
    // The window reads its figures from this shared state, so the limits and sums are filled in
    // before it is made. A lower limit of -9 stands for a nutrient without a standard.
    auto& s = ryori();
    s.KijunSeibunLTbl.fill(-9);
    s.KijunSeibunUTbl.fill(0);
    s.SeibunSumTbl.fill(0);
    s.KijunSeibunLTbl[1] = 2000;
    s.KijunSeibunUTbl[1] = 2400;
    s.SeibunSumTbl[1] = 2500;
    s.SeibunSumTbl[4] = 60;
    frmMK01 detail;
    detail.setProperty("ProDispTYpe", 0);
    detail.show();
    auto* grid = detail.findChild<FlexGrid*>(QStringLiteral("grdSeibun_0"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("基準値"));
    // The rows are looked up by unit and by name, because their order follows the list of
    // nutrients to be shown.
    int energy = -1, protein = -1;
    for (int r = 1; r < grid->Rows(); ++r) {
        if (grid->TextMatrix(r, 1) == QStringLiteral("kcal")) energy = r;
        if (grid->TextMatrix(r, 0) == QStringLiteral("ﾀﾝﾊﾟｸ質")) protein = r;
    }
    ASSERT_GE(energy, 1);
    ASSERT_GE(protein, 1);
    // The standard column shows the lower limit, 2000. The intake of 2500 is above the upper limit
    // of 2400 and gets a star, and the ratio refers to the lower limit: 2500 / 2000 * 100 = 125.
    // Protein has no standard, so it shows a dash and a ratio of 0 despite its intake of 60.
    EXPECT_EQ(grid->TextMatrix(energy, 2), QStringLiteral("2000"));
    EXPECT_EQ(grid->TextMatrix(energy, 3), QStringLiteral("*2500"));
    EXPECT_EQ(grid->TextMatrix(energy, 4), QStringLiteral("125"));
    EXPECT_EQ(grid->TextMatrix(protein, 2), QStringLiteral("－"));
    EXPECT_EQ(grid->TextMatrix(protein, 4), QStringLiteral("0"));
    // The food view's last nutrient is left out.
    EXPECT_EQ(grid->Rows(), int(s.SeibunDispSh.size()) - 1);
}

}  // namespace
}  // namespace recipebook::menutable::test

namespace recipebook::menutable::test {
namespace {

// Same helpers as Rows, but the tests register the real collection windows in place of the
// recording one.
class WithCollections : public Rows
{
};

TEST_F(WithCollections, RowsGoToTheCollectionsAndComeBackIntoAnotherMeal)
{
    common::WindowRegistry::Scoped real(QStringLiteral("frmKondtsyu"), [](QWidget* parent) {
        return new collections::frmKondtsyu(parent);
    });
    open();
    pickRecipeAt(0, 0, 7);
    clickCell(w->planGrid(0), 0, 0);
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgDatButton_1")), Qt::LeftButton);
    auto* list =
        qobject_cast<collections::frmKondtsyu*>(w->subWindow(QStringLiteral("frmKondtsyu")));
    ASSERT_NE(list, nullptr);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdKONDT"));
    ASSERT_NE(grid, nullptr);
    clickCell(grid, 1, 2);
    // Entry 2 of the box is dinner, the entries counting from 0 like the grids.
    list->findChild<QComboBox*>(QStringLiteral("cboToki"))->setCurrentIndex(2);
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdKCopy")), Qt::LeftButton);
    EXPECT_EQ(w->day().row(0, 3, 0).KoZaiRyCd, 7);
    // The collection holds the recipe as one serving. On its way back each of the three members
    // gets 1 and the family's row their total, 3.
    EXPECT_FLOAT_EQ(w->day().row(0, 3, 0).KoBunryou, 3);
    EXPECT_FLOAT_EQ(w->day().row(1, 3, 0).KoBunryou, 1);
    EXPECT_EQ(w->planGrid(2)->TextMatrix(0, 1), QStringLiteral("肉じゃが"));
    EXPECT_EQ(w->planGrid(2)->TextMatrix(0, 2), QStringLiteral("3"));
}

}  // namespace
}  // namespace recipebook::menutable::test

namespace recipebook::menutable::test {
namespace {

TEST_F(WithCollections, TheFridgeCheckOpensThroughTheHiddenSearch)
{
    common::WindowRegistry::Scoped fridge(QStringLiteral("frmReizouko"), [](QWidget* parent) {
        return new collections::frmReizouko(parent);
    });
    open();
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgToolIcon_1")), Qt::LeftButton);
    // The fridge check belongs to the search window, so the menu table has to create that one too,
    // but it stays hidden and only the check is seen.
    ASSERT_NE(w->searchWindow(), nullptr);
    EXPECT_FALSE(w->searchWindow()->isVisible());
    ASSERT_NE(w->searchWindow()->fridgeCheck(), nullptr);
    EXPECT_TRUE(w->searchWindow()->fridgeCheck()->isVisible());
}

}  // namespace
}  // namespace recipebook::menutable::test

namespace recipebook::menutable::test {
namespace {

TEST_F(WithCollections, PrintingSavesTheDayAndOpensThePeriodDialog)
{
    common::WindowRegistry::Scoped print(QStringLiteral("frmKikanset2"), [](QWidget* parent) {
        return new menuprint::frmKikanset2(parent);
    });
    open();
    pickRecipeAt(0, 0, 7);
    // The picked recipe is not stored yet, so printing has to save first. Making the members'
    // table read-only lets that save fail.
    readOnly(QStringLiteral("K_献立個人"));
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgToolIcon_0")), Qt::LeftButton);
    EXPECT_EQ(w->subWindow(QStringLiteral("frmKikanset2")), nullptr);  // the failed save stops it
    // Undoes readOnly(): the view is dropped first to free the name, then the table is made again
    // from the copied rows.
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"), QStringLiteral("DROP VIEW K_献立個人"));
    exec(ryoriFolder(), QStringLiteral("Kondt.mdb"),
         QStringLiteral("SELECT * INTO K_献立個人 FROM K_献立個人_rows"));
    QTest::mouseClick(find<QToolButton>(QStringLiteral("imgToolIcon_0")), Qt::LeftButton);
    auto* dialog = qobject_cast<PeriodPrintDialog*>(w->subWindow(QStringLiteral("frmKikanset2")));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblTitle_0"))->text(),
              QStringLiteral("献立表を印刷する期間をｶﾚﾝﾀﾞｰから選択してください"));
    // The second press could save, so the day that will be printed is in the database by the time
    // the dialog is open.
    EXPECT_EQ(count(QStringLiteral("K_献立材料"), QStringLiteral("KoDate=20050314")), 1);
    // A day move closes it.
    click(QStringLiteral("btnDay_1"));
    EXPECT_EQ(w->subWindow(QStringLiteral("frmKikanset2")), nullptr);
}

}  // namespace
}  // namespace recipebook::menutable::test
