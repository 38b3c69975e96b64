#pragma once

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

// The biorhythm's work without widgets: the three rhythms of a person over the 31 chart days
// from the 1st of a month, one chart painted, the slots as "Orbwide6.ini" keeps
// them, the birth dates typed into the name grid and where the chart boxes go.
namespace dailylog::bio {

// physical 23, emotional 28, intellectual 33 days.
inline constexpr std::array<int, 3> kPeriods = {23, 28, 33};

struct BioMonth
{
    // values[rhythm][chart day − 1], −1 to 1.
    std::array<std::array<double, 31>, 3> values{};
    int monthLength = 0;
    int today = 0;  // chart day of today in the shown month, 0 otherwise
};

// birthSerial: day number of the birth (days since 1899-12-30).
BioMonth FncBioMonth(int32_t birthSerial, int16_t year, int16_t month, const QDate& today);
// The label of chart day d (1-31): d within the month, then 1, 2, 3 of the next.
int FncDayLabel(int day, int monthLength);

struct BioSlot
{
    QString show;  // "1" shown
    QString name;
    int32_t birth = 0;  // day number, 0 none
};
// "flag;name;number": the flag is the first character; the number is read after the last ";",
// so a ";" inside a name stays in the name; a missing or unreadable number is 0.
BioSlot FncParseSlot(const QString& value);
QString FncSlotText(const BioSlot& slot);

// A birth date typed as "yyyy/m/d": the year 1800 to currentYear, the month 1-12 (1 when
// missing), the day 1 to the month's length (1 when missing). Each part reads through the
// suite's number reader (full-width digits and "／" are taken). False for an empty text, a
// part that is no number or a date the calendar does not have or that is out of range
// (31 February, month 0 or 13, a year to come); then serial is 0 and shown empty.
bool FncParseBirth(const QString& text, int currentYear, int32_t& serial, QString& shown);

// Whether every part of a birth date between its "/" is a number or empty (FncParseBirth's
// reading); false when one is no number ("7a8", "1e3", "1 970").
bool FncBirthIsNumbers(const QString& text);

// What a birth date box keeps of text put in (platform::text::toNumberInput for each part,
// "／" made "/"), and whether it can still become a date of numbers (each part on its way to a
// number; put in at once, a separator outside groups of three is none).
QString FncBirthInput(const QString& text, bool atOnce, int* pos = nullptr);
bool FncBirthOnTheWay(const QString& converted, bool atOnce);

// Chart box k (0-5) of count boxes in an area of width × height: columns of two from the top
// left (one column for one or two boxes, two for three or four, three for five or six); a box
// is never smaller than minimum in either direction.
QRect FncBoxRect(int k, int count, int width, int height, int minimum);

// One chart painted on painter over size, on what it already holds: the number and name
// always, the axis, day labels and the three curves when the slot has a birth date.
void SubBioPaint(QPainter& painter, const QSizeF& size, int slotIndex, const BioSlot& slot,
                 int16_t year, int16_t month, const QDate& today);
// The legend painted on painter over size: the three rhythms' lines, markers and names on the
// legend's blue.
void SubLegendPaint(QPainter& painter, const QSize& size);

}  // namespace dailylog::bio
