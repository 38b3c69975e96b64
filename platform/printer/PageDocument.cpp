/*
 * Keeps a recorded document's shared fonts and images, and paints its pages. Page items refer to
 * both lists by position, so entries are only appended until clear() drops pages, fonts and images
 * together. renderPage() replays a page's items in recorded order, so later ones cover earlier
 * ones; it draws in twips and leaves the scaling to the caller's painter. renderPageImage() is
 * such a caller: it prepares a bitmap and a scaled painter, then hands over to renderPage().
 */
#include "platform/printer/PageDocument.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace platform::printer {

int PageDocument::fontIndex(const FontSpec& font)
{
    // Documents use a handful of fonts; the newest is the likeliest match.
    for (int i = int(fonts.size()) - 1; i >= 0; --i)
        if (fonts[size_t(i)] == font) return i;
    fonts.push_back(font);
    return int(fonts.size()) - 1;
}

int PageDocument::addImage(const QImage& image)
{
    // Pictures are not compared as fonts are: the same one added twice gets two entries.
    images.push_back(image);
    return int(images.size()) - 1;
}

void PageDocument::clear()
{
    pages.clear();
    fonts.clear();
    images.clear();
}

namespace {

// Broken lines keep their dash lengths in twips whatever the pen width, so a thin dotted rule
// stays visible on a fine printer.
QPen makePen(const PenSpec& spec)
{
    if (spec.style == 5) return QPen(Qt::NoPen);
    QPen pen(spec.color);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const bool broken = spec.style >= 1 && spec.style <= 4;
    // Styles other than 1 to 5 give a solid line. Width 0 is passed on as it is, which Qt draws
    // one pixel wide at any scale.
    if (!broken) {
        pen.setWidthF(spec.width);
        return pen;
    }
    // At least 1, since the dash lengths below are divided by it.
    const double width = std::max(spec.width, 1.0);
    pen.setWidthF(width);
    // Qt counts dash patterns in pen widths, hence the division: at width 30 a dash is 90 / 30 = 3
    // units, which is 90 twips again. The flat caps set above keep the dashes from growing into
    // the gaps.
    const double dash = 90 / width, dot = 15 / width, gap = 45 / width;
    QList<qreal> pattern;
    switch (spec.style) {
        case 1:
            pattern = {dash, gap};
            break;
        case 2:
            pattern = {dot, gap};
            break;
        case 3:
            pattern = {dash, gap, dot, gap};
            break;
        default:
            pattern = {dash, gap, dot, gap, dot, gap};
            break;
    }
    pen.setDashPattern(pattern);
    return pen;
}

QBrush makeBrush(const BrushSpec& spec)
{
    switch (spec.style) {
        case 0:
            return QBrush(spec.color);
        case 2:
            return QBrush(spec.color, Qt::HorPattern);
        case 3:
            return QBrush(spec.color, Qt::VerPattern);
        case 4:
            return QBrush(spec.color, Qt::BDiagPattern);
        case 5:
            return QBrush(spec.color, Qt::FDiagPattern);
        case 6:
            return QBrush(spec.color, Qt::CrossPattern);
        case 7:
            return QBrush(spec.color, Qt::DiagCrossPattern);
        // Style 1 and unknown values leave the shape unfilled.
        default:
            return QBrush(Qt::NoBrush);
    }
}

}  // namespace

void renderPage(QPainter& painter, const PageDocument& document, int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= int(document.pages.size())) return;
    const Page& page = document.pages[size_t(pageIndex)];
    // Without a device, 1440 dots per inch makes one unit equal one twip.
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 1440.0;
    std::vector<QFont> fonts;
    fonts.reserve(document.fonts.size());
    // Built in the order of document.fonts, so an item's font index fits both lists.
    for (const auto& spec : document.fonts) fonts.push_back(fontForTwips(spec, dpi));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    int currentFont = -1;
    for (const PageItem& item : page.items) {
        switch (item.kind) {
            case PageItem::Kind::Text:
                if (item.font != currentFont && item.font >= 0 && item.font < int(fonts.size())) {
                    painter.setFont(fonts[size_t(item.font)]);
                    currentFont = item.font;
                }
                painter.setPen(QPen(item.pen.color));
                // drawText() takes the baseline, not the top: a box top of 100 with an ascent of
                // 200 draws at y = 300.
                painter.drawText(QPointF(item.box.left(), item.box.top() + item.ascent), item.text);
                break;
            case PageItem::Kind::Line:
                painter.setPen(makePen(item.pen));
                painter.drawLine(item.line);
                break;
            case PageItem::Kind::Rect:
                painter.setPen(makePen(item.pen));
                painter.setBrush(makeBrush(item.brush));
                painter.drawRect(item.box);
                painter.setBrush(Qt::NoBrush);
                break;
            case PageItem::Kind::Ellipse:
                painter.setPen(makePen(item.pen));
                painter.setBrush(makeBrush(item.brush));
                painter.drawEllipse(item.box);
                painter.setBrush(Qt::NoBrush);
                break;
            case PageItem::Kind::Image:
                if (item.image >= 0 && item.image < int(document.images.size()))
                    painter.drawImage(item.box, document.images[size_t(item.image)]);
                break;
        }
    }
    painter.restore();
}

QImage renderPageImage(const PageDocument& document, int pageIndex, double pixelsPerTwip)
{
    if (pageIndex < 0 || pageIndex >= int(document.pages.size())) return {};
    const QSizeF paper = document.pages[size_t(pageIndex)].paper;
    // At least one pixel each way, because a painter cannot begin on an empty image. At 1/15 pixel
    // per twip, 12240 twips become 816 pixels.
    QImage image(std::max(1, qRound(paper.width() * pixelsPerTwip)),
                 std::max(1, qRound(paper.height() * pixelsPerTwip)), QImage::Format_RGB32);
    // Has to be set before painting, as renderPage() sizes its fonts by the image's resolution.
    // 1/15 pixel per twip is 96 dots per inch, or 3780 per metre.
    const int dotsPerMeter = qRound(pixelsPerTwip * 1440.0 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    renderPage(painter, document, pageIndex);
    return image;
}

}  // namespace platform::printer
