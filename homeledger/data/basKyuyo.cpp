/*
 * Reads salary slips and keeps the income items they are posted under. The functions share the
 * records of kakei(): one fills a record and JokenOpe, a basIO function turns them into a
 * condition, and the First and Next functions load each row found back into the same record. The
 * order of these steps therefore matters, and a value must be copied out before the next read
 * overwrites it. Slip and item definitions are read through DbKakeiset, posted entries and amounts
 * through DbKakeiData. Only SubKyuyoHimokuMake and SubKyuyoHimokuDel change data, each inside a
 * TransactionGuard.
 */
#include "homeledger/data/basKyuyo.h"

#include <algorithm>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "platform/text/Cp932.h"

namespace homeledger::basKyuyo {
namespace {

using ledgersql::num;

// Runs one select and calls visit once per row. first and next load the row into a shared kakei()
// record, so visit takes no argument and has to copy what it needs. With no database, a failed
// open or no rows, visit is not called at all.
template <typename Read, typename Next>
void readRows(common::clsDBIO* db, const QString& select, const QString& table,
              const QString& condition, Read first, Next next, const std::function<void()>& visit)
{
    if (db == nullptr) return;
    const int16_t h = db->RcOpen(select, "FROM " + table, condition);
    if (h <= 0) return;
    first(h);
    do {
        visit();
    } while (next(h));
    db->RcClose(h);
}

// Creates a level-0 income item when it is missing. false on a failed insert.
bool ensureTopItem(int32_t code, const QString& name, const QString& yomi)
{
    // The test is by type and code alone, so an existing item counts whatever its name is.
    if (kakei().DbKakeiset->GetRcCount(basIOHimoku::kTable, "HmkType=0 AND HmkSeqCd=" + num(code)) >
        0)
        return true;
    // The insert takes the whole shared record, so what an earlier read left in it is cleared
    // first.
    SubHimokuClear();
    kakei().HimokuRec.HmkType = 0;
    kakei().HimokuRec.HmkSeqCd = code;
    // A top item names itself as its parent: HmkCd1 is its own code and HmkCd2 is 0. The items
    // made by slipItem have the parent in HmkCd1 and their own code in HmkCd2.
    kakei().HimokuRec.HmkCd1 = code;
    kakei().HimokuRec.HmkCd2 = 0;
    kakei().HimokuRec.HmkLevel = 0;
    kakei().HimokuRec.HmkNm = name;
    kakei().HimokuRec.HmkYomi = yomi;
    kakei().HimokuRec.HideFlg = 0;
    const int32_t disp =
        basFileIO::FncNewCode("DispNo", basIOHimoku::kTable, " WHERE HmkType=0 AND HmkLevel=0");
    // The failure value is tested before the number is narrowed to 16 bits.
    if (disp == basFileIO::kNewCodeFailed) return false;
    kakei().HimokuRec.DispNo = int16_t(disp);
    return basIOHimoku::FncHimokuInsert();
}

// Renames the slip's item under the parent, or creates it. false on a failure.
bool slipItem(int32_t parent, const QString& oldName, const QString& newName, const QString& suffix)
{
    // An empty old name means there is nothing to rename, so the item is created straight away.
    if (!oldName.isEmpty()) {
        kakei().JokenOpe = QStringLiteral("=");
        kakei().HimokuRec.HmkType = 0;
        kakei().HimokuRec.HmkLevel = 1;
        kakei().HimokuRec.HmkNm = oldName + suffix;
        kakei().JokenStr = basIOHimoku::FncHimokuWhere(7);
        const int16_t h = kakei().DbKakeiset->RcOpen(
            "SELECT HmkSeqCd", "FROM " + basIOHimoku::kTable, "WHERE " + kakei().JokenStr);
        // A negative handle is a failed read and ends the work; 0 means no such item, and the code
        // below then creates it.
        if (h < 0) return false;
        if (h > 0) {
            // Only HmkSeqCd was selected, and it now stands in the record. The new name is set
            // after the search, and condition 9 is built from the record to update the item by its
            // code.
            basIOHimoku::SubHimokuFirst(h, 2);
            kakei().DbKakeiset->RcClose(h);
            kakei().HimokuRec.HmkNm = newName + suffix;
            return basIOHimoku::FncHimokuUpdate(basIOHimoku::FncHimokuWhere(9), 5);
        }
    }
    // Both numbers are fetched before the record is cleared and filled, so these calls cannot
    // disturb the values to be inserted.
    const int32_t code = basIOHimoku::FncNewHmkSeqCd(0);
    if (code == basFileIO::kNewCodeFailed) return false;
    const int32_t disp = basFileIO::FncNewCode(
        "DispNo", basIOHimoku::kTable, " WHERE HmkType=0 AND HmkLevel=1 AND HmkCd1=" + num(parent));
    if (disp == basFileIO::kNewCodeFailed) return false;
    SubHimokuClear();
    kakei().HimokuRec.HmkType = 0;
    kakei().HimokuRec.HmkSeqCd = code;
    kakei().HimokuRec.HmkCd1 = parent;
    kakei().HimokuRec.HmkCd2 = code;
    kakei().HimokuRec.HmkLevel = 1;
    kakei().HimokuRec.HmkNm = newName + suffix;
    kakei().HimokuRec.DispNo = int16_t(disp);
    return basIOHimoku::FncHimokuInsert();
}

}  // namespace

// Two operators are needed: "<>" leaves out the slip's own code and "=" compares the name, so
// saving a slip under its present name is not reported. Gives false while the database is not
// open.
bool FncKyuyoNmExists(int16_t kyuyoCd, const QString& name)
{
    if (!kakei().DbKakeiset) return false;
    kakei().JokenOpe = QStringLiteral("<>");
    kakei().JokenOpe2 = QStringLiteral("=");
    kakei().KyuyoRec.KyuyoCd = kyuyoCd;
    kakei().KyuyoRec.KyuyoNm = name;
    kakei().JokenStr = basIOKyuyo::FncKyuyoWhere(2);
    return kakei().DbKakeiset->GetRcCount(basIOKyuyo::kTable, kakei().JokenStr) > 0;
}

// Gives KyuyoCdSub of the first matching row, or 0 when there is none. SubGetKyuyoHimokuList
// answers a kind of 0 with an empty list.
int16_t FncGetKyuyoSyurui(uint8_t type, int16_t kyuyoCd, int32_t date)
{
    if (!kakei().DbKakeiData) return 0;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().KyuyoDateRec.KyuyoType = type;
    kakei().KyuyoDateRec.KyuyoCd = kyuyoCd;
    kakei().KyuyoDateRec.KyuyoDate = date;
    kakei().JokenStr = basIOKyuyoDate::FncKyuyoDateWhere(2);
    const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOKyuyoDate::kTable,
                                                  "WHERE " + kakei().JokenStr);
    if (h <= 0) return 0;
    basIOKyuyoDate::SubKyuyoDateFirst(h);
    kakei().DbKakeiData->RcClose(h);
    return kakei().KyuyoDateRec.KyuyoCdSub;
}

// Looks for an entry of the slip on that date whose item lies under the top item for the type.
// Types above 1 have no top item and give false.
bool FncTenkiCheck(uint8_t type, int16_t kyuyoCd, int32_t date)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiset || type > 1) return false;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().SuitouRec.SuitouDate = date;
    kakei().SuitouRec.OrgFlg = 2;
    kakei().SuitouRec.TenkiCd = kyuyoCd;
    kakei().JokenStr = basIOSuitou::FncSuitouWhere(6);
    // The items are gathered first, so the read of the entries is closed before each item is
    // looked up in the other database.
    std::vector<std::pair<uint8_t, int32_t>> items;
    readRows(kakei().DbKakeiData.get(), "SELECT *", basIOSuitou::kTable,
             "WHERE " + kakei().JokenStr, basIOSuitou::SubSuitouFirst, basIOSuitou::FncSuitouNext,
             [&] { items.emplace_back(kakei().SuitouRec.HmkType, kakei().SuitouRec.HmkSeqCd); });
    for (const auto& [hmkType, hmkSeqCd] : items) {
        kakei().JokenOpe = QStringLiteral("=");
        kakei().HimokuRec.HmkType = hmkType;
        kakei().HimokuRec.HmkSeqCd = hmkSeqCd;
        const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOHimoku::kTable,
                                                     "WHERE " + basIOHimoku::FncHimokuWhere(9));
        if (h <= 0) continue;
        basIOHimoku::SubHimokuFirst(h, 0);
        kakei().DbKakeiset->RcClose(h);
        // Type 0 matches parent 1 (給与) and type 1 matches parent 2 (賞与), the codes
        // SubKyuyoHimokuMake gives the top items.
        if (kakei().HimokuRec.HmkCd1 == type + 1) return true;
    }
    return false;
}

// Fills in the amounts of a list made by FncGetKyuyoHimoku, one query per item, found by its
// KyuyoHmkSeqNo. The result is 0 in every case, so it tells nothing about failures.
int16_t FncGetKyuyoPrice(int32_t date, uint8_t type, int16_t kyuyoCd,
                         std::vector<KyuyoItemRec>& items, int16_t count)
{
    for (int i = 0; i < count && i < int(items.size()); ++i) {
        // Zeroed first, so an item with no stored amount does not keep the one of another date.
        items[i].Price = 0;
        if (!kakei().DbKakeiData) continue;
        kakei().JokenOpe = QStringLiteral("=");
        kakei().KyuyoDataRec.KyuyoType = type;
        kakei().KyuyoDataRec.KyuyoCd = kyuyoCd;
        kakei().KyuyoDataRec.KyuyoDate = date;
        kakei().KyuyoDataRec.KyuyoHmkSeqNo = items[i].KyuyoHmkSeqNo;
        kakei().JokenStr = basIOKyuyoData::FncKyuyoDataWhere(3);
        const int16_t h = kakei().DbKakeiData->RcOpen(
            "SELECT KyuyoPrice", "FROM " + basIOKyuyoData::kTable, "WHERE " + kakei().JokenStr);
        if (h <= 0) continue;
        basIOKyuyoData::SubKyuyoDataFirst(h, 1);
        kakei().DbKakeiData->RcClose(h);
        items[i].Price = kakei().KyuyoDataRec.KyuyoPrice;
    }
    return 0;
}

// Lists the items of one kind of a slip, numbered from 0. Price stays 0 until FncGetKyuyoPrice
// fills it.
int16_t FncGetKyuyoHimoku(int16_t kyuyoCd, int16_t kind, std::vector<KyuyoItemRec>& items,
                          int16_t& count)
{
    items.clear();
    count = 0;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().KyuyoHimokuRec.KyuyoCd = kyuyoCd;
    kakei().KyuyoHimokuRec.KyuyoCdSub = kind;
    kakei().JokenStr = basIOKyuyoHimoku::FncKyuyoHimokuWhere(3);
    readRows(
        kakei().DbKakeiset.get(), "SELECT *", basIOKyuyoHimoku::kTable, "WHERE " + kakei().JokenStr,
        basIOKyuyoHimoku::SubKyuyoHimokuFirst, basIOKyuyoHimoku::FncKyuyoHimokuNext, [&] {
            KyuyoItemRec item;
            item.KyuyoHmkSeqNo = kakei().KyuyoHimokuRec.KyuyoHmkSeqNo;
            item.Section = kakei().KyuyoHimokuRec.HmkType;
            item.HmkSeqCd = kakei().KyuyoHimokuRec.HmkSeqCd;
            item.BankCd = kakei().KyuyoHimokuRec.HmkType == 2 ? kakei().KyuyoHimokuRec.BankCd : 0;
            items.push_back(item);
        });
    count = int16_t(items.size());
    return 0;
}

// Sums in 64 bits and narrows at the end. With income 300000, expense 50000 and deposits 200000
// the net is 50000. A section other than 0 and 1 counts as a deposit.
void SubKyuyoSum(int32_t& net, int32_t& income, int32_t& expense, int32_t& deposits,
                 const std::vector<KyuyoItemRec>& items, int16_t count)
{
    int64_t in = 0, out = 0, dep = 0;
    auto add = [](int64_t& sum, int32_t amount) {
        // The upper limit applies at each step, the lower one only after the loop.
        sum = std::min<int64_t>(sum + amount, 2147483647);
    };
    for (int i = 0; i < count && i < int(items.size()); ++i) {
        if (items[i].Section == 0)
            add(in, items[i].Price);
        else if (items[i].Section == 1)
            add(out, items[i].Price);
        else
            add(dep, items[i].Price);
    }
    income = int32_t(std::max<int64_t>(in, INT32_MIN));
    expense = int32_t(std::max<int64_t>(out, INT32_MIN));
    deposits = int32_t(std::max<int64_t>(dep, INT32_MIN));
    // Taken from the sums already limited, so the net agrees with the three figures handed back.
    const int64_t diff = int64_t(income) - expense - deposits;
    if (diff > 2147483647)
        net = 2147483647;
    else if (diff < INT32_MIN)
        net = -2147483646;
    else
        net = int32_t(diff);
}

void SubGetKyuyoHimokuList(int16_t kyuyoCd, int16_t kind, uint8_t section,
                           std::vector<KyuyoHimokuRecord>& list, int16_t& count)
{
    list.assign(1, KyuyoHimokuRecord{});
    count = 0;
    if (kyuyoCd == 0 || kind == 0) return;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().KyuyoHimokuRec.KyuyoCd = kyuyoCd;
    kakei().KyuyoHimokuRec.KyuyoCdSub = kind;
    kakei().KyuyoHimokuRec.HmkType = section;
    kakei().JokenStr = basIOKyuyoHimoku::FncKyuyoHimokuWhere(0);
    // Rows are copied first and named afterwards, when the read is closed.
    std::vector<KyuyoHimokuRecord> rows;
    readRows(kakei().DbKakeiset.get(), "SELECT *", basIOKyuyoHimoku::kTable,
             "WHERE " + kakei().JokenStr, basIOKyuyoHimoku::SubKyuyoHimokuFirst,
             basIOKyuyoHimoku::FncKyuyoHimokuNext, [&] { rows.push_back(kakei().KyuyoHimokuRec); });
    for (KyuyoHimokuRecord& r : rows) {
        // A deposit row is named after its bank account, the others after their item.
        r.HmkNm = r.HmkType == 2 ? kakeibo::FncGetKouzaNm(r.BankCd, 0)
                                 : kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd);
        list.push_back(r);
    }
    count = int16_t(rows.size());
}

void SubHimokuClear() { basIOHimoku::SubHimokuClear(); }

bool SubKyuyoHimokuMake(const QString& oldName, const QString& newName)
{
    if (!kakei().DbKakeiset) return false;
    common::TransactionGuard tx(*kakei().DbKakeiset);
    if (!tx.ok()) return false;
    // The parents come first because the slip's items refer to them by the codes 1 and 2. Each
    // early return leaves the transaction uncommitted.
    if (!ensureTopItem(1, QStringLiteral("給与"), QStringLiteral("きゅうよ"))) return false;
    if (!ensureTopItem(2, QStringLiteral("賞与"), QStringLiteral("しょうよ"))) return false;
    if (!slipItem(1, oldName, newName, QStringLiteral("給与"))) return false;
    if (!slipItem(2, oldName, newName, QStringLiteral("賞与"))) return false;
    return tx.commit();
}

bool SubKyuyoHimokuDel(const QString& name)
{
    if (!kakei().DbKakeiset) return false;
    common::TransactionGuard tx(*kakei().DbKakeiset);
    if (!tx.ok()) return false;
    for (const QString& suffix : {QStringLiteral("給与"), QStringLiteral("賞与")}) {
        // The items are found by name and suffix, not by code, so name must be the one they are
        // stored under. The condition is built anew for each suffix.
        kakei().JokenOpe = QStringLiteral("=");
        kakei().HimokuRec.HmkType = 0;
        kakei().HimokuRec.HmkLevel = 1;
        kakei().HimokuRec.HmkNm = name + suffix;
        if (!kakei().DbKakeiset->DbDelete(basIOHimoku::kTable, basIOHimoku::FncHimokuWhere(7)))
            return false;
    }
    return tx.commit();
}

}  // namespace homeledger::basKyuyo
