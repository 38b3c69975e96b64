/*
 * Holds the detail lines and the two revolving records of one card for one withdrawal month, and
 * totals, edits and saves them. SetData fixes the card and the date and must run before Load,
 * which reads the rows of that month into Lines and Revo. FncGetTotal and FncSyukei calculate from
 * this memory, not from the tables. FncSave writes the changes in one transaction and, after the
 * commit, makes the written state the new starting point.
 */
#include "homeledger/credit/CreditMeisaiBook.h"

#include <limits>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/data/basSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using namespace ledgersql;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Uses the key values as loaded, not the current ones, so a line whose date was edited still finds
// its stored row.
QString bunkatuKey(const MeisaiRecord& l)
{
    return "SuitouDate=" + num(l.loadedDate) + " AND SuitouSeqNo=" + num(l.loadedSeqNo) +
           " AND BunkatuSeqNo=" + num(l.loadedBunkatuSeqNo);
}

QString revoKey(const RevoRecord& r)
{
    return "CreditCd=" + num(r.CreditCd) + " AND HikiDate=" + num(r.HikiDate) +
           " AND DataFlg=" + num(r.DataFlg);
}
}  // namespace

void CreditMeisaiBook::SetData(int16_t creditCd, int16_t kouzaCd, int32_t shownDate)
{
    CreditCd = creditCd;
    // Stays 0 when the card is not in CreditTbl.
    HikiDay = 0;
    for (const CreditListRec& c : kakei().CreditTbl) {
        if (c.CreditCd == creditCd) {
            HikiDay = c.HikiDay;
            break;
        }
    }
    HikiDate = basSuitou::FncGetSimeDate(shownDate, HikiDay);
    KouzaNm = kakeibo::FncGetKouzaNm(kouzaCd, 1);
}

// Dates are numbers of the form yyyymmdd: 20240527 / 100 * 100 + 1 gives 20240501.
int32_t CreditMeisaiBook::FromDate() const { return HikiDate / 100 * 100 + 1; }

int32_t CreditMeisaiBook::ToDate() const
{
    const int y = HikiDate / 10000, m = HikiDate / 100 % 100;
    // The month's last day, leap years included: 20240227 gives 20240229.
    int32_t to = y * 10000 + m * 100 + platform::vb::daysInMonth(y, m);
    // The range does not run past the end of the ledger's year; a NendoToDate of 0 sets no limit.
    if (kakei().NendoToDate > 0 && to > kakei().NendoToDate) to = kakei().NendoToDate;
    return to;
}

// Starts afresh from the tables: unsaved lines, deletion marks and change flags are dropped.
void CreditMeisaiBook::Load()
{
    Lines.clear();
    BunkatuChanged = RevoChanged = false;
    RevoDeleted[0] = RevoDeleted[1] = false;
    Card = CreditRecord{};
    kakeibo::FncGetCredit(Card, CreditCd);
    // Both records get their key even when nothing is stored for them, so a later save can insert
    // them.
    for (int k = 0; k < 2; ++k) {
        Revo[k] = RevoRecord{};
        Revo[k].CreditCd = CreditCd;
        Revo[k].HikiDate = HikiDate;
        Revo[k].DataFlg = int16_t(k);
    }
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db) {
        const BunkatuRecord saved = kakei().BunkatuRec;
        const int16_t h =
            db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOBunkatu::kTable,
                       "WHERE HikiDate>=" + num(FromDate()) + " AND HikiDate<=" + num(ToDate()) +
                           " AND CreditCd=" + num(CreditCd) + " ORDER BY SuitouDate");
        if (h > 0) {
            basIOBunkatu::SubBunkatuFirst(h);
            do {
                MeisaiRecord l;
                l.row = kakei().BunkatuRec;
                // Keeps the key under which the row is stored, for bunkatuKey to use after edits.
                l.loadedDate = l.row.SuitouDate;
                l.loadedSeqNo = l.row.SuitouSeqNo;
                l.loadedBunkatuSeqNo = l.row.BunkatuSeqNo;
                Lines.push_back(l);
            } while (basIOBunkatu::FncBunkatuNext(h));
            db->RcClose(h);
        }
        kakei().BunkatuRec = saved;
    }
    if (Card.RevoFlg == 1) {
        RevoRecord r0 = Revo[0], r1 = Revo[1];
        basRevo::FncRevoRead(CreditCd, FromDate(), ToDate(), r0, r1);
        Revo[0] = r0;
        Revo[1] = r1;
        // Set again after the read, since DataFlg is part of the key and tells the two records
        // apart.
        Revo[1].DataFlg = 1;
    }
}

int CreditMeisaiBook::AddLine()
{
    MeisaiRecord l;
    // The new line has the card and the withdrawal date but no item yet; while HmkSeqCd is 0, the
    // total and the save pass over it.
    l.EditFlg = 2;
    l.row.HikiDate = HikiDate;
    l.row.CreditCd = CreditCd;
    Lines.push_back(l);
    // The new line's number counted from 1, which is the new size of the list.
    return int(Lines.size());
}

int32_t CreditMeisaiBook::FncGetTotal() const
{
    // Summed in 64 bits so that an addition cannot overflow before the limit is applied.
    int64_t sum = 0;
    for (const MeisaiRecord& l : Lines) {
        if (l.deleted() || l.row.HmkSeqCd == 0) continue;
        sum += l.row.BunkatuPrice;
        if (sum > kMax) sum = kMax;
    }
    if (Card.RevoFlg == 1) {
        for (int k = 0; k < 2; ++k) {
            // A revolving amount that would exceed the limit is left out whole, while detail lines
            // are cut to it: with a sum of 2147483000, an amount of 1000 adds nothing.
            if (!RevoDeleted[k] && sum + Revo[k].RevoPrice <= kMax) sum += Revo[k].RevoPrice;
        }
    }
    return int32_t(sum);
}

std::vector<int32_t> CreditMeisaiBook::FncSyukei(bool liveOnly) const
{
    const size_t n = kakei().HimokuOutTbl.size();
    // The table has at least one element, so callers can read index 0 even when there are no
    // items.
    basKeisan::Totals table(n > 0 ? n : 1, 0);
    if (n <= 1) return table;
    const HimokuRecord saved = kakei().HimokuRec;
    int32_t running = 0;
    for (const MeisaiRecord& l : Lines) {
        if (liveOnly && l.deleted()) continue;
        // The lookup leaves the item in the shared HimokuRec, from which HmkCd1 is read below;
        // this is why the slot is saved and restored. Lines whose item is unknown are not counted.
        if (!basHimoku::FncHimokuGet(l.row.HmkType, l.row.HmkSeqCd)) continue;
        basKeisan::SubAddSyukei(0, l.row.HmkType, kakei().HimokuRec.HmkCd1, table, running,
                                l.row.BunkatuPrice);
    }
    kakei().HimokuRec = saved;
    return table;
}

bool CreditMeisaiBook::FncSave(std::vector<int>& missing)
{
    missing.clear();
    // Revolving records are written only for a card that has RevoFlg 1.
    const bool writeRevo = Card.RevoFlg == 1 && RevoChanged;
    if (!BunkatuChanged && !writeRevo) return true;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    const BunkatuRecord savedBunkatu = kakei().BunkatuRec;
    const RevoRecord savedRevo = kakei().RevoRec;
    bool ok = true;
    // Works on a copy, so a failed save leaves Lines with its old keys and numbers.
    std::vector<MeisaiRecord> written = Lines;
    if (BunkatuChanged) {
        for (size_t i = 0; i < written.size() && ok; ++i) {
            MeisaiRecord& l = written[i];
            if (l.stored()) {
                const QString condition = bunkatuKey(l);
                const int32_t n = db->GetRcCount(basIOBunkatu::kTable, condition);
                if (n < 0) {
                    ok = false;
                } else if (n < 1) {
                    // The row is no longer in the table. The line is reported by its number from
                    // 1, so index 0 becomes 1, and the save goes on with the others.
                    missing.push_back(int(i) + 1);
                } else if (!l.deleted()) {
                    kakei().BunkatuRec = l.row;
                    ok = basIOBunkatu::FncBunkatuUpdate(condition);
                } else {
                    ok = db->DbDelete(basIOBunkatu::kTable, condition);
                }
            } else if (!l.deleted() && l.row.HmkSeqCd != 0) {
                // Taken inside the loop, after the earlier inserts, so two new lines on the same
                // date do not have to share a number.
                l.row.SuitouSeqNo = kakeibo::FncGetMaxSeqNo(l.row.SuitouDate) + 1;
                kakei().BunkatuRec = l.row;
                ok = basIOBunkatu::FncBunkatuInsert();
            }
        }
    }
    if (ok && writeRevo) {
        for (int k = 0; k < 2 && ok; ++k) {
            RevoRecord r = Revo[k];
            // The position decides the key, so each record can only touch its own row. The count
            // then chooses between insert, update and delete; a deleted record with no row needs
            // nothing.
            r.DataFlg = int16_t(k);
            const QString condition = revoKey(r);
            const int32_t n = db->GetRcCount(basIORevo::kTable, condition);
            kakei().RevoRec = r;
            if (n < 0)
                ok = false;
            else if (n == 0 && !RevoDeleted[k])
                ok = basIORevo::FncRevoInsert();
            else if (n > 0 && !RevoDeleted[k])
                ok = basIORevo::FncRevoUpdate(condition);
            else if (n > 0)
                ok = db->DbDelete(basIORevo::kTable, condition);
        }
    }
    // The shared slots are put back before the result is tested, so a failed save restores them
    // too.
    kakei().BunkatuRec = savedBunkatu;
    kakei().RevoRec = savedRevo;
    if (!ok || !tx.commit()) return false;
    // What is stored now is what the lines hold; new lines have their numbers.
    for (MeisaiRecord& l : written) {
        l.loadedDate = l.row.SuitouDate;
        l.loadedSeqNo = l.row.SuitouSeqNo;
        l.loadedBunkatuSeqNo = l.row.BunkatuSeqNo;
    }
    // Deleted lines stay in the list, so its order and the numbers in missing remain valid.
    Lines = written;
    BunkatuChanged = RevoChanged = false;
    return true;
}

}  // namespace homeledger
