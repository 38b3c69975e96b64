/*
 * Sizes windows from twips that include frame and caption, by taking these off and converting the
 * rest to Qt's client pixels. SubFormSize sets the width and then the height, with ResizePending
 * holding the resize handlers back in between. SubFormCenter works in pixels on the window's outer
 * rectangle.
 */
#include "common/ui/basFormResize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "common/ui/basFrmDisp.h"

namespace common::basFormResize {

uint8_t ResizePending = 0;

namespace {

// Client size in pixels for a window size in twips (frame and caption taken off).
int clientWidth(const QWidget* form, int32_t width)
{
    const auto m = basFrmDisp::Metrics();
    // Child widgets and frameless windows have nothing to take off. For a framed window with a
    // 120-twip frame, 12000 twips at 15 a pixel give 792.
    const bool framed = form->isWindow() && !(form->windowFlags() & Qt::FramelessWindowHint);
    return static_cast<int>(std::lround((width - (framed ? m.frameWidth : 0)) / m.twipsPerPixelX));
}

int clientHeight(const QWidget* form, int32_t height)
{
    const auto m = basFrmDisp::Metrics();
    const bool framed = form->isWindow() && !(form->windowFlags() & Qt::FramelessWindowHint);
    return static_cast<int>(
        std::lround((height - (framed ? m.frameHeight + m.captionHeight : 0)) / m.twipsPerPixelY));
}

}  // namespace

void SubFormSize(QWidget* form, int32_t height, int32_t width)
{
    if (!form) return;
    // Set before the width changes, and left at 0 when the height already fits, since the width
    // step must then do the layout.
    ResizePending = basFrmDisp::FormHeight(form) != height ? 1 : 0;
    form->resize(std::max(0, clientWidth(form, width)), form->height());
    if (ResizePending == 1) {
        // Cleared before the height changes, or the handlers would skip this step too.
        ResizePending = 0;
        form->resize(form->width(), std::max(0, clientHeight(form, height)));
    }
    ResizePending = 0;
}

QSize ClientSize(int32_t width, int32_t height)
{
    const auto m = basFrmDisp::Metrics();
    return QSize(static_cast<int>(std::lround((width - m.frameWidth) / m.twipsPerPixelX)),
                 static_cast<int>(
                     std::lround((height - m.frameHeight - m.captionHeight) / m.twipsPerPixelY)));
}

void SubFormCenter(QWidget* form, int16_t mode)
{
    if (!form || (mode != 0 && mode != -1)) return;
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = form->frameGeometry().size();
    const int dw = area.width() - outer.width();
    const int dh = area.height() - outer.height();
    if (mode == 0)
        form->move(area.x() + dw / 2, area.y() + dh / 2);
    else
        form->move(area.x() + dw / 4, area.y() + dh / 5);
}

}  // namespace common::basFormResize
