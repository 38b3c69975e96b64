#pragma once

#include <QList>
#include <array>
#include <functional>

#include "dailylog/app/NikkaToolStrip.h"
#include "dailylog/personal/CalPrint.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace common::ui {
class SubToolButton;
}
namespace platform::flexgrid {
class FlexGrid;
}

// What the two personal views have alike: their menus, tool strip and month row, the day
// column and the rules that mark where one day's rows end and the next day's begin in their
// day grids, and how a month goes to the printer.
namespace dailylog::personal {

// The menu bar over the view: "カレンダー" (印刷, 終了), "ｵﾌﾟｼｮﾝ" (予定一覧表示, the notices)
// and "ヘルプ". The items click the tool strip's buttons, so a menu does what its tool does;
// the help item shows the help itself.
void SubAddCalMenus(QWidget* view, QVBoxLayout* root, const std::array<QToolButton*, 5>& icons);

// The strip of print, schedule list, notices, help and end, its buttons imgToolIcon_0 to _4;
// below it the view's background is tiled from the skin.
NikkaToolStrip* FncCalToolStrip(QWidget* parent, std::array<QToolButton*, 5>& icons);

// The month row: "＜" cmdChgDate_0 and "＞" cmdChgDate_2 around the year lblDate_0, "＜"
// cmdChgDate_1 and "＞" cmdChgDate_3 around the month lblDate_1. A button calls move with its
// number; the caller adds what else the row shows.
QHBoxLayout* FncMonthRow(QWidget* view, std::array<QPushButton*, 4>& buttons,
                         std::array<QLabel*, 2>& captions, const std::function<void(int)>& move);
// The sub-tool area picSubToolArea with the buttons that switch between the family calendar
// ("カレンダー", first) and the personal schedule view ("個人の予定"), their objectNames given.
QWidget* FncSubToolArea(QWidget* view, const std::array<QString, 2>& names,
                        std::array<common::ui::SubToolButton*, 2>& buttons);
// "2024年" and "5月" in the month row.
void SubShowMonthCaptions(const std::array<QLabel*, 2>& captions, int year, int month);
// Column 0 of a grid of three rows a day from row 1: each day's label in the colour of its
// kind of day, bold and centred, on its three rows; with mergeRows each row merges its cells.
void SubFillDayColumn(platform::flexgrid::FlexGrid* grid, int year, int month, int days,
                      bool mergeRows);

// Prints on the target the print dialog chose, scaled to A4, under the wait cursor: draw is
// given the printer and the cancel window's question. A drawing that did not complete (false
// or cancelled) drops the job; the answer is draw's.
bool FncPrintOnTarget(const std::function<bool(common::clsPrint&, const PrintCancelled&)>& draw);

// Draws a rule over the grid at the top of every day's first row (rows firstRow, firstRow +
// rowsPerDay, …) that lies in the scrolling part; with underLast also under the last day.
// The rules follow the grid when it scrolls or changes size.
void SubAttachDayRules(platform::flexgrid::FlexGrid* grid, int firstRow, int rowsPerDay,
                       bool underLast);
// The y of each rule now drawn over the grid's viewport (for those who check them).
QList<int> FncDayRuleLines(const platform::flexgrid::FlexGrid* grid);

}  // namespace dailylog::personal
