/*
 * Draws a tool button by hand from three inputs: enabled, held down and hovered. The enter, leave
 * and move handlers keep one hover flag and request a repaint. The frame kind is worked out from
 * that flag and the button's state, and painting takes the picture's mode, its shift and the line
 * colours from it. Pressing and clicking stay with QToolButton, so each handler passes its event
 * on.
 */
#include "common/ui/BevelToolButton.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace common::ui {

BevelToolButton::BevelToolButton(QWidget* parent) : QToolButton(parent)
{
    // Without tracking, move events come only while a mouse button is held, and mouseMoveEvent
    // could not notice a pointer that merely rests inside.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setAutoRaise(true);
}

BevelToolButton::Frame BevelToolButton::frame() const
{
    // The order decides: a disabled button is flat even under the pointer, and a held one is
    // sunken whatever the hover flag says.
    if (!isEnabled()) return Frame::None;
    if (isDown()) return Frame::Sunken;
    return m_hot ? Frame::Raised : Frame::None;
}

void BevelToolButton::setFrameMargins(const QMargins& margins)
{
    m_frameMargins = margins;
    update();
}

void BevelToolButton::enterEvent(QEnterEvent* event)
{
    m_hot = true;
    update();
    QToolButton::enterEvent(event);
}

void BevelToolButton::leaveEvent(QEvent* event)
{
    m_hot = false;
    update();
    QToolButton::leaveEvent(event);
}

void BevelToolButton::mouseMoveEvent(QMouseEvent* event)
{
    // A pointer already inside when the button appeared brings no enter event.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_hot) {
        m_hot = inside;
        update();
    }
    QToolButton::mouseMoveEvent(event);
}

void BevelToolButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Frame f = frame();
    const QPoint shift = f == Frame::Sunken ? QPoint(1, 1) : QPoint(0, 0);
    // Two pixels stay free on each side for the frame: a 40 x 40 button leaves 36 x 36 at (2, 2),
    // or at (3, 3) while held.
    const QRect inner = rect().adjusted(2, 2, -2, -2).translated(shift);
    const QIcon::Mode mode =
        !isEnabled() ? QIcon::Disabled : (f == Frame::None ? QIcon::Normal : QIcon::Active);
    const bool textUnder = toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !text().isEmpty();
    // A missing icon also counts as text only, which keeps the picture step below from running.
    const bool textOnly = toolButtonStyle() == Qt::ToolButtonTextOnly || icon().isNull();
    QRect iconRect = inner;
    if (textUnder) {
        const int textHeight = fontMetrics().height();
        // A button lower than one line of text gives the picture no height instead of a negative
        // one.
        iconRect.setHeight(qMax(0, inner.height() - textHeight));
        const QRect textRect(inner.left(), iconRect.bottom() + 1, inner.width(), textHeight);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop, text());
    } else if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !text().isEmpty() &&
               !textOnly) {
        const int side = qMin(iconSize().width(), inner.width());
        iconRect.setWidth(side);
        const QRect textRect = inner.adjusted(side + 4, 0, 0, 0);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    } else if (textOnly) {
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(inner, Qt::AlignCenter, text());
    }
    if (!textOnly) {
        const QSize size = iconSize().boundedTo(iconRect.size());
        // The pixmap can come back smaller than asked and counts device pixels, so it is centred
        // by its logical size.
        const QPixmap picture = icon().pixmap(size, devicePixelRatio(), mode);
        const QSize drawn = picture.deviceIndependentSize().toSize();
        const QPoint at(iconRect.left() + (iconRect.width() - drawn.width()) / 2,
                        iconRect.top() + (iconRect.height() - drawn.height()) / 2);
        p.drawPixmap(at, picture);
    }
    if (f == Frame::None) return;
    const QColor light = f == Frame::Raised ? Qt::white : Qt::black;
    const QColor dark = f == Frame::Raised ? Qt::black : Qt::white;
    const int l = m_frameMargins.left();
    const int t = m_frameMargins.top();
    const int r = width() - 1 - m_frameMargins.right();
    const int b = height() - 1 - m_frameMargins.bottom();
    p.setPen(light);
    p.drawLine(l, t, r, t);
    p.drawLine(l, t, l, b);
    p.setPen(dark);
    // Drawn last, so the dark lines own the bottom left and top right corners.
    p.drawLine(l, b, r, b);
    p.drawLine(r, t, r, b);
}

}  // namespace common::ui
