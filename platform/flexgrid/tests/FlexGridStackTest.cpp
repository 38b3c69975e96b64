/*
 * Checks a stack of three real grids in a shown window: scrolling together, column alignment
 * without a vertical bar, and drops that are reported or refused. Each test takes a fresh stack
 * from makeStack(), acts on it through its public calls or through events sent to a viewport, then
 * reads back grid positions or the signals a spy recorded. Where a change has to go through the
 * layout first, the test runs the event loop before measuring.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexGridStack.h"

using namespace platform::flexgrid;

namespace {

const QString kFormat = QStringLiteral("application/x-test-sticker");

// Three grids of a label column and 40 year columns, as a sheet stacks them.
std::unique_ptr<FlexGridStack> makeStack()
{
    auto stack = std::make_unique<FlexGridStack>();
    stack->resize(600, 500);
    for (const char* name : {"top", "middle", "bottom"}) {
        FlexGrid* g = stack->addGrid(QString::fromLatin1(name));
        g->setCols(41);
        g->setRows(4);
        g->setFixedCols(1);
    }
    stack->grid(0)->setFixedRows(1);
    // Widths, like heights, reach only grids already added, so this follows the loop above. At 15
    // twips to the pixel 1200 is 80, and 41 columns make 3280 pixels, far more than the window's
    // 600: there is room to scroll.
    for (int c = 0; c <= 40; ++c) stack->setColWidth(c, 1200);
    for (int i = 0; i < 3; ++i) stack->setGridHeight(i, 1800);
    stack->setDropFormat(kFormat);
    stack->show();
    // Waits for the window because the tests read laid-out geometry. An ASSERT cannot stand here,
    // as the function returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(stack.get()));
    return stack;
}

QPoint cellCentre(FlexGrid* g, int row, int col)
{
    // In viewport coordinates, the ones dropOn() sends its events in; the cell has to be scrolled
    // into view first.
    return g->visualRect(g->model()->index(row, col)).center();
}

// Sends a drag over the point and drops there, as the window system does for a drag.
bool dropOn(FlexGrid* g, const QPoint& at, const QString& format)
{
    QMimeData data;
    data.setData(format, QByteArray("7"));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &drop);
    return drop.isAccepted();
}

TEST(FlexGridStack, GridsScrollTogetherAndOnlyTheBottomOneShowsTheBar)
{
    auto stack = makeStack();
    QSignalSpy scrolled(stack.get(), &FlexGridStack::Scrolled);
    EXPECT_FALSE(stack->grid(0)->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(stack->grid(1)->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(stack->grid(2)->horizontalScrollBar()->isVisible());

    stack->setLeftCol(12);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stack->grid(i)->LeftCol(), 12) << "grid " << i;
    // A grid scrolled by itself (keys move its current cell) takes the others along.
    stack->grid(1)->setLeftCol(5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stack->grid(i)->LeftCol(), 5) << "grid " << i;
    EXPECT_EQ(stack->LeftCol(), 5);
    ASSERT_FALSE(scrolled.isEmpty());
    EXPECT_EQ(scrolled.last().at(0).toInt(), 5);
}

TEST(FlexGridStack, AGridWithoutVerticalBarKeepsItsColumnsUnderTheOthers)
{
    auto stack = makeStack();
    stack->setVerticalScroll(0, false);
    // Lets the layout apply the new right margin before the grids scroll and are measured.
    QApplication::processEvents();
    stack->setLeftCol(20);
    QApplication::processEvents();
    for (int col : {20, 22}) {
        // Cells of different grids can be compared only in the stack's coordinates, and only by x,
        // since the grids stand at different heights.
        const QPoint top = stack->grid(0)->viewport()->mapTo(
            stack.get(),
            stack->grid(0)->visualRect(stack->grid(0)->model()->index(1, col)).topLeft());
        const QPoint below = stack->grid(2)->viewport()->mapTo(
            stack.get(),
            stack->grid(2)->visualRect(stack->grid(2)->model()->index(1, col)).topLeft());
        EXPECT_EQ(top.x(), below.x()) << "column " << col;
    }
    EXPECT_FALSE(stack->verticalScroll(0));
    EXPECT_TRUE(stack->verticalScroll(1));
}

TEST(FlexGridStack, ADropNamesTheGridAndTheCellUnderThePointer)
{
    auto stack = makeStack();
    QSignalSpy drops(stack.get(), &FlexGridStack::DragDrop);
    EXPECT_TRUE(dropOn(stack->grid(1), cellCentre(stack->grid(1), 2, 3), kFormat));
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0].at(0).toInt(), 1);
    EXPECT_EQ(drops[0].at(1).toInt(), 2);
    EXPECT_EQ(drops[0].at(2).toInt(), 3);

    // The label column and the heading row are reported as such; the receiver refuses them.
    stack->setLeftCol(10);
    QApplication::processEvents();
    // The point lies in both fixed parts, so it stays cell (0, 0) although the other columns are
    // scrolled to 10.
    EXPECT_TRUE(dropOn(stack->grid(0), QPoint(5, 5), kFormat));
    ASSERT_EQ(drops.size(), 2);
    EXPECT_EQ(drops[1].at(1).toInt(), 0);
    EXPECT_EQ(drops[1].at(2).toInt(), 0);
    // Scrolled, the cell under the pointer is a later column.
    EXPECT_TRUE(dropOn(stack->grid(2), cellCentre(stack->grid(2), 1, 11), kFormat));
    EXPECT_EQ(drops[2].at(2).toInt(), 11);
}

TEST(FlexGridStack, OtherDataIsRefused)
{
    auto stack = makeStack();
    QSignalSpy drops(stack.get(), &FlexGridStack::DragDrop);
    EXPECT_FALSE(
        dropOn(stack->grid(0), cellCentre(stack->grid(0), 1, 1), QStringLiteral("text/plain")));
    // An empty format also takes drop acceptance back from grids already in the stack.
    stack->setDropFormat(QString());
    EXPECT_FALSE(stack->grid(0)->viewport()->acceptDrops());
    EXPECT_TRUE(drops.isEmpty());
}

}  // namespace
