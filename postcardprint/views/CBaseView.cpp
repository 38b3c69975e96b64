/*
 * Shows a postcard document as a sheet of paper and lets the user select, resize, reorder, restyle
 * and replace its frames. Logical coordinates are tenths of a millimetre, and DocToClient and
 * ClientToDoc convert them through a mapping rebuilt from zoom, paper and scroll position.
 * Commands act on m_current, a raw pointer to an item of the document that Select sets together
 * with m_selection. An edit changes the object, sets the document's modified flag and calls
 * NotifyRect to repaint the area. The isAddressSide test chooses between the rules of the two
 * sides of the card.
 */
#include "postcardprint/views/CBaseView.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/Lane2Messages.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CPostOleObject.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/views/FrameTypes.h"
#include "postcardprint/views/ViewGeometry.h"

namespace postcardprint {

namespace {
const QColor kOutside(236, 233, 216);
const QColor kFrameLine(192, 192, 192);
}  // namespace

// Mouse tracking delivers move events with no button held, and StrongFocus lets a click bring the
// keyboard here, which the editing keys need.
CBaseView::CBaseView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
}

// The document keeps a list of its views that NotifyRect walks, so a view has to leave the list
// before it is gone.
CBaseView::~CBaseView()
{
    if (m_document) m_document->removeView(this);
}

// Null detaches the view. The current frame is dropped because it points into the old document,
// and the zoom is reset before updateScrollSizes, which reads it.
void CBaseView::setDocument(CBaseDocument* document)
{
    if (m_document) m_document->removeView(this);
    m_document = document;
    m_current = nullptr;
    if (m_document) m_document->addView(this);
    m_zoom = geometry::kWholePage;
    updateScrollSizes();
    Q_EMIT commandsChanged();
}

int CBaseView::dpi() const { return std::max(1, logicalDpiX()); }

// Nothing is cached: a change of zoom, window size or scroll position takes effect at the next
// call. Without a document a paper of 1000 x 1480 units, 100 mm by 148 mm, keeps the mapping
// usable.
Mapping CBaseView::screenMapping() const
{
    const QSize paper = m_document ? m_document->GetPaperSize() : QSize(1000, 1480);
    return geometry::ScreenMapping(
        m_zoom, paper, viewport()->size(), dpi(),
        QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
}

QPoint CBaseView::ClientToDoc(QPoint p) const
{
    DrawContext dc(dpi(), dpi(), DeviceKind::Screen);
    dc.setMapping(screenMapping());
    return dc.DPtoLP(p);
}

QPoint CBaseView::DocToClient(QPoint p) const
{
    DrawContext dc(dpi(), dpi(), DeviceKind::Screen);
    dc.setMapping(screenMapping());
    return dc.LPtoDP(p);
}

QRect CBaseView::DocToClient(const QRect& r) const
{
    DrawContext dc(dpi(), dpi(), DeviceKind::Screen);
    dc.setMapping(screenMapping());
    return dc.LPtoDP(r);
}

// Takes logical units because the views of one document may differ in zoom and scroll position;
// each CBaseView converts the rectangle with its own mapping. The extra pixel on each side covers
// rounding and the outline's pen.
void CBaseView::NotifyRect(const QRect& logical)
{
    if (!m_document) return;
    for (DocumentView* v : m_document->views())
        if (auto* view = dynamic_cast<CBaseView*>(v))
            view->viewport()->update(view->DocToClient(logical).adjusted(-1, -1, 1, 1));
}

// Valid indexes run from 0 to kWholePage. Anything else, or the zoom already set, is ignored
// without a signal.
void CBaseView::SetZoom(int index)
{
    if (index == m_zoom || index < 0 || index > geometry::kWholePage) return;
    m_zoom = index;
    updateScrollSizes();
    Q_EMIT zoomChanged(m_zoom);
}

// The next step is chosen from the scale now on the screen, since the whole-page zoom follows the
// window and has no fixed factor to step from.
void CBaseView::OnZoomIn()
{
    SetZoom(geometry::ZoomIn(m_zoom, geometry::MeasuredScale(screenMapping(), dpi())));
}

void CBaseView::OnZoomOut()
{
    SetZoom(geometry::ZoomOut(m_zoom, geometry::MeasuredScale(screenMapping(), dpi())));
}

bool CBaseView::CanZoomIn() const
{
    return geometry::CanZoomIn(m_zoom, geometry::MeasuredScale(screenMapping(), dpi()));
}

bool CBaseView::CanZoomOut() const
{
    return geometry::CanZoomOut(m_zoom, geometry::MeasuredScale(screenMapping(), dpi()));
}

void CBaseView::updateScrollSizes()
{
    const QSize paper = m_document ? m_document->GetPaperSize() : QSize(1000, 1480);
    if (m_zoom == geometry::kWholePage) {
        // The whole page always fits, and an empty range also forces the scroll values back to 0,
        // which screenMapping reads.
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        const QSize page = geometry::PageSize(paper);
        const auto [n, d] = geometry::GetZoomFactor(m_zoom);
        // There are 254 units to the inch. A page 1000 wide at 96 dpi gives 96000 / 254 = 377
        // pixels, and a factor of 2/1 makes it 754; a viewport 500 pixels wide then leaves a
        // scroll range of 254. The 64-bit product keeps the multiplications from overflowing.
        const int w = int(qint64(page.width()) * dpi() / 254 * n / d);
        const int h = int(qint64(page.height()) * dpi() / 254 * n / d);
        horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
        verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        verticalScrollBar()->setPageStep(viewport()->height());
    }
    viewport()->update();
}

void CBaseView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollSizes();
    // The whole page's scale follows the window, and with it how far zooming can go.
    if (m_zoom == geometry::kWholePage) Q_EMIT zoomChanged(m_zoom);
}

// The scroll bar values enter the mapping at paint time, so a full repaint is enough and no pixels
// are moved.
void CBaseView::scrollContentsBy(int, int) { viewport()->update(); }

void CBaseView::setFrameLines(bool on)
{
    m_frameLines = on;
    viewport()->update();
}

// Draws in device pixels, so the painter must carry no world transform here. The saved state gives
// the caller its own pen and brush back.
void CBaseView::drawFrameLine(QPainter& painter, const QRect& logical) const
{
    if (!m_frameLines) return;
    painter.save();
    painter.setPen(QPen(kFrameLine, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(DocToClient(logical));
    painter.restore();
}

void CBaseView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kOutside);
    if (!m_document) return;
    const QSize paper = m_document->GetPaperSize();
    const QRect device = DocToClient(QRect(QPoint(0, 0), paper));
    painter.fillRect(device, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    // Puts the black outline just outside the white paper: for paper covering pixels 10 to 109 the
    // lines fall on 9 and 110, so no part of the card is hidden.
    painter.drawRect(device.adjusted(-1, -1, 0, 0));
    DrawContext dc(&painter, dpi(), dpi(), DeviceKind::Screen);
    dc.setMapping(screenMapping());
    drawObjects(dc);
    // From here on the drawing uses pixels from DocToClient; a transform left over from the
    // objects would be applied on top of them and misplace the lines.
    painter.setWorldTransform(QTransform());
    for (const auto& item : m_document->items()) drawFrameLine(painter, item->GetRect().toQRect());
    // Where the printer prints, on the screen only; a label sheet shows its label alone.
    const QRect area = CLane2App::instance().printableArea;
    if (CLane2App::instance().printerIC && !area.isEmpty() &&
        !(isAddressSide() && m_document->paperId == 10000)) {
        painter.setPen(QPen(QColor(0, 0, 255), 1));
        painter.drawRect(DocToClient(area));
    }
    // Drawn last, so that neither the objects nor the frame lines cover the marks.
    drawSelectionMarks(painter);
}

// Searches from the end of the list, so where frames overlap the later one wins. If the item found
// is not a CPostObject the result is null, and nothing beneath it is tried.
CPostObject* CBaseView::objectAt(QPoint logical) const
{
    if (!m_document) return nullptr;
    const auto& items = m_document->items();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->GetRect().toQRect().contains(logical))
            return dynamic_cast<CPostObject*>(it->get());
    return nullptr;
}

void CBaseView::Select(CDocItem* item)
{
    // The selection becomes the object alone, or nothing.
    const bool several = m_selection.size() > 1;
    // The count of selected frames is taken before this line, because it decides below whether
    // marks of other frames must be wiped from the whole viewport.
    m_selection.clear();
    if (item) m_selection.push_back(item);
    if (several) viewport()->update();
    if (m_current == item) {
        // From several frames to this one alone: what the commands and the pane show changes.
        if (several) updateObjectPane();
        return;
    }
    // Repaints the old frame before m_current changes, so the object it points to must still
    // exist: deselect an item before deleting it. The margin of 5 units, half a millimetre,
    // extends to the right and below only.
    if (m_current) NotifyRect(m_current->GetRect().toQRect().adjusted(0, 0, 5, 5));
    m_current = item;
    if (m_current) NotifyRect(m_current->GetRect().toQRect().adjusted(0, 0, 5, 5));
    updateObjectPane();
}

void CBaseView::updateObjectPane()
{
    Q_EMIT commandsChanged();
    // The picture side shows the frame only while it is the one chosen frame.
    if (!m_current || (!isAddressSide() && selection().size() != 1)) {
        Q_EMIT objectText(QString());
        return;
    }
    const QRect r = m_current->GetRect().toQRect();
    // Tenths of a millimetre are cut down to whole millimetres: a frame at (105, 230) sized 620 x
    // 88 is shown at 10, 23 with size 62 x 8.
    Q_EMIT objectText(QString::asprintf("Org(%3d, %3d), Size(%3d x %3d)", r.left() / 10,
                                        r.top() / 10, r.width() / 10, r.height() / 10));
}

// Returns 0 outside the frame, 1 inside it, 2 to 5 for the left, right, top and bottom edges, and
// 6 to 9 for the corners. With a frame from (100, 100) to (299, 199) and a tolerance of 5, the
// point (103, 198) gives 7, (103, 150) gives 2 and (200, 150) gives 1.
int CBaseView::HitTestHandles(const QRect& r, QPoint p, int tolerance)
{
    if (!r.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(p)) return 0;
    const bool left = std::abs(p.x() - r.left()) <= tolerance;
    const bool right = std::abs(p.x() - r.right()) <= tolerance;
    const bool top = std::abs(p.y() - r.top()) <= tolerance;
    const bool bottom = std::abs(p.y() - r.bottom()) <= tolerance;
    // Corners come before edges, because a point near a corner is also near two edges and would
    // otherwise be taken for one of them.
    if (top && left) return 6;
    if (bottom && left) return 7;
    if (top && right) return 8;
    if (bottom && right) return 9;
    if (left) return 2;
    if (right) return 3;
    if (top) return 4;
    if (bottom) return 5;
    return 1;
}

// Returns true only if the frame was changed. A rectangle that is too small brings up a message
// and leaves object and document as they were.
bool CBaseView::ResizeCurrent(const QRect& logical)
{
    auto* object = dynamic_cast<CPostObject*>(m_current);
    if (!object || !m_document) return false;
    if (geometry::FrameTooSmall(logical)) {
        CLane2App::instance().showMessage(QString::fromUtf16(Lane2Messages::kFrameTooSmall));
        return false;
    }
    // Kept from before the move, since both the place the frame leaves and the one it takes must
    // be repainted.
    const QRect before = object->GetRect().toQRect();
    object->SetPosition(PRect::fromQRect(logical), m_document);
    m_document->SetModifiedFlag(true);
    NotifyRect(before.adjusted(0, 0, 5, 5));
    NotifyRect(logical.adjusted(0, 0, 5, 5));
    updateObjectPane();
    return true;
}

// Creates a picture frame with its top left corner at the given point and returns it, or null. The
// extension alone picks the reader, and an unknown one returns null without the wrong-file
// message. Setting the modified flag and selecting the frame are left to the callers.
CPostObject* CBaseView::InsertPicture(const QString& path, QPoint logical)
{
    if (!m_document || CBaseDocument::RefuseNonRegularFile(path)) return nullptr;
    const QString ext = QFileInfo(path).suffix().toLower();
    CPostPictureObject* object = nullptr;
    // A device-independent bitmap comes under three names, run-length packed ones among them.
    if (ext == QLatin1String("bmp") || ext == QLatin1String("dib") || ext == QLatin1String("rle"))
        object = m_document->CreateBitmapObject(path);
    else if (ext == QLatin1String("tif") || ext == QLatin1String("tiff"))
        object = m_document->CreateTiffObject(path);
    else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        object = m_document->CreateJpegObject(path);
    else if (ext == QLatin1String("png"))
        object = m_document->CreatePngObject(path);
    else if (ext == QLatin1String("wmf") || ext == QLatin1String("emf"))
        object = m_document->CreateMetafileObject(path);
    else
        return nullptr;
    if (object && !object->hasPicture()) {
        // A file that does not read as its kind of picture leaves nothing behind.
        delete m_document->takeItem(object).release();
        // The pointer is dangling after the delete; clearing it sends this case down the same path
        // as a reader that returned nothing.
        object = nullptr;
    }
    if (!object) {
        CLane2App::instance().showMessage(QString::fromUtf16(Lane2Messages::kWrongFile));
        return nullptr;
    }
    QRect r = object->GetRect().toQRect();
    r.moveTopLeft(logical);
    // The frame keeps the size it was created with until this step, which fits it to the paper
    // when the requested corner would leave it hanging over an edge.
    r = geometry::FitRectToPaper(r, m_document->GetPaperSize());
    object->SetPosition(PRect::fromQRect(r), m_document);
    return object;
}

// Inserts the dropped pictures one after another and selects the last that succeeded. If none did,
// neither the selection nor the modified flag is touched.
void CBaseView::DropFiles(const QStringList& paths, QPoint logical)
{
    if (!m_document) return;
    const auto places =
        geometry::DropPlaces(logical, m_document->GetPaperSize(), int(paths.size()));
    CPostObject* last = nullptr;
    int next = 0;
    for (const QString& path : paths) {
        const QString ext = QFileInfo(path).suffix().toLower();
        if (ext == QLatin1String("qlf") || ext == QLatin1String("qlr")) {
            // A qlf file is opened on the address side and a qlr file on the other; one that
            // belongs to the opposite side is passed over. Either way the files after it are not
            // looked at.
            if ((ext == QLatin1String("qlf")) == isAddressSide()) Q_EMIT openLayoutFile(path);
            break;
        }
        if (CPostObject* made = InsertPicture(path, places[size_t(next)])) {
            last = made;
            // Moves on only after a success, so a failed file leaves no gap: with a good, a bad
            // and a good picture, the two good ones take places 0 and 1. The index therefore stays
            // below the number of paths.
            ++next;
        }
    }
    if (last) {
        Select(last);
        m_document->SetModifiedFlag(true);
        viewport()->update();
    }
}

// URLs of whatever kind are let in here; dropEvent sorts out the local files later.
void CBaseView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CBaseView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CBaseView::dropEvent(QDropEvent* event)
{
    QStringList paths;
    // Web addresses and other non-local URLs are left out. If nothing remains, the drop is not
    // accepted.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    DropFiles(paths, ClientToDoc(viewport()->mapFrom(this, event->position().toPoint())));
}

// Tooltip events go to the viewport, not to the scroll area, so they are caught here. Returning
// true ends their handling, also when there is no name to show and an older tip is hidden.
bool CBaseView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_document) {
        auto* help = static_cast<QHelpEvent*>(event);
        // A frame under the pointer is named by its kind, in the family's words.
        const CPostObject* object = objectAt(ClientToDoc(help->pos()));
        const QString name = object ? GetFrameTypeName(GetFrameType(*object)) : QString();
        if (!name.isEmpty())
            QToolTip::showText(help->globalPos(), name, viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// After a change of order no frame is current or selected any more.
void CBaseView::BringToFront()
{
    if (!m_document || !m_current) return;
    m_document->BringToFront(m_current);
    m_document->SetModifiedFlag(true);
    // Needs m_current, which Select(nullptr) clears on the next line.
    NotifyRect(m_current->GetRect().toQRect().adjusted(0, 0, 5, 5));
    Select(nullptr);
}

// Works like BringToFront in the other direction, with the same order: reorder, mark, repaint,
// deselect.
void CBaseView::SendToBack()
{
    if (!m_document || !m_current) return;
    m_document->SendToBack(m_current);
    m_document->SetModifiedFlag(true);
    NotifyRect(m_current->GetRect().toQRect().adjusted(0, 0, 5, 5));
    Select(nullptr);
}

// Gives the type code for a row of the default frame table, or 0 for a row outside it. When the
// layout is not automatic, row 17 takes the code of row 0 and row 30 that of row 18; otherwise
// each row has its own.
uint16_t CBaseView::DefaultFrameCode(int entry, bool automatic)
{
    const auto& table = geometry::DefaultFrames();
    if (entry < 0 || entry >= int(table.size())) return 0;
    if (!automatic && entry == 17) return table[0].code;
    if (!automatic && entry == 30) return table[18].code;
    return table[size_t(entry)].code;
}

// Returns true when adding the frames may go ahead: at once if none of their classes is in the
// document, otherwise only if the user answers Yes. Rows outside the table are skipped.
bool CBaseView::ConfirmDefaultFrames(const std::vector<int>& entries)
{
    if (!m_document) return true;
    const auto& table = geometry::DefaultFrames();
    // The sender's telephone and fax are one class of field.
    auto classOf = [](uint16_t code) { return code == TypeCode::MyFax ? TypeCode::MyTel : code; };
    // Counts requested entries, not frames found, as the break stops at the first match. If
    // telephone and fax are both requested and only a fax frame exists, both match it, the count
    // is 2 and the plural question is asked.
    int present = 0;
    for (int entry : entries) {
        if (entry < 0 || entry >= int(table.size())) continue;
        const uint16_t wanted = classOf(table[size_t(entry)].code);
        for (const auto& item : m_document->items())
            if (classOf(item->typeCode()) == wanted) {
                ++present;
                break;
            }
    }
    if (present == 0) return true;
    const QString question = QString::fromUtf16(present == 1 ? Lane2Messages::kFrameExists
                                                             : Lane2Messages::kFramesExist);
    return QMessageBox::question(this, QString::fromUtf16(Lane2Messages::kCaption), question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Returns a reference to one chooser shared by all views, so assigning to it replaces the dialog
// everywhere. The default passes values through dialog properties and returns false, with the
// choice unchanged, if the dialog cannot be made or is cancelled.
CBaseView::FontChooser& CBaseView::fontChooser()
{
    static FontChooser chooser = [](FontChoice& choice, QWidget* parent) {
        std::unique_ptr<QWidget> made(
            common::WindowRegistry::Create(QStringLiteral("CFrameFontDialog"), parent));
        auto* dialog = qobject_cast<QDialog*>(made.get());
        if (!dialog) return false;
        LOGFONT& font = choice.font;
        // A leading @ in a face name marks the Windows variant for vertical writing. The dialog
        // gets the plain family, and the mark is put back on the result if the old name had it.
        QFont initial(platform::text::fromCp932(font.faceName()).remove(QLatin1Char('@')));
        // Converts tenths of a millimetre to points: a height of 42 gives 42 * 72 / 254, about
        // 11.9 points. LOGFONT heights may be negative, hence the absolute value, and the size is
        // never below 1 point.
        initial.setPointSizeF(std::max(1.0, std::abs(font.lfHeight) * 72.0 / 254.0));
        if (font.lfWeight > 0) initial.setWeight(QFont::Weight(std::clamp(font.lfWeight, 1, 1000)));
        initial.setItalic(font.lfItalic != 0);
        initial.setUnderline(font.lfUnderline != 0);
        initial.setStrikeOut(font.lfStrikeOut != 0);
        dialog->setProperty("flags", choice.flags);
        dialog->setProperty("mode", choice.mode);
        // Red is in the lowest byte, then green, then blue, as in a Windows COLORREF; 0x0000FF is
        // pure red.
        const uint32_t c = choice.colour;
        dialog->setProperty("colour", choice.hasColour ? QColor(int(c & 0xFF), int((c >> 8) & 0xFF),
                                                                int((c >> 16) & 0xFF))
                                                       : QColor());
        dialog->setProperty("currentFont", initial);
        if (dialog->exec() != QDialog::Accepted) return false;
        const QFont chosen = dialog->property("currentFont").value<QFont>();
        const bool vertical = font.faceName().startsWith('@');
        font.setFaceName((vertical ? QByteArray("@") : QByteArray()) + sjis(chosen.family()));
        // Without a size choice the frame keeps its height exactly (the dialog's sizes are
        // whole points).
        const int tenths = int(std::lround(chosen.pointSizeF() * 10));
        // Goes from tenths of a point back to tenths of a millimetre, with 360 added to round to
        // nearest: 10.5 points is 105, and (26670 + 360) / 720 gives 37.
        if ((choice.flags & CF_NOSIZESEL) == 0) font.lfHeight = (tenths * 254 + 360) / 720;
        font.lfWeight = chosen.weight();
        font.lfItalic = chosen.italic() ? 1 : 0;
        font.lfUnderline = chosen.underline() ? 1 : 0;
        font.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
        const QColor colour = dialog->property("colour").value<QColor>();
        if (choice.hasColour && colour.isValid())
            choice.colour = uint32_t(colour.red()) | uint32_t(colour.green()) << 8 |
                            uint32_t(colour.blue()) << 16;
        return true;
    };
    return chooser;
}

// The first value tells whether the command is offered, the second whether it is shown as checked.
// With no current frame the style commands describe the application's default font, which
// OnFontCommand then edits.
CBaseView::CommandState CBaseView::FontCommandState(int id) const
{
    // The font, direction and order commands work on one frame: with several selected, none.
    static const int oneFrame[] = {57696, 32789, 32791, 32790, 32792, 32855, 32809, 32810};
    if (selection().size() > 1 &&
        std::find(std::begin(oneFrame), std::end(oneFrame), id) != std::end(oneFrame))
        return {false, false};
    auto* text = dynamic_cast<const CPostTextObject*>(m_current);
    auto* field = dynamic_cast<const CPostDataObject*>(m_current);
    auto* mine = dynamic_cast<const CMyDataObject*>(m_current);
    // An addressee field found on the picture side is not drawn there: only the font command
    // stays offered for it, and it changes nothing.
    if (field && !isAddressSide() && id != 32809 && id != 32810) return {id == 57696, false};
    const bool fontHolder = text || field || mine;
    // Postal code frames are recognised by class name, which covers the addressee's and the
    // sender's classes in one test; they get no direction commands.
    const bool zip = m_current && QByteArray(m_current->className()).contains("ZipCode");
    const LOGFONT font = text    ? text->GetLogFont()
                         : field ? field->GetLogFont()
                         : mine  ? mine->GetLogFont()
                                 : CLane2App::instance().GetDefaultLogFont();
    const bool vertical = text    ? text->IsVertical()
                          : field ? field->IsVertical() != 0
                          : mine  ? mine->IsVertical() != 0
                                  : false;
    switch (id) {
        case 57696:
            return {!m_current || fontHolder, false};
        case 32789:
            // A weight of 700 or more counts as bold, the same limit the toggle in OnFontCommand
            // uses.
            return {!m_current || fontHolder, (!m_current || fontHolder) && font.lfWeight > 699};
        case 32791:
            return {!m_current || fontHolder, (!m_current || fontHolder) && font.lfItalic != 0};
        case 32790:
            return {!m_current || text, (!m_current || text) && font.lfUnderline != 0};
        case 32792:
        case 32855: {
            const bool on = fontHolder && !zip;
            // The two ids are opposites: one is checked while the frame is vertical, the other
            // while it is horizontal.
            return {on, on && (id == 32792 ? vertical : !vertical)};
        }
        case 32809:
        case 32810:
            return {m_current != nullptr, false};
        default:
            return {true, false};
    }
}

// Applies a font or direction command to the current frame, or to the application's default font
// when there is none. Each early return leaves before the modified flag is set, so a refused or
// cancelled command does not mark the document.
void CBaseView::OnFontCommand(int id)
{
    CLane2App& app = CLane2App::instance();
    auto* text = dynamic_cast<CPostTextObject*>(m_current);
    auto* field = dynamic_cast<CPostDataObject*>(m_current);
    auto* mine = dynamic_cast<CMyDataObject*>(m_current);
    const bool zip = m_current && QByteArray(m_current->className()).contains("ZipCode");
    if (field && !isAddressSide()) return;
    if (id == 32792 || id == 32855) {
        if (!m_current || zip || !m_document) return;
        if (text) text->SetVertical(!text->IsVertical(), true);
        if (field) field->SetVertical(field->IsVertical() ? 0 : 1);
        if (mine) mine->SetVertical(mine->IsVertical() ? 0 : 1);
        if (!text && !field && !mine) return;
    } else {
        LOGFONT font = text    ? text->GetLogFont()
                       : field ? field->GetLogFont()
                       : mine  ? mine->GetLogFont()
                               : app.GetDefaultLogFont();
        // Frames without a font of their own, such as pictures, stop here, before a dialog is
        // opened for them.
        if (m_current && !text && !field && !mine) return;
        switch (id) {
            case 57696: {
                // Text frames use this choice as it stands, without restrictions, and are the one
                // kind that also offers a colour. The branches below replace or narrow it for the
                // other cases.
                FontChoice choice{font, text != nullptr, text ? text->colour() : 0u, 0, 0};
                const bool automatic = m_document && m_document->layoutMode == 1;
                if (!m_current) {
                    choice.flags = CF_FIXEDPITCHONLY;
                } else if (field) {
                    // Fields of the automatic layout take their size from their frame.
                    const bool postal = dynamic_cast<CZipCodeObject*>(field) != nullptr;
                    const bool notes = dynamic_cast<CBikoObject*>(field) != nullptr;
                    // In the automatic layout the size cannot be chosen, and only postal codes may
                    // use proportional fonts. A CBikoObject is exempt and falls to the last case,
                    // where the size is free.
                    if (automatic && !notes)
                        choice = {font, false, 0, CF_NOSIZESEL | (postal ? 0 : CF_FIXEDPITCHONLY),
                                  1};
                    else if (postal)
                        choice = {font, false, 0, CF_NOSIZESEL, 1};
                    else
                        choice = {font, false, 0, CF_FIXEDPITCHONLY, 2};
                } else if (mine) {
                    const bool postal = dynamic_cast<CMyZipCodeObject*>(mine) != nullptr ||
                                        dynamic_cast<CMyZipCode7Object*>(mine) != nullptr;
                    // The sender's postal code never offers a size, whatever the layout; for the
                    // other sender fields that depends on the automatic layout.
                    if (postal)
                        choice = {font, false, 0, CF_NOSIZESEL, 1};
                    else if (automatic)
                        choice = {font, false, 0, CF_NOSIZESEL | CF_FIXEDPITCHONLY, 1};
                    else
                        choice = {font, false, 0, CF_FIXEDPITCHONLY, 2};
                }
                if (!fontChooser() || !fontChooser()(choice, this)) return;
                font = choice.font;
                if (text && choice.hasColour) text->setColour(choice.colour);
                break;
            }
            case 32789:
                // Toggles between normal and bold: 600 becomes 700, while 700 and 900 both become
                // 400.
                font.lfWeight = font.lfWeight > 699 ? 400 : 700;
                break;
            case 32791:
                font.lfItalic = font.lfItalic ? 0 : 1;
                break;
            case 32790:
                if (m_current && !text) return;  // underline belongs to text frames
                font.lfUnderline = font.lfUnderline ? 0 : 1;
                break;
            default:
                return;
        }
        if (text)
            text->SetLogFont(font, true);
        else if (field)
            field->SetLogFont(font);
        else if (mine)
            mine->SetFieldLogFont(font);
        else {
            // The default font belongs to the application, so no document is marked. The return is
            // also needed because m_current is null here and the lines below use it.
            app.SetDefaultLogFont(font);
            return;
        }
    }
    m_document->SetModifiedFlag(true);
    NotifyRect(m_current->GetRect().toQRect().adjusted(0, 0, 5, 5));
}

void CBaseView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        OnEditCopy();
    } else if (event->matches(QKeySequence::Cut)) {
        OnEditCut();
    } else if (event->matches(QKeySequence::Paste)) {
        OnEditPaste();
    } else if (event->key() == Qt::Key_Delete) {
        OnEditClear();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               event->modifiers() == Qt::NoModifier) {
        OnEditObject();
    } else {
        // Keys without a command go on to the base class, which scrolls with the arrow and page
        // keys.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void CBaseView::OnPrintOffset()
{
    if (!m_document) return;
    CLane2App& app = CLane2App::instance();
    // A reference into the application object: accepted values are written straight to the offsets
    // for this side of the card, not to a copy.
    CLane2App::Offsets& pair = isAddressSide() ? app.headOffsets : app.tailOffsets;
    auto* dialog = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("CPrintOffsetDialog"), this));
    if (!dialog) return;
    // With the attribute set, exec() would delete the dialog on return, before its properties are
    // read and before the delete at the end.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setProperty("horizontalOffset", pair.horizontal);
    dialog->setProperty("verticalOffset", pair.vertical);
    // A cancelled dialog leaves the layout as it was: nothing to save.
    if (dialog->exec() == QDialog::Accepted) {
        pair.horizontal = dialog->property("horizontalOffset").toInt();
        pair.vertical = dialog->property("verticalOffset").toInt();
        m_document->SetModifiedFlag(true);
    }
    delete dialog;
}

// Steps through the items in list order without wrapping. Going past either end selects nothing,
// and the next step starts again from the first or last item: with three frames, forward gives 0,
// 1, 2, none, 0.
void CBaseView::OnNextFrame(bool forward)
{
    if (!m_document) return;
    const auto& items = m_document->items();
    const int n = int(items.size());
    CDocItem* next = nullptr;
    if (m_current || n == 0) {
        int at = -1;
        for (int i = 0; i < n; ++i)
            if (items[size_t(i)].get() == m_current) at = i;
        const int step = at < 0 ? -1 : at + (forward ? 1 : -1);
        if (step >= 0 && step < n) next = items[size_t(step)].get();
    } else {
        // The list cannot be empty here, since the branch above takes that case; front() and
        // back() need at least one item.
        next = forward ? items.front().get() : items.back().get();
    }
    Select(next);
}

// Empty at first; once a function is assigned, ChoosePicture calls it in place of the file dialog.
CBaseView::PictureChooser& CBaseView::pictureChooser()
{
    static PictureChooser chooser;
    return chooser;
}

// Returns an empty string when the dialog is cancelled or cannot be made, which OnReplacePicture
// takes as a request to stop.
QString CBaseView::ChoosePicture(QWidget* parent)
{
    if (pictureChooser()) return pictureChooser()(parent);
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CImageFileDialog"), parent));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    if (!dialog || dialog->exec() != QDialog::Accepted) return QString();
    return dialog->property("path").toString();
}

void CBaseView::OnReplacePicture()
{
    auto* old = dynamic_cast<CPostPictureObject*>(m_current);
    if (!m_document || !old) return;
    const QString path = ChoosePicture(this);
    if (path.isEmpty()) return;
    const QRect was = old->GetRect().toQRect();
    // The new picture is made first, so a file that does not read leaves the old one.
    CPostObject* made = InsertPicture(path, was.topLeft());
    if (!made) return;
    // Has to come before the deletion, because Select reads the rectangle of the frame it leaves.
    // The new frame keeps the old one's corner but not its size.
    Select(nullptr);
    m_document->DeleteObject(old);
    Select(made);
    m_document->SetModifiedFlag(true);
    viewport()->update();
}

// Pictures are replaced through the file dialog and text is edited in a dialog of its own; for
// other kinds of frame nothing happens.
void CBaseView::OnEditObject()
{
    if (!m_document || !m_current) return;
    if (dynamic_cast<CPostPictureObject*>(m_current)) {
        OnReplacePicture();
        return;
    }
    auto* text = dynamic_cast<CPostTextObject*>(m_current);
    if (!text) return;
    auto* dialog = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("CTextInputDlg"), this));
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // The frame holds CP932 bytes and the dialog works on Unicode with plain line feeds. On the
    // way back carriage returns are removed, so the stored text separates its lines with a line
    // feed alone.
    QString shown = platform::text::fromCp932(text->text());
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    dialog->setProperty("text", shown);
    if (dialog->exec() == QDialog::Accepted) {
        QString typed = dialog->property("text").toString();
        typed.remove(QLatin1Char('\r'));
        // New text may change the frame's extent, so the old rectangle is kept and the union of
        // both is repainted.
        const QRect before = text->GetRect().toQRect();
        text->SetText(platform::text::toCp932(typed));
        m_document->SetModifiedFlag(true);
        NotifyRect(before.united(text->GetRect().toQRect()).adjusted(0, 0, 5, 5));
        updateScrollSizes();
    }
    delete dialog;
}

// Edits m_current, not whatever frame lies under the pointer.
void CBaseView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    OnEditObject();
}

bool CBaseView::focusNextPrevChild(bool next)
{
    // Tab steps through the objects on the paper, not through the window's controls.
    OnNextFrame(next);
    // True even when the step ended on no frame; false would tell Qt that the Tab key was not
    // used.
    return true;
}

// Builds the menu for a point on the paper: insert commands when it lies outside the current
// frame, otherwise commands for that frame. Actions are named "ctx" plus their id, by which they
// are found again below, and report the id through onContextCommand. The view is the menu's
// parent, but showing and closing it is the caller's part.
QMenu* CBaseView::ContextMenuAt(QPoint logical)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuContext"));
    auto add = [&](const char* text, int id) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QStringLiteral("ctx%1").arg(id));
        // The id is captured by value because add has long returned when the action fires. Whether
        // a handler is set is checked only at that moment.
        connect(a, &QAction::triggered, this, [this, id] {
            if (onContextCommand) onContextCommand(id);
        });
    };
    const bool onCurrent = m_current && m_current->GetRect().toQRect().contains(logical);
    // The picture side's menus part their groups with lines; the address side's run on.
    const bool pictureSide = !isAddressSide();
    auto line = [&] {
        if (pictureSide) menu->addSeparator();
    };
    auto fontItems = [&] {
        add("ﾌｫﾝﾄ...", 57696);
        add("強調", 32789);
        add("斜体", 32791);
        add("下線", 32790);
    };
    if (!onCurrent) {
        add("貼り付け", 57637);
        menu->findChild<QAction*>(QStringLiteral("ctx57637"))->setEnabled(CanPaste());
        line();
        if (pictureSide)
            add("差出人データ枠の追加...", 32853);
        else
            add("住所データ枠の追加...", 32780);
        add("画像ファイル枠の追加...", 32794);
        add("文書枠の追加...", 32793);
        return menu;
    }
    add("切り取り", 57635);
    add("コピー", 57634);
    add("削除", 57632);
    // Cutting starts with a copy, so both commands depend on CanCopy.
    for (int id : {57635, 57634})
        if (auto* a = menu->findChild<QAction*>(QStringLiteral("ctx%1").arg(id)))
            a->setEnabled(CanCopy());
    if (dynamic_cast<CPostPictureObject*>(m_current)) {
        add("画像ファイルの置き換え", 32850);
    } else if (dynamic_cast<CPostTextObject*>(m_current)) {
        line();
        fontItems();
        add("文章枠の編集", 1000);
        add("縦書き/横書きの切り替え", 32792);
    } else if (!dynamic_cast<CPostOleObject*>(m_current)) {
        // Frames other than pictures, text and OLE objects come here and get font and direction
        // commands but no edit command. An OLE object gets only the common ones.
        line();
        fontItems();
        add("縦書き/横書きの切り替え", 32792);
    }
    line();
    add("枠を手前へ", 32809);
    add("枠を後ろへ", 32810);
    return menu;
}

void CBaseView::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint logical = ClientToDoc(event->pos());
    // No menu opens on the area around the paper.
    if (!m_document || !QRect(QPoint(0, 0), m_document->GetPaperSize()).contains(logical)) return;
    QMenu* menu = ContextMenuAt(logical);
    // popup() returns at once while the menu is still open, so it cannot be deleted here and has
    // to delete itself on closing; otherwise menus would pile up as children of the view.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(viewport()->mapToGlobal(event->pos()));
}

}  // namespace postcardprint
