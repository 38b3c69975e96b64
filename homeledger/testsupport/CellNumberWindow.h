#pragma once

// The suite's number cases typed into one cell of a ledger's grid, through the cell's editor.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <functional>
#include <optional>

#include "homeledger/testsupport/GridTyping.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger::cashtest {

// The case window over the cell (row, col) of `g` in `view`. Opening it runs `start` (what the
// row keeps before a case), lets the editors of the cells left go, so that the one opened is the
// box tried, and opens the cell's editor with F2 as a person does; `opened`, when given, then
// looks at the cell edited. Taking a case presses Enter and closes an editor still open (a
// refusal) with Escape; `stored` reads what the row keeps (nothing: no figure).
inline platform::testing::SuiteNumberWindow cellNumberWindow(
    QWidget* view, platform::flexgrid::FlexGrid* g, int row, int col, std::function<void()> start,
    std::function<std::optional<double>()> stored, std::function<void()> opened = {})
{
    platform::testing::SuiteNumberWindow window;
    window.open = [view, g, row, col, start, opened]() -> QWidget* {
        start();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g->Select(row, col);
        QCoreApplication::processEvents();
        QTest::keyClick(g->viewport(), Qt::Key_F2);
        if (!QTest::qWaitFor([&] { return g->isEditing() && editor(g) != nullptr; }, 5000))
            return nullptr;
        if (opened) opened();
        return view;
    };
    window.take = [g, stored](const platform::testing::SuiteNumberBox&) -> std::optional<double> {
        QTest::keyClick(editor(g), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (g->isEditing()) {
            QTest::keyClick(editor(g), Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        return stored();
    };
    return window;
}

}  // namespace homeledger::cashtest
