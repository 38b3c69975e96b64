#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <functional>
#include <optional>

#include "dailylog/testsupport/GridCellEditor.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"

// The suite's number cases typed into one cell of a window's grid, through the cell's editor.
namespace dailylog::test {

// The case window over the cell (row, col) of `grid` in `view`. Opening it runs `start` (what
// a case starts from, when given), empties the cell and opens its editor. Taking a case presses
// Enter: an editor still open is a refusal, with nothing stored in the cell, and is closed with
// Escape; otherwise `stored` reads what the window took (nothing: no figure).
inline platform::testing::SuiteNumberWindow gridCellNumberWindow(
    QWidget* view, platform::flexgrid::FlexGrid* grid, int row, int col,
    std::function<std::optional<double>()> stored, std::function<void()> start = {})
{
    platform::testing::SuiteNumberWindow window;
    window.open = [view, grid, row, col, start]() -> QWidget* {
        if (start) start();
        grid->setTextMatrix(row, col, QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!grid->isEditing()) grid->EditCell();
        QCoreApplication::processEvents();
        return shownCellEditor(grid) != nullptr ? view : nullptr;
    };
    window.take = [grid, row, col,
                   stored](const platform::testing::SuiteNumberBox&) -> std::optional<double> {
        QTest::keyClick(shownCellEditor(grid), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (grid->isEditing()) {
            EXPECT_EQ(grid->TextMatrix(row, col), QString()) << "nothing stored";
            QTest::keyClick(shownCellEditor(grid), Qt::Key_Escape);
            QCoreApplication::processEvents();
            return std::nullopt;
        }
        return stored();
    };
    return window;
}

}  // namespace dailylog::test
