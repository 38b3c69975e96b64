#pragma once

#include <QWidget>
#include <array>

class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

// What the two personal views draw alike: the tool strip with its five icons (print, schedule
// list, notices, help, end) on the suite's skin, and the rules that mark where one day's rows
// end and the next day's begin in their day grids.
namespace dailylog::personal {

class CalToolStrip : public QWidget
{
    Q_OBJECT

public:
    explicit CalToolStrip(QWidget* parent = nullptr);
    // imgToolIcon_0 … _4, each with its drawn picture and tool tip.
    const std::array<QToolButton*, 5>& icons() const { return m_icons; }
    // The picture of tool icon 0-4 (40 x 36).
    static QPixmap FncToolPicture(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QToolButton*, 5> m_icons{};
};

// Draws a rule over the grid at the top of every day's first row (rows firstRow, firstRow +
// rowsPerDay, …) that lies in the scrolling part; with underLast also under the last day.
// The rules follow the grid when it scrolls or changes size.
void SubAttachDayRules(platform::flexgrid::FlexGrid* grid, int firstRow, int rowsPerDay,
                       bool underLast);
// The y of each rule now drawn over the grid's viewport (for those who check them).
QList<int> FncDayRuleLines(const platform::flexgrid::FlexGrid* grid);

}  // namespace dailylog::personal
