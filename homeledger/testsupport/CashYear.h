#pragma once

// The accounting year the cash-book tests and benchmarks work in: April 2005 to March 2006
// in calendar months, 100,000 yen cash at its start, the working day 15 April.
#include <QDate>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger::cashtest {

inline void SetCalendarYear2005()
{
    kakei().NendoYear = 2005;
    kakei().NendoStartMonth = 4;
    kakei().NendoFrDate = 20050401;
    kakei().NendoToDate = 20060331;
    kakei().CashStartZan = 100000;
    for (int n = 1; n <= 12; ++n) {
        const int m = (n + 2) % 12 + 1;
        const int y = n <= 9 ? 2005 : 2006;
        const int last = QDate(y, m, 1).daysInMonth();
        kakei().KikanTbl[size_t(n)] =
            KikanType{int16_t(y), int16_t(m), y * 10000 + m * 100 + 1, y * 10000 + m * 100 + last};
    }
    kakei().WorkDate = 20050415;
}

}  // namespace homeledger::cashtest
