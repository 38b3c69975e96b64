#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "SearchFixture.h"
#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/cards/frmP009.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP006.h"

using namespace recipebook;
using platform::flexgrid::FlexGrid;

namespace {

// One row reported by the window. Recipe codes arrive as integers and are turned into text, so
// both kinds can be compared as strings.
struct Picked
{
    int kind;  // 1 food, 2 recipe
    int kubun;
    QString code;
    int sub;
};

// A fridge check that only reports what the test makes it report.
class TestFridge : public FridgeCheckWindow
{
public:
    using FridgeCheckWindow::FridgeCheckWindow;
    // Keeps the pointer it is handed, without owning it, so a test can check that the search
    // window passed itself.
    void SubSetP001(IngredientSearchHost* h) override { host = h; }
    void SubFrmUnload() override { close(); }
    IngredientSearchHost* host = nullptr;
};

class SearchWindow : public searchtest::SearchTest
{
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        addSampleFoods();
        addSampleRecipes();
    }
    // Opened as a card window opens it: options first, then shown, then the first results.
    frmP001& open(int16_t option, int16_t dispChk = 0, int16_t collection = 1)
    {
        // A second call destroys the earlier window, so widget pointers taken from it must be
        // looked up again. The picks recorded so far are kept.
        w = std::make_unique<frmP001>();
        w->ProDispChk(dispChk);
        w->ProKenOpt(option);
        // The collection number matters for option 2 only; with the other options the argument is
        // ignored.
        if (option == 2) w->ProRyoNo(collection);
        // Connected before the window is shown, so a pick reported while it opens would be
        // recorded as well. The window is also the context object, which ends the connection with
        // it.
        QObject::connect(w.get(), &frmP001::SListClick, w.get(),
                         [this](uint8_t& k, QString& c, int16_t& s) {
                             picked.push_back({1, k, c, s});
                         });
        QObject::connect(w.get(), &frmP001::RListClick, w.get(),
                         [this](uint8_t& k, int32_t& c, int16_t& s) {
                             picked.push_back({2, k, QString::number(c), s});
                         });
        w->show();
        return *w;
    }
    // Looks the grid up by object name and gives null when no child has that name.
    FlexGrid* grid(const char* name) { return w->findChild<FlexGrid*>(name); }
    void clickCell(FlexGrid* g, int row, int col)
    {
        // The click goes to viewport coordinates, so the cell must be scrolled into view first;
        // otherwise its centre could lie outside the viewport and the click would miss it.
        g->ShowCell(row, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row, col)).center());
    }
    void clickButton(const QString& caption)
    {
        FlexGrid* g = grid("grdButton1");
        // Searches row by row and clicks the first cell with this caption. Only grdButton1 is
        // searched, so cells of grdButton2 have to be clicked by row and column.
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                if (g->TextMatrix(r, c) == caption) return clickCell(g, r, c);
        // This fails the test without stopping it, so the checks after a missing button still run.
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    QListWidget* recipeList() { return w->findChild<QListWidget*>("lstname_2"); }
    QStringList recipes()
    {
        QStringList out;
        for (int i = 0; i < recipeList()->count(); ++i) out << recipeList()->item(i)->text();
        return out;
    }
    QStringList foods()
    {
        QStringList out;
        // Only column 0 is read, which holds the name as displayed, including a leading ☆.
        for (int r = 0; r < grid("grdList_0")->Rows(); ++r)
            out << grid("grdList_0")->TextMatrix(r, 0);
        return out;
    }
    QString count() { return w->findChild<QLineEdit*>("txtKensu")->text(); }
    QRadioButton* option(const char* name) { return w->findChild<QRadioButton*>(name); }
    QRadioButton* optionCaptioned(const QString& caption)
    {
        // Goes through the whole window, hidden tabs and panels included, and takes the first
        // button with this caption.
        for (auto* r : w->findChildren<QRadioButton*>())
            if (r->text() == caption) return r;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }

    std::unique_ptr<frmP001> w;
    std::vector<Picked> picked;
};

}  // namespace

TEST_F(SearchWindow, ARecipePickedFromTheKanaButtonsReachesTheCard)
{
    open(2, 0, 101);
    w->ProDispKekkaA();
    EXPECT_EQ(w->windowTitle(), "料理検索");
    auto* box = w->findChild<QComboBox*>("cboRyori");
    EXPECT_EQ(box->currentText(), "わが家の料理集");
    clickButton("か");
    // An empty result for か shows that the recipe found next comes from the button pressed and not
    // from a list filled beforehand.
    EXPECT_TRUE(recipes().isEmpty());
    clickButton("あ");
    ASSERT_EQ(recipes(), QStringList{"あんかけ豆腐"});
    EXPECT_EQ(count(), "1件");
    QListWidget* list = recipeList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].kind, 2);
    // The collection number travels as an unsigned 8-bit value; 101 fits within its 0 to 255.
    EXPECT_EQ(picked[0].kubun, 101);
    EXPECT_EQ(picked[0].code, "1");
    EXPECT_EQ(picked[0].sub, 0);

    // A reading written in katakana is found under its kana.
    box->setCurrentIndex(box->findText("家庭の洋食"));
    clickButton("お");
    ASSERT_EQ(recipes(), QStringList{"オムライス"});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(picked.size(), 2u);
    // The pick carries the collection now chosen in the box, 2, and no longer the 101 given at
    // opening.
    EXPECT_EQ(picked[1].kubun, 2);
}

TEST_F(SearchWindow, TheKanaGridHasFiveColumnsAndFourteenRows)
{
    open(1);
    FlexGrid* g = grid("grdButton1");
    EXPECT_EQ(g->Cols(), 5);
    EXPECT_EQ(g->Rows(), 14);
    // Row and column count from zero, so this is the last cell of the eighth row. Its caption is
    // two spaces, not an empty string.
    EXPECT_EQ(g->TextMatrix(7, 4), "  ");
    // The blank button does nothing: the list stays as it was.
    clickButton("と");
    // The list must hold something before the blank button is pressed, or the comparison would
    // also pass with two empty lists.
    const QStringList before = foods();
    ASSERT_FALSE(before.isEmpty());
    clickCell(g, 7, 4);
    EXPECT_EQ(foods(), before);
}

TEST_F(SearchWindow, TheFoodTabListsBothPassesAndMovesWithNextCode)
{
    open(1, 1);
    EXPECT_EQ(w->windowTitle(), "食品検索");
    clickButton("と");
    // The four plain names come first and the two marked ☆ follow as a second group, which makes
    // the 6 in the count box.
    EXPECT_EQ(foods(), (QStringList{"トウモロコシ", "トマト", "自家製トマトソース", "鶏肉",
                                    "☆とうがらし(甘)", "☆とり肉"}));
    EXPECT_EQ(grid("grdList_0")->CellForeColor(2, 0), QColor(0, 0, 0));
    EXPECT_EQ(count(), "6件");
    // Row 5 is the last of six, so the step forward that follows has to wrap round to row 0, code
    // 01131, and the step back has to return to 11220.
    clickCell(grid("grdList_0"), 5, 0);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].code, "11220");
    EXPECT_TRUE(w->NextCode(1));
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1].code, "01131");
    EXPECT_TRUE(w->NextCode(-1));
    EXPECT_EQ(picked.back().code, "11220");
}

// A food whose name is wider than the list is listed whole: its column grows and the list
// scrolls sideways.
TEST_F(SearchWindow, ALongFoodNameIsListedWhole)
{
    // The name does not begin with と but its reading does, and this is what brings the food up
    // under the と button.
    addFood({1, "13051", 0, "（アイスクリーム類） アイスクリーム 普通脂肪", "", "とあいすくりーむ",
             ""});
    open(1, 1);
    clickButton("と");
    FlexGrid* list = grid("grdList_0");
    // Stays -1 when no row matches; the assertion below then prints the whole list to show what
    // was there.
    int row = -1;
    for (int r = 0; r < list->Rows(); ++r)
        if (list->TextMatrix(r, 0).startsWith(QStringLiteral("（アイスクリーム類）"))) row = r;
    ASSERT_GE(row, 0) << foods().join(u',').toStdString();
    EXPECT_GE(list->ColWidth(0), list->TextWidth(list->TextMatrix(row, 0)));
    // The scroll range can change later than the column width, once events have run, so it is
    // polled for up to five seconds.
    EXPECT_TRUE(
        QTest::qWaitFor([list] { return list->horizontalScrollBar()->maximum() > 0; }, 5000));
}

TEST_F(SearchWindow, NextCodeOnEmptyListsAndTheSharedTab)
{
    open(3);
    // Option 3 opens on tab 2, where one button fills both the recipe list and the food list.
    EXPECT_EQ(w->currentTab(), 2);
    clickButton("と");
    EXPECT_EQ(recipes(), QStringList{"鶏の照り焼き"});
    EXPECT_EQ(count(), "1件");
    // On the shared tab the call answers true yet reports no pick, so the return value alone does
    // not mean that a row was chosen.
    EXPECT_TRUE(w->NextCode(1));
    EXPECT_TRUE(picked.empty());
    w->ProActiveTab(1);
    // With nothing listed on the tab there is no row to move to, and the call answers false.
    EXPECT_FALSE(w->NextCode(1));
    w->ProActiveTab(0);
    EXPECT_FALSE(w->NextCode(1));
    EXPECT_TRUE(picked.empty());
    clickButton("に");
    // No row has been picked yet. The list holds one recipe, so a step backwards lands on it and
    // reports it.
    EXPECT_TRUE(w->NextCode(-1));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].code, "1");
}

TEST_F(SearchWindow, CookingKindsAndIngredientKindsCombine)
{
    open(2, 0, 1);
    optionCaptioned("調理区分")->click();
    FlexGrid* kinds = grid("grdButton1");
    FlexGrid* ingredients = grid("grdButton2");
    EXPECT_EQ(kinds->Cols(), 1);
    EXPECT_EQ(kinds->Rows(), 8);
    EXPECT_EQ(kinds->TextMatrix(7, 0), "指定なし");
    EXPECT_FALSE(ingredients->isHidden());
    EXPECT_EQ(ingredients->Cols(), 2);
    EXPECT_EQ(ingredients->Rows(), 6);
    // A choice in one grid alone lists nothing; the search needs a choice in both, even if each is
    // 指定なし.
    clickButton("指定なし");
    EXPECT_TRUE(recipes().isEmpty());
    // The grid fills row by row in two columns, so row 5, column 0 is position 5 * 2 + 0 = 10, the
    // eleventh entry.
    clickCell(ingredients, 5, 0);  // "指定なし"
    EXPECT_EQ(recipes(), (QStringList{"鶏の照り焼き", "肉じゃが"}));
    w->findChild<QComboBox*>("cboRyori")
        ->setCurrentIndex(w->findChild<QComboBox*>("cboRyori")->count() - 1);
    // Changing the collection clears the old results. The count becomes empty, unlike the "0件"
    // shown after a search that found nothing.
    EXPECT_TRUE(recipes().isEmpty());
    EXPECT_EQ(count(), "");
}

TEST_F(SearchWindow, FewIngredientKindsStillStandInSixRowsOfTwo)
{
    // The family's own list of ingredient kinds: three kinds and "指定なし".
    exec(ryoriFolder(), "Set.mdb",
         QStringLiteral("DELETE FROM 項目設定 WHERE Stkubun=2 AND StTitleNm='材料区分' AND "
                        "StDispNo>3"));
    open(2, 0, 1);
    optionCaptioned("調理区分")->click();
    FlexGrid* ingredients = grid("grdButton2");
    ASSERT_FALSE(ingredients->isHidden());
    EXPECT_EQ(ingredients->Cols(), 2);
    EXPECT_EQ(ingredients->Rows(), 6);
    // Three kinds take positions 0 to 2 and 指定なし takes position 3, which in two columns is row 1,
    // column 1.
    EXPECT_EQ(ingredients->TextMatrix(1, 1), "指定なし");
    // The cells left over stay in the grid with an empty caption; the row count does not shrink
    // with the list.
    EXPECT_EQ(ingredients->TextMatrix(5, 1), "");
    clickButton("指定なし");
    // Clicked by position because clickButton looks in grdButton1 only, where the same caption
    // belongs to the cooking kinds.
    clickCell(ingredients, 1, 1);
    EXPECT_EQ(recipes(), (QStringList{"鶏の照り焼き", "肉じゃが"}));
}

TEST_F(SearchWindow, TabsRememberTheirMethods)
{
    // Each of the two tabs is visited twice: the first visit chooses a method, the second reads
    // which button is checked.
    open(3);
    w->ProActiveTab(1);
    optionCaptioned("栄養素")->click();
    w->ProActiveTab(0);
    optionCaptioned("予算")->click();
    w->ProActiveTab(1);
    EXPECT_TRUE(optionCaptioned("栄養素")->isChecked());
    w->ProActiveTab(0);
    EXPECT_TRUE(option("optA_0")->isChecked());
}

TEST_F(SearchWindow, BudgetSearchFromThePanel)
{
    open(2, 0, 1);
    auto* box = w->findChild<QComboBox*>("cboRyori");
    box->setCurrentIndex(box->count() - 1);
    option("optA_3")->click();
    auto* yen = w->findChild<QLineEdit*>("txtYosan_0");
    // The box is still empty here. The search takes that as 0, writes the 0 into the box and runs,
    // finding nothing.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdSearchYosan"), Qt::LeftButton);
    EXPECT_EQ(yen->text(), "0");
    EXPECT_TRUE(recipes().isEmpty());
    EXPECT_EQ(count(), "0件");
    // The search before left a 0 in the box, and typed keys are added to what is there.
    yen->clear();
    QTest::keyClicks(yen, "450");
    QTest::mouseClick(w->findChild<QPushButton*>("cmdSearchYosan"), Qt::LeftButton);
    EXPECT_EQ(recipes(), (QStringList{"鶏の照り焼き", "あんかけ豆腐"}));
    // A key that is no digit is never dropped to make another budget of the keys around it.
    yen->clear();
    // Cleared before typing, because the message is expected from the typing itself, before the
    // button is pressed.
    shownMessages.clear();
    QTest::keyClicks(yen, "45x0");
    QApplication::processEvents();  // the box tells once the key is taken
    EXPECT_EQ(yen->text(), "45x0");
    EXPECT_EQ(shownMessages, QStringList{"予算は数値で入力してください。"});
    // Cleared again, so the message checked next can only come from the button.
    shownMessages.clear();
    QTest::mouseClick(w->findChild<QPushButton*>("cmdSearchYosan"), Qt::LeftButton);
    EXPECT_EQ(shownMessages, QStringList{"予算は数値で入力してください。"});
    // The list still shows the results for 450, which tells a refused search from one that ran and
    // found nothing.
    EXPECT_EQ(recipes(), (QStringList{"鶏の照り焼き", "あんかけ豆腐"})) << "nothing searched";
}

// The budget box as the suite tries every number box: the search takes the figure read (it
// lists what a search for the figure typed in ASCII lists), or it refuses the box naming it.
TEST_F(SearchWindow, TheBudgetBoxReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    open(2, 0, 1);
    auto* kinds = w->findChild<QComboBox*>("cboRyori");
    kinds->setCurrentIndex(kinds->count() - 1);
    option("optA_3")->click();
    auto* search = w->findChild<QPushButton*>("cmdSearchYosan");
    platform::testing::forEachSuiteNumberBox("frmP001", [&](const SuiteNumberBox& b) {
        auto* yen = w->findChild<QLineEdit*>(QString::fromLatin1(b.box));
        // Inside the lambda a failed assertion leaves only this call, not the whole test.
        ASSERT_NE(yen, nullptr);
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            // Results of a budget nothing fits, for a refused search to leave as they are.
            yen->setText(QStringLiteral("1"));
            QTest::mouseClick(search, Qt::LeftButton);
            return w.get();
        };
        // Presses search with the text already in the box and turns the outcome into a number:
        // nothing for a refusal, the expected figure when the text was read correctly, -1 when it
        // was read as something else.
        window.take = [&](const SuiteNumberBox& box) -> std::optional<double> {
            QTest::mouseClick(search, Qt::LeftButton);
            const QStringList got = recipes();
            if (shownMessages.contains(
                    platform::text::notANumberMessage(QString::fromUtf8(box.name)))) {
                // The budget of 1 searched on opening listed nothing, so a refused search must
                // leave the list empty.
                EXPECT_TRUE(got.isEmpty()) << "nothing searched";
                return std::nullopt;
            }
            // The figure is typed in plain ASCII and searched again; equal lists mean the first
            // text was read as the same budget.
            yen->setText(QString::fromLatin1(box.figure));
            QTest::mouseClick(search, Qt::LeftButton);
            // Without this, two empty lists would compare equal and a misread text would pass.
            EXPECT_FALSE(recipes().isEmpty());
            return got == recipes() ? QString::fromLatin1(box.figure).toDouble() : -1;
        };
        platform::testing::expectSuiteNumberCases(b, window, shownMessages);
    });
}

TEST_F(SearchWindow, TheTabKeyLeavesTheButtonsAndTheListsWhileOtherKeysAreIgnored)
{
    open(3);
    // The shared tab shows the buttons and both lists together, so each of them can take the focus
    // in one pass.
    ASSERT_EQ(w->currentTab(), 2);
    clickButton("と");
    ASSERT_FALSE(foods().isEmpty());
    // Qt names a focus widget only while one of its windows is active, so the loop has to wait for
    // activation.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (QWidget* from :
         std::initializer_list<QWidget*>{grid("grdButton1"), recipeList(), grid("grdList_0")}) {
        SCOPED_TRACE(from->objectName().toStdString());
        from->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), from);
        // The Down key must neither move the focus nor pick a row; the empty vector after the loop
        // confirms the second part.
        QTest::keyClick(from, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), from);
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), from);
    }
    EXPECT_TRUE(picked.empty());
}

TEST_F(SearchWindow, ResizingBelowTheLeastSizeSnapsBack)
{
    open(3);
    // The least size is given in twips and converted to pixels in the code, so the test holds at
    // other screen resolutions.
    const QSize least = common::ui::twipsRect(0, 0, 7500, 6045).size();
    w->resize(100, 100);
    EXPECT_GE(w->width(), least.width());
    EXPECT_GE(w->height(), least.height());
    // Above the least size the window takes the requested width exactly, and the close button has
    // to stay within the new bounds.
    w->resize(least.width() + 200, least.height() + 100);
    EXPECT_EQ(w->width(), least.width() + 200);
    const QRect close = w->findChild<QPushButton*>("cmdEdit_0")->geometry();
    EXPECT_LE(close.right(), w->width());
    EXPECT_LE(close.bottom(), w->height());
}

TEST_F(SearchWindow, PrintingAnEmptyFoodListSaysSoAndOpensNoDialog)
{
    bool created = false;
    // The factory replaces the print dialog for as long as this object lives. It only notes that
    // it was asked and creates nothing.
    common::WindowRegistry::Scoped dialog("frmPr001", [&created](QWidget*) {
        created = true;
        return nullptr;
    });
    open(1);
    auto* print = w->findChild<QPushButton*>("cmdEdit_1");
    EXPECT_EQ(print->text(), "食品一覧印刷");
    shownMessages.clear();
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_EQ(shownMessages.size(), 1);
    // The printer is checked before the list, so without one a different message appears and the
    // empty list cannot be tested.
    if (shownMessages[0].startsWith("プリンタ")) GTEST_SKIP() << "no printer in this session";
    EXPECT_EQ(shownMessages[0], QString("印刷する内容が見つかりません。") + QChar(10) +
                                    "検索して一覧表示してください。");
    EXPECT_FALSE(created);
}

TEST_F(SearchWindow, TheCollectionIsKeptForTheNextOpening)
{
    open(2, 0, 101);
    EXPECT_EQ(w->findChild<QComboBox*>("cboRyori")->currentText(), "わが家の料理集");
    // Closing stores the index of the chosen entry under CMB, so the file can be read only after
    // this call.
    w->FrmUnload();
    const QString ini = platform::registry::configFolder() + "tessaly.ini";
    EXPECT_EQ(common::basApi::FncGetIniInt("frmP001", "CMB", -1, ini), 6);
    // The number 77 does not settle the entry: here the box opens at the stored index 6, and
    // later, with the same number, at 0.
    open(2, 0, 77);
    EXPECT_EQ(w->findChild<QComboBox*>("cboRyori")->currentIndex(), 6);
    // Must come before the write below, because closing stores the current index and would
    // overwrite the 50.
    w->FrmUnload();
    common::basApi::SubWriteIni("frmP001", "CMB", "50", ini);
    // The box has eight entries, 0 to 7, so a stored 50 is out of range and the first entry is
    // taken.
    open(2, 0, 77);
    EXPECT_EQ(w->findChild<QComboBox*>("cboRyori")->currentIndex(), 0);
}

TEST_F(SearchWindow, IngredientsFromTheCompactSearchStartTheSearch)
{
    // Recipe 1 of collection 1 gets tomato (06182) and chicken (11220); recipe 1 of collection 101
    // gets tomato only. This difference tells an "or" search from an "and" search.
    addIngredient(1, 1, 0, 1, 1, "06182", 1);
    addIngredient(1, 1, 0, 2, 1, "11220", 1);
    addIngredient(101, 1, 0, 1, 1, "06182", 1);
    open(2, 0, 1);
    auto* box = w->findChild<QComboBox*>("cboRyori");
    box->setCurrentIndex(box->count() - 1);
    optionCaptioned("材料から")->click();
    // Choosing this method opens the compact search and hides the main window until the search is
    // started.
    frmP006* pick = w->compactSearch();
    ASSERT_NE(pick, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(pick->isVisible());
    // The compact search lists "あ" at once; the test picks by its list.
    auto* list = pick->findChild<FlexGrid*>("grdList_0");
    auto* buttons = pick->findChild<FlexGrid*>("grdButton1");
    QTest::mouseClick(buttons->viewport(), Qt::LeftButton, {},
                      buttons->visualRect(buttons->model()->index(3, 4)).center());  // と
    // Four rows are picked below. A missing row would simply not be clicked, so the number is
    // checked first.
    ASSERT_GE(list->Rows(), 4);
    auto pickRow = [list](const QString& text) {
        for (int r = 0; r < list->Rows(); ++r)
            if (list->TextMatrix(r, 0) == text)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(list->model()->index(r, 0)).center());
    };
    pickRow("トマト");
    pickRow("鶏肉");
    pickRow("トウモロコシ");
    pickRow("自家製トマトソース");  // a fourth food is refused
    // The chosen foods collect in the search window's own list, although they are clicked in the
    // compact search.
    auto* lines = w->findChild<QListWidget*>("lstZairyou");
    EXPECT_EQ(lines->count(), 3);
    w->SubCmdClearClick(2);
    EXPECT_EQ(lines->count(), 2);

    // With 1, one matching food is enough: two foods remain, yet あんかけ豆腐, which holds only tomato,
    // is found too.
    w->setOptAndOr(1);
    w->SubCmdSearchStartClick();
    EXPECT_EQ(w->ProKekkaNum(), 2);
    EXPECT_EQ(recipes(), (QStringList{"肉じゃが", "あんかけ豆腐"}));
    EXPECT_TRUE(w->isVisible());
    // Starting the search also ends the compact search, so pointers into it must not be used from
    // here on.
    EXPECT_EQ(w->compactSearch(), nullptr);
}

TEST_F(SearchWindow, NothingFoundByIngredientsSaysSo)
{
    open(2, 0, 1);
    optionCaptioned("材料から")->click();
    ASSERT_NE(w->compactSearch(), nullptr);
    // Sends the pick straight from the compact search's signal, without clicking its list. No
    // recipe here has this food, so the search finds nothing.
    emit w->compactSearch()->SListClick(1, "06061", 0, "キャベツ");
    w->setOptAndOr(0);
    shownMessages.clear();
    w->SubCmdSearchStartClick();
    EXPECT_EQ(shownMessages, QStringList{"該当する料理が見つかりませんでした。"});
    EXPECT_EQ(w->ProKekkaNum(), 0);
    // On the food tab the search does nothing.
    w->ProActiveTab(1);
    shownMessages.clear();
    w->SubCmdSearchStartClick();
    EXPECT_TRUE(shownMessages.isEmpty());
}

TEST_F(SearchWindow, TheFridgeCheckFeedsRangesAndClosingItKeepsTheWindowHidden)
{
    common::WindowRegistry::Scoped fridge("frmReizouko",
                                          [](QWidget* parent) { return new TestFridge(parent); });
    addIngredient(1, 1, 0, 1, 1, "11130", 1);
    // Not opened through the helper, because the display mode must also be set before the window
    // is shown.
    w = std::make_unique<frmP001>();
    w->ProDispChk(1);
    w->ProKenOpt(9);
    w->ProDispMode(1);
    w->show();
    // In this mode show() leaves the search window hidden and the fridge check appears in its
    // place.
    EXPECT_FALSE(w->isVisible());
    // The cast relies on the factory registered above, which makes every frmReizouko a TestFridge.
    auto* check = static_cast<TestFridge*>(w->fridgeCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->host, static_cast<IngredientSearchHost*>(w.get()));
    EXPECT_EQ(w->findChild<QComboBox*>("cboRyori")->currentText(), "全料理集から");
    emit check->SListClick(1, "11100", 0, "牛肉");
    // Sends a range from 11100 to 11199. The recipe's ingredient is 11130, inside the range but
    // not equal to the food picked, so only a search by range finds it.
    emit check->SendSearchCode(1, "11100", 0, 1, "11199", 0);
    w->SubCmdSearchStartClick();
    EXPECT_EQ(recipes(), QStringList{"肉じゃが"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(check->isVisible());
    w->hide();
    // The window was hidden just before, and closing the fridge check must not bring it back.
    check->SubFrmUnload();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(option("optA_0")->isChecked());
}

TEST_F(SearchWindow, TheIngredientWindowStartsAnAndSearchAndClosesWithThePicker)
{
    common::WindowRegistry::Scoped list("frmP009",
                                        [](QWidget* parent) { return new cards::frmP009(parent); });
    addIngredient(1, 1, 0, 1, 1, "06182", 1);
    addIngredient(1, 1, 0, 2, 1, "11220", 1);
    addIngredient(101, 1, 0, 1, 1, "06182", 1);
    open(2, 0, 1);
    auto* box = w->findChild<QComboBox*>("cboRyori");
    box->setCurrentIndex(box->count() - 1);
    optionCaptioned("材料から")->click();
    // These pointers turn null when the window is deleted, which is how the end of the test sees
    // that both are gone.
    QPointer<frmP006> pick = w->compactSearch();
    ASSERT_NE(pick, nullptr);
    QPointer<MultiIngredientWindow> ingredients = pick->ingredientWindow();
    ASSERT_NE(ingredients, nullptr);
    EXPECT_EQ(ingredients->windowTitle(), "複数の材料から検索：全料理集から");
    auto* foodsOfPick = pick->findChild<FlexGrid*>("grdList_0");
    auto* kana = pick->findChild<FlexGrid*>("grdButton1");
    QTest::mouseClick(kana->viewport(), Qt::LeftButton, {},
                      kana->visualRect(kana->model()->index(3, 4)).center());
    for (const char* name : {"トマト", "鶏肉"})
        for (int r = 0; r < foodsOfPick->Rows(); ++r)
            if (foodsOfPick->TextMatrix(r, 0) == QString::fromUtf8(name))
                QTest::mouseClick(
                    foodsOfPick->viewport(), Qt::LeftButton, {},
                    foodsOfPick->visualRect(foodsOfPick->model()->index(r, 0)).center());
    EXPECT_EQ(ingredients->findChild<QListWidget*>("lstZairyou")->count(), 2);
    // Both windows show the same two foods: a pick in the compact search reaches the ingredient
    // window and the search window.
    EXPECT_EQ(w->findChild<QListWidget*>("lstZairyou")->count(), 2);
    ingredients->findChild<QRadioButton*>("optAndOr_0")->click();
    QTest::mouseClick(ingredients->findChild<QPushButton*>("cmdSearchStart"), Qt::LeftButton);
    // The choice made in the ingredient window is carried over to the search window. With 0 a
    // recipe needs every food, so あんかけ豆腐, which has tomato but no chicken, drops out.
    EXPECT_TRUE(w->optAndOr(0));
    EXPECT_EQ(recipes(), QStringList{"肉じゃが"});
    EXPECT_TRUE(w->isVisible());
    // Windows deleted later go only when such events are delivered, and the test does not return
    // to an event loop, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pick.isNull());
    EXPECT_TRUE(ingredients.isNull());
}

TEST_F(SearchWindow, TheSecondNamesStayAwayWhenTheSettingsSaySo)
{
    // Written before the window opens. It removes the two ☆ names from the six listed otherwise,
    // leaving four.
    common::basApi::SubWriteIni("SearchType", "DSPMODE2", "1", ryori().KankyouIni);
    open(1, 1);
    clickButton("と");
    EXPECT_EQ(foods(), (QStringList{"トウモロコシ", "トマト", "自家製トマトソース", "鶏肉"}));
    EXPECT_EQ(count(), "4件");
}

TEST_F(SearchWindow, AWindowShownAgainAfterClosingLoadsAfresh)
{
    open(2, 0, 1);
    auto* box = w->findChild<QComboBox*>("cboRyori");
    EXPECT_EQ(box->count(), 8);
    EXPECT_EQ(box->itemText(7), "全料理集から");
    w->FrmUnload();
    w->show();
    // The same window is shown again, so the box pointer is still valid. Eight entries, not
    // sixteen, mean the list was refilled and not added to.
    EXPECT_EQ(box->count(), 8);
    clickButton("に");
    EXPECT_EQ(recipes(), QStringList{"肉じゃが"});
}

namespace {
// A print dialog that records what the search window hands it.
class TestPrintDialog : public PrintDialogWindow
{
public:
    using PrintDialogWindow::PrintDialogWindow;
    void ProTitleCap(const QString& t) override { title = t; }
    void ProPRCap(const QString& t) override { paper = t; }
    void ProPrMode(uint8_t m) override { mode = m; }
    void SubFrmUnload() override { close(); }
    // Recipes arrive as one complete list, whereas foods are announced by their last index and
    // then handed over one at a time.
    bool basPrRyM(const QString&, const QStringList& n) override
    {
        names = n;
        return true;
    }
    bool basPrShStart(const QString&, int16_t last) override
    {
        lastIndex = last;
        return true;
    }
    bool basPrShLine(int16_t index, uint8_t, const QString& cd, int16_t) override
    {
        codes << cd;
        return index < 1;  // cancelled after the second food
    }
    QString title, paper;
    // The -1 stays if the food printing is never started.
    int mode = 0, lastIndex = -1;
    QStringList names, codes;
};
}  // namespace

TEST_F(SearchWindow, ThePrintDialogGetsTheListShown)
{
    TestPrintDialog* dialog = nullptr;
    // Holds the test's pointer by reference, so each new dialog replaces the one noted before.
    common::WindowRegistry::Scoped factory("frmPr001", [&dialog](QWidget* parent) {
        dialog = new TestPrintDialog(parent);
        return dialog;
    });
    open(3);
    w->ProActiveTab(0);
    auto* box = w->findChild<QComboBox*>("cboRyori");
    box->setCurrentIndex(box->count() - 1);
    clickButton("に");
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    if (!dialog) GTEST_SKIP() << "no printer in this session";
    EXPECT_EQ(dialog->title, "表示中の一覧表を印刷します");
    EXPECT_EQ(dialog->paper, "[用紙サイズ：Ａ４][印刷方向：縦向き]に設定してください。");
    EXPECT_EQ(dialog->mode, 21);
    // Stands for the user pressing print; only then does the window hand over the list.
    emit dialog->GoPrint();
    EXPECT_EQ(dialog->names, QStringList{"肉じゃが"});
    dialog->SubFrmUnload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Reset so that the check after the next click proves a new dialog was created.
    dialog = nullptr;
    w->ProActiveTab(1);
    clickButton("と");
    QTest::mouseClick(w->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mode, 22);
    emit dialog->GoPrint();
    // Six foods are listed, so the last index is 5. The dialog accepts index 0 and answers false
    // at index 1, so only two codes arrive.
    EXPECT_EQ(dialog->lastIndex, 5);
    EXPECT_EQ(dialog->codes, (QStringList{"01131", "06182"}));
}

namespace {

// What the screen shows of a window: its backing store as the platform holds it, not a fresh
// rendering of its widgets.
QImage onScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    // Converted to one fixed format, so the points can be compared whatever the platform delivers.
    return screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Points of `image` inside `area` that differ from the window's background colour.
int drawnPoints(const QImage& image, const QRect& area, QRgb background)
{
    // The loops stop at the lower and right edges of the image, while the area itself must begin
    // inside it. The mask drops the alpha byte, so only the colour counts.
    int n = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ++n;
    return n;
}

}  // namespace

// The recipe search as the recipe card opens it ("料理検索", a window of its own owned by the
// card): its controls are on the screen when it opens and again after it is moved.
TEST_F(SearchWindow, TheRecipeSearchPaintsItsControlsWhenItOpensAndAfterAMove)
{
    // The windows as the program's main registers them.
    SubRegisterProgramWindows();
    // The card is a child window of the recipe book's frame.
    QMainWindow frame;
    auto* mdi = new QMdiArea(&frame);
    frame.setCentralWidget(mdi);
    auto* card = new QWidget;
    mdi->addSubWindow(card)->showMaximized();
    frame.resize(800, 600);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Created by name through the registry with the card as parent; the cast gives null if another
    // kind of window is registered under that name.
    auto* search =
        qobject_cast<frmP001*>(common::WindowRegistry::Create(QStringLiteral("frmP001"), card));
    ASSERT_TRUE(search);
    // Declared after the frame and therefore destroyed before it, which removes the window from
    // the card before the card deletes its children.
    std::unique_ptr<frmP001> owned(search);
    search->ProDispChk(0);
    search->ProKenOpt(2);
    search->ProRyoNo(1);
    search->move(40, 30);
    search->show();
    search->ProDispKekkaA();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(search));
    EXPECT_EQ(search->windowTitle(), QStringLiteral("料理検索"));
    const QRgb back = search->palette().color(QPalette::Window).rgb();
    for (int round = 0; round < 2; ++round) {
        // Gives the painting that follows the opening or the move time to reach the screen.
        QTest::qWait(100);
        const QImage screen = onScreen(search);
        ASSERT_FALSE(screen.isNull());
        for (const char* name : {"cmdEdit_0", "cmdEdit_1", "lstname_2", "grdButton1", "SSTab1"}) {
            auto* control = search->findChild<QWidget*>(QLatin1String(name));
            ASSERT_TRUE(control) << name;
            ASSERT_TRUE(control->isVisible()) << name;
            // A control may sit inside other widgets, so its corner is mapped to the search
            // window, whose image is examined.
            const QRect area(control->mapTo(search, QPoint(0, 0)), control->size());
            // More than a twentieth of the area must differ from the background: a control of 100
            // by 30 has 3000 points and needs over 150.
            EXPECT_GT(drawnPoints(screen, area, back), area.width() * area.height() / 20)
                << name << " is not drawn (round " << round << ")";
        }
        if (round == 0) {
            screen.save(platform::testing::artifactFolder() + QStringLiteral("recipe-search.png"));
            // Moved at the end of the first round, so the second round examines the same controls
            // in the new place.
            search->move(search->pos() + QPoint(60, 45));
        }
    }
}
