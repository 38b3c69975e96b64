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
    Refused,     // the cell is emptied; refusal holds the message to show (empty for none)
    Incomplete,  // the other cell is still empty: the text stays, the date is not touched
    Set,         // date holds the new yyyymmdd, shown the number the cell shows
};

// The cell and the row it belongs to: col is SuitouCol::Month or SuitouCol::Day, text the typed
// cell, monthCell and dayCell the row's cells; period the shown accounting period and
// periodText its name for the message. A day typed without a month of the period takes the
// month the period gives it (basKikan::FncKikanDate with dayOpt), and monthCell is rewritten to
// show it.
struct DateCellInput
{
    SuitouCol col;
    const QString& text;
    QString& monthCell;
    const QString& dayCell;
    int16_t period;
    const QString& periodText;
    uint8_t dayOpt;
};

// A text without a number is refused without a message, a date outside the period with the
// period's message.
DateCell FncDateCell(const DateCellInput& in, int32_t& date, int16_t& shown, QString& refusal);

}  // namespace homeledger::suitou
