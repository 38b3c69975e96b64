/*
 * Replaces a book's stored period with its rows in memory, all or nothing. Within one transaction
 * the old rows are deleted, then each live row is numbered, flagged and inserted, with the book's
 * callbacks run between these steps. The period's condition and the row to insert both pass
 * through the shared kakei() state, so the order of the steps matters.
 */
#include "homeledger/suitou/SuitouSave.h"

#include <algorithm>
#include <array>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger::suitou {

uint8_t FncSyuruiFlg(const SuitouRecord& r, uint8_t ownFlg)
{
    // These codes count only under HmkType 2; the same code under another type keeps the book's
    // own flag.
    static const std::array<int32_t, 6> bothBooks{1, 2, 3, 4, 8, 9};
    return (r.HmkType == 2 &&
            std::find(bothBooks.begin(), bothBooks.end(), r.HmkSeqCd) != bothBooks.end())
               ? uint8_t(2)
               : ownFlg;
}

void SubNumberRow(std::vector<SuitouRecord>& rows, int16_t count, int16_t i)
{
    SuitouRecord& r = rows[size_t(i)];
    const int32_t s = kakeibo::FncGetMaxSeqNo(r.SuitouDate);
    if (r.SuitouSeqNo != 0) return;
    r.SuitouSeqNo = s + 1;
    // The period's old rows are already deleted, so the tables do not show numbers that later rows
    // still hold. With 4 as the highest stored number and later rows holding 5 and 6, this row
    // goes from 5 to 6 to 7.
    for (int16_t j = int16_t(i + 1); j <= count; ++j) {
        const SuitouRecord& o = rows[size_t(j)];
        if (o.SuitouDate == r.SuitouDate && o.SuitouSeqNo >= r.SuitouSeqNo)
            r.SuitouSeqNo = o.SuitouSeqNo + 1;
    }
}

bool FncPeriodWrite(std::vector<SuitouRecord>& rows, int16_t count, const PeriodSave& how)
{
    if (!kakei().DbKakeiData) return false;
    common::TransactionGuard tx(*kakei().DbKakeiData);
    if (!tx.ok()) return false;
    // The numbers given during a save that rolls back must not stay in the rows.
    const std::vector<SuitouRecord> before = rows;
    auto fail = [&] {
        tx.rollback();
        rows = before;
        return false;
    };

    // FncSuitouWhere gets only the selector, so the dates travel in these shared fields. The
    // condition must be built before the loop below overwrites SuitouRec.
    kakei().SuitouRec.SyuruiFlg = 2;
    kakei().SuitouRec.SuitouDate = how.From;
    kakei().JokenOpe = QStringLiteral("<==>");
    kakei().JokenToDate = how.To;
    const QString period = basIOSuitou::FncSuitouWhere(how.Selector);
    kakei().JokenOpe = QStringLiteral("=");

    if (how.BeforeDelete && !how.BeforeDelete()) return fail();
    const int32_t stored = kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, period);
    // A negative count means the read failed; a count of 0 just skips the delete.
    if (stored < 0) return fail();
    if (stored >= 1 && !kakei().DbKakeiData->DbDelete(basIOSuitou::kTable, period)) return fail();

    for (int16_t i = 1; i <= count && size_t(i) < rows.size(); ++i) {
        if (!isLive(rows[size_t(i)])) continue;
        SubNumberRow(rows, count, i);
        SuitouRecord& r = rows[size_t(i)];
        r.SyuruiFlg = FncSyuruiFlg(r, how.OwnFlg);
        if (how.DispNoOf) r.DispNo = how.DispNoOf(i, r);
        kakei().SuitouRec = r;
        if (!basIOSuitou::FncSuitouInsert()) return fail();
        if (how.AfterInsert && !how.AfterInsert(r)) return fail();
    }
    if (!tx.commit()) return fail();
    return true;
}

}  // namespace homeledger::suitou
