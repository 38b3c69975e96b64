#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "dailylog/health/basNikkaKenkou.h"

// The work of the health view's three grid tabs without widgets: the shown day month, the
// month tab's year and the year tab's hundred years of the current person, the values typed
// into them with their change marks, and the saves that write them back together with the
// month and year rows that follow from the days and months.
//
// Every save runs in one transaction on the person's "Kenkou.mdb": the changed rows and the
// bring-up-to-date are written whole or not at all. A save that fails leaves the database as
// it was, returns false and keeps every value and mark, so the caller can stay where it is and
// nothing typed is lost. Marks of a column clear only with the save that used them, so a month
// or year that was only looked at gets no row.
namespace dailylog::health {

class KenkouBook
{
public:
    using DayTableT = basNikkaKenkou::DayTableT;
    using MonthTableT = basNikkaKenkou::MonthTableT;
    using YearTableT = basNikkaKenkou::YearTableT;

    // The text a grid cell shows for a value: empty for 0 and below, decimal columns in the
    // shortest form ("60.2"), the others rounded half to even.
    static QString FncCellText(float value, bool decimal);
    // The upper limits (and for the temperature the lower one) of a day column 1-7 and of a
    // month/year column 1-6.
    static float FncDayLimit(int col, float value);
    static float FncMonthLimit(int col, float value);

    // ---- day tab (kind 208) ----
    int16_t dayYear = 0;
    int16_t dayMonth = 0;
    int16_t daySelected = 1;
    int16_t days = 0;
    DayTableT dayTable{};
    std::array<uint8_t, 32> dayRowChg{};
    std::array<uint8_t, 32> dayKcalHand{};
    std::array<uint8_t, 8> dayColChg{};
    bool dayShown = false;  // the grid holds the shown month (the day flag of DispFlg)

    // Reads the shown month unless it is shown already; clears the row marks. False when the
    // read failed (the table is then empty).
    bool SubDayFill();
    // An edit of day d, column 1-7: returns the text the cell keeps. Marks the day and the
    // column when the value differs from the table.
    QString FncDayEdit(int day, int col, const QString& text);
    // Sets a day's calorie from the recipe book (not typed: the hand mark is cleared).
    void SubDaySetKcal(int day, float kcal);
    bool FncDayChanged() const;
    // Writes the changed days and brings the month and year up to date. True when nothing
    // was to be saved.
    bool FncDaySave();

    // ---- month tab (kind 209) ----
    int16_t monthYear = 0;
    MonthTableT monthTable{};
    std::array<std::array<uint8_t, 7>, 13> monthCellChg{};
    std::array<uint8_t, 7> monthColChg{};
    bool monthShown = false;
    bool SubMonthFill();
    QString FncMonthEdit(int month, int col, const QString& text);
    bool FncMonthSave();

    // ---- year tab (kind 210) ----
    int16_t startYear = 0;
    YearTableT yearTable{};
    std::array<std::array<uint8_t, 7>, 101> yearCellChg{};
    bool yearShown = false;
    bool SubYearFill(int32_t kenkouSeqCd);
    QString FncYearEdit(int row, int col, const QString& text);
    bool FncYearSave();

    // A person change: nothing shown, every mark cleared (the caller saved first).
    void SubClearAll();

private:
    bool monthFromDays();
    bool yearFromMonths(const MonthTableT& table, const std::array<uint8_t, 7>& marks,
                        int16_t year);
};

}  // namespace dailylog::health
