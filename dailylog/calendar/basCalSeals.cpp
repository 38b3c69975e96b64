/*
 * Paints the standard sticker and weather bitmaps with QPainter and writes them to a folder,
 * together with an ini that lists them. The two painters take a number counted from 1, start from
 * the same white square and return a finished image. The public function makes the folder first,
 * saves each image under the name that sealName or tenkiName gives, and then records names and
 * counts in the ini.
 */
#include "dailylog/calendar/basCalSeals.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "common/text/basApi.h"

namespace dailylog::basCalSeals {

namespace {

// Side in pixels. The shapes below use plain coordinates laid out for this size, so changing it
// alone would leave them off centre.
constexpr int kSize = 19;

QImage canvas()
{
    // A QImage made from a size holds uninitialised pixels, so the fill has to come before any
    // painting.
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Stickers: six shapes in six colours.
QImage sticker(int n)
{
    static const QColor colours[] = {QColor(230, 60, 60),  QColor(240, 150, 30),
                                     QColor(230, 200, 20), QColor(60, 170, 70),
                                     QColor(50, 120, 220), QColor(170, 80, 200)};
    // The colour changes with every number, the shape after every six: n = 8 gives colours[1] and
    // shape 1, an orange square; n = 36 gives colours[5] and shape 5, the diamond.
    const QColor c = colours[(n - 1) % 6];
    const int shape = (n - 1) / 6;
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(c.darker(140));
    p.setBrush(c);
    switch (shape) {
        case 0:
            p.drawEllipse(QRectF(2, 2, 14, 14));
            break;
        case 1:
            p.drawRect(3, 3, 12, 12);
            break;
        case 2: {
            QPolygonF tri{{9.5, 2}, {17, 16}, {2, 16}};
            p.drawPolygon(tri);
            break;
        }
        case 3: {
            QPolygonF star;
            // Ten corners 36 degrees apart alternate between radius 8 and 3.5. Since y grows
            // downwards, the start at -90 degrees is the top: i = 0 gives (9.5, 1.5).
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 == 0 ? 8 : 3.5;
                const double a = -M_PI / 2 + i * M_PI / 5;
                star << QPointF(9.5 + r * std::cos(a), 9.5 + r * std::sin(a));
            }
            p.drawPolygon(star);
            break;
        }
        case 4: {
            QPainterPath heart;
            heart.moveTo(9.5, 16);
            // The left half runs from the bottom tip up to the notch at (9.5, 6), the right half
            // back down to the tip, which closes the outline.
            heart.cubicTo(1, 10, 2, 2, 9.5, 6);
            heart.cubicTo(17, 2, 18, 10, 9.5, 16);
            p.drawPath(heart);
            break;
        }
        default: {
            QPolygonF diamond{{9.5, 1.5}, {17, 9.5}, {9.5, 17}, {2, 9.5}};
            p.drawPolygon(diamond);
            break;
        }
    }
    return img;
}

// Weather: sunny, cloudy, rain, snow, sunny then cloudy, thunder.
QImage weather(int n)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor sun(240, 120, 20);
    const QColor cloud(150, 150, 160);
    auto drawSun = [&](QRectF r) {
        p.setPen(sun);
        p.setBrush(sun);
        p.drawEllipse(r);
    };
    // Both ellipses end at y + 7, so the cloud has a level base; with y = 3 it ends at 10, above
    // the rain that starts at 12.
    auto drawCloud = [&](double y) {
        p.setPen(cloud.darker(120));
        p.setBrush(cloud);
        p.drawEllipse(QRectF(2, y, 9, 7));
        p.drawEllipse(QRectF(7, y - 2, 10, 9));
    };
    switch (n) {
        case 1:
            drawSun(QRectF(3, 3, 13, 13));
            break;
        case 2:
            drawCloud(6);
            break;
        case 3:
            drawCloud(3);
            p.setPen(QPen(QColor(40, 90, 220), 1.5));
            for (double x : {5.0, 9.5, 14.0}) p.drawLine(QPointF(x, 12), QPointF(x - 1.5, 17));
            break;
        case 4:
            p.setPen(QPen(QColor(80, 140, 230), 1.5));
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 4;
                p.drawLine(QPointF(9.5 - 7 * std::cos(a), 9.5 - 7 * std::sin(a)),
                           QPointF(9.5 + 7 * std::cos(a), 9.5 + 7 * std::sin(a)));
            }
            break;
        case 5:
            // The order matters: the cloud is painted second and covers the lower part of the sun.
            drawSun(QRectF(1, 1, 10, 10));
            drawCloud(9);
            break;
        default: {
            drawCloud(2);
            p.setPen(QColor(220, 180, 0));
            p.setBrush(QColor(250, 210, 0));
            QPolygonF bolt{{10, 9}, {6, 14}, {9, 14}, {7, 18}, {13, 12}, {10, 12}, {12, 9}};
            p.drawPolygon(bolt);
            break;
        }
    }
    return img;
}

}  // namespace

bool FncDrawStandardSeals(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    bool ok = true;
    // save() stands before && ok, so one failure does not keep the later pictures from being
    // written. The name is appended directly, so folder must end with a separator.
    for (int n = 1; n <= 36; ++n) ok = sticker(n).save(folder + sealName(n), "BMP") && ok;
    for (int n = 1; n <= 6; ++n) ok = weather(n).save(folder + tenkiName(n), "BMP") && ok;
    // The folder's settings file names the standard pictures and their counts; the take-over
    // copies it with the pictures and gives it the older weather count.
    const QString ini = folder + QStringLiteral("OrbCal.ini");
    const QString section = QStringLiteral("ｶﾚﾝﾀﾞｰ");
    for (int n = 1; n <= 36; ++n)
        common::basApi::SubWriteIni(section, QStringLiteral("ｼｰﾙ%1").arg(n), sealName(n), ini);
    common::basApi::SubWriteIni(section, QStringLiteral("ｼｰﾙ数"), QStringLiteral("36"), ini);
    for (int n = 1; n <= 6; ++n)
        common::basApi::SubWriteIni(section, QStringLiteral("天気%1").arg(n), tenkiName(n), ini);
    common::basApi::SubWriteIni(section, QStringLiteral("天気数"), QStringLiteral("6"), ini);
    // True needs every picture saved and the ini present; the ini's entries are not read back.
    return ok && QFile::exists(ini);
}

}  // namespace dailylog::basCalSeals
