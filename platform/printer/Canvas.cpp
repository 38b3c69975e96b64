/*
 * Records drawing calls as items on pages instead of painting them. The drawing methods reach
 * their page through currentPage(), which begins a document when none is running, and append an
 * item that carries its geometry and style. Text and image items hold indexes into the document's
 * own font and image lists. startDoc() empties those lists, so the page must be fetched before an
 * index is taken. takeDocument() hands the recording over, and the next drawing call starts a new
 * one.
 */
#include "platform/printer/Canvas.h"

#include "platform/printer/PaperSize.h"

namespace platform::printer {

Canvas::Canvas(std::shared_ptr<TextMeasurer> measurer) : m_measurer(std::move(measurer))
{
    if (!m_measurer) m_measurer = fontMeasurer();
}

void Canvas::setMeasurer(std::shared_ptr<TextMeasurer> measurer)
{
    // Null falls back to the font measurer here as in the constructor, because the text methods
    // dereference m_measurer unchecked.
    m_measurer = measurer ? std::move(measurer) : fontMeasurer();
}

QSizeF Canvas::textSize(const QString& text) const { return m_measurer->size(font, text); }

void Canvas::startDoc()
{
    m_document.clear();
    m_started = true;
    x = y = 0;
    m_document.pages.emplace_back();
    refreshPaper();
}

void Canvas::newPage()
{
    if (!m_started) {
        startDoc();
    }
    m_document.pages.emplace_back();
    refreshPaper();
    x = y = 0;
}

void Canvas::refreshPaper()
{
    if (m_document.pages.empty()) return;
    Page& page = m_document.pages.back();
    if (!page.items.empty()) return;
    page.paperCode = paperCode;
    page.landscape = landscape;
    const QSizeF portrait = paperTwips(paperCode);
    page.paper = landscape ? portrait.transposed() : portrait;
}

Page& Canvas::currentPage()
{
    // Drawing begins a document where the position already is.
    if (!m_started) {
        // startDoc() sets x and y to 0, which would lose a position chosen before the first
        // drawing call.
        const double keepX = x, keepY = y;
        startDoc();
        x = keepX;
        y = keepY;
    }
    return m_document.pages.back();
}

PageDocument Canvas::takeDocument()
{
    PageDocument done = std::move(m_document);
    // A moved-from document is not guaranteed to be empty, so a fresh one takes its place.
    m_document = PageDocument();
    m_started = false;
    return done;
}

void Canvas::discard()
{
    m_document.clear();
    m_started = false;
}

void Canvas::text(const QString& text, bool endLine, double lineStartX)
{
    Page& page = currentPage();
    const QSizeF size = textSize(text);
    if (!text.isEmpty()) {
        PageItem item;
        item.kind = PageItem::Kind::Text;
        item.box = QRectF(QPointF(x, y), size);
        item.text = text;
        item.font = m_document.fontIndex(font);
        item.ascent = m_measurer->ascent(font);
        item.pen.color = textColor;
        page.items.push_back(std::move(item));
    }
    if (endLine) {
        x = lineStartX;
        // Where the text measures no height, the height of "A" is used, so a blank line still
        // moves the position down.
        y += size.height() > 0 ? size.height()
                               : m_measurer->size(font, QStringLiteral("A")).height();
    } else {
        x += size.width();
    }
}

void Canvas::line(const QLineF& line, const PenSpec& lpen)
{
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.line = line;
    item.pen = lpen;
    currentPage().items.push_back(std::move(item));
}

void Canvas::rect(const QRectF& box, const PenSpec& rpen, const BrushSpec& rbrush)
{
    PageItem item;
    item.kind = PageItem::Kind::Rect;
    item.box = box.normalized();
    item.pen = rpen;
    item.brush = rbrush;
    currentPage().items.push_back(std::move(item));
}

void Canvas::ellipse(const QRectF& box, const PenSpec& epen, const BrushSpec& ebrush)
{
    PageItem item;
    item.kind = PageItem::Kind::Ellipse;
    item.box = box.normalized();
    item.pen = epen;
    item.brush = ebrush;
    currentPage().items.push_back(std::move(item));
}

void Canvas::image(const QRectF& box, const QImage& picture)
{
    // Must come before addImage(): beginning a document clears the image list and would leave the
    // new index dangling.
    Page& page = currentPage();
    PageItem item;
    item.kind = PageItem::Kind::Image;
    item.box = box;
    item.image = m_document.addImage(picture);
    page.items.push_back(std::move(item));
}

}  // namespace platform::printer
