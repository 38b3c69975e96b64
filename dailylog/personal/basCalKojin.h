#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

// One member's schedules and diary pages on the diary connection open at the time (the
// member's diary database of one year): the month's texts, one day's text, and the save of a
// day. Nothing here shows a message.
namespace dailylog::personal {

// Opens the member's diary database of the year (made from its template when missing),
// closing whatever diary was open. False when it cannot be opened.
bool FncOpenMemberDiary(int32_t kazokuCd, int year);
// The schedule of each day of the month (index day - 1): the last non-empty row of the day
// in code order; "" where there is none.
QStringList FncMonthYotei(int year, int month);
// The diary page of each day that has a stored page (also an empty one), by day.
QMap<int, QString> FncMonthNikki(int year, int month);
// The schedule of one day: the first row the day gives; "" when none.
QString FncGetYotei(int year, int month, int day);
// Stores the day's schedule in its row of code 1 (made when missing; an empty text keeps the
// row). False when the database refused.
bool FncSaveYotei(int year, int month, int day, const QString& text);
// Stores the day's diary text (made when missing; the page's pictures stay). False when the
// database refused.
bool FncSaveNikki(int year, int month, int day, const QString& text);

}  // namespace dailylog::personal
