#include "platform/ui/WindowPlace.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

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

QPoint placeInWorkArea(QPoint topLeft, QSize frame)
{
    const QRect wanted(topLeft, frame);
    const QScreen* home = nullptr;
    int best = -1;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->geometry().intersected(wanted);
        const int area = shown.isEmpty() ? 0 : shown.width() * shown.height();
        if (area > best) {
            best = area;
            home = screen;
        }
    }
    if (!home) return topLeft;
    const QRect area = home->availableGeometry();
    if (area.contains(wanted)) return topLeft;
    // Right and bottom first, so that a frame larger than the area keeps its left and top
    // edges (and the title bar) on it.
    QPoint place = topLeft;
    if (wanted.right() > area.right()) place.rx() -= wanted.right() - area.right();
    if (wanted.bottom() > area.bottom()) place.ry() -= wanted.bottom() - area.bottom();
    place.setX(std::max(place.x(), area.left()));
    place.setY(std::max(place.y(), area.top()));
    return place;
}

QSize frameSizeOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    if (window->testAttribute(Qt::WA_WState_Created) && window->isVisible() &&
        frame.size() != window->size())
        return frame.size();
    // A window not sized yet opens at its size hint (Qt's default size stands until then).
    QSize size = window->size();
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) {
        const QSize hint = window->sizeHint();
        if (hint.isValid())
            size = hint.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    }
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return size;
    constexpr int border = 4;
    return size + QSize(2 * border, titleBarHeight() + 2 * border);
}

namespace {

bool framedOnScreen(const QWidget* window)
{
    return window->testAttribute(Qt::WA_WState_Created) && window->isVisible() &&
           window->frameGeometry().size() != window->size();
}

// Acts once the window manager has framed the window. It frames a window only after it is
// shown, on a busy desktop seconds later; until then the frame is only guessed. By the window's
// first paint, move or resize with a frame it has been framed.
class WhenFramed : public QObject
{
public:
    WhenFramed(QWidget* window, const QString& name, std::function<void(QWidget*)> act)
        : QObject(window), m_act(std::move(act))
    {
        setObjectName(name);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        if ((type == QEvent::Paint || type == QEvent::Move || type == QEvent::Resize) &&
            framedOnScreen(window)) {
            window->removeEventFilter(this);
            deleteLater();
            m_act(window);
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_act;
};

// One act of each name waits at a time: a later call takes the place of an earlier one.
void whenFramed(QWidget* window, const QString& name, std::function<void(QWidget*)> act)
{
    delete window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    new WhenFramed(window, name, std::move(act));
}

}  // namespace

void resizeFrameTo(QWidget* window, QSize whole)
{
    if (!window || !window->isWindow()) return;
    const bool framed = framedOnScreen(window);
    const QSize border = framed ? window->frameGeometry().size() - window->size() : QSize();
    window->resize(whole - border);
    if (!framed)
        whenFramed(window, QStringLiteral("frameSize"), [whole](QWidget* w) {
            if (!w->isMaximized() && !w->isMinimized())
                w->resize(whole - (w->frameGeometry().size() - w->size()));
        });
}

void keepInWorkArea(QWidget* window)
{
    if (!window || !window->isWindow()) return;
    const QPoint place = placeInWorkArea(window->frameGeometry().topLeft(), frameSizeOf(window));
    if (place != window->frameGeometry().topLeft()) window->move(place);
    // Looked at once more when framed: a manager whose border differs from the guess puts the
    // frame a pixel or more past the edge.
    if (!framedOnScreen(window)) whenFramed(window, QStringLiteral("framedCheck"), keepInWorkArea);
}

void setWindowHint(QWidget* window, Qt::WindowType hint, bool on)
{
    if (!window) return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(hint, on);
    if (flags == window->windowFlags()) return;
    QWindow* handle = window->isWindow() && window->testAttribute(Qt::WA_WState_Created)
                          ? window->windowHandle()
                          : nullptr;
    if (!handle || (Qt::WindowFlags(hint) & Qt::WindowType_Mask)) {
        window->setWindowFlags(flags);
        return;
    }
    // The widget is told without a new window, then its window of the window system.
    window->overrideWindowFlags(flags);
    handle->setFlags(flags);
}

}  // namespace platform::ui
