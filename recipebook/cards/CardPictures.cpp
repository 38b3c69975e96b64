/*
 * Paints the recipe cards' pictures in code and saves them under the file names listed by
 * RyoriTemplates. writeCardPictures walks that list once, sending introduction entries to
 * authorPortrait and the others to the caller's photo function. Portrait measures are mostly
 * fractions of the image size, and shapes are painted from back to front, so the order of the
 * drawing steps decides what covers what.
 */
#include "recipebook/cards/CardPictures.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include "recipebook/data/RyoriTemplates.h"

namespace recipebook::cards::pictures {

QImage authorPortrait(int author, QSize size)
{
    static const QColor walls[] = {QColor(246, 232, 214), QColor(222, 236, 246),
                                   QColor(232, 244, 222)};
    static const QColor aprons[] = {QColor(150, 40, 50), QColor(40, 80, 140), QColor(70, 130, 60)};
    static const QColor hair[] = {QColor(40, 30, 30), QColor(90, 60, 40), QColor(60, 40, 30)};
    // Numbers go round the three colour sets: author 1 gives 0, author 3 gives 2, author 4 gives 0
    // again. Zero and negative numbers also give 0, which keeps the index in range.
    const size_t k = size_t((author > 0 ? author - 1 : 0) % 3);
    QImage image(size, QImage::Format_RGB32);
    image.fill(walls[k]);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Tiles of the kitchen wall behind.
    p.setPen(QPen(walls[k].darker(110), 1));
    for (int i = 1; i < 6; ++i) p.drawLine(QPointF(0, h * i / 6), QPointF(w, h * i / 6));
    // The upright lines stop at 62% of the height; the counter starts at 80%.
    for (int i = 1; i < 8; ++i) p.drawLine(QPointF(w * i / 8, 0), QPointF(w * i / 8, h * 0.62));
    // Counter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 110, 80));
    p.drawRect(QRectF(0, h * 0.80, w, h * 0.20));
    // Body in a white coat with the apron.
    const double cx = w * 0.5;
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(cx - w * 0.22, h * 0.50, w * 0.44, h * 0.45), 18, 18);
    p.setBrush(aprons[k]);
    p.drawRect(QRectF(cx - w * 0.13, h * 0.60, w * 0.26, h * 0.35));
    // Head, hair and face.
    const double r = h * 0.13;
    const QPointF head(cx, h * 0.38);
    p.setBrush(hair[k]);
    // Drawn before the face, a little higher and wider, so that a rim of hair stays visible around
    // it.
    p.drawEllipse(head + QPointF(0, -r * 0.15), r * 1.08, r * 1.05);
    p.setBrush(QColor(245, 214, 186));
    p.drawEllipse(head, r * 0.95, r);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(head + QPointF(-r * 0.35, -r * 0.1), r * 0.09, r * 0.11);
    p.drawEllipse(head + QPointF(r * 0.35, -r * 0.1), r * 0.09, r * 0.11);
    p.setPen(QPen(QColor(170, 80, 70), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, anticlockwise. From 200 through 140 degrees runs
    // along the bottom of the ellipse to 340: a smile.
    p.drawArc(QRectF(head.x() - r * 0.35, head.y() + r * 0.1, r * 0.7, r * 0.45), 200 * 16,
              140 * 16);
    // Chef's hat.
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(Qt::white);
    QPainterPath hat;
    hat.addEllipse(head + QPointF(-r * 0.55, -r * 1.45), r * 0.55, r * 0.5);
    hat.addEllipse(head + QPointF(r * 0.55, -r * 1.45), r * 0.55, r * 0.5);
    hat.addEllipse(head + QPointF(0, -r * 1.7), r * 0.65, r * 0.6);
    hat.addRect(QRectF(head.x() - r * 0.85, head.y() - r * 1.35, r * 1.7, r * 0.55));
    // simplified() joins the overlapping parts into one outline; otherwise their edges would show
    // inside the hat.
    p.drawPath(hat.simplified());
    // A pan on the counter with something in it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 75));
    p.drawEllipse(QRectF(w * 0.66, h * 0.76, w * 0.26, h * 0.10));
    p.drawRect(QRectF(w * 0.90, h * 0.795, w * 0.10, h * 0.02));
    p.setBrush(aprons[k].lighter(150));
    p.drawEllipse(QRectF(w * 0.70, h * 0.775, w * 0.18, h * 0.06));
    return image;
}

bool writeCardPictures(const QString& photoFolder, const QString& introFolder,
                       const std::function<QImage(int seed, QSize size)>& photo)
{
    const auto slash = [](const QString& f) { return f.endsWith(u'/') ? f : f + u'/'; };
    if (!QDir().mkpath(photoFolder) || !QDir().mkpath(introFolder)) return false;
    // Rises for photos alone, so introduction entries do not shift it. A photo's seed depends on
    // its place in the list: an entry put in the middle changes the seeds of the photos after it.
    int seed = 11;
    for (const RyoriTemplates::SuppliedPicture& p : RyoriTemplates::suppliedPictures()) {
        // Sub number 99 marks an author's introduction, the same number FncLoad reads it by.
        const bool intro = p.sub == 99;
        const QImage image =
            intro ? authorPortrait(p.author, QSize(240, 184)) : photo(seed++, QSize(270, 200));
        const QString file = slash(intro ? introFolder : photoFolder) + p.file;
        // An author with several recipes has one picture.
        if (intro && QFileInfo::exists(file)) continue;
        // Stops at the first failure; pictures saved before it stay on disk. Photos are written
        // over on a later run, while introduction pictures already there are kept.
        if (!image.save(file)) return false;
    }
    return true;
}

}  // namespace recipebook::cards::pictures
