#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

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

}  // namespace dailylog::basCalMonth
