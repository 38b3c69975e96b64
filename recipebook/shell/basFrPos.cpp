#include "recipebook/shell/basFrPos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/text/basApi.h"
#include "common/ui/basFrmDisp.h"
#include "platform/ui/WindowPlace.h"
#include "recipebook/data/RyoriState.h"

namespace recipebook::basFrPos {
namespace {
int32_t g_screenW = 0, g_screenH = 0;

double tpx() { return common::basFrmDisp::TwipsPerPixelX(); }
double tpy() { return common::basFrmDisp::TwipsPerPixelY(); }

int32_t screenWidth()
{
    if (g_screenW > 0) return g_screenW;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? int32_t(s->geometry().width() * tpx()) : 15360;
}
int32_t screenHeight()
{
    if (g_screenH > 0) return g_screenH;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? int32_t(s->geometry().height() * tpy()) : 11520;
}

int32_t place(int32_t stored, int32_t ownerPos, int32_t def, int32_t screen)
{
    int32_t v = ownerPos + stored;
    if (v > screen) {
        v = ownerPos + def;
        if (v > screen) v = ownerPos;
    }
    if (v > screen || v < 0) v = def;
    return v;
}
}  // namespace

void SetScreenSizeTwips(int32_t width, int32_t height)
{
    g_screenW = width;
    g_screenH = height;
}

// A window's place is its own; a page inside the frame (not a window) is where the screen
// shows it, so that a dialog placed from it opens beside it and not at the screen's corner.
QPoint screenPlace(const QWidget* form)
{
    return form->isWindow() ? form->pos() : form->mapToGlobal(QPoint(0, 0));
}

int32_t FormTop(const QWidget* form) { return int32_t(std::lround(screenPlace(form).y() * tpy())); }
int32_t FormLeft(const QWidget* form)
{
    return int32_t(std::lround(screenPlace(form).x() * tpx()));
}

void MoveForm(QWidget* form, int32_t top, int32_t left)
{
    form->move(int(std::lround(left / tpx())), int(std::lround(top / tpy())));
}

namespace {

// Where the window's own area stands on the screen, inside its frame (a page inside the frame
// is where the screen shows it). The window manager frames a window only after it is shown,
// and a window reopened is often framed without Qt learning of it: its frame is then taken for
// its own area. The own area is always known, so the place stored and the place put back are
// both that of the own area, and a window reopened comes back exactly where it was left.
QPoint areaPlace(const QWidget* form)
{
    return form->isWindow() ? form->geometry().topLeft() : form->mapToGlobal(QPoint(0, 0));
}

// The borders the window manager draws left of and above a window's own area, as the owner's
// window shows them (none while it is not framed).
QPoint frameOffset(const QWidget* owner)
{
    const QWidget* window = owner->window();
    return window->geometry().topLeft() - window->frameGeometry().topLeft();
}

// Puts the window's own area at `at`. A move would put the frame there where Qt knows the
// frame and the own area where it does not; the geometry is the own area's on every path.
void putAreaAt(QWidget* dialog, QPoint at)
{
    // A window not sized yet still takes the size of its contents as it opens.
    const bool sized = dialog->testAttribute(Qt::WA_Resized);
    dialog->setGeometry(QRect(at, dialog->size()));
    if (!sized) dialog->setAttribute(Qt::WA_Resized, false);
}

}  // namespace

void SubLoadFormPos(QWidget* owner, QWidget* dialog, const QString& prefix, int32_t defaultTop,
                    int32_t defaultLeft)
{
    if (!owner || !dialog) return;
    const QString ini = ryori().KankyouIni;
    const QString section = owner->objectName();
    const int32_t storedTop =
        common::basApi::FncGetIniInt(section, prefix + QStringLiteral("Top"), defaultTop, ini);
    const int32_t storedLeft =
        common::basApi::FncGetIniInt(section, prefix + QStringLiteral("Left"), defaultLeft, ini);
    const QPoint ownerAt = areaPlace(owner);
    const auto twipsY = [](int pixels) { return int32_t(std::lround(pixels * tpy())); };
    const auto twipsX = [](int pixels) { return int32_t(std::lround(pixels * tpx())); };
    const int32_t top = place(storedTop, twipsY(ownerAt.y()), defaultTop, screenHeight());
    const int32_t left = place(storedLeft, twipsX(ownerAt.x()), defaultLeft, screenWidth());
    // The check every program makes: a place that leaves the title bar off the screens (a
    // place saved just above the bottom or beside the right edge) opens at the default place
    // beside the owner, else at the default place itself. The title bar is looked for above
    // the own area, as wide as the owner's frame draws it.
    const QPoint border = frameOffset(owner);
    const auto frameAt = [&border](int32_t leftTwips, int32_t topTwips) {
        return QPoint(int(std::lround(leftTwips / tpx())), int(std::lround(topTwips / tpy()))) -
               border;
    };
    const int width = dialog->frameGeometry().width();
    QPoint fallback = frameAt(twipsX(ownerAt.x()) + defaultLeft, twipsY(ownerAt.y()) + defaultTop);
    if (!platform::ui::titleBarOnScreen(fallback, width))
        fallback = frameAt(defaultLeft, defaultTop);
    if (!platform::ui::titleBarOnScreen(fallback, width)) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        fallback = screen ? screen->availableGeometry().topLeft() : QPoint(0, 0);
    }
    putAreaAt(dialog, platform::ui::placeOnScreen(frameAt(left, top), width, fallback) + border);
    // A place beside the owner's right edge suits wider screens; on the smallest the window
    // comes inside.
    platform::ui::keepInWorkArea(dialog);
}

namespace {
// The part of the field the dialog serves, on the screen: a grid's current cell, else the
// whole field.
QRect fieldRect(const QWidget* field)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(field)) {
        const QRect cell = view->visualRect(view->currentIndex());
        if (cell.isValid() && view->viewport()->rect().intersects(cell))
            return QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    return QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
}
}  // namespace

void SubPlaceBeside(QWidget* owner, QWidget* dialog, const QString& prefix, const QWidget* field)
{
    if (!owner || !dialog) return;
    const QString ini = ryori().KankyouIni;
    const QString stored = common::basApi::FncGetIniStr(
        owner->objectName(), prefix + QStringLiteral("Top"), QString(), 32, ini);
    if (!stored.isEmpty() || !field) {
        SubLoadFormPos(owner, dialog, prefix, 0, 0);
        return;
    }
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect at = fieldRect(field);
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->sizeHint());
    // The other small windows shown: the dialog goes past them instead of over them.
    QRect beside(QPoint(at.right() + 8, at.top()), size);
    for (int i = 0; i < 8; ++i) {
        bool moved = false;
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other == dialog || other == owner->window() || !other->isVisible()) continue;
            if (other->frameGeometry().intersects(beside)) {
                beside.moveLeft(other->frameGeometry().right() + 8);
                moved = true;
            }
        }
        if (!moved) break;
    }
    if (beside.right() > area.right()) beside.moveRight(at.left() - 8);
    if (beside.left() < area.left()) beside.moveTopLeft(QPoint(at.left(), at.bottom() + 8));
    if (beside.bottom() > area.bottom()) beside.moveBottom(area.bottom());
    if (beside.right() > area.right()) beside.moveRight(area.right());
    beside.moveLeft(std::max(beside.left(), area.left()));
    beside.moveTop(std::max(beside.top(), area.top()));
    dialog->move(beside.topLeft());
}

void SubSaveFormPos(QWidget* owner, QWidget* dialog, const QString& prefix)
{
    if (!owner || !dialog) return;
    const QString ini = ryori().KankyouIni;
    const QString section = owner->objectName();
    const QPoint offset = areaPlace(dialog) - areaPlace(owner);
    common::basApi::SubWriteIni(section, prefix + QStringLiteral("Top"),
                                QString::number(std::lround(offset.y() * tpy())), ini);
    common::basApi::SubWriteIni(section, prefix + QStringLiteral("Left"),
                                QString::number(std::lround(offset.x() * tpx())), ini);
}

int16_t FncGetFormInt(QWidget* form, const QString& key, int16_t defaultValue)
{
    return FncGetEnvInt(form ? form->objectName() : QString(), key, defaultValue);
}

void SubPutFormInt(QWidget* form, const QString& key, int16_t value)
{
    SubPutEnvInt(form ? form->objectName() : QString(), key, value);
}

int16_t FncGetEnvInt(const QString& section, const QString& key, int16_t defaultValue)
{
    return common::basApi::FncGetIniInt(section, key, defaultValue, ryori().KankyouIni);
}

void SubPutEnvInt(const QString& section, const QString& key, int16_t value)
{
    common::basApi::SubWriteIni(section, key, QString::number(value), ryori().KankyouIni);
}

}  // namespace recipebook::basFrPos
