#pragma once

#include <QString>
#include <cstdint>

// The stored form of a card date from its date boxes: the era text of the combo and the
// numbers of the year, month and day boxes. The card windows and the CSV import fill a card
// record's era flag and date fields with it.
namespace common::cards::basCard {

// rekiFlg 0 when the trimmed era text is "西暦", else 1. The year becomes the Western year:
// with month and day it is normalised as a calendar date ("平成" 15/2/29 → 2003-03-01); an
// era year typed without month or day converts the year alone (平成15 → 2003, month and day
// kept 0). outYear, outMonth and outDay receive the result.
void SubGetCardDate(const QString& eraText, int16_t year, int16_t month, int16_t day,
                    uint8_t& rekiFlg, int16_t& outYear, int16_t& outMonth, int16_t& outDay);

}  // namespace common::cards::basCard
