/*
 * Maps a screen rectangle into the coordinates of the visible top-level windows it touches and
 * repaints that part of them synchronously.
 */
#include "common/text/basWinReDraw.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

namespace common::basWinReDraw {

bool SubRedrawRect(int left, int top, int right, int bottom)
{
    // QRect corners are inclusive: 0 to 10 becomes 0..9, and 0 to 0 becomes 0..-1, which is not
    // valid.
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (!area.isValid()) return false;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible()) continue;
        const QRect frame = window->frameGeometry();
        if (!frame.intersects(area)) continue;
        const QRect local = area.translated(-window->mapToGlobal(QPoint(0, 0)));
        window->repaint(local.intersected(window->rect()));
    }
    return true;
}

}  // namespace common::basWinReDraw
