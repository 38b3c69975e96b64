#include "homeledger/data/basRevo.h"

#include <algorithm>

#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIORevo.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger::basRevo {

int32_t FncRevoHikiSum(int16_t mode, int32_t from, int32_t to, int16_t creditCd)
{
    if (!DbKakeiData) return 0;
    using ledgersql::num;
    int32_t lower = from;
    if (mode == 0) lower = platform::vb::toYmd(platform::vb::fromYmd(from).addDays(-31));
    const QString condition = "WHERE CreditCd=" + num(creditCd) + " AND HikiDate>=" + num(lower) +
                              " AND HikiDate <= " + num(to);
    const int16_t h = DbKakeiData->RcOpen("SELECT *", "FROM " + basIORevo::kTable, condition);
    if (h <= 0) return 0;
    int64_t sum = 0;
    basIORevo::SubRevoFirst(h);
    do {
        bool counts = true;
        if (mode == 0) {
            const int32_t d = RevoRec.HikiDate;
            const int32_t moved = basKakeiDate::FncYmdFromDate(kakeibo::FncBankDay(
                basKakeiDate::FncGetYear(d), basKakeiDate::FncGetMonth(d),
                basKakeiDate::FncGetDay(d), 0));
            counts = from <= moved && moved <= to;
        }
        if (counts) sum = std::min<int64_t>(sum + RevoRec.RevoPrice, 2147483647);
    } while (basIORevo::FncRevoNext(h));
    DbKakeiData->RcClose(h);
    return static_cast<int32_t>(sum);
}

}  // namespace homeledger::basRevo
