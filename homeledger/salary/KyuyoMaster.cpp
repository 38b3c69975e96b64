/*
 * Keeps the salary definitions, their kinds and their items in DbKakeiset, and reads from the year
 * databases what was paid and posted under them. KyuyoHimokuTbl holds the items in memory by kind
 * and section: load fills it, the settings grids edit it, and saveDefinition writes it back as a
 * whole. Work that touches several tables runs under one TransactionGuard and returns before the
 * commit when a step fails. On the year side nothing is written: postedInAnyYear goes through the
 * yearly files, and listRows adds up the slips of the open year.
 */
#include "homeledger/salary/KyuyoMaster.h"

#include <QStringList>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKyuyo.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/salary/KyuyoSlip.h"

namespace homeledger::salary {
namespace {

using ledgersql::bnum;
using ledgersql::btext;
using ledgersql::num;

QString slipCondition(int16_t kyuyoCd) { return "KyuyoCd=" + num(kyuyoCd); }

// Narrows the definition's condition to one kind: definition 2 and kind 3 give "KyuyoCd=2 AND
// KyuyoCdSub=3".
QString kindCondition(int16_t kyuyoCd, int16_t kind)
{
    return slipCondition(kyuyoCd) + " AND KyuyoCdSub=" + num(kind);
}

// True when the database holds a cash-book row posted from the definition.
bool postedIn(common::clsDBIO& db, int16_t kyuyoCd)
{
    return db.GetRcCount(basIOSuitou::kTable, "OrgFlg=2 AND TenkiCd=" + num(kyuyoCd)) > 0;
}

}  // namespace

KyuyoHimokuTbl::KyuyoHimokuTbl() { clear(); }

// Every list starts with one empty record at index 0, so real entries begin at 1 and a grid row
// can use 0 for "no entry". Code that walks a list has to start at 1.
void KyuyoHimokuTbl::clear()
{
    for (auto& kind : lists)
        for (auto& l : kind) l.assign(1, KyuyoHimokuRecord{});
}

void KyuyoHimokuTbl::load(int16_t kyuyoCd)
{
    clear();
    for (int16_t kind = 1; kind <= 5; ++kind)
        for (uint8_t section = 0; section < 3; ++section) {
            // The call needs a place for its count, but the value is not used here.
            int16_t n = 0;
            basKyuyo::SubGetKyuyoHimokuList(kyuyoCd, kind, section, list(kind, section), n);
        }
}

// Replaces the items of all five kinds, not just the one on screen, so the table must have been
// loaded for this definition first; an empty table would remove its stored items.
bool KyuyoMaster::saveDefinition(int16_t kyuyoCd, const QString& name, int16_t bankCd,
                                 const QString& oldName, const KyuyoHimokuTbl& table)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (db == nullptr) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    if (!db->FncUpdateBound(basIOKyuyo::kTable,
                            {ledgersql::assign(QStringLiteral("KyuyoCd"), bnum(kyuyoCd)),
                             ledgersql::assign(QStringLiteral("KyuyoNm"), btext(name)),
                             ledgersql::assign(QStringLiteral("BankCd"), bnum(bankCd))},
                            slipCondition(kyuyoCd)))
        return false;
    if (!basKyuyo::SubKyuyoHimokuMake(oldName, name)) return false;
    for (int16_t kind = 1; kind <= 5; ++kind) {
        // The next free number is read while the kind's rows are still there. After the delete it
        // would come from an emptied set and could repeat a number that an entry keeps.
        int32_t next =
            basFileIO::FncNewCode(QStringLiteral("KyuyoHmkSeqNo"), basIOKyuyoHimoku::kTable,
                                  "WHERE " + kindCondition(kyuyoCd, kind));
        if (next == basFileIO::kNewCodeFailed) return false;
        if (!db->DbDelete(basIOKyuyoHimoku::kTable, kindCondition(kyuyoCd, kind))) return false;
        for (int section = 0; section < 3; ++section) {
            const auto& l = table.lists[size_t(kind)][size_t(section)];
            for (size_t i = 1; i < l.size(); ++i) {
                const KyuyoHimokuRecord& r = l[i];
                // Deletion takes effect here, by not inserting the entry again. A row that was
                // clicked but never given an item has no item code and is passed over too.
                if (r.EditFlg == 3 || r.HmkSeqCd == 0) continue;
                // Loaded entries keep their number and new ones count on from next: with 1 and 2
                // kept and next at 3, two new entries get 3 and 4.
                const int32_t seq = r.KyuyoHmkSeqNo != 0 ? r.KyuyoHmkSeqNo : next++;
                // The account code is written for deposits only; the other two sections store 0.
                if (!db->FncInsertBound(basIOKyuyoHimoku::kTable, {},
                                        {bnum(kyuyoCd), bnum(kind), bnum(seq), bnum(section),
                                         bnum(r.HmkSeqCd), bnum(section == 2 ? r.BankCd : 0)}))
                    return false;
            }
        }
    }
    return tx.commit();
}

bool KyuyoMaster::renameKind(int16_t kyuyoCd, int16_t kind, const QString& name)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (db == nullptr) return false;
    const int32_t found = db->GetRcCount(basIOKyuyoSyurui::kTable, kindCondition(kyuyoCd, kind));
    // A negative count means the query failed. It must not pass for 0, which would lead to an
    // insert.
    if (found < 0) return false;
    if (found == 0)
        return db->FncInsertBound(basIOKyuyoSyurui::kTable, {},
                                  {bnum(kyuyoCd), bnum(kind), btext(name)});
    // The two key columns are assigned the values the condition already selects, so only the name
    // changes.
    return db->FncUpdateBound(basIOKyuyoSyurui::kTable,
                              {ledgersql::assign(QStringLiteral("KyuyoCd"), bnum(kyuyoCd)),
                               ledgersql::assign(QStringLiteral("KyuyoCdSub"), bnum(kind)),
                               ledgersql::assign(QStringLiteral("KyuyoNmSub"), btext(name))},
                              kindCondition(kyuyoCd, kind));
}

// A kyuyoCd of 0 asks for a new definition. The caller's variable receives the new code only after
// the write succeeded, so after Failed or SameName it is still 0 and another try is again an
// insert.
MasterResult KyuyoMaster::writeDefinition(int16_t& kyuyoCd, const QString& name, int16_t bankCd)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (db == nullptr) return MasterResult::Failed;
    int16_t code = kyuyoCd;
    const bool isNew = code == 0;
    if (isNew) {
        const int32_t next =
            basFileIO::FncNewCode(QStringLiteral("KyuyoCd"), basIOKyuyo::kTable, QString());
        // The code has to fit 16 bits: 32768 would turn negative in the cast below, so it is
        // refused here.
        if (next == basFileIO::kNewCodeFailed || next > 32767) return MasterResult::Failed;
        code = int16_t(next);
    }
    if (basKyuyo::FncKyuyoNmExists(code, name)) return MasterResult::SameName;
    const bool ok =
        isNew ? db->FncInsertBound(basIOKyuyo::kTable, {}, {bnum(code), btext(name), bnum(bankCd)})
              : db->FncUpdateBound(basIOKyuyo::kTable,
                                   {ledgersql::assign(QStringLiteral("KyuyoCd"), bnum(code)),
                                    ledgersql::assign(QStringLiteral("KyuyoNm"), btext(name)),
                                    ledgersql::assign(QStringLiteral("BankCd"), bnum(bankCd))},
                                   slipCondition(code));
    if (!ok) return MasterResult::Failed;
    kyuyoCd = code;
    return MasterResult::Ok;
}

// Removes the definition with its kinds and items in one transaction. Cash-book rows posted from
// it are not looked at here; postedInAnyYear answers that separately.
bool KyuyoMaster::deleteDefinition(int16_t kyuyoCd, const QString& name)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (db == nullptr) return false;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    for (const QString& table :
         {basIOKyuyo::kTable, basIOKyuyoSyurui::kTable, basIOKyuyoHimoku::kTable})
        if (!db->DbDelete(table, slipCondition(kyuyoCd))) return false;
    if (!basKyuyo::SubKyuyoHimokuDel(name.trimmed())) return false;
    return tx.commit();
}

// Years are tried in list order and the first decisive one ends the search: a posting found early
// gives Yes even if a later file cannot be opened, while a file that fails to open first gives
// Unreadable, not No.
KyuyoMaster::Posted KyuyoMaster::postedInAnyYear(int16_t kyuyoCd)
{
    QStringList years;
    int16_t count = 0;
    kakeibo::SubGetNendoList(QStringLiteral("Kakei"), years, count, kakei().KakeiFolder);
    const QString openFile = basFileIO::FncKakeiDataFileName(kakei().CurDataYear);
    for (const QString& year : years) {
        const QString file = basFileIO::FncKakeiDataFileName(year.toInt());
        // The open year is asked through its existing connection instead of opening the file a
        // second time. Case is ignored because names that differ only in case mean the same file
        // on Windows.
        if (kakei().DbKakeiData && file.compare(openFile, Qt::CaseInsensitive) == 0) {
            if (postedIn(*kakei().DbKakeiData, kyuyoCd)) return Posted::Yes;
            continue;
        }
        common::clsDBIO other;
        if (!other.DbOpen(kakei().KakeiFolder, file)) return Posted::Unreadable;
        const bool posted = postedIn(other, kyuyoCd);
        other.DbClose();
        if (posted) return Posted::Yes;
    }
    return Posted::No;
}

std::vector<KyuyoListRow> KyuyoMaster::listRows(uint8_t type, int16_t kyuyoCd)
{
    std::vector<KyuyoListRow> rows;
    std::vector<std::pair<int32_t, int16_t>> dates;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db == nullptr) return rows;
    const int16_t h = db->RcOpen(
        "SELECT KyuyoDate, KyuyoCdSub", "FROM " + basIOKyuyoDate::kTable,
        "WHERE KyuyoType=" + num(type) + " AND " + slipCondition(kyuyoCd) + " ORDER BY KyuyoDate");
    if (h <= 0) return rows;
    // A positive handle already stands on the first row, so the row is read before moving on; a
    // while loop on RCNext would skip the earliest date.
    do {
        dates.emplace_back(
            int32_t(ledgersql::toInteger(db->GetData(h, QStringLiteral("KyuyoDate"), 0))),
            int16_t(ledgersql::toInteger(db->GetData(h, QStringLiteral("KyuyoCdSub"), 0))));
    } while (db->RCNext(h));
    // The dates are collected and the handle closed first, so the reads made for each slip below
    // run without this query still open.
    db->RcClose(h);
    for (const auto& d : dates) {
        // Each date brings its own kind, so the item list is fetched anew for every slip.
        // readAmounts then fills the amounts into that list, and it has to run before the sums are
        // taken.
        std::vector<KyuyoItemRec> items = KyuyoSlip::items(kyuyoCd, d.second);
        KyuyoSlip::readAmounts(type, kyuyoCd, d.first, items);
        KyuyoListRow row;
        row.date = d.first;
        basKyuyo::SubKyuyoSum(row.net, row.income, row.expense, row.deposits, items,
                              int16_t(items.size()));
        row.posted = basKyuyo::FncTenkiCheck(type, kyuyoCd, d.first);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace homeledger::salary
