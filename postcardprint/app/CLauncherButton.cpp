#include "postcardprint/app/CLauncherButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace postcardprint {

namespace {

// A frame one pixel wide along the rectangle's edges: `light` on the top and left, `dark` on
// the bottom and right.
void drawFrame3d(QPainter& painter, const QRect& r, const QColor& light, const QColor& dark)
{
    painter.setPen(QPen(light, 1));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QPen(dark, 1));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

CLauncherButton::CLauncherButton(const QString& toolTip, QWidget* parent) : QAbstractButton(parent)
{
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setFixedSize(sizeHint());
}

bool CLauncherButton::SetImage(const QPixmap& image)
{
    m_image = image;
    setFixedSize(sizeHint());
    update();
    return !m_image.isNull();
}

QSize CLauncherButton::sizeHint() const
{
    // One pixel wider than the picture on both sides, as high as the picture.
    if (m_image.isNull()) return QSize(58, 48);
    return QSize(m_image.width() + 2, m_image.height() / 2);
}

void CLauncherButton::clearMarks()
{
    const bool changed = m_hot || isDown();
    setHot(false);
    setDown(false);
    if (changed) update();
}

void CLauncherButton::setHot(bool hot)
{
    if (hot == m_hot) return;
    m_hot = hot;
    // The pointing hand tells that a click here gives the button's command; the strip comes
    // above the windows that lie over it.
    if (hot) {
        setCursor(Qt::PointingHandCursor);
        if (QWidget* strip = window()) strip->raise();
    } else {
        unsetCursor();
    }
    update();
}

void CLauncherButton::enterEvent(QEnterEvent* event)
{
    setHot(!blocked || !blocked(event->globalPosition().toPoint()));
    QAbstractButton::enterEvent(event);
}

void CLauncherButton::leaveEvent(QEvent* event)
{
    setHot(false);
    QAbstractButton::leaveEvent(event);
}

void CLauncherButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    const bool stopped = blocked && blocked(event->globalPosition().toPoint());
    if (inside && !m_hot && !stopped)
        setHot(true);
    else if ((!inside && m_hot && !(event->buttons() & Qt::LeftButton)) || stopped)
        setHot(false);
    QAbstractButton::mouseMoveEvent(event);
}

void CLauncherButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isEnabled()) click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool CLauncherButton::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab: the strip's buttons in the order they were made; past either end the
    // strip itself.
    QWidget* strip = parentWidget();
    if (!strip) return QAbstractButton::focusNextPrevChild(next);
    const QList<CLauncherButton*> buttons =
        strip->findChildren<CLauncherButton*>(Qt::FindDirectChildrenOnly);
    const qsizetype at = buttons.indexOf(this);
    const qsizetype to = next ? at + 1 : at - 1;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (at >= 0 && to >= 0 && to < buttons.size())
        buttons[to]->setFocus(reason);
    else
        strip->window()->setFocus(reason);
    return true;
}

void CLauncherButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown();
    if (!m_image.isNull()) {
        // (background AND mask) XOR picture: the strip stays where the mask is white.
        const QPoint to = pressed ? QPoint(2, 1) : QPoint(1, 0);
        const int w = m_image.width(), h = m_image.height() / 2;
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawPixmap(to, m_image, QRect(0, h, w, h));
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawPixmap(to, m_image, QRect(0, 0, w, h));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // The frames lie on the button's outermost pixels.
    const QRect edge = rect();
    if (pressed && isEnabled())
        drawFrame3d(painter, edge, Qt::black, Qt::white);
    else if (m_hot && isEnabled())
        drawFrame3d(painter, edge, Qt::white, Qt::black);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

}  // namespace postcardprint
