/*
 * Lines several grids up under each other and keeps them moving as one sheet. Adding a grid wraps
 * it in a box, puts the box on a line behind an adjustable spacer and hooks it to two paths: its
 * horizontal bar reports to follow(), which carries the value to the other grids, and its
 * viewport's events pass through eventFilter(), which turns accepted drops into DragDrop. m_grids
 * and m_slots grow together, so one index names the same grid in both.
 */
#include "platform/flexgrid/FlexGridStack.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace platform::flexgrid {

FlexGridStack::FlexGridStack(QWidget* parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch stays the last item of the layout: it takes the height left over, and addGrid()
    // counts on it when it inserts above the end.
    m_layout->addStretch(1);
}

FlexGridStack::~FlexGridStack() = default;

FlexGrid* FlexGridStack::addGrid(const QString& name)
{
    // The box separates two kinds of free room: the margin that replaces a hidden vertical bar
    // lies inside it, the indent outside, so its geometry starts where the indent ends.
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* grid = new FlexGrid(box);
    grid->setObjectName(name);
    row->addWidget(grid);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The last grid carries the one horizontal scroll bar of the stack.
    for (FlexGrid* above : m_grids) above->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each grid stands on a line of its own, behind the room an indent leaves free.
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    auto* indent = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    line->addItem(indent);
    line->addWidget(box);
    // One before the end keeps the stretch last: with two grids in place the count is 3 and the
    // new line goes in at 2.
    m_layout->insertLayout(m_layout->count() - 1, line);
    m_grids.push_back(grid);
    m_slots.push_back({box, grid, true, indent});
    box->installEventFilter(this);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this, grid](int value) { follow(grid, value); });
    // Drag and drop events arrive at the viewport of a scroll area, not at the grid itself, so the
    // filter sits there.
    grid->viewport()->installEventFilter(this);
    grid->viewport()->setAcceptDrops(!m_dropFormat.isEmpty());
    return grid;
}

FlexGrid* FlexGridStack::grid(int index) const
{
    return index >= 0 && index < count() ? m_grids[size_t(index)] : nullptr;
}

int FlexGridStack::indexOf(const QObject* grid) const
{
    for (int i = 0; i < count(); ++i)
        if (m_grids[size_t(i)] == grid || m_grids[size_t(i)]->viewport() == grid) return i;
    return -1;
}

void FlexGridStack::setColWidth(int col, int twips)
{
    for (FlexGrid* g : m_grids) g->setColWidth(col, twips);
}

void FlexGridStack::setVerticalScroll(int index, bool on)
{
    if (index < 0 || index >= count()) return;
    Slot& slot = m_slots[size_t(index)];
    slot.vertical = on;
    slot.grid->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    applyMargins(index);
}

void FlexGridStack::setIndent(int index, int twips)
{
    if (index < 0 || index >= count()) return;
    // changeSize() does not make the layout recalculate by itself; the invalidate() after it does.
    // Negative twips count as no indent.
    m_slots[size_t(index)].indent->changeSize(std::max(0, ui::twipsToPixelsX(twips)), 0,
                                              QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_layout->invalidate();
}

void FlexGridStack::applyMargins(int index)
{
    const Slot& slot = m_slots[size_t(index)];
    // With the bar hidden, its width as the style gives it becomes the right margin, so the cells
    // end where those of a grid with a bar end.
    const int bar =
        slot.vertical ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, slot.grid);
    slot.box->layout()->setContentsMargins(0, 0, bar, 0);
}

void FlexGridStack::setSideWidget(QWidget* widget, int first, int last)
{
    if (!widget || first < 0 || last < first || last >= count()) return;
    widget->setParent(this);
    m_sides.push_back({widget, first, last});
    placeSideWidgets();
    widget->show();
}

void FlexGridStack::placeSideWidgets()
{
    for (const Side& side : m_sides) {
        const QRect top = m_slots[size_t(side.first)].box->geometry();
        const QRect bottom = m_slots[size_t(side.last)].box->geometry();
        // The box starts after the spacer, so the widget goes back by the spacer's width.
        // QRect::bottom() is the last pixel inside, hence the 1 added to the height: boxes at 0 to
        // 99 and 100 to 149 give 149 - 0 + 1 = 150.
        const int room = m_slots[size_t(side.first)].indent->sizeHint().width();
        side.widget->setGeometry(top.left() - room, top.top(), room,
                                 bottom.bottom() - top.top() + 1);
        side.widget->raise();
    }
}

bool FlexGridStack::verticalScroll(int index) const
{
    return index >= 0 && index < count() && m_slots[size_t(index)].vertical;
}

void FlexGridStack::setGridHeight(int index, int twips)
{
    if (FlexGrid* g = grid(index)) g->setFixedHeight(std::max(0, ui::twipsToPixelsY(twips)));
}

int FlexGridStack::gridHeight(int index) const
{
    const FlexGrid* g = grid(index);
    return g ? ui::pixelsToTwipsY(g->height()) : 0;
}

int FlexGridStack::LeftCol() const { return m_grids.empty() ? 0 : m_grids.front()->LeftCol(); }

void FlexGridStack::setLeftCol(int col)
{
    // The bottom grid has the widest scroll range (its bar is shown); the others follow it.
    if (!m_grids.empty()) m_grids.back()->setLeftCol(col);
}

void FlexGridStack::setRedraw(bool redraw)
{
    for (FlexGrid* g : m_grids) g->setRedraw(redraw);
}

void FlexGridStack::setDropFormat(const QString& mimeType)
{
    m_dropFormat = mimeType;
    for (FlexGrid* g : m_grids) g->viewport()->setAcceptDrops(!mimeType.isEmpty());
}

void FlexGridStack::follow(FlexGrid* from, int value)
{
    // Each setValue() below that changes a bar emits valueChanged and comes back here. Without the
    // guard, a grid held at a shorter maximum would push its smaller value onto the grid that was
    // scrolled.
    if (m_following) return;
    m_following = true;
    for (FlexGrid* g : m_grids) {
        if (g == from) continue;
        QScrollBar* bar = g->horizontalScrollBar();
        // A grid whose range is still short (its geometry not laid out yet) takes its maximum.
        bar->setValue(std::min(value, bar->maximum()));
    }
    // Cleared before the signal, so a receiver that scrolls the stack again is followed too.
    m_following = false;
    emit Scrolled(from->LeftCol());
}

bool FlexGridStack::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !m_sides.empty())
        for (const Slot& slot : m_slots)
            if (slot.box == watched) placeSideWidgets();
    const int index = indexOf(watched);
    if (index < 0 || m_dropFormat.isEmpty()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->mimeData() && drag->mimeData()->hasFormat(m_dropFormat))
                drag->acceptProposedAction();
            else
                drag->ignore();
            // Returning true keeps the event from the grid's own drag handling, for refused data
            // as well.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData() || !drop->mimeData()->hasFormat(m_dropFormat)) {
                drop->ignore();
                return true;
            }
            int row = -1;
            int col = -1;
            m_grids[size_t(index)]->CellAt(drop->position().toPoint(), row, col);
            drop->acceptProposedAction();
            emit DragDrop(index, row, col, drop->mimeData());
            return true;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform::flexgrid
