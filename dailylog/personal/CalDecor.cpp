#include "dailylog/personal/CalDecor.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::personal {
namespace {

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

NikkaToolStrip* FncCalToolStrip(QWidget* parent, std::array<QToolButton*, 5>& icons)
{
    const ToolPicture pictures[5] = {ToolPicture::Print, ToolPicture::List, ToolPicture::Notice,
                                     ToolPicture::Help, ToolPicture::End};
    QList<NikkaToolStrip::Tool> tools;
    for (int i = 0; i < 5; ++i)
        tools.append(
            {pictures[i], QString::fromUtf8(kTips[i]), QStringLiteral("imgToolIcon_%1").arg(i)});
    auto* strip = new NikkaToolStrip(tools, parent);
    for (int i = 0; i < 5; ++i) icons[size_t(i)] = strip->icons()[i];
    return strip;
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
