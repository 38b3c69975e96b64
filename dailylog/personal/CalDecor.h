#pragma once

#include <QList>
#include <array>

#include "dailylog/app/NikkaToolStrip.h"

class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

// What the two personal views draw alike: their tool strip, and the rules that mark where one
// day's rows end and the next day's begin in their day grids.
namespace dailylog::personal {

// The strip of print, schedule list, notices, help and end, its buttons imgToolIcon_0 to _4.
NikkaToolStrip* FncCalToolStrip(QWidget* parent, std::array<QToolButton*, 5>& icons);

// Draws a rule over the grid at the top of every day's first row (rows firstRow, firstRow +
// rowsPerDay, …) that lies in the scrolling part; with underLast also under the last day.
// The rules follow the grid when it scrolls or changes size.
void SubAttachDayRules(platform::flexgrid::FlexGrid* grid, int firstRow, int rowsPerDay,
                       bool underLast);
// The y of each rule now drawn over the grid's viewport (for those who check them).
QList<int> FncDayRuleLines(const platform::flexgrid::FlexGrid* grid);

}  // namespace dailylog::personal
