#include "platform/ui/ProgramStart.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/ui/DesktopOpen.h"
#include "platform/ui/RunHold.h"
#include "platform/ui/SessionEnd.h"
#include "platform/ui/Translations.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlace.h"

namespace platform::ui {

namespace {

// Dialogs, tool windows and modal windows serve another window; a main window, a popup or a
// tooltip does not.
bool servesAnother(const QWidget* w)
{
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
        return false;
    return type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool ||
           w->windowModality() != Qt::NonModal;
}

bool ownerCandidate(const QWidget* w, const QWidget* shown)
{
    return w && w != shown && w->isWindow() && w->isVisible() && !w->isMinimized() &&
           w->windowHandle() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// A window whose frame lies partly outside the available area of the owner's screen is moved
// inside it (a place kept from another screen, or an offset from a window that was moved).
void keepInsideScreen(QWidget* window, const QWidget* owner)
{
    QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = window->frameGeometry();
    const QPoint place = placeInArea(frame.topLeft(), frame.size(), screen->availableGeometry());
    if (place != frame.topLeft()) window->move(place);
}

class WindowOwnerFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window is mapped: what is set here is what the
        // window manager reads when it places the window.
        if (event->type() == QEvent::Show && watched->isWidgetType())
            keepWithOwner(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QWidget* visibleOwnerFor(const QWidget* window)
{
    QWidget* active = QApplication::activeWindow();
    if (ownerCandidate(active, window)) return active;
    // The parent's window when it is visible: the window the dialog was opened from.
    if (QWidget* parent = window->parentWidget()) {
        QWidget* top = parent->window();
        if (ownerCandidate(top, window)) return top;
    }
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!ownerCandidate(w, window)) continue;
        if (!servesAnother(w)) return w;
        if (!found) found = w;
    }
    return found;
}

void keepWithOwner(QWidget* window)
{
    if (!window || !servesAnother(window)) return;
    if (window->windowTitle().isEmpty())
        window->setWindowTitle(QGuiApplication::applicationDisplayName());
    QWindow* handle = window->windowHandle();
    if (!handle) return;
    const QWindow* current = handle->transientParent();
    QWidget* owner = visibleOwnerFor(window);
    // A transient parent that is hidden (a window kept unseen, the application's own leader
    // window) lets the window manager put the window behind the one the user looks at.
    if (owner && (!current || !current->isVisible()) && owner->windowHandle() != handle)
        handle->setTransientParent(owner->windowHandle());
    keepInsideScreen(window, owner);
}

void keepWindowsWithOwners(QCoreApplication& app)
{
    // Filters installed last run first: a dialog comes to its owner's screen, then every window
    // is kept inside the work area, there and once its frame is known.
    keepWindowsInWorkArea(app);
    app.installEventFilter(new WindowOwnerFilter(&app));
}

bool startProgram(QCoreApplication& app, const QString& japaneseName)
{
    RunHold::hold();
    const bool japanese = loadQtJapanese(app);
    useSuiteFonts();
    if (!japaneseName.isEmpty()) QGuiApplication::setApplicationDisplayName(japaneseName);
    if (qobject_cast<QApplication*>(&app)) {
        keepWindowsWithOwners(app);
        SessionEnd::install();
        DesktopOpenHandler::install(&app);
    }
    return japanese;
}

}  // namespace platform::ui
