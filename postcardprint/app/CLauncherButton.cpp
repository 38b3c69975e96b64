#include "postcardprint/app/CLauncherButton.h"

#include <QPainter>

#include "postcardprint/app/Lane2Pictures.h"

namespace postcardprint {

CLauncherButton::CLauncherButton(int face, const QString& toolTip, QWidget* parent)
    : QAbstractButton(parent), m_face(face)
{
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setFocusPolicy(Qt::TabFocus);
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
    m_hot = false;
    setDown(false);
    if (changed) update();
}

void CLauncherButton::enterEvent(QEnterEvent* event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CLauncherButton::leaveEvent(QEvent* event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CLauncherButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap face = pictures::LauncherFace(m_face, isDown());
    if (!isEnabled()) painter.setOpacity(0.45);
    painter.drawPixmap(1, 0, face);
    painter.setOpacity(1);
    if (m_hot && isEnabled()) {
        painter.setPen(QPen(QColor(0xE0, 0x80, 0x20), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 0.5, -1.5, -0.5), 6, 6);
    }
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

}  // namespace postcardprint
