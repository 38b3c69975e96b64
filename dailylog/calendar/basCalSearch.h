#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

// The memo search of the calendar and of the diary: the days, in ascending order and each
// once, whose calendar memos (or diary text) contain a text, within a period given as
// yyyymmdd. The text is matched as typed: its apostrophes and wildcards match themselves.
namespace dailylog::basCalSearch {

// Through the open calendar connection (kind 201).
QList<QDate> FncSearchCalender(int32_t from, int32_t to, const QString& text);
// Through the diary of the person in use, year by year; years whose diary file does not exist
// are passed over (none is made). The diary year open before is open again afterwards.
QList<QDate> FncSearchNikki(int32_t from, int32_t to, const QString& text);
// "yyyy年MM月dd日(aaa)" with the one-character Japanese weekday.
QString FncDayText(const QDate& date);

}  // namespace dailylog::basCalSearch
