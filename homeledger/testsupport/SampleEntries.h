#pragma once

// Cash-book entries as a family's ledger holds them after some use, for the benchmarks that
// need a filled ledger: every fifth entry is income, the rest spread over the spending items,
// with varied amounts, written through the ledger's own data layer.
#include <QDate>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOSuitou.h"

namespace homeledger::cashtest {

// rows entries of the year, one a day from 1 January round a span of days; false when one
// was not written (the caller's transaction then holds the rest).
inline bool InsertSampleEntries(int year, int rows, int days)
{
    for (int i = 0; i < rows; ++i) {
        const QDate d = QDate(year, 1, 1).addDays(i % days);
        SuitouRecord r;
        r.HmkType = uint8_t(i % 5 == 0 ? 0 : 1);
        r.HmkSeqCd = r.HmkType == 0 ? 1 + i % 3 : 1 + i % 14;
        r.SuitouDate = d.year() * 10000 + d.month() * 100 + d.day();
        r.SuitouSeqNo = i + 1;
        r.DispNo = i + 1;
        r.Price = 100 + (i * 37) % 9000;
        r.SyuruiFlg = 1;
        kakei().SuitouRec = r;
        if (!basIOSuitou::FncSuitouInsert()) return false;
    }
    return true;
}

}  // namespace homeledger::cashtest
