// The list editor both books lay over a grid cell: what it offers, where it stands and where the
// focus goes when it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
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

// While the user composes in the line, the entries change under it: what was typed, and the
// composition, stay. (The line keeps its undo history and its modified mark only as long as
// nothing writes a text into it; a written text would also end the input method's composition.)
TEST_F(ListEditorTest, RefillChangesTheEntriesAndLeavesTheLineAlone)
{
    SuitouLists none;
    SuitouLists one;
    one.Entries = {{QStringLiteral("食費"), 0}};
    struct Case
    {
        const char* what;
        const SuitouLists* before;
        const SuitouLists* after;
    };
    for (const Case& c :
         {Case{"some for others", &lists, &one}, Case{"some where none were", &none, &one},
          Case{"none where some were", &lists, &none}}) {
        suitou::SubListEditorFill(list, *c.before, QString());
        QLineEdit* line = list->lineEdit();
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("食"));
        QApplication::sendEvent(line, &typed);
        QInputMethodEvent composing(QStringLiteral("ひ"), {});
        QApplication::sendEvent(line, &composing);
        ASSERT_TRUE(line->isModified()) << c.what;

        EXPECT_TRUE(suitou::SubListEditorRefill(list, *c.after)) << c.what;
        ASSERT_EQ(list->count(), int(c.after->Entries.size())) << c.what;
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->itemText(i), c.after->Entries[size_t(i)].Name) << c.what;
        EXPECT_EQ(list->currentIndex(), -1) << c.what;
        EXPECT_EQ(line->text(), QStringLiteral("食")) << c.what;
        EXPECT_TRUE(line->isModified()) << c.what;
        EXPECT_TRUE(line->isUndoAvailable()) << c.what;

        QInputMethodEvent done;
        done.setCommitString(QStringLiteral("費"));
        QApplication::sendEvent(line, &done);
        EXPECT_EQ(list->currentText(), QStringLiteral("食費")) << c.what;
    }
    // With an entry chosen nothing changes: taking it out would write another into the line.
    suitou::SubListEditorFill(list, lists, QString());
    list->setCurrentIndex(1);
    EXPECT_FALSE(suitou::SubListEditorRefill(list, one));
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentText(), QStringLiteral("普通預金"));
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
