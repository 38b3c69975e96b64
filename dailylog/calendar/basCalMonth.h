#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

class QMimeData;

// The family calendar's month without widgets: where the days lie in the six weeks, what each
// day holds (pictures and memos of its four slots, its kind of day, almanac name and
// anniversary), how a memo is fitted into a cell, and the writes a drop or the dust bin makes.
// Reading never writes: a picture that cannot be shown keeps its stored code.
namespace dailylog::basCalMonth {

struct CalDay
{
    std::array<int16_t, 5> seal{};  // [1] weather, [2]-[4] left, middle, right sticker
    std::array<QString, 5> memo;    // memo page of each slot
    uint8_t koyomi = 0;             // kind of day 0-4
    QString koyomiText;
    bool kinen = false;
};

struct CalMonthData
{
    int year = 0;
    int month = 0;
    int monthDays = 0;
    int startIndex = 0;             // weekday of the 1st, 0 Sunday
    std::array<CalDay, 32> days{};  // [1]-[monthDays]
};

// Layout of a month (December 9999 counts 31 days).
void SubMonthLayout(int year, int month, int& monthDays, int& startIndex);
// The month with its days read from the open calendar and almanac connections.
CalMonthData FncReadMonth(int year, int month);
// The day number a cell index (1-42) shows: the month's own day, or the neighbouring
// month's day (other = true) before the 1st and after the last day.
int FncCellDay(const CalMonthData& m, int index, bool& other);
// The grid position of a day: pRow = week, pCol = weekday, index = pRow * 7 + pCol + 1.
void SubDayCell(int startIndex, int day, int& pRow, int& pCol, int& index);
// A memo as a cell shows it: blanks, tabs and line breaks (CR LF or LF) removed; compact (sizeType
// 0) the first 8 bytes in CP932, large three lines of 14 bytes joined by CR LF.
QString FncFitMemo(const QString& text, uint8_t sizeType);
// An almanac day's name for the third line of its day cell: whole, as the memos' blanks removed.
// A name is never cut by bytes (two days' names, クリスマス・イブ and クリスマス, would read the
// same); the grid draws what its cell cannot hold smaller, and only then shortens it with "…".
QString FncFitAlmanacName(const QString& text);
// What the third line of a day shows for the display item: the text, and red for a holiday.
QString FncThirdLine(const CalMonthData& m, int day, int16_t dispKoumoku, bool& red);

// Where a dragged picture goes on a day. kind 1 weather, 2 sticker; dropPos 0-2 the column.
struct DropPlan
{
    enum Action { Nothing, Place, Ask } action = Nothing;
    int slot = 0;      // 1 weather, 2-4 sticker
    QString question;  // for Ask
};
DropPlan FncPlanDrop(const CalDay& day, int dayNo, int kind, int16_t code, int dropPos);
// Stores a picture in a slot of a day: updates the row's SealNo, or inserts a row with
// PlanFlg 1 and an empty memo. False when the database refused.
bool FncPutSeal(int year, int month, int day, int slot, int16_t code);
// Takes a picture off a slot (the dust bin): a row with a memo keeps the memo with SealNo 0,
// one without is deleted, no row is left alone. False when the database refused.
bool FncTakeSeal(int year, int month, int day, int slot);
// The memo of a slot for a tooltip: at most 8 bytes of whole characters, "" for none.
QString FncSealMemo(int year, int month, int day, int slot);

// The part of the day-block grid (35 columns x 18 rows, a day 5 x 3 cells) a cell lies in:
// place 0 left, 1 middle, 2 right (block columns 0-1, 2-3, 4); line 2 for the weather cell
// (block row 2, column 4), 1 for every other cell. A column outside 0-34 gives 99 for both.
void SubGetCellArea(int colSel, int rowSel, int& place, int& line);

// A picture dragged on a calendar grid: its kind (1 weather, 2 sticker) and code and, for a
// picture taken from a day, the day's cell (1-42), place and line (SubGetCellArea) and the
// grid cell it was taken from; -1 where none (a palette item).
struct SealDrag
{
    int kind = -1;
    int16_t code = -1;
    int cell = -1, place = -1, line = -1, gridCol = -1, gridRow = -1;
    // The slot it came from: 1 weather, 2-4 left, middle, right sticker.
    int slot() const { return line == 2 ? 1 : place + 2; }
};
// The drag's data under a format of the window's own, so that a drag from another program's
// calendar (whose days may be of another month) is never taken for one of its own.
QMimeData* FncDragMime(const char* format, const SealDrag& drag);
// False when the data is not of the format or names no kind of picture.
bool FncReadDrag(const QMimeData* mime, const char* format, SealDrag& drag);

// A picture dropped on the trash box: taken off the day of the month it came from (the row
// keeps its memo, or goes when it has none) and off the month's record. day, row and col: the
// day and the grid cell (of the 35 x 18 grid) that showed it. Nothing for a palette item or a
// cell outside the month; Failed when the database refused, the month then unchanged.
enum class TrashResult { Nothing, Taken, Failed };
TrashResult FncTrashDrop(CalMonthData& m, const SealDrag& drag, int& day, int& row, int& col);

}  // namespace dailylog::basCalMonth
