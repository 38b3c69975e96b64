#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <vector>

#include "SearchFixture.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/search/frmP006.h"

using namespace recipebook;
using platform::flexgrid::FlexGrid;

namespace {

// The multi-ingredient window as far as the compact search drives it.
class TestIngredientList : public MultiIngredientWindow
{
public:
    using MultiIngredientWindow::MultiIngredientWindow;
    void SubSetP001(IngredientSearchHost* h) override { host = h; }
    void ProKenType(int16_t t) override { type = t; }
    void ProKenRyNm(const QString& n) override { name = n; }
    // Names are appended without a check for repeats, so two picks of one food show up as two
    // entries.
    void SubSlistClick(const QString& n) override { names << n; }
    void SubFrmUnload() override { close(); }
    IngredientSearchHost* host = nullptr;
    int16_t type = 0;
    QString name;
    QStringList names;
};

struct Pick
{
    int kubun;
    QString code;
    QString name;
};

class CompactSearch : public searchtest::SearchTest
{
protected:
    void TearDown() override
    {
        // The window deletes itself when closed, and the QPointer is then null, which delete
        // accepts. The window has to go before the base class clears up.
        delete w.data();
        SearchTest::TearDown();
    }
    frmP006& open(int16_t type)
    {
        w = new frmP006;
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The search options are set before the window is shown, and the results are asked for
        // after it.
        w->ProKenOpt(1);
        w->ProKenType(type);
        w->ProKenRyNm("全料理集から");
        // The third argument of the signal is not recorded. Picks are kept in the fixture, so they
        // can be checked after the window has gone.
        QObject::connect(w.data(), &frmP006::SListClick, w.data(),
                         [this](uint8_t k, const QString& c, int16_t, const QString& n) {
                             picks.push_back({k, c, n});
                         });
        w->show();
        w->ProDispKekkaA();
        return *w;
    }
    FlexGrid* grid(const char* name) { return w->findChild<FlexGrid*>(name); }
    void click(FlexGrid* g, int row, int col)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row, col)).center());
    }
    // Reads the first column from top to bottom, so comparing the result checks the order as well
    // as the content.
    QStringList foods()
    {
        QStringList out;
        for (int r = 0; r < grid("grdList_0")->Rows(); ++r)
            out << grid("grdList_0")->TextMatrix(r, 0);
        return out;
    }
    QString count() { return w->findChild<QLineEdit*>("txtKensu")->text(); }
    QRadioButton* captioned(const QString& caption)
    {
        for (auto* r : w->findChildren<QRadioButton*>())
            if (r->text() == caption) return r;
        return nullptr;
    }

    QPointer<frmP006> w;
    std::vector<Pick> picks;
};

}  // namespace

TEST_F(CompactSearch, KanaButtonsListBothPassesAndPicksReachTheIngredientList)
{
    addSampleFoods();
    TestIngredientList* list = nullptr;
    // Registered before open() because the search creates its ingredient window by this form name.
    // The registration lasts until the end of the test, and the pointer to the created window is
    // kept for the checks.
    common::WindowRegistry::Scoped factory("frmP009", [&list](QWidget* parent) {
        list = new TestIngredientList(parent);
        return list;
    });
    open(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->type, 1);
    EXPECT_EQ(list->name, "全料理集から");
    EXPECT_EQ(count(), "0件");        // "あ" finds nothing here
    // Rows follow the kana table from 0 and columns its vowels: row 3 is た, column 4 is the お
    // sound, which gives と.
    click(grid("grdButton1"), 3, 4);  // と
    // The four foods without a star come first and those marked ☆ follow as the second pass, six
    // rows in all.
    EXPECT_EQ(foods(), (QStringList{"トウモロコシ", "トマト", "自家製トマトソース", "鶏肉",
                                    "☆とうがらし(甘)", "☆とり肉"}));
    EXPECT_EQ(count(), "6件");
    // Foods of the second collection are blue in this list.
    EXPECT_EQ(grid("grdList_0")->CellForeColor(2, 0), QColor(0, 0, 255));
    click(grid("grdList_0"), 1, 0);
    click(grid("grdList_0"), 1, 0);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].code, "06182");
    EXPECT_EQ(picks[0].name, "トマト");
    EXPECT_EQ(list->names, (QStringList{"トマト", "トマト"}));

    // The blank button of the や row leaves the list as it was.
    click(grid("grdButton1"), 7, 4);
    EXPECT_EQ(foods().size(), 6);

    // "キャンセル" of the ingredient window closes both.
    int unloads = 0;
    QObject::connect(w.data(), &frmP006::ULoadForm, w.data(), [&unloads] { ++unloads; });
    emit list->CmdClose();
    EXPECT_EQ(unloads, 1);
}

TEST_F(CompactSearch, GroupNinetyIsEveryCodeAboveSeventyNine)
{
    addSampleFoods();
    // Code 80001 belongs to group 80, above 79, so the button for group 90 must find it although
    // the numbers differ.
    addFood({3, "80001", 0, "わが家のだし", "だし", "わがやのだし", "だし"});
    addItem(1, "食品群", 90, "その他", "YES");
    open(2);
    captioned("食品群")->click();
    FlexGrid* buttons = grid("grdButton1");
    // The caption may stand in the first or the last column, so both are looked at and the click
    // goes to the one that holds it.
    for (int r = 0; r < buttons->Rows(); ++r)
        if (buttons->TextMatrix(r, buttons->Cols() - 1) == "その他" ||
            buttons->TextMatrix(r, 0) == "その他") {
            const int c = buttons->TextMatrix(r, 0) == "その他" ? 0 : buttons->Cols() - 1;
            click(buttons, r, c);
        }
    EXPECT_EQ(foods(), (QStringList{"わが家のだし", "自家製トマトソース", "☆だし"}));
    EXPECT_EQ(grid("grdList_0")->CellForeColor(0, 0), QColor(255, 0, 255));
    // Without an ingredient window only the event is raised.
    click(grid("grdList_0"), 0, 0);
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(CompactSearch, AKeywordCategoryLaysOutItsButtonsButSearchesNothing)
{
    addSampleFoods();
    addFoodKey(1, "06182", 0, 1, 4);
    open(2);
    // Fills the list first; otherwise the later check for an empty list would prove nothing.
    click(grid("grdButton1"), 3, 4);
    ASSERT_FALSE(foods().isEmpty());
    captioned("栄養素")->click();
    EXPECT_EQ(grid("grdButton1")->Rows() * grid("grdButton1")->Cols() >= 10, true);
    click(grid("grdButton1"), 3, 0);
    EXPECT_TRUE(foods().isEmpty());
    // The count box is blank and does not read "0件", which is how a search that ran and found
    // nothing appears.
    EXPECT_EQ(count(), "");
    // The clicked button still turns red, so the choice is marked even though no search follows
    // it.
    EXPECT_EQ(grid("grdButton1")->CellForeColor(3, 0), QColor(255, 0, 0));
}

TEST_F(CompactSearch, TheTabKeyLeavesTheButtonsAndTheListWhileOtherKeysAreIgnored)
{
    addSampleFoods();
    open(2);
    click(grid("grdButton1"), 3, 4);
    ASSERT_FALSE(foods().isEmpty());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
    for (QWidget* from : std::initializer_list<QWidget*>{grid("grdButton1"), grid("grdList_0")}) {
        SCOPED_TRACE(from->objectName().toStdString());
        from->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), from);
        // Down must leave the focus where it is, while Tab has to move it on. Neither may count as
        // a pick, which the check after the loop covers for both grids.
        QTest::keyClick(from, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), from);
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), from);
    }
    EXPECT_TRUE(picks.empty());
}
