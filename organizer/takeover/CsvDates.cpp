#include "organizer/takeover/CsvDates.h"

#include <QDate>

#include "platform/vb/Vb.h"

namespace organizer::takeover::CsvDates {

void SubWesternDate(int16_t& year, int16_t& month, int16_t& day)
{
    if (year <= 0 || month == 0 || day == 0) return;
    int y = year;
    if (y >= 1 && y <= 29) y += 2000;
    if (y >= 30 && y <= 99) y += 1900;
    const QDate d = platform::vb::DateSerial(y, month, day);
    if (!d.isValid()) return;
    year = int16_t(d.year());
    month = int16_t(d.month());
    day = int16_t(d.day());
}

}  // namespace organizer::takeover::CsvDates
