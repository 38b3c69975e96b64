#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>

// The runtime functions the suite's routines assume, once. Two rounding rules live here side
// by side and are never mixed: the runtime's conversions (CInt, CLng, CByte, Round) round half
// to even; the suite's own "half up" rounding is roundHalfUp().
namespace platform::vb {

// Leading blanks, then the longest number (sign, digits, one point, exponent; "&H" hex and
// "&O" octal); 0 when there is no number.
double Val(const QString& text);

// Removes ASCII blanks only; U+3000 stays.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// A blank before a non-negative number, as the runtime writes it: " 5", "-5", " .5", " 1E+20".
QString Str(double value);
// Singles in their shortest form with at most 7 significant digits.
QString SingleToString(float value);
QString DoubleToString(double value);

// Half to even. Out-of-range values set ok=false (the runtime's overflow) and give 0.
int16_t CInt(double value, bool* ok = nullptr);
int32_t CLng(double value, bool* ok = nullptr);
uint8_t CByte(double value, bool* ok = nullptr);
double Round(double value, int digits = 0);        // half to even, as the runtime's Round
double roundHalfUp(double value, int digits = 0);  // away from zero at .5

double Int(double value);  // floor
double Fix(double value);  // truncate toward zero

// Day serials count from 1899-12-30 (day 0).
int32_t serialFromDate(const QDate& date);
QDate dateFromSerial(int32_t serial);
// DateSerial with the runtime's roll-over: month 13 is January of the next year, day 0 the
// last day of the month before, negative values roll back. Returns an invalid date when the
// result leaves years 100..9999.
QDate DateSerial(int year, int month, int day);
// Intervals: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s" (date part only for dates).
QDate DateAdd(const QString& interval, int number, const QDate& date);
// Crossings of interval boundaries from date1 to date2 ("ww" counts Sundays).
int64_t DateDiff(const QString& interval, const QDate& date1, const QDate& date2);
// 1 = Sunday … 7 = Saturday (firstDayOfWeek 1 = Sunday as the runtime's default).
int Weekday(const QDate& date, int firstDayOfWeek = 1);
int daysInMonth(int year, int month);

// yyyymmdd numbers: 0 for an invalid date; invalid numbers give an invalid QDate.
int32_t toYmd(const QDate& date);
QDate fromYmd(int32_t ymd);

// Format of numbers with the patterns the suite uses: "#,##0", "0.0", "#,##0.00", "00",
// "0000", "###,###,##0", "################0", "0%", and Japanese dates: "yyyy/mm/dd",
// "yyyy年m月d日", "aaa" (one-character weekday), "aaaa" (long weekday), "ggg e" eras …
QString Format(double value, const QString& pattern);
QString Format(const QDate& date, const QString& pattern);
// Format of a value of any type: numbers and dates as above; texts unchanged.
QString Format(const QVariant& value, const QString& pattern);

// The Japanese era of a date: name ("令和") and year (1 for the first year). Eras before
// 明治 give an empty name.
struct Era
{
    QString name;
    QString shortName;  // "R", "H", "S", "T", "M"
    int year = 0;
};
Era eraOf(const QDate& date);

}  // namespace platform::vb
