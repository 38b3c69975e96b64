#include "postcardprint/app/CLauncherButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "postcardprint/app/Lane2Pictures.h"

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

CLauncherButton::CLauncherButton(int face, const QString& toolTip, QWidget* parent)
    : QAbstractButton(parent), m_face(face)
{
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setFixedSize(sizeHint());
}

QSize CLauncherButton::sizeHint() const
{
    // One pixel wider than the face on both sides.
    return QSize((m_face == 4 ? 79 : 56) + 2, 48);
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
    // The pointing hand tells that a click here gives the button's command.
    if (hot)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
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
    const QPixmap face = pictures::LauncherFace(m_face, pressed);
    if (!isEnabled()) painter.setOpacity(0.45);
    painter.drawPixmap(1, 0, face);
    painter.setOpacity(1);
    const QRect edge = rect().adjusted(0, 0, -1, -1);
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
