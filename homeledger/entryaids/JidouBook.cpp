/*
 * Stores the automatic entries and keeps the ledger rows posted from them in step. Entries are
 * read and written through DbKakeiset, their rows are deleted through DbKakeiData, and
 * SubJidouKinyu does the posting. Values pass through the shared kakei() records, so a condition
 * must be built before the record is filled for writing. Registering, changing and deleting each
 * run inside a transaction guard and commit as their last step.
 */
#include "homeledger/entryaids/JidouBook.h"

#include "common/db/clsDBIO.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/JidouSchedule.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"

namespace homeledger {

namespace {
// Overwrites the number in the shared JidouRec, so callers keep the condition as a string before
// they put another record there.
QString seqCondition(int32_t seqNo)
{
    kakei().JidouRec.JidouSeqNo = seqNo;
    kakei().JokenOpe = QStringLiteral("=");
    return basIOJidou::FncJidouWhere(0);
}

// Deletes the entry's rows of the open year from the given date on.
bool deleteRows(int32_t seqNo, int32_t fromDate)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db) return false;
    kakei().SuitouRec = SuitouRecord{};
    kakei().SuitouRec.SuitouDate = fromDate;
    kakei().SuitouRec.OrgFlg = 1;
    kakei().SuitouRec.TenkiCd = int16_t(seqNo);
    kakei().JokenOpe = QStringLiteral(">=");
    const QString where = basIOSuitou::FncSuitouWhere(6);
    const int32_t n = db->GetRcCount(basIOSuitou::kTable, where);
    if (n < 0) return false;
    // No matching rows counts as success; only a failed count or delete returns false.
    return n == 0 || db->DbDelete(basIOSuitou::kTable, where);
}

bool post(const JidouRecord& entry)
{
    // SubJidouKinyu is given just the year's start date, so the entry has to be in the shared
    // record before the call.
    kakei().JidouRec = entry;
    return SubJidouKinyu(kakei().NendoFrDate);
}

bool insert(const JidouRecord& entry)
{
    kakei().JidouRec = entry;
    return basIOJidou::FncJidouInsert() && post(entry);
}
}  // namespace

std::vector<JidouRecord> JidouBook::FncList()
{
    std::vector<JidouRecord> entries;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return entries;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOJidou::kTable,
                                 QStringLiteral("ORDER BY JidouSeqNo"));
    if (h <= 0) return entries;
    basIOJidou::SubJidouFirst(h);
    // SubJidouFirst has already loaded a row, so it is stored before FncJidouNext moves on.
    do entries.push_back(kakei().JidouRec);
    while (basIOJidou::FncJidouNext(h));
    db->RcClose(h);
    return entries;
}

bool JidouBook::FncRead(int32_t seqNo, JidouRecord& entry)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return false;
    const QString where = seqCondition(seqNo);
    // seqCondition has just put seqNo into this record. Without the reset, the comparison below
    // would succeed even if no row had been loaded.
    kakei().JidouRec = JidouRecord{};
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOJidou::kTable, "WHERE " + where);
    if (h <= 0) return false;
    basIOJidou::SubJidouFirst(h);
    db->RcClose(h);
    if (kakei().JidouRec.JidouSeqNo != seqNo) return false;
    entry = kakei().JidouRec;
    return true;
}

JidouBook::Result JidouBook::FncRegister(const JidouRecord& entry, int16_t secondBank,
                                         int32_t& seqNo)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return Result::Failed;
    // A transfer is stored as two entries that point at each other through KouzaHurikaeCd. With n
    // = 41 and HmkSeqCd 5, entry 41 names 42 as its partner, and entry 42 has HmkSeqCd 6, names 41
    // and uses secondBank. A single entry may still get number 32767, a transfer may not, because
    // its second half would need 32768.
    const bool transfer = entry.HmkType == 2 && (entry.HmkSeqCd == 5 || entry.HmkSeqCd == 6);
    const int32_t n = basFileIO::FncNewCode(QStringLiteral("JidouSeqNo"), basIOJidou::kTable, {});
    if (n <= 0) return Result::Failed;
    // The number is copied into 16-bit columns (the rows' TenkiCd, the partner's number).
    if (n + (transfer ? 1 : 0) > INT16_MAX) return Result::TooMany;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return Result::Failed;
    JidouRecord first = entry;
    first.JidouSeqNo = n;
    first.KouzaHurikaeCd = transfer ? int16_t(n + 1) : int16_t(0);
    first.JidouDate = 0;
    first.TenkiFlg = 0;
    if (!insert(first)) return Result::Failed;
    if (transfer) {
        JidouRecord second = first;
        second.JidouSeqNo = n + 1;
        second.KouzaHurikaeCd = int16_t(n);
        second.HmkSeqCd = entry.HmkSeqCd == 5 ? 6 : 5;
        second.BankCd = secondBank;
        if (!insert(second)) return Result::Failed;
    }
    if (!tx.commit()) return Result::Failed;
    seqNo = n;
    return Result::Done;
}

// Rewrites this one entry only; the partner of a transfer is not changed along with it. Number,
// partner, JidouDate and TenkiFlg come from the stored entry, whatever the caller passed in.
JidouBook::Result JidouBook::FncChange(int32_t seqNo, const JidouRecord& entry)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return Result::Failed;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return Result::Failed;
    JidouRecord old;
    if (!FncRead(seqNo, old)) return Result::Missing;
    JidouRecord changed = entry;
    changed.JidouSeqNo = seqNo;
    changed.KouzaHurikaeCd = old.KouzaHurikaeCd;
    changed.JidouDate = old.JidouDate;
    changed.TenkiFlg = old.TenkiFlg;
    const int32_t year = kakei().NendoFrDate;
    // The rows go from the changed entry's start date on; the months before it keep what was
    // booked for them (a rent raised from June leaves April and May as they were paid). The
    // stored item type and account decide that date's bank day, as they decided the dates of
    // the rows already written.
    const int32_t from = JidouSchedule::FncStartDate(changed, old.HmkType, old.BankCd, year);
    const QString where = seqCondition(seqNo);
    kakei().JidouRec = changed;
    if (!basIOJidou::FncJidouUpdate(where)) return Result::Failed;
    // A start date of 0 skips the row deletion. Posting comes after both deletions, since rows
    // posted earlier could be deleted again here.
    if (from != 0 && !deleteRows(seqNo, from)) return Result::Failed;
    if (!SubJidouSpillDelete(old, old.HmkType, old.BankCd, year, from)) return Result::Failed;
    if (!post(changed)) return Result::Failed;
    return tx.commit() ? Result::Done : Result::Failed;
}

JidouBook::Result JidouBook::FncDelete(int32_t seqNo)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return Result::Failed;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return Result::Failed;
    JidouRecord entry;
    if (!FncRead(seqNo, entry)) return Result::Missing;
    std::vector<JidouRecord> legs{entry};
    JidouRecord partner;
    // A partner number of 0 means there is none. If the partner cannot be read, the entry is still
    // deleted alone.
    if (entry.KouzaHurikaeCd != 0 && FncRead(entry.KouzaHurikaeCd, partner))
        legs.push_back(partner);
    for (const JidouRecord& leg : legs) {
        if (!db->DbDelete(basIOJidou::kTable, seqCondition(leg.JidouSeqNo))) return Result::Failed;
        // The leg is a copy, so its type, account and dates can still be used after its stored
        // entry is gone.
        const int32_t from =
            JidouSchedule::FncStartDate(leg, leg.HmkType, leg.BankCd, kakei().NendoFrDate);
        if (from != 0 && !deleteRows(leg.JidouSeqNo, from)) return Result::Failed;
        if (!SubJidouSpillDelete(leg, leg.HmkType, leg.BankCd, kakei().NendoFrDate))
            return Result::Failed;
    }
    return tx.commit() ? Result::Done : Result::Failed;
}

}  // namespace homeledger
