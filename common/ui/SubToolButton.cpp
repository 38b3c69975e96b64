/*
 * Draws a lettered plate as a button's whole face, without the style's own button drawing.
 * paintEvent() has FncPicture() make the picture anew at the current size, pressed while the
 * button is held or fixed. Fixing also disables the button, which is what stops its clicks.
 */
#include "common/ui/SubToolButton.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include "platform/ui/Twips.h"

namespace common::ui {

SubToolButton::SubToolButton(const QString& name, QWidget* parent) : QPushButton(name, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolTip(name);
}

void SubToolButton::setFixedDown(bool fixed)
{
    m_fixed = fixed;
    setEnabled(!fixed);
    update();
}

QPixmap SubToolButton::FncPicture(const QString& name, QSize size, bool pressed)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRectF plate(0, 0, size.width(), size.height());
    QLinearGradient ground(plate.topLeft(), plate.bottomLeft());
    if (pressed) {
        ground.setColorAt(0, QColor(70, 120, 200));
        ground.setColorAt(1, QColor(110, 160, 230));
    } else {
        ground.setColorAt(0, QColor(255, 255, 255));
        ground.setColorAt(1, QColor(200, 222, 250));
    }
    p.fillRect(plate, ground);
    // The frame: raised at rest (light top and left, dark bottom and right), sunk when pressed.
    const QColor light(255, 255, 255), dark(60, 70, 90);
    const int r = size.width() - 1, b = size.height() - 1;
    p.setPen(pressed ? dark : light);
    p.drawLine(0, 0, r, 0);
    p.drawLine(0, 0, 0, b);
    // Drawn second, so the corners shared with the first two lines, bottom left and top right,
    // take this colour.
    p.setPen(pressed ? light : dark);
    p.drawLine(0, b, r, b);
    p.drawLine(r, 0, r, b);
    QFont f = platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9, true);
    // A plate 20 pixels high starts with letters of 15, which then shrink by 1 until the name
    // leaves 6 pixels of the width free. They stop at 6, so a very long name can still be wider
    // than the plate.
    double pixels = std::max(6.0, size.height() - 5.0);
    f.setPixelSize(int(pixels));
    while (pixels > 6 && QFontMetricsF(f).horizontalAdvance(name) > size.width() - 6) {
        pixels -= 1;
        f.setPixelSize(int(pixels));
    }
    p.setFont(f);
    p.setPen(pressed ? Qt::white : QColor(20, 40, 90));
    // Pressed, the letters move one pixel right and down with the sunk plate.
    p.drawText(plate.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, name);
    return pm;
}

void SubToolButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, FncPicture(text(), size(), m_fixed || isDown()));
}

}  // namespace common::ui
