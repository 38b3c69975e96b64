/*
 * Reads and writes card rows by way of the shared record slots in kakei(): a record is put in
 * CreditRec or HimokuRec, the basIO functions work on that slot, and its earlier content is put
 * back afterwards. FncInsert, FncUpdate and FncCancel each open a transaction guard, write, and
 * return true only once the commit has succeeded. The first two also pass out the stored card and
 * its payment item in Saved, from which SubSetCreditTbl can bring the list in memory up to date.
 */
#include "homeledger/credit/CreditBook.h"

#include "common/db/clsDBIO.h"
#include "common/text/basMoji.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger::CreditBook {

namespace {
using namespace ledgersql;

const QString kCancelPrefix = QStringLiteral("解約済：");
constexpr int32_t kPayParent = 7;

// The condition is the whole tail of the statement after the table name: a WHERE, an ORDER BY or
// nothing. A missing database, a failed open and an empty result all come back as an empty vector.
std::vector<CreditRecord> readRows(const QString& condition)
{
    std::vector<CreditRecord> rows;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return rows;
    const CreditRecord saved = kakei().CreditRec;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOCredit::kTable, condition);
    if (h > 0) {
        // The first row is loaded here, before the loop, so the do-while stores it before asking
        // for the next one.
        basIOCredit::SubCreditFirst(h);
        do {
            rows.push_back(kakei().CreditRec);
        } while (basIOCredit::FncCreditNext(h));
        db->RcClose(h);
    }
    kakei().CreditRec = saved;
    return rows;
}

bool writeCard(const CreditRecord& card, bool insert)
{
    const CreditRecord saved = kakei().CreditRec;
    kakei().CreditRec = card;
    const bool ok = insert ? basIOCredit::FncCreditInsert()
                           : basIOCredit::FncCreditUpdate("CreditCd=" + num(card.CreditCd), 0);
    kakei().CreditRec = saved;
    return ok;
}

// The payment item of the card: the item named after lookFor is renamed after the card, or a
// new one is made. False when the write failed.
bool himokuSet(const QString& lookFor, const QString& newName, HimokuRecord& item)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return false;
    const HimokuRecord savedRec = kakei().HimokuRec;
    const QString savedOpe = kakei().JokenOpe;
    HimokuRecord& r = kakei().HimokuRec;
    // The search key goes into the shared slot because FncHimokuWhere receives only a number, not
    // a record. The reference r is that slot, so every assignment to r changes HimokuRec.
    r = HimokuRecord{};
    r.HmkType = 2;
    r.HmkLevel = 1;
    r.HmkCd1 = kPayParent;
    r.HmkNm = FncPayItemName(lookFor);
    kakei().JokenOpe = QStringLiteral("=");
    // Built while the slot still holds the old name. The same text serves the search and the
    // update, so the rename still finds the row after HmkNm has changed.
    const QString condition = basIOHimoku::FncHimokuWhere(6);
    bool ok = false;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOHimoku::kTable, "WHERE " + condition);
    if (h > 0) {
        // Loads the found row over the search key, so the update and the returned item carry its
        // stored codes and differ only in the name.
        basIOHimoku::SubHimokuFirst(h, 0);
        db->RcClose(h);
        r.HmkNm = FncPayItemName(newName);
        ok = basIOHimoku::FncHimokuUpdate(condition, 0);
    } else if (h == 0) {
        const int32_t code = basIOHimoku::FncNewHmkSeqCd(2);
        if (code > 0) {
            r = HimokuRecord{};
            r.HmkType = 2;
            r.HmkSeqCd = code;
            r.HmkCd1 = kPayParent;
            r.HmkCd2 = code;
            r.HmkLevel = 1;
            r.HmkNm = FncPayItemName(newName);
            ok = basIOHimoku::FncHimokuInsert();
        }
    }
    // Must come before the slot is restored, since r would then show the earlier record.
    item = r;
    kakei().HimokuRec = savedRec;
    kakei().JokenOpe = savedOpe;
    return ok;
}
}  // namespace

CreditRecord FncEmptyCard()
{
    CreditRecord card;
    card.Bonus1 = 8;
    card.Bonus2 = 12;
    return card;
}

QString FncPayItemName(const QString& cardName)
{
    return cardName.trimmed() + QStringLiteral("支払");
}

std::vector<CreditRecord> FncCards() { return readRows(QStringLiteral("ORDER BY CreditCd")); }

std::vector<CreditRecord> FncCardsUnordered() { return readRows(QString()); }

bool FncGet(int16_t code, CreditRecord& card)
{
    const std::vector<CreditRecord> rows = readRows("WHERE CreditCd=" + num(code));
    if (rows.empty()) return false;
    card = rows.front();
    return true;
}

QString FncCheckInput(const QString& name, bool allChosen, const QStringList& otherNames)
{
    const QString trimmed = name.trimmed();
    // Tested before the other checks, so this name gets its own message even while other fields
    // are still not chosen.
    if (trimmed == QStringLiteral("現金")) return CreditMsg::kGenkin;
    if (trimmed.isEmpty() || !allChosen) return CreditMsg::kAllFields;
    if (common::basMoji::FncLenB(trimmed) > 20) return CreditMsg::kNameTooLong;
    for (QString other : otherNames) {
        // A cancelled card still blocks its name: "解約済：A" is compared as "A", so a new card "A" is
        // refused.
        other.remove(kCancelPrefix);
        if (other.trimmed() == trimmed) return CreditMsg::kSameName;
    }
    return QString();
}

bool FncInsert(CreditRecord card, Saved& saved)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    const int32_t code =
        basFileIO::FncNewCode(QStringLiteral("CreditCd"), basIOCredit::kTable, QString());
    // CreditCd is 16 bits wide, so 32767 is the last code accepted; 32768 is refused here, before
    // the cast could change its value.
    if (code <= 0 || code > INT16_MAX) return false;
    card.CreditCd = int16_t(code);
    if (!writeCard(card, true)) return false;
    HimokuRecord item;
    if (!himokuSet(card.CreditNm, card.CreditNm, item)) return false;
    if (!tx.commit()) return false;
    saved.card = card;
    saved.item = item;
    return true;
}

bool FncUpdate(const CreditRecord& card, const QString& oldName, Saved& saved)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    if (!writeCard(card, false)) return false;
    HimokuRecord item;
    // The item still bears the old name at this point. If none is found under it, himokuSet makes
    // one under the new name.
    if (!himokuSet(oldName, card.CreditNm, item)) return false;
    if (!tx.commit()) return false;
    saved.card = card;
    saved.item = item;
    return true;
}

bool FncCancel(int16_t code)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    const CreditRecord saved = kakei().CreditRec;
    // Only the code and the flag are set; the slot's other fields belong to whatever record was
    // there before, so this relies on the update called with 1 leaving them out.
    kakei().CreditRec.CreditCd = code;
    kakei().CreditRec.CancelFlg = 1;
    const bool ok = basIOCredit::FncCreditUpdate("CreditCd=" + num(code), 1);
    kakei().CreditRec = saved;
    return ok && tx.commit();
}

void SubSetCreditTbl(const CreditRecord& card, const HimokuRecord& item, int mode)
{
    std::vector<CreditListRec>& tbl = kakei().CreditTbl;
    // CancelFlg is not copied, so refreshing an entry keeps its cancelled state.
    const auto fill = [&](CreditListRec& e) {
        e.CreditCd = card.CreditCd;
        e.PayHmkSeqCd = int16_t(item.HmkSeqCd);
        e.PayHmkNm = item.HmkNm;
        e.CreditNm = card.CreditNm;
        e.BankCd = card.BankCd;
        e.HikiDay = card.HikiDay;
        e.RevoFlg = card.RevoFlg;
    };
    if (mode == 2) {
        CreditListRec e;
        fill(e);
        tbl.push_back(e);
        return;
    }
    for (size_t i = 0; i < tbl.size(); ++i) {
        if (tbl[i].CreditCd != card.CreditCd) continue;
        if (mode == 3) {
            fill(tbl[i]);
        } else if (mode == 1) {
            // Copied before the erase destroys it. Mode 1 uses only the code of the card passed
            // in; the moved entry keeps its own name, bank and item.
            CreditListRec e = tbl[i];
            e.CancelFlg = 1;
            tbl.erase(tbl.begin() + std::ptrdiff_t(i));
            tbl.push_back(e);
        }
        return;
    }
}

}  // namespace homeledger::CreditBook
