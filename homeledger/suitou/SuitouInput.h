#pragma once

#include <QString>
#include <cstdint>

#include "homeledger/suitou/SuitouTypes.h"

// The reading of typed cells that both books check alike: whole amounts and counts, and the
// month and day cells that make a row's date inside the shown accounting period.
namespace homeledger::suitou {

// The whole text as a Long (thousands separators allowed); false for anything else.
bool FncWholeNumber(const QString& text, int32_t& value);

// The number a text begins with, kept within ±99999; 0 when it begins with none.
int32_t FncLeadingNumber(const QString& text);

// What a typed month or day cell makes of the row's date.
enum class DateCell {
    Refused,      // no number: the cell is emptied without a message
    OutOfPeriod,  // the date lies outside the period: refused with the period's message
    Incomplete,   // the other cell is still empty: the text stays, the date is not touched
    Set,          // date holds the new yyyymmdd, shown the number the cell shows
};

// col is SuitouCol::Month or SuitouCol::Day; text the typed cell, monthCell and dayCell the
// row's cells. A day typed without a month of the period takes the month the period gives it
// (basKikan::FncKikanDate with dayOpt), and monthCell is rewritten to show it.
DateCell FncDateCell(SuitouCol col, const QString& text, QString& monthCell, const QString& dayCell,
                     int16_t period, uint8_t dayOpt, int32_t& date, int16_t& shown);

}  // namespace homeledger::suitou
