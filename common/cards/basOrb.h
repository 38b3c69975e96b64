#pragma once

#include <QString>
#include <cstdint>

// What the card windows, the list window and the card-list printing share about the card in
// view and needs no window: texts for lists and CSV, the settings files, the date text of
// lists, the amount units and the checks that run while a date is typed. The checks work on
// the texts of the boxes and return what the box should show; basOrbForm puts them on the
// boxes.
namespace common::cards::basOrb {

// Every line break of a text replaced by the given text: the CR+LF pairs of the stored older
// texts and the single LF (or CR) that this program's text boxes give.
void SubReplaceLineBreaks(QString& text, const QString& with);
// Trimmed, then every line break, TAB, double quote and comma removed.
QString FncCsvText(const QString& text);
// Trimmed, then every line break and TAB replaced by one ideographic space.
QString FncCrLfToSpace(const QString& text);
// 1 "Orbwide6.ini", 2 "OrbList.ini", 3 "CalBmp/OrbCal.ini" in the organizer data folder; any
// other type, or no data root named yet, gives the empty text (reads give their defaults,
// writes are refused).
QString FncIniPath(int16_t type);
// The text up to its first NUL character.
QString FncCutNull(const QString& text);

// The date text of lists and prints: "2003.05.03(平15)"; a year of 0 gives the month and day
// part alone. The daily log's and the life planner's kinds (31, 32, 211, 212) read
// "2003(平15)年 5月 3日".
QString FncListDateText(int16_t year, int16_t month, int16_t day);

// Fills the amount-unit names 0-5 ("円", "千円", "万円", "百万円", "千万円", "億円").
void SubSetTaniNames();

// Key-up checks of the date boxes: each returns the box's text, cut back to its first
// character when the value cannot be meant. (A year is never cut: its first digit would be
// another year; basOrb::FncCardDateCheck refuses a year beyond its era on storing.)
// The month box: a value above 12.
QString FncChkMonthInput(const QString& month);
// The day box: a day the month (and, with a year, the calendar) does not have.
QString FncChkDayInput(int eraIndex, const QString& year, const QString& month, const QString& day);

// The date boxes of a card window as texts.
struct DateBoxes
{
    QString year;
    QString month;
    QString day;
    int eraIndex = 0;       // index of the era combo (basFixed::GengoNames)
    int yearMaxLength = 4;  // 4 characters for a Western year, 2 in an era
};

// The era combo was clicked: converts the boxes from the era shown before (eraBefore) to the
// era now chosen. Does nothing while the program fills the boxes (ChgFlg 999) or when the year
// box is empty; a Western date that does not fall in the chosen era empties the year box.
// Sets ChgFlg to 0 after a conversion.
void SubRekiChange(DateBoxes& boxes, const QString& eraBefore);

// A stored date in the boxes: the era combo at the date's era when eraFlg is 1 and there is a
// year (ChgFlg is left at 999 then, the card window sets it afterwards), else at "西暦"; a part
// of 0 shows as an empty box.
void SubSetDateBox(uint8_t eraFlg, int16_t year, int16_t month, int16_t day, DateBoxes& boxes);

}  // namespace common::cards::basOrb
