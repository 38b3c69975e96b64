#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The Japanese eras of the card windows. The era combo lists "西暦", "令和", "平成", "昭和",
// "大正", "明治" (index 0-5); 令和 begins on 2019-05-01, 平成 on 1989-01-08, 昭和 on 1926-12-25,
// 大正 on 1912-07-30, and every earlier date counts as 明治. Limits looked up by index move
// with the list.
namespace common::cards::basFixed {

inline constexpr int kGengoCount = 6;
inline constexpr int kNewestEraMaxYear = 99;  // the newest era is taken up to year 99 (2117)

// The combo's items in order.
const QStringList& GengoNames();
// Index of a trimmed era text in the combo, -1 when it is none of them.
int FncGengoIndex(const QString& eraText);
// Western year = era year + offset; 0 for "西暦" and unknown indexes.
int FncEraOffset(int index);
// The first era year refused while a year is typed: 令和 100, 平成 32, 昭和 65, 大正 16,
// 明治 46; 0 (no check) for "西暦" and unknown indexes.
int FncEraYearLimit(int index);
// The largest Western year an era can show (令和99).
int FncNewestWesternYear();

// The era of the date made of the Western year, month and day (a month or day of 0 rolls
// back into the previous month or year, as a calendar date does); year becomes the era year
// and era its name. Every date gets an era; one that is no calendar date counts as 明治.
void SubSeirekiToWareki(QString& era, int16_t& year, int16_t month, int16_t day);
// The era of a stored card date, as the card's date boxes show it: a month or day of 0 (a
// date kept as a year alone, or a year and month) counts as the first, never as a roll-back
// into the previous year, so every list, print and card reads one era for one stored date.
void SubStoredDateEra(QString& era, int16_t& year, int16_t month, int16_t day);

// Only when year is above 0 and month and day are not 0: adds the offset of the trimmed era
// text (none for "西暦" and unknown texts) and normalises year, month and day as a calendar
// date (month 13 rolls into the next year, day 0 into the last day of the month before; a
// resulting year of 1-29 reads as 2001-2029 and 30-99 as 1930-1999). Otherwise nothing
// changes.
void SubWarekiToSeireki(const QString& era, int16_t& year, int16_t& month, int16_t& day);

}  // namespace common::cards::basFixed
