/*
 * Reads, adds and edits the quick-input entries. Records travel to and from the table module
 * through the shared kakei().AssistRec, so each one must be dealt with before the next call
 * overwrites it. Both writing methods open a TransactionGuard and return early on a failure, which
 * leaves the commit at the end as the one way to keep their changes.
 */
#include "homeledger/entryaids/SuitouAssist.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

std::vector<AssistRecord> SuitouAssist::FncList()
{
    std::vector<AssistRecord> list;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return list;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIoSuitouAssist::kTable, QString());
    if (h <= 0) return list;
    basIoSuitouAssist::SubAssistFirst(h);
    // The body runs before the first test, so a handle of 0 or less must already have been turned
    // away.
    do list.push_back(kakei().AssistRec);
    while (basIoSuitouAssist::FncAssistNext(h));
    db->RcClose(h);
    return list;
}

SuitouAssist::Result SuitouAssist::FncRegister(const std::vector<Row>& rows,
                                               std::vector<int32_t>* codes)
{
    if (codes) codes->clear();
    // All amounts are checked before the transaction starts, so 2147483648 in the last row keeps
    // the first from being written too, and the cast to int32_t below loses nothing.
    for (const Row& r : rows)
        if (r.Price > INT32_MAX || r.Price < INT32_MIN) return Result::TooLarge;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return Result::Failed;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return Result::Failed;
    for (const Row& r : rows) {
        const int32_t code =
            basFileIO::FncNewCode(QStringLiteral("AssistSeqCd"), basIoSuitouAssist::kTable, {});
        if (code <= 0) return Result::Failed;
        kakei().AssistRec = AssistRecord{code, r.HmkType, r.HmkSeqCd, int32_t(r.Price), r.SMemo, 0};
        if (!basIoSuitouAssist::FncAssistInsert()) return Result::Failed;
        // Filled before the commit, so after Failed the list may hold codes that were rolled back.
        if (codes) codes->push_back(code);
    }
    if (!tx.commit()) return Result::Failed;
    return Result::Done;
}

SuitouAssist::Result SuitouAssist::FncSave(const std::vector<Change>& changes)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return Result::Failed;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return Result::Failed;
    for (const Change& c : changes) {
        if (c.flag == 0) continue;
        kakei().JokenOpe = QStringLiteral("=");
        kakei().AssistRec = c.rec;
        const QString where = basIoSuitouAssist::FncAssistWhere(0);
        // Flag 1 updates; any other value except 0 deletes.
        const bool ok = c.flag == 1 ? basIoSuitouAssist::FncAssistUpdate(where, 1)
                                    : db->DbDelete(basIoSuitouAssist::kTable, where);
        if (!ok) return Result::Failed;
    }
    return tx.commit() ? Result::Done : Result::Failed;
}

}  // namespace homeledger
