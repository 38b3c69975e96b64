// The button bars of the postcard product's common library: the picture bar, the tool palette,
// the bar with a background picture and the picture cut into cells that bars draw from.
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>

#include "platform/qln3cmn32/Qln3Cmn32.h"

namespace platform::qln3cmn32 {

// The cell size is worked out on demand, so the picture and the divisor may be set in either
// order.
bool CPicture::LoadImageA(const QPixmap& picture)
{
    m_picture = picture;
    return !m_picture.isNull();
}

void CPicture::SetDivisor(int columns, int rows)
{
    // At least one column and one row, because Width and Height divide by these.
    m_columns = std::max(1, columns);
    m_rows = std::max(1, rows);
}

// Whole device pixels: a picture 100 wide in 3 columns gives cells of 33, and the last pixel
// column is not drawn.
int CPicture::Width() const { return m_picture.width() / m_columns; }
int CPicture::Height() const { return m_picture.height() / m_rows; }

void CPicture::Draw(QPainter& painter, int x, int y, int column, int row) const
{
    if (m_picture.isNull() || column < 0 || column >= m_columns || row < 0 || row >= m_rows) return;
    // Cells are in device pixels of the picture; a high-density picture keeps its density.
    const qreal ratio = m_picture.devicePixelRatio();
    // The source is in device pixels and the target in logical units: at ratio 2 a cell of 32
    // pixels covers 16 units.
    const QRectF source(column * Width(), row * Height(), Width(), Height());
    painter.drawPixmap(QRectF(x, y, Width() / ratio, Height() / ratio), m_picture, source);
}

void CPicture::DrawAround(QPainter& painter, const QRect& area) const
{
    const int w = Width();
    const int h = Height();
    // A null picture has cells of size 0 and must stop here, since the loops below advance by w
    // and h.
    if (w <= 0 || h <= 0 || area.width() < 2 * w || area.height() < 2 * h) return;
    const int left = area.left();
    const int top = area.top();
    // QRect::right() is the last column inside, hence the + 1: from left 0, width 100 and cells of
    // 16, the right corner starts at 84.
    const int right = area.right() + 1 - w;
    const int bottom = area.bottom() + 1 - h;
    painter.save();
    // The edges, each cut short of the corners.
    painter.setClipRect(QRect(left + w, top, right - left - w, area.height()));
    // The last cell may run past the corner and is cut by the clip: with those numbers it starts
    // at 80 and is cut at 84.
    for (int x = left + w; x < right; x += w) {
        Draw(painter, x, top, 1, 0);
        Draw(painter, x, bottom, 1, 2);
    }
    painter.setClipRect(QRect(left, top + h, area.width(), bottom - top - h));
    for (int y = top + h; y < bottom; y += h) {
        Draw(painter, left, y, 0, 1);
        Draw(painter, right, y, 2, 1);
    }
    // The corners lie outside the clip of the edges; restore() then brings back the caller's clip.
    painter.setClipping(false);
    Draw(painter, left, top, 0, 0);
    Draw(painter, right, top, 2, 0);
    Draw(painter, left, bottom, 0, 2);
    Draw(painter, right, bottom, 2, 2);
    painter.restore();
}

CCustomBar::CCustomBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("CCustomBar"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

bool CCustomBar::LoadBitmapA(const QPixmap& pictures, const QPixmap& disabled)
{
    // SetButtons cuts its icons from these strips, so they have to be loaded before it is called.
    m_pictures = pictures;
    m_disabled = disabled;
    return !m_pictures.isNull() && !m_disabled.isNull();
}

void CCustomBar::SetButtons(const std::vector<int>& ids, const std::function<QString(int)>& tipOf)
{
    clear();
    const int cell = m_pictures.height();
    if (cell > 0) setIconSize(QSize(cell, cell) / m_pictures.devicePixelRatio());
    int picture = 0;
    for (int id : ids) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        const QString tip = tipOf ? tipOf(id) : QString::number(id);
        QIcon icon;
        // A strip of 96 x 16 serves six buttons; a button beyond its end is still added, without a
        // picture.
        if (cell > 0 && (picture + 1) * cell <= m_pictures.width()) {
            icon.addPixmap(m_pictures.copy(picture * cell, 0, cell, cell), QIcon::Normal);
            if ((picture + 1) * cell <= m_disabled.width())
                icon.addPixmap(m_disabled.copy(picture * cell, 0, cell, cell), QIcon::Disabled);
        }
        // Gaps do not advance the cell: ids 10, 0, 11 take cell 0, a separator and cell 1.
        ++picture;
        QAction* a = addAction(icon, tip);
        a->setObjectName(QStringLiteral("cmd%1").arg(id));
        a->setToolTip(tip);
        // The button shares the action's name; action() still finds the right object because it
        // searches for QAction only.
        if (QWidget* w = widgetForAction(a)) w->setObjectName(QStringLiteral("cmd%1").arg(id));
        connect(a, &QAction::triggered, this, [this, id] { Q_EMIT commandTriggered(id); });
    }
}

QAction* CCustomBar::action(int id) const
{
    return findChild<QAction*>(QStringLiteral("cmd%1").arg(id));
}

CSubTool::CSubTool(QWidget* parent) : CCustomBar(parent)
{
    setObjectName(QStringLiteral("CSubTool"));
    setOrientation(Qt::Vertical);
}

CBitmapWnd::CBitmapWnd(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
}

bool CBitmapWnd::LoadBitmapA(const QPixmap& background)
{
    m_background = background;
    // The size hints follow the picture's height, so the layout has to ask for them again.
    updateGeometry();
    update();
    return !m_background.isNull();
}

QSize CBitmapWnd::sizeHint() const { return QSize(QToolBar::sizeHint().width(), Height()); }
QSize CBitmapWnd::minimumSizeHint() const { return QSize(0, Height()); }

void CBitmapWnd::paintEvent(QPaintEvent* event)
{
    // QToolBar::paintEvent is not called, so the style's own bar background does not cover the
    // picture.
    QPainter painter(this);
    OnEraseBkgnd(painter, event->rect());
}

void CBitmapWnd::OnEraseBkgnd(QPainter& painter, const QRect& clip)
{
    if (m_background.isNull()) {
        painter.fillRect(clip, palette().window());
        return;
    }
    // Tiling starts at the bar's corner and not at the clip, which keeps the pattern in place when
    // a part is repainted.
    painter.drawTiledPixmap(rect(), m_background);
}

}  // namespace platform::qln3cmn32
