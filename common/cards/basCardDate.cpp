#include "common/cards/basCardDate.h"

#include "common/cards/basFixed.h"
#include "platform/vb/Vb.h"

namespace common::cards::basCard {

void SubGetCardDate(const QString& eraText, int16_t year, int16_t month, int16_t day,
                    uint8_t& rekiFlg, int16_t& outYear, int16_t& outMonth, int16_t& outDay)
{
    const QString era = platform::vb::Trim(eraText);
    if (year > 0 && (month == 0 || day == 0)) {
        // The calendar normalisation needs a whole date; a year alone only changes its count.
        const int index = basFixed::FncGengoIndex(era);
        if (index > 0) year = int16_t(year + basFixed::FncEraOffset(index));
    } else {
        basFixed::SubWarekiToSeireki(era, year, month, day);
    }
    rekiFlg = era == QStringLiteral("西暦") ? 0 : 1;
    outYear = year;
    outMonth = month;
    outDay = day;
}

}  // namespace common::cards::basCard
