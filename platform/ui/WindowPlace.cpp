#include "platform/ui/WindowPlace.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <algorithm>

namespace platform::ui {

int titleBarHeight()
{
    // Window managers draw title bars of about one and a half lines of the desktop's font.
    const int line = QFontMetrics(QGuiApplication::font()).height();
    return std::max(20, line * 3 / 2);
}

bool titleBarOnScreen(QPoint topLeft, int width)
{
    const int bar = titleBarHeight();
    const QRect strip(topLeft, QSize(std::max(width, bar), bar));
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect area = screen->geometry();
        const QRect shown = area.intersected(strip);
        if (shown.height() * 2 >= bar && shown.width() >= bar) return true;
    }
    return false;
}

QPoint placeOnScreen(QPoint saved, int width, QPoint fallback)
{
    // A coordinate past the screens' right or bottom edge is taken as missing on its own, as
    // the stored places always were; what is left must still show the title bar.
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
    QPoint place = saved;
    if (!desktop.isNull()) {
        if (place.x() > desktop.right()) place.setX(fallback.x());
        if (place.y() > desktop.bottom()) place.setY(fallback.y());
    }
    return titleBarOnScreen(place, width) ? place : fallback;
}

}  // namespace platform::ui
