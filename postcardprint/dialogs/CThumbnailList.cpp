#include "postcardprint/dialogs/CThumbnailList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>

#include "postcardprint/dialogs/CThumbnailCell.h"
#include "postcardprint/dialogs/ThumbnailPictures.h"

namespace postcardprint {

using namespace thumbnails;

CThumbnailList::CThumbnailList(QWidget* parent)
    : QAbstractScrollArea(parent), m_listing(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("lstThumbnails"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setPageStep(1);
    verticalScrollBar()->setSingleStep(1);
    // Dragging the thumb moves the rows when it is let go.
    verticalScrollBar()->setTracking(false);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Decoding is work for a few cores at most: the dialog stays the user's.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
}

CThumbnailList::~CThumbnailList()
{
    m_listing->store(true);
    m_pool.clear();
    m_pool.waitForDone();
}

ThumbnailItem* CThumbnailList::item(int position) const
{
    if (position < 0 || position >= count()) return nullptr;
    return m_items[size_t(position)].get();
}

ThumbnailItem* CThumbnailList::FindItem(const QString& name) const
{
    for (const auto& i : m_items)
        if (i->name.compare(name, Qt::CaseInsensitive) == 0) return i.get();
    return nullptr;
}

int CThumbnailList::topRow() const { return verticalScrollBar()->value(); }

void CThumbnailList::AddPicture(const QString& name)
{
    const int n = count();
    auto item = std::make_unique<ThumbnailItem>();
    item->name = name;
    item->position = n;
    auto* cell = new CThumbnailCell(item.get(), this);
    item->cell = cell;
    cell->setGeometry(CellRect(n).translated(0, -topRow() * kRowHeight));
    cell->show();
    ThumbnailItem* added = item.get();
    m_items.push_back(std::move(item));
    // The first row is drawn at once; the others when they come into view.
    if (n < kPerRow) RequestRender(added);
}

void CThumbnailList::Clear()
{
    m_listing->store(true);
    m_pool.clear();
    m_listing = std::make_shared<std::atomic<bool>>(false);
    m_pending = 0;
    m_selected = nullptr;
    // A cell may be the one whose double click ended the dialog: it goes when its event is over.
    for (auto& i : m_items) {
        i->cell->hide();
        i->cell->deleteLater();
    }
    m_items.clear();
    verticalScrollBar()->setValue(0);
}

void CThumbnailList::RequestRender(ThumbnailItem* item)
{
    if (!item || item->requested) return;
    item->requested = true;
    ++m_pending;
    const QString path = QDir(m_folder).filePath(item->name);
    const QColor background = palette().color(QPalette::Base);
    const std::shared_ptr<std::atomic<bool>> listing = m_listing;
    const int position = item->position;
    m_pool.start([this, listing, path, background, position] {
        if (listing->load()) return;
        bool drawn = false;
        const QImage image = RenderThumbnail(path, background, &drawn);
        if (listing->load()) return;
        // The list waits for its workers before it goes, so it is there to be posted to.
        QMetaObject::invokeMethod(
            this,
            [this, listing, position, image, drawn] {
                onRendered(listing.get(), position, image, drawn);
            },
            Qt::QueuedConnection);
    });
}

void CThumbnailList::onRendered(const std::atomic<bool>* listing, int position, const QImage& image,
                                bool drawn)
{
    if (listing != m_listing.get()) return;  // for a listing cleared meanwhile
    ThumbnailItem* i = item(position);
    if (!i) return;
    --m_pending;
    i->bitmap = image;
    i->pictureDrawn = drawn;
    i->rendered = true;
    i->cell->update();
    Q_EMIT thumbnailRendered(position);
}

void CThumbnailList::WaitForThumbnails()
{
    while (m_pending > 0) {
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        QCoreApplication::processEvents();
    }
}

void CThumbnailList::SelectItem(ThumbnailItem* item, bool notify)
{
    if (!item) return;
    if (m_selected && m_selected != item) {
        m_selected->selected = false;
        m_selected->cell->update();
    }
    item->selected = true;
    m_selected = item;
    item->cell->update();
    if (!notify) return;
    setFocus(Qt::MouseFocusReason);
    Q_EMIT itemSelected(item->name);
}

void CThumbnailList::OnCellPressed(ThumbnailItem* item) { SelectItem(item); }

void CThumbnailList::OnCellDoubleClicked(ThumbnailItem* item) { Q_EMIT itemOpened(item->name); }

void CThumbnailList::ScrollToRow(int row)
{
    QScrollBar* bar = verticalScrollBar();
    // Past the range the rows are moved all the same, as the item asked for must be seen.
    if (row > bar->maximum()) bar->setMaximum(row);
    bar->setValue(row);
}

void CThumbnailList::scrollContentsBy(int, int dy)
{
    // The cells are children of the viewport and move with its contents.
    viewport()->scroll(0, dy * kRowHeight);
}

void CThumbnailList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
    if (!m_selected) return;
    const int p = MovedSelection(m_selected->position, count(), event->key());
    if (p < 0) return;
    const int row = p / kPerRow;
    if (row != topRow()) ScrollToRow(row);
    SelectItem(item(p));
}

void CThumbnailList::wheelEvent(QWheelEvent* event)
{
    m_wheel += event->angleDelta().y();
    QScrollBar* bar = verticalScrollBar();
    while (m_wheel <= -120) {
        m_wheel += 120;
        if (bar->value() < bar->maximum()) bar->setValue(bar->value() + 1);
    }
    while (m_wheel >= 120) {
        m_wheel -= 120;
        if (bar->value() > bar->minimum()) bar->setValue(bar->value() - 1);
    }
    event->accept();
}

void CThumbnailList::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Taking the focus with nothing chosen chooses the first picture, so the keys have a start.
    if (!m_selected && !m_items.empty()) SelectItem(m_items.front().get(), false);
    if (m_selected) m_selected->cell->update();
}

void CThumbnailList::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    if (m_selected) m_selected->cell->update();
}

}  // namespace postcardprint
