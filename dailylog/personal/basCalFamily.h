#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "dailylog/data/NikkaRecords.h"

// The family's month of schedules without widgets: each member's schedule texts of a month
// from the member's diary database of that year, the day labels and their colours, the month
// moves with their bounds, and the wrapping of a text into the display lines of a column.
namespace dailylog::personal {

// The whole schedule text of every day of the month (index day - 1) of one member; "" where
// the member has none. A later row of the same day replaces an earlier one. `opened` tells
// whether the member's diary database could be opened. The diary connection that was open
// before (another diary or year) is open again afterwards.
QStringList FncReadMemberYotei(int32_t kazokuCd, int year, int month, bool* opened = nullptr);

// The day label "d日" CR LF "(曜)".
QString FncDayLabel(int year, int month, int day);
// The colour of a day label for the kind of day (0 ordinary, 1 Saturday, 2 Sunday,
// 3 substitute holiday, 4 almanac holiday).
QColor FncDayColor(uint8_t kind);
// Number of days of the month (December 9999 has 31).
int FncMonthDays(int year, int month);

// Month buttons: 0 previous year, 1 previous month, 2 next year, 3 next month. False with the
// refusal message when the move would leave January 1900 to December 9999; the month stays.
bool FncMoveMonth(int button, int& year, int& month, QString& refusal);

// The display lines of a text wrapped at a width in pixels (a line break also ends a line).
QStringList FncWrapLines(const QString& text, const QFont& font, int widthPx);
// The font the schedule lines are shown and wrapped in.
QFont FncYoteiFont();

}  // namespace dailylog::personal
