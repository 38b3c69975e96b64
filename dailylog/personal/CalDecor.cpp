#include "dailylog/personal/CalDecor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>

#include "common/ui/DefaultSkin.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::personal {
namespace {

using common::DefaultSkin::Piece;
using platform::flexgrid::FlexGrid;

const char* const kTips[5] = {"印刷", "予定一覧表示", "rorovのお知らせ表示", "ヘルプ", "終了"};

// The rules over one grid: a transparent layer on the viewport.
class DayRules : public QWidget
{
public:
    DayRules(FlexGrid* grid, int firstRow, int rowsPerDay, bool underLast)
        : QWidget(grid->viewport()),
          m_grid(grid),
          m_first(firstRow),
          m_step(rowsPerDay),
          m_underLast(underLast)
    {
        setObjectName(QStringLiteral("linDayRules"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        grid->viewport()->installEventFilter(this);
        // Scrolling the viewport carries its children along; the layer stays where it is.
        for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, [this] {
                setGeometry(m_grid->viewport()->rect());
                update();
            });
        setGeometry(grid->viewport()->rect());
        show();
    }

    QList<int> lines() const
    {
        QList<int> ys;
        const int rows = m_grid->Rows();
        if (m_step < 1 || rows <= m_first) return ys;
        // The fixed rows cover the top of the viewport.
        int fixedBottom = 0;
        for (int r = 0; r < m_grid->FixedRows() && r < rows; ++r)
            fixedBottom += m_grid->rowHeight(r);
        auto add = [&](int y) {
            if (y >= fixedBottom && y < height()) ys.append(y);
        };
        for (int r = m_first; r < rows; r += m_step) add(m_grid->rowViewportPosition(r));
        if (m_underLast) {
            const int last = rows - 1;
            add(m_grid->rowViewportPosition(last) + m_grid->rowHeight(last) - 1);
        }
        return ys;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_grid->viewport() &&
            (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
            setGeometry(m_grid->viewport()->rect());
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 128), 1));
        for (int y : lines()) p.drawLine(0, y, width(), y);
    }

private:
    FlexGrid* m_grid;
    int m_first;
    int m_step;
    bool m_underLast;
};

DayRules* rulesOf(const FlexGrid* grid)
{
    for (QObject* child : grid->viewport()->children())
        if (auto* r = dynamic_cast<DayRules*>(child)) return r;
    return nullptr;
}

}  // namespace

CalToolStrip::CalToolStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picTool"));
    setFixedHeight(48);
    auto* row = new QHBoxLayout(this);
    // The icons sit in the slots of the skin: the first from 34 pixels on, 56 pixels apart.
    row->setContentsMargins(34 + 8, 4, 0, 4);
    row->setSpacing(16);
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("imgToolIcon_%1").arg(i));
        b->setIcon(QIcon(FncToolPicture(i)));
        b->setIconSize(QSize(40, 36));
        b->setFixedSize(40, 40);
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(kTips[i]));
        b->setText(QString::fromUtf8(kTips[i]));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_icons[size_t(i)] = b;
        row->addWidget(b);
    }
    row->addStretch();
}

void CalToolStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int h = height();
    int x = 0;
    p.drawPixmap(QRect(x, 0, 34, h), common::DefaultSkin::piece(Piece::ToolLeft));
    x += 34;
    const QPixmap slot = common::DefaultSkin::piece(Piece::ToolSlot);
    for (int i = 0; i < 5; ++i, x += 56) p.drawPixmap(QRect(x, 0, 56, h), slot);
    p.drawPixmap(QRect(x, 0, 13, h), common::DefaultSkin::piece(Piece::ToolSeparator));
    x += 13;
    const QPixmap fill = common::DefaultSkin::piece(Piece::ToolFill);
    for (; x < width() - 3; x += 58) p.drawPixmap(QRect(x, 0, 58, h), fill);
    p.drawPixmap(QRect(width() - 3, 0, 3, h), common::DefaultSkin::piece(Piece::ToolRight));
}

QPixmap CalToolStrip::FncToolPicture(int index)
{
    QPixmap pm(40, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(40, 60, 110), 2);
    p.setPen(ink);
    switch (index) {
        case 0:  // a printer with its sheet
            p.setBrush(Qt::white);
            p.drawRect(12, 3, 16, 11);
            p.setBrush(QColor(200, 205, 215));
            p.drawRoundedRect(5, 13, 30, 13, 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(11, 22, 18, 11);
            p.drawLine(14, 27, 26, 27);
            break;
        case 1:  // a list of dated lines
            p.setBrush(QColor(255, 252, 225));
            p.drawRect(7, 3, 26, 30);
            for (int y = 10; y <= 28; y += 6) {
                p.fillRect(QRectF(10, y - 1.5, 4, 3), QColor(220, 60, 60));
                p.drawLine(16, y, 29, y);
            }
            break;
        case 2: {  // an envelope: the contacts' notices
            p.setBrush(QColor(255, 240, 200));
            p.drawRect(4, 9, 32, 20);
            QPainterPath flap;
            flap.moveTo(4, 9);
            flap.lineTo(20, 21);
            flap.lineTo(36, 9);
            p.setBrush(Qt::NoBrush);
            p.drawPath(flap);
            p.setBrush(QColor(230, 70, 70));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(31, 8), 4.5, 4.5);
            break;
        }
        case 3: {  // a question mark in a ring
            p.setBrush(QColor(225, 240, 255));
            p.drawEllipse(QPointF(20, 18), 14, 14);
            QPainterPath q;
            q.moveTo(15, 14);
            q.cubicTo(15, 7, 26, 7, 26, 13);
            q.cubicTo(26, 18, 20, 18, 20, 23);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(40, 60, 110), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(q);
            p.drawPoint(QPointF(20, 28));
            break;
        }
        default:  // an open door
            p.setBrush(QColor(235, 235, 235));
            p.drawRect(9, 3, 22, 30);
            p.setBrush(QColor(190, 140, 90));
            p.drawPolygon(
                QPolygonF({QPointF(9, 3), QPointF(21, 7), QPointF(21, 35), QPointF(9, 33)}));
            p.setBrush(ink.color());
            p.drawEllipse(QPointF(18, 20), 1.2, 1.2);
            break;
    }
    return pm;
}

void SubAttachDayRules(FlexGrid* grid, int firstRow, int rowsPerDay, bool underLast)
{
    if (!grid || rulesOf(grid)) return;
    new DayRules(grid, firstRow, rowsPerDay, underLast);
}

QList<int> FncDayRuleLines(const FlexGrid* grid)
{
    const DayRules* rules = grid ? rulesOf(grid) : nullptr;
    return rules ? rules->lines() : QList<int>();
}

}  // namespace dailylog::personal
