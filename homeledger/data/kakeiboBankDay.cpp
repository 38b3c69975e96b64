// Bank business days of module kakeibo.
#include "common/holiday/Holidays.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger::kakeibo {

bool FncIsBankDay(const QDate& date) { return !common::holiday::isBankHoliday(date); }

int32_t FncBankDay(int16_t year, int16_t month, int16_t day, int16_t direction)
{
    QDate d = platform::vb::DateSerial(year, month, day);
    if (!d.isValid()) return 0;
    const int step = direction == 0 ? 1 : -1;
    // Banks never close for more than a handful of days in a row (the New Year closing with a
    // weekend is the longest run); the bound only guards against a broken calendar.
    for (int i = 0; i < 31 && !FncIsBankDay(d); ++i) d = d.addDays(step);
    return platform::vb::serialFromDate(d);
}

}  // namespace homeledger::kakeibo
