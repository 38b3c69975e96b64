/*
 * Loads a layout file into a document and paints it as a miniature page. LoadFile() reads the
 * bytes, lets the virtual makeDocument() choose the document class, and takes the comment, paper
 * name, orientation and size from the result. paintEvent() and RenderToMetafile() share one path:
 * drawnPaper() gives the paper, FittedPage() the rectangle and drawPage() the drawing, so screen
 * and recording show the same page. CLayoutPreviewUra reads its files as picture-side documents
 * and clears more after a failed load.
 */
#include "postcardprint/dialogs/CLayoutPreview.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "platform/paths/ByteNames.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/document/PostPictureObjects.h"

namespace postcardprint {

namespace {

const CHeadDoc* labelLayout(const CBaseDocument* doc)
{
    // The cast gives null for a null document as well as for one of another class. A result other
    // than null promises at least one row and one column, and callers take it as the sign to show
    // a whole sheet.
    auto* head = dynamic_cast<const CHeadDoc*>(doc);
    if (!head || head->paperId != 10000) return nullptr;
    if (head->labelSheet.Col <= 0 || head->labelSheet.Row <= 0) return nullptr;
    return head;
}

// A free text is drawn larger or smaller in the miniature than on the card, to stay legible.
LOGFONT previewFont(LOGFONT f)
{
    // The height may be negative, so its size decides the step while the sign is kept: -20 becomes
    // -30, -50 becomes -45 and -100 becomes -70. The smallest fonts keep their width value.
    const int h = std::abs(f.lfHeight);
    if (h < 30) {
        f.lfHeight = f.lfHeight * 3 / 2;
    } else if (h <= 60) {
        f.lfHeight = f.lfHeight * 9 / 10;
        f.lfWidth = f.lfWidth * 9 / 10;
    } else {
        f.lfHeight = f.lfHeight * 7 / 10;
        f.lfWidth = f.lfWidth * 7 / 10;
    }
    return f;
}

// Postal-code boxes: vertical red lines dividing the part into n equal boxes.
void drawBoxes(QPainter& painter, const QRect& part, int n)
{
    if (n <= 0) return;
    const int step = part.width() / n;
    // A part narrower than n pixels gives a step of 0, with which the loop below would never end.
    if (step <= 0) return;
    painter.setPen(QPen(Qt::red, 0));
    for (int x = part.left() + step; x < part.right(); x += step)
        painter.drawLine(x, part.top() + 1, x, part.bottom());
}

void drawField(QPainter& painter, const QRect& frame, const CDocItem* item, QColor outline)
{
    painter.setPen(QPen(outline, 0));
    painter.setBrush(Qt::NoBrush);
    if (dynamic_cast<const CZipCode7Object*>(item) ||
        dynamic_cast<const CMyZipCode7Object*>(item)) {
        painter.drawRect(frame);
        drawBoxes(painter, frame, 7);
    } else if (dynamic_cast<const CZipCodeObject*>(item) ||
               dynamic_cast<const CMyZipCodeObject*>(item)) {
        // Five boxes in the upper half, two in the right two fifths of the lower half.
        const QRect upper(frame.left(), frame.top(), frame.width(), frame.height() / 2);
        // A frame at 0,0 of 100 by 40 gives an upper part of 100 by 20 and a lower one from x =
        // 60, 40 wide. The five and the two boxes are then all 20 wide. The + 1 is there because
        // QRect::right() is the last column inside the rectangle.
        const int lowerLeft = frame.left() + frame.width() * 3 / 5;
        const QRect lower(lowerLeft, upper.bottom() + 1, frame.right() - lowerLeft + 1,
                          frame.height() - upper.height());
        painter.setPen(QPen(outline, 0));
        painter.drawRect(upper);
        painter.drawRect(lower);
        drawBoxes(painter, upper, 5);
        drawBoxes(painter, lower, 2);
    } else {
        painter.drawRect(frame);
    }
}

}  // namespace

CLayoutPreview::CLayoutPreview(QWidget* parent) : QWidget(parent) { setMinimumSize(60, 60); }

CLayoutPreview::~CLayoutPreview() = default;

std::unique_ptr<CBaseDocument> CLayoutPreview::makeDocument(const QString& path) const
{
    const QString suffix = QFileInfo(path).suffix().toUpper();
    if (suffix == QLatin1String("TER") || suffix == QLatin1String("QLR"))
        return std::make_unique<CTailDoc>();
    return std::make_unique<CHeadDoc>();
}

void CLayoutPreview::clearTexts()
{
    m_comment.clear();
    m_paperName.clear();
    m_orientation = 0;
    m_paperSize = QSize(0, 0);
}

void CLayoutPreview::Clear()
{
    // The document is emptied in place: the object itself and m_path stay.
    if (m_document) {
        m_document->DeleteBackgroundPictures();
        m_document->DeleteContents();
    }
    clearTexts();
}

bool CLayoutPreview::LoadFile(const QString& path)
{
    // Everything of the former file goes first, so no failure below can leave its picture on show.
    // update() merely schedules the painting, which comes after the load.
    m_hasMetafile = false;
    m_metafile = QPicture();
    m_document.reset();
    m_selected = false;
    m_path = path;
    update();
    if (path.isEmpty()) {
        clearTexts();
        return false;
    }
    // Also a layout whose name only its CP932 bytes on disk hold.
    QByteArray bytes;
    if (!platform::paths::readChosenFile(path, &bytes)) {
        // The empty path marks a file that could not be read; one that was read but not understood
        // keeps its path. CLayoutPreviewUra::LoadFile() relies on this difference.
        m_path.clear();
        return false;
    }
    std::unique_ptr<CBaseDocument> doc = makeDocument(path);
    try {
        // The document stays local until it is complete, so a half-read one is never painted.
        doc->loadFromBytes(bytes, path);
    } catch (const ArchiveException&) {
        clearTexts();
        return false;
    }
    CLane2App& app = CLane2App::instance();
    m_comment = platform::text::fromCp932(doc->memo);
    m_orientation = doc->orientation;
    m_paperSize = doc->GetPaperSize();
    // The paper table is searched with the shorter side first, so 1480 by 1000 and 1000 by 1480
    // find the same entry.
    const QSize shorterFirst(std::min(m_paperSize.width(), m_paperSize.height()),
                             std::max(m_paperSize.width(), m_paperSize.height()));
    m_paperName = platform::text::fromCp932(doc->paperName);
    const int entry = app.FindPaperBySize(shorterFirst.width(), shorterFirst.height());
    // A name stored in the layout wins over the one from the table.
    if (m_paperName.isEmpty()) m_paperName = platform::text::fromCp932(app.GetPaperName(entry));
    // Envelopes are named with their form.
    m_paperName = templates::EnvelopePrefix(entry) + m_paperName;
    if (const CHeadDoc* label = labelLayout(doc.get())) {
        // A label layout shows its whole sheet.
        const QSize sheet = label->labelSheet.PaperSize;
        // These values replace those of the single label set above, the envelope prefix included.
        // A square sheet counts as upright.
        m_paperSize = sheet;
        m_paperName = platform::text::fromCp932(app.GetPaperName(app.FindPaperBySize(
            std::min(sheet.width(), sheet.height()), std::max(sheet.width(), sheet.height()))));
        m_orientation = sheet.height() < sheet.width() ? 1 : 0;
    }
    m_document = std::move(doc);
    return true;
}

void CLayoutPreview::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

QRect CLayoutPreview::FittedPage(QSize client, QSize paper)
{
    if (paper.width() <= 0 || paper.height() <= 0) return {};
    // Tries the full height first and falls back to the full width. In a client of 150 by 150,
    // paper of 1000 by 1480 gives 101 by 150 at x = 24; turned to 1480 by 1000 it would need 222
    // in width, so it becomes 150 by 101 at y = 24.
    const double x = double(paper.width()) / paper.height();
    int w = int(client.height() * x), h = client.height();
    if (client.width() < w) {
        w = client.width();
        h = int(client.width() / x);
    }
    return QRect((client.width() - w) / 2, (client.height() - h) / 2, w, h);
}

QSize CLayoutPreview::drawnPaper() const
{
    if (!m_document) return {};
    // Owners fit the document to other papers: the miniature follows the document.
    if (const CHeadDoc* label = labelLayout(m_document.get())) return label->labelSheet.PaperSize;
    return m_document->GetPaperSize();
}

void CLayoutPreview::drawPage(QPainter& painter, const QRect& page, int dpi)
{
    const QSize paper = drawnPaper();
    painter.fillRect(page, Qt::white);
    DrawContext dc(&painter, dpi, dpi, DeviceKind::Screen);
    DrawContext* reference = CLane2App::instance().printerIC;
    const QColor outline = palette().color(QPalette::Button).darker(130);
    // Maps the whole paper onto the page, with the items' zero point moved to origin. This lets
    // the same items be drawn once for each label.
    auto drawItems = [&](QPoint origin, bool scaleFonts) {
        Mapping m;
        m.windowOrg = -origin;
        m.windowExt = paper;
        m.viewportExt = page.size();
        m.viewportOrg = page.topLeft();
        dc.setMapping(m);
        for (const auto& item : m_document->items()) {
            auto* object = dynamic_cast<CPostObject*>(item.get());
            if (!object) continue;
            if (dynamic_cast<CPostDataObject*>(object) || dynamic_cast<CMyDataObject*>(object)) {
                // Fields show where the record's texts will go.
                painter.save();
                // LPtoDP() already gives device coordinates, so the painter's own transform must
                // not be applied on top of them. The restore brings it back for the next item.
                painter.setWorldTransform(QTransform());
                drawField(painter, dc.LPtoDP(object->GetRect().toQRect()), object, outline);
                painter.restore();
            } else if (auto* text = dynamic_cast<CPostTextObject*>(object); text && scaleFonts) {
                // The font is changed for this one drawing and then put back, so the document
                // keeps its own.
                const LOGFONT kept = text->GetLogFont();
                text->SetLogFont(previewFont(kept), false);
                text->Draw(dc, reference);
                text->SetLogFont(kept, false);
            } else {
                object->Draw(dc, reference);
            }
        }
    };
    if (const CHeadDoc* label = labelLayout(m_document.get())) {
        const CSealSheet& s = label->labelSheet;
        const QSize one = s.GetLabelSize();
        for (int i = 0; i < s.Row; ++i)
            for (int j = 0; j < s.Col; ++j) {
                // Each label starts one label size plus the gap after its neighbour. With a width
                // of 800, a gap of 20 and a left margin of 50, column 2 starts at 820 * 2 + 50 =
                // 1690.
                const QPoint origin((one.width() + s.HCardMargin) * j + s.LeftMargin,
                                    (one.height() + s.VCardMargin) * i + s.TopMargin);
                drawItems(origin, false);
                painter.save();
                painter.setWorldTransform(QTransform());
                painter.setPen(QPen(outline, 0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(dc.LPtoDP(QRect(origin, one)));
                painter.restore();
            }
    } else {
        // The background pictures are drawn before drawItems() sets a mapping, so they need their
        // own. They come first so that the items lie over them.
        Mapping m;
        m.windowExt = paper;
        m.viewportExt = page.size();
        m.viewportOrg = page.topLeft();
        dc.setMapping(m);
        for (const auto& picture : m_document->backgroundPictures()) picture->Draw(dc, reference);
        drawItems(QPoint(0, 0), true);
    }
    painter.setWorldTransform(QTransform());
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // drawRect() with a thin pen covers one pixel more than the rectangle's size, so the border is
    // drawn one smaller to stay on the page.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
}

void CLayoutPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    if (!m_document || m_path.isEmpty()) return;
    const QRect page = FittedPage(size(), drawnPaper());
    if (page.isEmpty()) return;
    painter.save();
    drawPage(painter, page, logicalDpiX());
    painter.restore();
    if (m_selected) {
        painter.setPen(QPen(Qt::blue, 3));
        painter.setBrush(Qt::NoBrush);
        // The pen is 3 wide and centred on its line, so this inset keeps the frame wholly inside
        // the widget, one pixel from the edge.
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

bool CLayoutPreview::RenderToMetafile()
{
    m_hasMetafile = false;
    m_metafile = QPicture();
    if (!m_document) return false;
    const QRect fitted = FittedPage(size(), drawnPaper());
    if (fitted.isEmpty()) return false;
    QPainter painter(&m_metafile);
    // The recorded page starts at 0,0 instead of being centred, and the selection frame is not
    // part of it.
    drawPage(painter, QRect(QPoint(0, 0), fitted.size()), logicalDpiX());
    painter.end();
    m_hasMetafile = true;
    return true;
}

void CLayoutPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The state changes before the signal, so a slot of clicked() sees the new selection.
        setSelected(!m_selected);
        Q_EMIT clicked();
    }
    QWidget::mousePressEvent(event);
}

void CLayoutPreview::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked();
    // Qt's base class hands a double click on to mousePressEvent(), so the selection toggles once
    // more and clicked() follows doubleClicked().
    QWidget::mouseDoubleClickEvent(event);
}

CLayoutPreviewUra::CLayoutPreviewUra(QWidget* parent) : CLayoutPreview(parent) {}

std::unique_ptr<CBaseDocument> CLayoutPreviewUra::makeDocument(const QString&) const
{
    // The suffix plays no part here.
    return std::make_unique<CTailDoc>();
}

bool CLayoutPreviewUra::LoadFile(const QString& path)
{
    const bool loaded = CLayoutPreview::LoadFile(path);
    // A picture-side file that cannot be opened leaves nothing of the one before.
    if (!loaded && m_path.isEmpty()) {
        m_document.reset();
        // For an unreadable file the base class leaves the former comment, paper name and size
        // standing; this removes them.
        clearTexts();
    }
    return loaded;
}

void CLayoutPreviewUra::Clear()
{
    // Unlike the base class, this keeps the texts.
    if (!m_document) return;
    m_document->DeleteBackgroundPictures();
    m_document->DeleteContents();
}

}  // namespace postcardprint
