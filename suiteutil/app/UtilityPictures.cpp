/*
 * Draws the utility's pictures with QPainter instead of loading image files. Button faces are
 * painted as QImage, so a helper thread can draw them ahead; the finished set waits in one shared
 * slot with its size. A request for a face takes it from that slot when the size matches and
 * otherwise draws it on the spot with the same routine, so both ways look alike.
 */
#include "suiteutil/app/UtilityPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <array>
#include <future>

#include "platform/ui/Preload.h"

namespace suiteutil::pictures {
namespace {

// The sign of each menu button, in the order of the button indexes.
const QString kSigns[6] = {QStringLiteral("家"), QStringLiteral("保"), QStringLiteral("旧"),
                           QStringLiteral("i"),  QStringLiteral("削"), QStringLiteral("住")};
// Runs parallel to kSigns: entry i colours sign i, so the two tables must be changed together.
const QColor kColours[6] = {QColor(255, 160, 122), QColor(102, 187, 106), QColor(121, 134, 203),
                            QColor(77, 182, 172),  QColor(239, 83, 80),   QColor(255, 202, 40)};

using Faces = std::array<QImage, 6>;

// The faces drawn ahead by prepareButtonFaces, for the size it was given. Used on the GUI
// thread only.
struct PreparedFaces
{
    QSize size;
    std::shared_future<Faces> faces;
};

PreparedFaces& prepared()
{
    static PreparedFaces p;
    return p;
}

// Touches no shared mutable state and paints on a QImage, because a QPixmap is not generally
// usable outside the GUI thread.
QImage buttonFaceImage(int index, const QSize& size)
{
    QImage pm(size, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // An index out of range is clamped: -1 draws face 0 and 9 draws face 5.
    const QColor c = kColours[qBound(0, index, 5)];
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(115));
    p.setBrush(g);
    p.setPen(QPen(c.darker(160), 1.5));
    p.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 8, 8);
    QFont f(QStringLiteral("IPAexGothic"));
    // Half the height, but at least 10 pixels: a height of 40 gives 20, a height of 12 gives 10.
    f.setPixelSize(qMax(10, size.height() / 2));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, kSigns[qBound(0, index, 5)]);
    return pm;
}

}  // namespace

// With a matching size, get() blocks until the helper thread has finished all six faces. The
// shared future can be read again for each button.
QPixmap FncButtonFace(int index, const QSize& size)
{
    const PreparedFaces& ahead = prepared();
    // In the format it was drawn in, as a face drawn here would be.
    if (ahead.faces.valid() && ahead.size == size)
        return QPixmap::fromImage(ahead.faces.get()[size_t(qBound(0, index, 5))],
                                  Qt::NoOpaqueDetection);
    return QPixmap::fromImage(buttonFaceImage(index, size), Qt::NoOpaqueDetection);
}

void prepareButtonFaces(const QSize& size)
{
    prepared().size = size;
    // size is captured by value, since the caller's object may be gone when the task runs. A later
    // call replaces the slot, so only the latest size is kept ready.
    prepared().faces = platform::ui::onPool([size] {
        Faces faces;
        for (int i = 0; i < 6; ++i) faces[size_t(i)] = buttonFaceImage(i, size);
        return faces;
    });
}

QPixmap FncBusyPicture(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(255, 255, 255));
    // For 32 by 32 the dial is 26 wide from 3 to 29 with its centre at 16; the hands end at y 8.2
    // and x 22.5.
    const QRectF face(3, 3, size.width() - 6, size.height() - 6);
    p.drawEllipse(face);
    const QPointF centre = face.center();
    p.drawLine(centre, QPointF(centre.x(), face.top() + face.height() * 0.2));
    p.drawLine(centre, QPointF(face.right() - face.width() * 0.25, centre.y()));
    return pm;
}

QPixmap FncVersionPicture(const QSize& size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(178, 218, 255));
    g.setColorAt(1, QColor(255, 255, 255));
    // The gradient covers the whole pixmap, whose pixels are undefined until painted.
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(30, 60, 120));
    QFont title(QStringLiteral("IPAexGothic"));
    // Sizes follow the height by whole-number division: at 320 the title is 45 pixels and the body
    // 20, with the title band from 64 to 144 and the body starting at 160.
    title.setPixelSize(size.height() / 7);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, size.height() / 5, size.width(), size.height() / 4), Qt::AlignCenter,
               QStringLiteral("Lumora６"));
    QFont body(QStringLiteral("IPAexGothic"));
    body.setPixelSize(size.height() / 16);
    p.setFont(body);
    p.drawText(QRect(0, size.height() / 2, size.width(), size.height() / 3), Qt::AlignCenter,
               QStringLiteral("ユーティリティ\nVersion 6.0"));
    return pm;
}

}  // namespace suiteutil::pictures
