#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Japan's public holidays as the law has fixed them since it came into force on 1948-07-20:
// the national holidays with their moves (Happy Monday days, 2019-2021), the substitute
// holidays (from 1973-04-12), the citizens' holidays between two holidays (from 1985-12-27),
// the one-off ceremonial days, and the equinox days by the standard formula. Every window and
// the bank business days of the suite read holidays here and nowhere else.
namespace common::holiday {

struct Holiday
{
    QDate date;
    QString name;  // "元日", "振替休日", "国民の休日", …
};

// The holiday's name on that date, or an empty text when the date is no public holiday
// (dates before 1948-07-20 and invalid dates included).
QString holidayName(const QDate& date);
bool isPublicHoliday(const QDate& date);

// Every public holiday of a year, in date order.
QList<Holiday> holidaysOfYear(int year);

// Day of March / September of the equinox by the standard formula (valid 1900-2150).
int vernalEquinoxDay(int year);
int autumnalEquinoxDay(int year);

// The banks' New Year closing: 31 December and 1 to 3 January. Not public holidays by law
// (except 1 January), but days on which banks do no business and the suite's calendar marks.
bool isNewYearClosing(const QDate& date);

// A day on which banks do no business: Saturday, Sunday, a public holiday, or the New Year
// closing. Bank business days step over these.
bool isBankHoliday(const QDate& date);

}  // namespace common::holiday
