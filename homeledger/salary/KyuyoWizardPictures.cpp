/*
 * Paints two 120 by 160 pictures in memory and saves them as bitmap files. Both share a gradient,
 * a pay slip and a row of coins; one flag chooses blue or green tones and ends the picture with a
 * star on a stick or a check mark. The writer makes the folder first, then paints and saves one
 * picture after the other.
 */
#include "homeledger/salary/KyuyoWizardPictures.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace homeledger::salary {

QImage FncDrawWizardPicture(bool second)
{
    // The new image holds undefined pixels and the format has no transparency, so the gradient has
    // to cover the whole rectangle before anything else is drawn.
    QImage image(120, 160, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 160);
    sky.setColorAt(0, second ? QColor(0xE8, 0xF4, 0xE0) : QColor(0xDD, 0xEB, 0xFA));
    sky.setColorAt(1, second ? QColor(0x9C, 0xC8, 0x8A) : QColor(0x6E, 0x9E, 0xD6));
    p.fillRect(image.rect(), sky);

    // A pay slip: a sheet with a heading band and three columns of lines.
    p.setPen(QPen(QColor(0x50, 0x50, 0x60), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(18, 22, 70, 92), 4, 4);
    p.fillRect(QRectF(22, 27, 62, 10),
               second ? QColor(0x6A, 0xA8, 0x55) : QColor(0x3F, 0x74, 0xC0));
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xB0), 1));
    for (int col = 0; col < 3; ++col)
        for (int line = 0; line < 6; ++line) {
            const qreal x = 24 + col * 20, y = 45 + line * 10;
            p.drawLine(QPointF(x, y), QPointF(x + 15, y));
        }

    // Coins beside the slip: the pay that arrives.
    for (int i = 0; i < 3; ++i) {
        // Each coin sits 9 further right and 9 higher than the one before and covers part of it;
        // the last spans x 84 to 118, just inside the width of 120.
        const QRectF coin(66 + i * 9, 112 - i * 9, 34, 34);
        p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1.5));
        p.setBrush(QColor(0xF2, 0xC9, 0x4C));
        p.drawEllipse(coin);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(coin.adjusted(5, 5, -5, -5));
    }
    if (second) {
        // A check mark: the definitions already set up.
        QPainterPath tick;
        tick.moveTo(26, 132);
        tick.lineTo(36, 144);
        tick.lineTo(56, 120);
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    } else {
        // A wand's star: the wizard.
        p.setPen(QPen(QColor(0x60, 0x40, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 150), QPointF(46, 124));
        QPainterPath star;
        const QPointF c(50, 120);
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 == 0 ? 10 : 4;
            // Starting at -90 degrees puts the first point straight up at (50, 110), since y grows
            // downwards; steps of 36 degrees between radius 10 and 4 make five tips.
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(0xB0, 0x80, 0x00), 1));
        p.setBrush(QColor(0xFF, 0xE0, 0x40));
        p.drawPath(star);
    }
    p.end();
    return image;
}

bool SubWriteWizardPictures(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // The second picture is not painted when the first cannot be saved; a first file already
    // written stays when the second fails.
    return FncDrawWizardPicture(false).save(base + QStringLiteral("KAKEWIZARD.bmp"), "BMP") &&
           FncDrawWizardPicture(true).save(base + QStringLiteral("KAKEWIZARD_2.bmp"), "BMP");
}

}  // namespace homeledger::salary
