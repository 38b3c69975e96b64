/*
 * Paints the pictures of a column of six tabs and makes the labels of its title and base. The
 * painting functions take sizes in twips with the twips per pixel as arguments and return images,
 * while the label makers ask basFrmDisp for the scale. An icon starts from FncIconCanvas(), which
 * splits the canvas into a square for the drawing and a band below it for SubDrawIconName().
 */
#include "common/ui/TabColumnPictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "common/ui/DefaultSkin.h"
#include "common/ui/basFrmDisp.h"

namespace common::TabColumnPictures {

// Turns an icon's top into its tab's top within the column image, 60 twips above the icon: 1080
// would give 60. The index is not checked against kIconTops.
int FncTabTop(int index) { return kIconTops[size_t(index)] - 960 - 60; }

QImage FncCanvas(double w, double h, double tx, double ty)
{
    // Adding 0.5 before the cut rounds to the nearest pixel: 750 twips at 12 to a pixel are 62.5
    // and give 63.
    QImage pm(int(w / tx + 0.5), int(h / ty + 0.5), QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    return pm;
}

IconCanvas FncIconCanvas(double tx, double ty)
{
    IconCanvas c;
    c.image = FncCanvas(840, 750, tx, ty);
    const double w = c.image.width();
    const double h = c.image.height();
    // At 15 twips to a pixel the canvas is 56 x 50, so the square is 34 and the box starts at (15,
    // 2), 26 wide and 28 high. The 16 rows left below are for the name.
    c.square = std::min(w, h * 0.68);
    c.box = QRectF((w - c.square) / 2 + 4, 2, c.square - 8, c.square - 6);
    return c;
}

void SubDrawLeaf(QPainter& p, const QRectF& box)
{
    QPainterPath leaf;
    leaf.moveTo(box.left() + 2, box.bottom() - 2);
    leaf.cubicTo(box.left(), box.top() + 4, box.right() - 6, box.top(), box.right(), box.top());
    leaf.cubicTo(box.right(), box.bottom() - 8, box.left() + 10, box.bottom(), box.left() + 2,
                 box.bottom() - 2);
    p.setBrush(QColor(90, 180, 90));
    p.setPen(QPen(QColor(30, 110, 40), 1.5));
    p.drawPath(leaf);
}

QImage FncTopicGround(const QColor& column, double tx, double ty)
{
    QImage pm = FncCanvas(1260, 960, tx, ty);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, column);
    p.fillRect(pm.rect(), g);
    return pm;
}

QImage FncColumnImage(int selected, const Colours& colours, double tx, double ty)
{
    QImage pm = FncCanvas(1440, 5715, tx, ty);
    pm.fill(colours.column);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pm.width();
    auto tabPath = [&](int i, double left, double right) {
        const double top = FncTabTop(i) / ty;
        const double bottom = (FncTabTop(i) + 900) / ty;
        QPainterPath path;
        // The path starts and ends at the right and is not closed, so the pen draws no line there
        // while the brush still fills the whole tab.
        path.moveTo(right, top);
        path.lineTo(left + 6, top);
        path.quadTo(left, top, left, top + 6);
        path.lineTo(left, bottom - 6);
        path.quadTo(left, bottom, left + 6, bottom);
        path.lineTo(right, bottom);
        return path;
    };
    // The tabs behind first, then the one in front over them.
    for (int i = 0; i < 6; ++i) {
        if (i == selected) continue;
        QPainterPath path = tabPath(i, 8, w - 5);
        QLinearGradient g(0, FncTabTop(i) / ty, 0, (FncTabTop(i) + 900) / ty);
        g.setColorAt(0, colours.back.lighter(115));
        g.setColorAt(1, colours.back);
        p.setBrush(g);
        p.setPen(QPen(colours.edge, 1));
        p.drawPath(path);
    }
    // The strip along the right edge that the front tab breaks through.
    p.fillRect(QRectF(w - 5, 0, 5, pm.height()), colours.front);
    p.setPen(QPen(colours.edge, 1));
    // The half pixel puts the line on the middle of a column, so antialiasing does not spread it
    // over two: a width of 96 gives 90.5, column 90.
    p.drawLine(QPointF(w - 5.5, 0), QPointF(w - 5.5, pm.height()));
    if (selected >= 0 && selected < 6) {
        // Reaches from 3 to past the right edge, where the tabs behind run from 8 to the strip. A
        // selection outside 0 to 5 leaves no tab in front.
        QPainterPath path = tabPath(selected, 3, w + 1);
        p.setBrush(colours.front);
        p.setPen(QPen(colours.edge, 1.5));
        p.drawPath(path);
        // No edge where the tab meets the working area.
        p.fillRect(QRectF(w - 6, FncTabTop(selected) / ty + 1, 6, 900 / ty - 2), colours.front);
    }
    return pm;
}

void SubDrawIconName(QPainter& p, const QString& name, double w, double h, double s)
{
    p.setPen(QColor(20, 30, 60));
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    // With h of 50 and s of 34 the letters start at 15 pixels and shrink until the name fits w -
    // 2, but not below 7.
    f.setPixelSize(std::max(9, int(h - s - 1)));
    f.setBold(true);
    while (f.pixelSize() > 7 && QFontMetrics(f).horizontalAdvance(name) > w - 2)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(QRectF(0, s - 2, w, h - s + 2), Qt::AlignHCenter | Qt::AlignVCenter, name);
}

namespace {

QLabel* image(QWidget* parent, const char* name, double left, double top, double width,
              double height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    const double tx = basFrmDisp::TwipsPerPixelX();
    const double ty = basFrmDisp::TwipsPerPixelY();
    label->setGeometry(int(left / tx), int(top / ty), int(width / tx), int(height / ty));
    return label;
}

}  // namespace

Title FncMakeTitle(QWidget* column)
{
    Title t;
    t.imgTopic = image(column, "imgTopic", 0, 0, 1260, 960);
    t.imgToolLeft = image(column, "imgToolLeft", 1260, 0, 180, 960);
    // A child of imgTopic, so its place counts from that label's corner, not the column's.
    t.imgTopicSub = image(t.imgTopic, "imgTopicSub", 270, 120, 840, 720);
    return t;
}

std::array<QLabel*, 2> FncMakeBasePieces(QWidget* column, int32_t tileTop, int32_t bottomTop)
{
    const DefaultSkin::Piece pieces[2] = {DefaultSkin::Piece::TabTile,
                                          DefaultSkin::Piece::TabBottom};
    const int32_t tops[2] = {tileTop, bottomTop};
    std::array<QLabel*, 2> made{};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(column);
        label->setObjectName(QStringLiteral("imgMainTab2_%1").arg(i));
        const QPixmap piece = DefaultSkin::piece(pieces[i]);
        label->setPixmap(piece);
        label->setGeometry(0, int(tops[i] / basFrmDisp::TwipsPerPixelY()), piece.width(),
                           piece.height());
        // Hiding the tile explicitly keeps it hidden when the column is shown; the bottom piece
        // shows along with the column.
        label->setVisible(i == 1);
        made[size_t(i)] = label;
    }
    return made;
}

}  // namespace common::TabColumnPictures
