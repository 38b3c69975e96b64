// The mouse side of the common postcard view: which frame a press lands on, the selection
// with Shift+click and the rubber band, moving the selection and resizing one frame.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "postcardprint/document/PostObjects.h"
#include "postcardprint/views/CBaseView.h"
#include "postcardprint/views/ViewGeometry.h"

namespace postcardprint {

namespace {
bool holds(const std::vector<CDocItem*>& items, const CDocItem* item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Two rectangles overlap unless one lies wholly beside the other; touching edges overlap.
bool overlaps(const PRect& a, const PRect& b)
{
    return !(a.right < b.left || a.left > b.right || a.bottom < b.top || a.top > b.bottom);
}
}  // namespace

std::vector<CDocItem*> CBaseView::selection() const
{
    std::vector<CDocItem*> live;
    if (!m_document) return live;
    for (CDocItem* item : m_selection)
        if (m_document->FindItem(item) >= 0 && !holds(live, item)) live.push_back(item);
    return live;
}

void CBaseView::setSelection(const std::vector<CDocItem*>& items)
{
    m_selection = items;
    CDocItem* last = items.empty() ? nullptr : items.back();
    if (m_current != last) {
        if (m_current) NotifyRect(m_current->GetRect().toQRect().adjusted(0, 0, 5, 5));
        m_current = last;
    }
    viewport()->update();
    updateObjectPane();
}

std::vector<CDocItem*> CBaseView::selectedOrCurrent() const
{
    std::vector<CDocItem*> items = selection();
    if (items.empty() && m_current && m_document && m_document->FindItem(m_current) >= 0)
        items.push_back(m_current);
    return items;
}

void CBaseView::drawSelectionMarks(QPainter& painter) const
{
    painter.save();
    // A mark is a frame 1 mm wide in dark red, inverted over what lies beneath, so that it shows
    // on every colour.
    const int width = std::max(1, DocToClient(QRect(0, 0, 10, 10)).width());
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(QColor(100, 0, 0), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (CDocItem* item : selectedOrCurrent())
        painter.drawRect(DocToClient(item->GetRect().toQRect()));
    // The outlines of a drag under way: one pixel of cyan, inverted.
    painter.setPen(QPen(QColor(0, 255, 255), 0));
    for (const QRect& outline : m_outlines) painter.drawRect(DocToClient(outline));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The rubber band: its four edges one pixel wide, every other pixel inverted, within the
    // client area.
    const QRect band = m_bandRect.intersected(viewport()->rect());
    if (m_band == 2 && !band.isEmpty()) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const QBrush checker(Qt::white, Qt::Dense4Pattern);
        painter.fillRect(QRect(band.left(), band.top(), band.width(), 1), checker);
        painter.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), checker);
        if (band.height() > 2) {
            painter.fillRect(QRect(band.left(), band.top() + 1, 1, band.height() - 2), checker);
            painter.fillRect(QRect(band.right(), band.top() + 1, 1, band.height() - 2), checker);
        }
    }
    painter.restore();
}

bool CBaseView::beyondDragDistance(QPoint device) const
{
    const int d = QApplication::startDragDistance();
    return std::abs(device.x() - m_down.x()) > d || std::abs(device.y() - m_down.y()) > d;
}

void CBaseView::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (event->button() != Qt::LeftButton || !m_document) return;
    const QPoint device = event->position().toPoint();
    const QPoint q = ClientToDoc(device);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    m_down = device;
    m_band = 0;
    m_pending = nullptr;
    m_toggle = false;
    const std::vector<CDocItem*> selected = selection();
    // One selected frame is resized by its edges and corners; several only ever move.
    if (m_current && selected.size() <= 1 && !shift) {
        const int handle = HitTestHandles(DocToClient(m_current->GetRect().toQRect()), device, 3);
        if (handle >= 2) {
            m_drag = Drag::Resize;
            m_handle = handle;
            m_dragStart = q;
            m_dragRect = m_current->GetRect().toQRect();
            return;
        }
    }
    CPostObject* hit = objectAt(q);
    if (hit) {
        m_toggle = shift;
        // Shift+click and a click on a selected frame are decided at the button-up.
        if (m_toggle || holds(selected, hit))
            m_pending = hit;
        else
            Select(hit);
        m_drag = Drag::Move;
        m_dragStart = q;
        m_dragRect = hit->GetRect().toQRect();
        return;
    }
    // Pressed on empty paper, not just beside a frame: the rubber band is armed.
    for (const auto& item : m_document->items())
        if (item->GetRect().toQRect().adjusted(-8, -8, 8, 8).contains(q)) return;
    m_band = 1;
}

void CBaseView::updateBand(QPoint device)
{
    m_bandRect = QRect(m_down, device).normalized();
    if (!m_bandRect.isEmpty()) {
        const QPoint a = ClientToDoc(m_bandRect.topLeft());
        const QPoint b = ClientToDoc(m_bandRect.bottomRight());
        const PRect band = PRect{a.x(), a.y(), b.x(), b.y()}.normalized();
        // Every frame the band touches, the top-most first.
        std::vector<CDocItem*> touched;
        const auto& items = m_document->items();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const PRect r = (*it)->GetRect().normalized();
            if (dynamic_cast<CPostObject*>(it->get()) && r.width() > 0 && r.height() > 0 &&
                overlaps(r, band))
                touched.push_back(it->get());
        }
        setSelection(touched);
    }
    viewport()->update();
}

QPoint CBaseView::heldOffset(const std::vector<CDocItem*>& items, QPoint offset) const
{
    if (items.empty()) return offset;
    PRect bounds = items.front()->GetRect().normalized();
    for (CDocItem* item : items) {
        const PRect r = item->GetRect().normalized();
        bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                  std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
    }
    // The group stops at the paper's edges as a whole.
    const QSize paper = m_document->GetPaperSize();
    int dx = offset.x(), dy = offset.y();
    const int left = bounds.left + offset.x(), right = bounds.right + offset.x();
    const int top = bounds.top + offset.y(), bottom = bounds.bottom + offset.y();
    if (left < 0) dx -= left;
    if (right > paper.width()) dx -= right - paper.width();
    if (top < 0) dy -= top;
    if (bottom > paper.height()) dy -= bottom - paper.height();
    return QPoint(dx, dy);
}

QRect CBaseView::resizedRect(QPoint q) const
{
    // The grabbed edge or corner follows the pointer; the opposite one stays.
    QRect outline = m_dragRect;
    const int h = m_handle;
    if (h == 2 || h == 6 || h == 7) outline.setLeft(q.x());
    if (h == 3 || h == 8 || h == 9) outline.setRight(q.x());
    if (h == 4 || h == 6 || h == 8) outline.setTop(q.y());
    if (h == 5 || h == 7 || h == 9) outline.setBottom(q.y());
    return outline.normalized();
}

std::vector<CDocItem*> CBaseView::draggedFrames() const
{
    // Shift on a frame not yet selected adds it to the frames that move.
    std::vector<CDocItem*> items = selectedOrCurrent();
    if (m_pending && m_toggle && !holds(items, m_pending)) items.push_back(m_pending);
    return items;
}

void CBaseView::moveSelection(QPoint offset)
{
    const std::vector<CDocItem*> items = selectedOrCurrent();
    if (items.empty() || offset.isNull()) return;
    const QSize paper = m_document->GetPaperSize();
    const QPoint held = heldOffset(items, offset);
    const int dx = held.x(), dy = held.y();
    for (CDocItem* item : items) {
        auto* object = dynamic_cast<CPostObject*>(item);
        if (!object) continue;
        const QRect before = object->GetRect().toQRect();
        const QRect after = geometry::FitRectToPaper(before.translated(dx, dy), paper);
        object->SetPosition(PRect::fromQRect(after), m_document);
        NotifyRect(before.adjusted(0, 0, 5, 5));
        NotifyRect(after.adjusted(0, 0, 5, 5));
    }
    m_document->SetModifiedFlag(true);
    updateObjectPane();
}

void CBaseView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_document) return;
    const QPoint device = event->position().toPoint();
    const QPoint q = ClientToDoc(device);
    if (m_band && (event->buttons() & Qt::LeftButton)) {
        if (m_band == 1 && beyondDragDistance(device)) m_band = 2;
        if (m_band == 2) updateBand(device);
    }
    if (m_drag != Drag::None && (event->buttons() & Qt::LeftButton)) {
        // The outlines show where the frames go while the button is held.
        const QSize paper = m_document->GetPaperSize();
        std::vector<QRect> outlines;
        if (m_drag == Drag::Resize && m_current) {
            outlines.push_back(resizedRect(q));
        } else if (m_drag == Drag::Move && beyondDragDistance(device)) {
            const std::vector<CDocItem*> items = draggedFrames();
            const QPoint offset = heldOffset(items, q - m_dragStart);
            for (CDocItem* item : items)
                outlines.push_back(
                    geometry::FitRectToPaper(item->GetRect().toQRect().translated(offset), paper));
        }
        if (outlines != m_outlines) {
            m_outlines = outlines;
            viewport()->update();
        }
    }
    if (m_drag == Drag::None) {
        // The pointer tells what a press would do: move, or pull an edge or a corner.
        static const Qt::CursorShape shapes[10] = {
            Qt::ArrowCursor,     Qt::SizeAllCursor,  Qt::SizeHorCursor,   Qt::SizeHorCursor,
            Qt::SizeVerCursor,   Qt::SizeVerCursor,  Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
            Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
        const std::vector<CDocItem*> chosen = selection();
        int handle = m_current && chosen.size() <= 1
                         ? HitTestHandles(DocToClient(m_current->GetRect().toQRect()), device, 3)
                         : 0;
        // Several chosen frames only move together: the move cursor over any of them.
        if (chosen.size() > 1)
            for (CDocItem* item : chosen)
                if (HitTestHandles(DocToClient(item->GetRect().toQRect()), device, 3) != 0)
                    handle = 1;
        viewport()->setCursor(shapes[handle]);
    }
    const QSize paper = m_document->GetPaperSize();
    Q_EMIT positionText(QRect(QPoint(0, 0), paper).contains(q)
                            ? QString::asprintf("%3d, %3d", q.x() / 10, q.y() / 10)
                            : QString());
}

void CBaseView::mouseReleaseEvent(QMouseEvent* event)
{
    const Drag mode = m_drag;
    m_drag = Drag::None;
    if (!m_outlines.empty()) {
        m_outlines.clear();
        viewport()->update();
    }
    CDocItem* pending = m_pending;
    m_pending = nullptr;
    if (!m_document) return;
    // A frame the document let go of meanwhile is no longer acted on.
    if (pending && m_document->FindItem(pending) < 0) pending = nullptr;
    const QPoint device = event->position().toPoint();
    const QPoint q = ClientToDoc(device);
    if (mode == Drag::Resize && m_current) {
        const QRect outline = resizedRect(q);
        if (outline != m_dragRect) ResizeCurrent(outline);
        return;
    }
    if (mode == Drag::Move) {
        std::vector<CDocItem*> selected = selection();
        if (beyondDragDistance(device)) {
            // Shift on a frame not yet selected adds it, and the whole selection moves.
            if (pending && m_toggle && !holds(selected, pending)) {
                selected.push_back(pending);
                setSelection(selected);
            }
            moveSelection(q - m_dragStart);
        } else if (pending && m_toggle) {
            // Shift+click without moving adds the frame or takes it away.
            const auto at = std::find(selected.begin(), selected.end(), pending);
            if (at != selected.end())
                selected.erase(at);
            else
                selected.push_back(pending);
            setSelection(selected);
        } else if (pending) {
            // A click on one of several selected frames leaves it alone selected.
            Select(nullptr);
            Select(pending);
        }
        viewport()->update();
        return;
    }
    if (m_band == 1) {
        // A click on empty paper: nothing is selected.
        setSelection({});
    } else if (m_band == 2) {
        m_bandRect = QRect();
        viewport()->update();
    }
}

}  // namespace postcardprint
