// The list editor both books lay over a grid cell: what it offers, where it stands and where the
// focus goes when it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "homeledger/suitou/SuitouListEditor.h"
#include "homeledger/suitou/SuitouLists.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;

struct ListEditorTest : ::testing::Test
{
    ListEditorTest()
    {
        grid.setRows(4);
        grid.setCols(4);
        for (int c = 0; c < 4; ++c) grid.setColWidth(c, 1500);
        grid.resize(600, 300);
        grid.show();
        list = suitou::FncListEditorCreate(&grid, nullptr);
        lists.Entries = {
            {QStringLiteral("現金"), 1}, {QStringLiteral("普通預金"), 2}, {SuitouLists::kAdd, -1}};
    }
    FlexGrid grid;
    QComboBox* list = nullptr;
    SuitouLists lists;
};

TEST_F(ListEditorTest, IsMadeHiddenEditableAndNamed)
{
    EXPECT_EQ(list->objectName(), "cboInput");
    EXPECT_EQ(list->parentWidget(), grid.viewport());
    EXPECT_TRUE(list->isEditable());
    EXPECT_EQ(list->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(list->completer(), nullptr);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(ListEditorTest, FillOffersEntriesWithNoneChosen)
{
    suitou::SubListEditorFill(list, lists, QStringLiteral("普通"), 1);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), "<<追加>>");
    EXPECT_EQ(list->itemData(1).toInt(), 2);
    EXPECT_EQ(list->itemData(2).toInt(), -1);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->lineEdit()->text(), "普通");
    EXPECT_EQ(list->lineEdit()->cursorPosition(), 1);

    // Filling again replaces what was offered.
    lists.Entries.resize(1);
    suitou::SubListEditorFill(list, lists, QString());
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->lineEdit()->text(), "");
}

TEST_F(ListEditorTest, StepStaysInsideTheList)
{
    EXPECT_EQ(suitou::FncListEditorStep(list, 1), -1);  // nothing offered yet
    suitou::SubListEditorFill(list, lists, QString());
    struct Case
    {
        int from, delta, expected;
    };
    for (const Case& c :
         {Case{-1, 1, 0}, Case{0, 1, 1}, Case{2, 1, 2}, Case{0, -1, 0}, Case{2, -1, 1}}) {
        list->setCurrentIndex(c.from);
        EXPECT_EQ(suitou::FncListEditorStep(list, c.delta), c.expected) << c.from << " " << c.delta;
    }
}

TEST_F(ListEditorTest, ShowsOverTheCurrentCellAndHandsTheFocusBack)
{
    grid.setRow(2);
    grid.setCol(2);
    suitou::SubListEditorFill(list, lists, QString());
    suitou::SubListEditorShow(&grid, list);
    EXPECT_TRUE(list->isVisible());
    const QRect cell = list->geometry();
    EXPECT_GT(cell.x(), 0);
    EXPECT_GT(cell.y(), 0);

    QApplication::setActiveWindow(&grid);
    list->setFocus();
    ASSERT_TRUE(list->isAncestorOf(QApplication::focusWidget()) || list->hasFocus());
    suitou::SubListEditorHide(&grid, list);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(QApplication::focusWidget() == &grid ||
                grid.isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    // Hiding twice is harmless.
    suitou::SubListEditorHide(&grid, list);
    EXPECT_FALSE(list->isVisible());
}

}  // namespace
}  // namespace homeledger
