#include "platform/ui/WindowPlace.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/ui/SystemFrame.h"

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

QPoint placeInArea(QPoint topLeft, QSize frame, const QRect& area)
{
    const QRect wanted(topLeft, frame);
    if (area.isEmpty() || area.contains(wanted)) return topLeft;
    // Right and bottom first, so that a frame larger than the area keeps its left and top
    // edges (and the title bar) on it.
    QPoint place = topLeft;
    if (wanted.right() > area.right()) place.rx() -= wanted.right() - area.right();
    if (wanted.bottom() > area.bottom()) place.ry() -= wanted.bottom() - area.bottom();
    place.setX(std::max(place.x(), area.left()));
    place.setY(std::max(place.y(), area.top()));
    return place;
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
    return placeInArea(topLeft, frame, home->availableGeometry());
}

namespace {

// Whether a frame of `frame` is one the window manager put around a window of `size`. A frame
// smaller than the window is one read while the manager was still making it (its first frame
// is a pixel large): not one.
bool framesWindow(QSize frame, QSize size)
{
    return frame != size && frame.width() >= size.width() && frame.height() >= size.height();
}

// Whether Qt knows the frame the window manager put around the shown window.
bool qtKnowsFrame(const QWidget* window)
{
    if (!window->testAttribute(Qt::WA_WState_Created) || !window->isVisible()) return false;
    return framesWindow(window->frameGeometry().size(), window->size());
}

// The frame around a shown window as the family sees it: Qt's own once Qt has read the
// manager's borders, until then the one the window system holds. Qt reads the borders when its
// window is moved or sized; a window shown again at the place it stood may be neither, and its
// frame would stay unknown for as long as it is open.
// The frame the window system holds around a shown window, or `otherwise` while the manager
// has not framed it (or never frames it: a window without a frame).
QRect systemFrameOr(const QWidget* window, const QRect& otherwise)
{
    if (!window->testAttribute(Qt::WA_WState_Created) || !window->isVisible() ||
        window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return otherwise;
    const QRect shown = systemFrameGeometry(window);
    return framesWindow(shown.size(), window->size()) ? shown : otherwise;
}

QRect frameOf(const QWidget* window)
{
    const QRect qt = window->frameGeometry();
    return qtKnowsFrame(window) ? qt : systemFrameOr(window, qt);
}

// Whether the frame the window manager put around the shown window is known.
bool frameKnown(const QWidget* window)
{
    if (!window->testAttribute(Qt::WA_WState_Created) || !window->isVisible()) return false;
    return framesWindow(frameOf(window).size(), window->size());
}

// The frame around a shown window where the window system shows it, for keeping it on the
// screen: what the family sees, even while Qt's idea of the window's place or of the manager's
// borders lags behind a busy manager's. Before the manager has framed the window, frameOf's.
QRect shownFrame(const QWidget* window) { return systemFrameOr(window, frameOf(window)); }

// The size of the frame `shown` (shownFrame) to keep in the work area: the window system's where
// Qt's idea of the frame is another, else frameSizeOf's (which knows a size the window is about
// to take once it is framed).
QSize placedSize(const QWidget* window, const QRect& shown)
{
    return shown != frameOf(window) ? shown.size() : frameSizeOf(window);
}

// Moves a top-level window so that its frame's top-left corner, now at `at` (shownFrame), comes
// to `place`. Where Qt's idea of the frame is not where the window system shows it (the borders
// not read yet, or read wrong), a place given for the frame would be taken from Qt's idea and
// the frame would end elsewhere: the window itself is sent to the place inside the frame that
// the window system shows. The place is the frame's borders from `place`, never a step from where
// the window stands: a busy manager may move the frame between two looks at it, and a step
// taken from one look at the frame and another at the window would be a border's width off.
void moveFrame(QWidget* window, QPoint at, QPoint place)
{
    QWindow* handle = window->windowHandle();
    if (handle && window->isVisible() && at != window->frameGeometry().topLeft()) {
        handle->setPosition(place + systemFrameOffset(window));
        return;
    }
    window->move(place);
}

}  // namespace

// The name of the act that sizes a window once it is framed, and what it sizes it to.
constexpr char kFrameSize[] = "frameSize";
constexpr char kWhole[] = "whole";

QSize frameSizeOf(const QWidget* window)
{
    // A window to be sized to a whole size once it is framed will have that frame (a place
    // checked before the act would move it by the border the act takes off).
    if (const QObject* sizing = window->findChild<QObject*>(QString::fromLatin1(kFrameSize),
                                                            Qt::FindDirectChildrenOnly)) {
        const QSize whole = sizing->property(kWhole).toSize();
        if (whole.isValid()) return whole;
    }
    if (frameKnown(window)) return frameOf(window).size();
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

bool framedOnScreen(const QWidget* window) { return frameKnown(window); }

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
            setProperty(kWhole, QVariant());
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

// Holds a window to a smallest size of the whole window, its frame included, and takes the
// frame into account each time it is seen to change.
class FrameMinimum : public QObject
{
public:
    FrameMinimum(QWidget* window, QSize whole) : QObject(window), m_whole(whole)
    {
        setObjectName(QStringLiteral("frameMinimum"));
        window->installEventFilter(this);
        apply(window);
    }

    void setWhole(QWidget* window, QSize whole)
    {
        m_whole = whole;
        m_border = QSize(-1, -1);
        apply(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::WindowStateChange:
                apply(static_cast<QWidget*>(watched));
                break;
            default:
                break;
        }
        return false;
    }

private:
    void apply(QWidget* window)
    {
        // A hidden window has no frame to see; it keeps what it was given when last shown.
        const bool first = m_border.width() < 0;
        if (!first && !window->isVisible()) return;
        const QSize border =
            framedOnScreen(window) ? frameOf(window).size() - window->size() : QSize(0, 0);
        if (border == m_border) return;
        m_border = border;
        const QSize before = window->minimumSize();
        const QSize size = window->size();
        const QSize minimum = (m_whole - border).expandedTo(QSize(0, 0));
        window->setMinimumSize(minimum);
        if (first || window->isMaximized() || window->isMinimized() || window->isFullScreen())
            return;
        // The window stood at the smallest size the frame then allowed: it stays at the
        // smallest size with the frame now known, not a border's width larger.
        QSize kept = window->size();
        if (size.width() == before.width()) kept.setWidth(minimum.width());
        if (size.height() == before.height()) kept.setHeight(minimum.height());
        if (kept != window->size()) window->resize(kept);
    }

    QSize m_whole;
    QSize m_border{-1, -1};
};

}  // namespace

void setMinimumFrameSize(QWidget* window, QSize whole)
{
    if (!window || !window->isWindow()) return;
    if (auto* held = window->findChild<FrameMinimum*>(QStringLiteral("frameMinimum"),
                                                      Qt::FindDirectChildrenOnly)) {
        held->setWhole(window, whole);
        return;
    }
    new FrameMinimum(window, whole);
}

void resizeFrameTo(QWidget* window, QSize whole)
{
    if (!window || !window->isWindow()) return;
    const bool framed = framedOnScreen(window);
    const QSize border = framed ? frameOf(window).size() - window->size() : QSize(0, 0);
    window->resize(whole - border);
    if (!framed) {
        whenFramed(window, QString::fromLatin1(kFrameSize), [whole](QWidget* w) {
            if (!w->isMaximized() && !w->isMinimized())
                w->resize(whole - (frameOf(w).size() - w->size()));
        });
        if (QObject* sizing = window->findChild<QObject*>(QString::fromLatin1(kFrameSize),
                                                          Qt::FindDirectChildrenOnly))
            sizing->setProperty(kWhole, whole);
    }
}

QRect normalFrameGeometry(const QWidget* window)
{
    if (!window) return {};
    const QRect frame = window->frameGeometry();
    if (!(window->windowState() &
          (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return frame;
    // The borders as the frame shows them now, around the place the window comes back to.
    const QRect inner = window->geometry();
    const QMargins border =
        framedOnScreen(window)
            ? QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                       frame.right() - inner.right(), frame.bottom() - inner.bottom())
            : QMargins();
    return window->normalGeometry().marginsAdded(border);
}

void placeFrameAt(QWidget* window, const QRect& whole)
{
    if (!window || !window->isWindow() || !whole.isValid()) return;
    window->move(whole.topLeft());
    resizeFrameTo(window, whole.size());
    keepInWorkArea(window);
}

void keepInWorkArea(QWidget* window)
{
    if (!window || !window->isWindow()) return;
    const QRect shown = shownFrame(window);
    const QPoint at = shown.topLeft();
    const QPoint place = placeInWorkArea(at, placedSize(window, shown));
    if (place != at) moveFrame(window, at, place);
    // Looked at once more when framed: a manager whose border differs from the guess puts the
    // frame a pixel or more past the edge.
    if (!framedOnScreen(window)) whenFramed(window, QStringLiteral("framedCheck"), keepInWorkArea);
}

namespace {

// The windows the work area holds: every top-level window the window manager frames and the
// family sees, in its normal state (menus and tips place themselves beside what they serve).
bool keptInWorkArea(const QWidget* window)
{
    if (!window->isWindow() || !window->isVisible()) return false;
    if (window->testAttribute(Qt::WA_DontShowOnScreen)) return false;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) return false;
    return !(window->windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The frame's borders as last looked at, kept on the window itself.
constexpr char kSeenBorder[] = "lumora6SeenBorder";

QSize borderOf(const QWidget* window)
{
    return framedOnScreen(window) ? frameOf(window).size() - window->size() : QSize(0, 0);
}

// Where the frame was last sent to keep it in the work area, and when.
constexpr char kAskedAt[] = "lumora6AskedAt";
constexpr char kAskedWhen[] = "lumora6AskedWhen";
// How long a move the window manager reports may still be its answer to an older request.
constexpr qint64 kAnswerLag = 10000;
constexpr char kAskedTimes[] = "lumora6AskedTimes";
constexpr int kAskedMost = 4;
// Whether the place was the program's own (a window placed beside or below another) rather
// than one the frame was sent to to keep it in the work area.
constexpr char kAskedByProgram[] = "lumora6AskedByProgram";

// A place the program itself asks for (a window shown, or placed beside or below another) is
// kept in the work area as Qt places it, and remembered: the window manager's report of where
// the frame came to is then looked at, since a manager whose borders Qt has not read, or read
// wrong, may put the frame a border's width past the edge.
// Whether the keeper itself is moving a window now: the move it makes is no new place of the
// program's.
bool keeperMoving = false;

void moveToAskedPlace(QWidget* window)
{
    const QPoint at = window->frameGeometry().topLeft();
    const QPoint place = placeInWorkArea(at, frameSizeOf(window));
    // A new place of the program's is a new placing, which the manager may again answer late:
    // the requests made to keep an earlier place in the work area do not count against it.
    const int times = window->property(kAskedAt).isValid() && keeperMoving
                          ? window->property(kAskedTimes).toInt()
                          : 0;
    window->setProperty(kAskedAt, place);
    window->setProperty(kAskedWhen, QDateTime::currentMSecsSinceEpoch());
    window->setProperty(kAskedTimes, times);
    window->setProperty(kAskedByProgram, true);
    if (place != at) window->move(place);
}

void moveIntoWorkArea(QWidget* window)
{
    const QRect shown = shownFrame(window);
    const QPoint at = shown.topLeft();
    const QPoint place = placeInWorkArea(at, placedSize(window, shown));
    if (place == at) return;
    // A manager that never gives the place asked for is asked a few times, not for ever.
    const int times =
        window->property(kAskedAt).isValid() ? window->property(kAskedTimes).toInt() : 0;
    if (times >= kAskedMost) return;
    window->setProperty(kAskedAt, place);
    window->setProperty(kAskedWhen, QDateTime::currentMSecsSinceEpoch());
    window->setProperty(kAskedTimes, times + 1);
    window->setProperty(kAskedByProgram, false);
    keeperMoving = true;
    moveFrame(window, at, place);
    keeperMoving = false;
}

// A busy window manager may report a place the window was sent to before it was kept in the
// work area, after the frame is known, or a place other than the one the program asked for:
// such a report is not the family's move.
bool answersAnOlderRequest(QWidget* window)
{
    const QVariant asked = window->property(kAskedAt);
    if (!asked.isValid()) return false;
    const QPoint off = shownFrame(window).topLeft() - asked.toPoint();
    // The program's place answered a border's width or a title bar's height away is the
    // manager's frame put around the window where Qt took it to go; farther away it is a move
    // of the family's (or the manager's own placing), which stands.
    const int border = titleBarHeight();
    const bool family = window->property(kAskedByProgram).toBool() &&
                        (std::abs(off.x()) > border || std::abs(off.y()) > border);
    if (off.isNull() || family ||
        QDateTime::currentMSecsSinceEpoch() - window->property(kAskedWhen).toLongLong() >
            kAnswerLag) {
        window->setProperty(kAskedAt, QVariant());
        return false;
    }
    return true;
}

// Whether the window system shows the window's frame past the work area's edge by no more than
// the frame's own border: the manager's border around a window placed at the edge, where Qt
// took the window itself for the frame, and never a move of the family's, which would not stop
// a few pixels short of the place the program gave.
bool pastTheEdgeByItsBorder(const QWidget* window)
{
    const QRect shown = shownFrame(window);
    const QPoint at = shown.topLeft();
    const QPoint off = placeInWorkArea(at, shown.size()) - at;
    constexpr int kBorderMost = 4;
    return !off.isNull() && std::abs(off.x()) <= kBorderMost && std::abs(off.y()) <= kBorderMost;
}

// Looks at a shown window's frame again: a frame other than the one last looked at (the first
// one, or one whose borders came later) is kept inside the work area. `reported` is a move or
// resize the window manager reported: only then does the window system show where the frame
// came to; before, it may still show the place the window left.
void lookAtFrame(QWidget* window, bool reported = false)
{
    if (!keptInWorkArea(window)) return;
    const QSize border = borderOf(window);
    // A move or a paint with the frame seen before is the family's or the program's own, but
    // for the window manager's report of a place other than the one asked for.
    if (border == QSize(0, 0)) return;
    if (window->property(kSeenBorder).toSize() == border) {
        if ((reported && answersAnOlderRequest(window)) || pastTheEdgeByItsBorder(window))
            moveIntoWorkArea(window);
        return;
    }
    window->setProperty(kSeenBorder, border);
    moveIntoWorkArea(window);
}

class WorkAreaKeeper : public QObject, public QAbstractNativeEventFilter
{
public:
    using QObject::QObject;

    // The window manager tells a window its frame by a property of the window (the frame's
    // extents), which gives the window no event of its own: a change of a property of one of
    // the program's windows has its frame looked at again once the program has taken it in.
    // So does the manager's word that it has moved the window: Qt gives no event for a move
    // to the place Qt already took the window to, yet a busy manager carries the move out
    // only later, and may then put the frame a border's width past the edge.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !message) return false;
        // An X event: its code in the first byte (the top bit marks one another client sent);
        // a property change (28) names its window in the four bytes from the fifth on, a
        // configure notice (22) in the four bytes from the ninth on.
        const auto* bytes = static_cast<const unsigned char*>(message);
        constexpr unsigned char kPropertyNotify = 28;
        constexpr unsigned char kConfigureNotify = 22;
        const unsigned char code = bytes[0] & 0x7f;
        if (code != kPropertyNotify && code != kConfigureNotify) return false;
        quint32 id = 0;
        std::memcpy(&id, bytes + (code == kPropertyNotify ? 4 : 8), sizeof id);
        QMetaObject::invokeMethod(
            this,
            [id] {
                if (QWidget* window = QWidget::find(WId(id)); window && window->isWindow())
                    lookAtFrame(window);
            },
            Qt::QueuedConnection);
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize &&
            type != QEvent::Paint && type != QEvent::WindowActivate)
            return false;
        if (!watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!keptInWorkArea(window)) return false;
        if (type == QEvent::Show) {
            // Placed on the guess of a frame before the manager maps it; looked at again once
            // the frame is known.
            window->setProperty(kSeenBorder, borderOf(window));
            moveToAskedPlace(window);
            return false;
        }
        // A move the program itself asks for (a window placed beside or below another) is
        // kept in the work area as a shown window is; a move the window manager reports (the
        // family dragging the window) is the family's own, but for the answer to a place asked.
        if (type == QEvent::Move && !event->spontaneous()) {
            window->setProperty(kSeenBorder, borderOf(window));
            moveToAskedPlace(window);
            return false;
        }
        lookAtFrame(window,
                    (type == QEvent::Move || type == QEvent::Resize) && event->spontaneous());
        return false;
    }
};

}  // namespace

void keepWindowsInWorkArea(QCoreApplication& app)
{
    auto* keeper = new WorkAreaKeeper(&app);
    app.installEventFilter(keeper);
    app.installNativeEventFilter(keeper);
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
