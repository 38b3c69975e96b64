/*
 * Computes the ledger's totals by item and period, account balances, cash in and out, card
 * charges, budgets and pay-slip sums. An item total is built from up to three sources that must
 * not overlap: cash-book rows, card instalments from FncHimokuSum and slip items from
 * SubKyuyoSyukei. SubAddSyukei finds the slot for an amount through the item tables in the state,
 * so those must be loaded first. Many routines pass their criteria through kakei()'s record
 * buffers, JokenOpe and JokenStr, and overwrite what was there.
 */
#include "homeledger/data/basKeisan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOKyuyo.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basRevo.h"
#include "platform/jet/Jet.h"
#include "platform/vb/Vb.h"

namespace homeledger::basKeisan {
namespace {

using ledgersql::bnum;
using ledgersql::num;
using ledgersql::toInteger;
namespace vb = platform::vb;

// Runs a query on a connection and hands every row to the visitor.
void forEachRow(common::clsDBIO* db, const QString& select, const QString& from,
                const QString& condition,
                const std::function<void(platform::jet::Recordset&)>& visit)
{
    // A missing connection, a failed open and an empty result all end without a visit, so a
    // caller's total stays as it was in each case.
    if (db == nullptr) return;
    const int16_t h = db->RcOpen(select, from, condition);
    if (h <= 0) return;
    // The first row is already current after RcOpen, so it is visited before RCNext moves on.
    do {
        platform::jet::Recordset* rs = db->GetRecordSet(h);
        if (rs == nullptr) break;
        visit(*rs);
    } while (db->RCNext(h));
    db->RcClose(h);
}

int32_t i32(const platform::jet::Recordset& rs, const char* name)
{
    return static_cast<int32_t>(toInteger(rs.value(QString::fromLatin1(name))));
}

// FncBankDay takes the date in parts and gives a day serial; turning it back into yyyymmdd lets
// callers compare it directly with their range limits.
int32_t movedToBankDay(int32_t ymd)
{
    return basKakeiDate::FncYmdFromDate(kakeibo::FncBankDay(basKakeiDate::FncGetYear(ymd),
                                                            basKakeiDate::FncGetMonth(ymd),
                                                            basKakeiDate::FncGetDay(ymd), 0));
}

// Goes through a real date, so month ends roll over: 20240401 with -10 gives 20240322.
int32_t addDays(int32_t ymd, int days) { return vb::toYmd(vb::fromYmd(ymd).addDays(days)); }

// Both limits are inclusive, and comparing plain numbers works because yyyymmdd values sort in
// calendar order. The text brings its own WHERE, so whatever follows it starts with AND.
QString datePart(int32_t from, int32_t to)
{
    return " WHERE SuitouDate >= " + num(from) + " AND SuitouDate <= " + num(to);
}

// Keeps the sources apart. Rows with OrgFlg 2 are left out because SubKyuyoSyukei adds the items
// of their slips. With SyukeiOpt 0 card rows are left out too, since FncHimokuSum adds their
// instalments by charge date; otherwise they count here by purchase date.
QString tail()
{
    return kakei().SyukeiOpt == 0 ? QStringLiteral(" AND OrgFlg<>2 AND CreditCd=0")
                                  : QStringLiteral(" AND OrgFlg<>2");
}

// Slot 0 stays unused because the item tables start at entry 1, so 12 items need 13 slots. A
// negative count is treated as 0 and still gives one slot.
void sized(Totals& totals, int16_t count, int32_t& total)
{
    totals.assign(size_t(std::max<int16_t>(count, 0)) + 1, 0);
    total = 0;
}

// A null result means that the amount is not counted at all: kinds above 1 have no item table, and
// neither have levels above 2.
const HimokuTbl* tableFor(int16_t level, uint8_t kind)
{
    if (kind > 1) return nullptr;
    switch (level) {
        case 0:
            return kind == 1 ? &kakei().HimokuOutTbl : &kakei().HimokuInTbl;
        case 1:
            return kind == 1 ? &kakei().UtiwakeOutTbl : &kakei().UtiwakeInTbl;
        case 2:
            return kind == 1 ? &kakei().Utiwake2OutTbl : &kakei().Utiwake2InTbl;
        default:
            return nullptr;
    }
}

// The entries of a slip: one per item row of its kind, with the amount of its pay date.
struct SlipItem
{
    int16_t KyuyoHmkSeqNo = 0;
    int16_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    int32_t Price = 0;
};

// A key column's value when it is a whole number, which the database compares as such.
bool wholeNumber(const QVariant& value, int64_t& number)
{
    // Only integer types pass. Text or a floating value is refused even when it looks like a whole
    // number, because the database may compare it differently from an integer key in a map.
    switch (value.typeId()) {
        case QMetaType::Int:
            number = *static_cast<const int*>(value.constData());
            return true;
        case QMetaType::LongLong:
            number = *static_cast<const qlonglong*>(value.constData());
            return true;
        default:
            return false;
    }
}

// Walks the open recordset h to its end and closes it. Its first two columns are an item key
// (HmkType, HmkSeqCd): each row whose key is two whole numbers is handed on, and a row with a
// NULL in its key is passed over, as a join passes it over. False when a key is neither, which
// only the database compares as it would.
bool forEachItemKey(
    common::clsDBIO* db, int16_t h,
    const std::function<void(int64_t, int64_t, const platform::jet::Recordset&)>& visit)
{
    // A bad key does not stop the walk, so the visitor may already have received rows when false
    // comes back. Callers must then discard what they collected.
    bool whole = true;
    do {
        const platform::jet::Recordset* rs = db->GetRecordSet(h);
        if (rs == nullptr) break;
        int64_t kind = 0, item = 0;
        // A row with one NULL and one text value is passed over too, since a join cannot match a
        // NULL whatever the other column holds.
        if (wholeNumber(rs->value(0), kind) && wholeNumber(rs->value(1), item))
            visit(kind, item, *rs);
        else if (!rs->value(0).isNull() && !rs->value(1).isNull())
            whole = false;
    } while (db->RCNext(h));
    db->RcClose(h);
    return whole;
}

// The work table's level-0 codes by item key, each key's codes in the table's key order: what
// the view Q_出納帳 joins to a cash-book row. False when the table cannot be read or holds a
// key that is not a whole number.
bool readItemCodes(std::map<std::pair<int64_t, int64_t>, std::vector<int32_t>>& codes)
{
    codes.clear();
    common::clsDBIO* db = kakei().DbKakeiData.get();
    // The caller has checked that the connection exists. Sorting by rowid within a key fixes the
    // order of several codes for one item.
    const int16_t h = db->RcOpen("SELECT HmkType,HmkSeqCd,HmkCd1", "FROM QuerySuitou",
                                 " ORDER BY HmkType,HmkSeqCd,rowid");
    if (h == 0) return true;  // no codes
    // A failed open is kept apart from 0, so that joinedRows turns to the view instead of treating
    // every item as having no code.
    if (h < 0) return false;
    return forEachItemKey(db, h,
                          [&](int64_t kind, int64_t item, const platform::jet::Recordset& rs) {
                              codes[{kind, item}].push_back(int32_t(toInteger(rs.value(2))));
                          });
}

// The rows of the view Q_出納帳 (HmkType, HmkCd1, price) under the condition, in the view's
// order, read from the cash book and the work table's codes instead of through the join: the
// view's join looks up the work table for every row. False, with nothing handed on, when the
// rows can only be had through the view (a key that is not a whole number, a failed read).
bool joinedRows(const QString& condition,
                const std::function<void(const QVariant&, const QVariant&, const QVariant&)>& visit)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db == nullptr) return false;
    // The codes are read once for a run of totals holding the work table's check, else for
    // this total.
    std::map<std::pair<int64_t, int64_t>, std::vector<int32_t>> ownCodes;
    // The shared codes may be used only while a hold is open and the check was made on this very
    // connection; otherwise they could belong to another yearly database.
    const bool held = kakei().QuerySuitouHolds > 0 && kakei().QuerySuitouCheckedOn == db;
    if (held && !kakei().QuerySuitouCodesRead) {
        // On failure the read flag stays false, so a partly filled map is not used later; the next
        // attempt clears it first.
        if (!readItemCodes(kakei().QuerySuitouCodes)) return false;
        kakei().QuerySuitouCodesRead = true;
    } else if (!held && !readItemCodes(ownCodes)) {
        return false;
    }
    const auto& codes = held ? kakei().QuerySuitouCodes : ownCodes;

    struct Row
    {
        QVariant kind;
        // Points into the code map instead of copying the list. The map must therefore not change
        // until the last row has been handed on.
        const std::vector<int32_t>* cd1 = nullptr;
        QVariant price;
    };
    // Rows are gathered before any is handed on. If a bad key turns up late, the caller can still
    // run the view without counting the earlier rows twice.
    std::vector<Row> rows;
    const int16_t h = db->RcOpen("SELECT HmkType,HmkSeqCd,price", "FROM 出納帳", condition);
    if (h == 0) return true;  // no rows
    if (h < 0) return false;
    const bool whole =
        forEachItemKey(db, h, [&](int64_t kind, int64_t item, const platform::jet::Recordset& rs) {
            const auto found = codes.find({kind, item});
            // An item without a code is dropped, as the inner join drops it.
            if (found != codes.end()) rows.push_back(Row{rs.value(0), &found->second, rs.value(2)});
        });
    if (!whole) return false;
    // An item with two codes is handed on twice with the same price, which is what the join
    // delivers.
    for (const Row& row : rows)
        for (int32_t cd1 : *row.cd1) visit(row.kind, QVariant(cd1), row.price);
    return true;
}

}  // namespace

// The addition runs in 64 bits and is then clamped, so a sum sticks at its limit instead of
// wrapping round to the other sign: -2147483640 plus -100 gives -2147483648. After clamping,
// further amounts count from the limit.
void addSaturated(int32_t& sum, int64_t amount)
{
    const int64_t r = int64_t(sum) + amount;
    if (r > kSumMax)
        sum = kSumMax;
    else if (r < INT32_MIN)
        sum = INT32_MIN;
    else
        sum = static_cast<int32_t>(r);
}

// ---------------------------------------------------------------------------------------------

void SubMakeQuerySuitou()
{
    // Emptying and refilling share one transaction, so a failed copy leaves the former codes in
    // place for the view.
    if (!kakei().DbKakeiData) return;
    common::TransactionGuard tx(*kakei().DbKakeiData);
    if (!tx.ok()) return;
    if (!kakei().DbKakeiData->DbDelete("QuerySuitou", QString())) return;
    bool failed = false;
    forEachRow(kakei().DbKakeiset.get(), "SELECT HmkType,HmkSeqCd,HmkCd1,HmkCd2",
               "FROM " + basIOHimoku::kTable, QString(), [&](platform::jet::Recordset& rs) {
                   // The walk cannot be stopped from inside the visitor, so after a failed insert
                   // the remaining rows are only skipped.
                   if (failed) return;
                   const QVariantList values{
                       bnum(toInteger(rs.value(0))), bnum(toInteger(rs.value(1))),
                       bnum(toInteger(rs.value(2))), bnum(toInteger(rs.value(3)))};
                   if (!kakei().DbKakeiData->FncInsertBound("QuerySuitou", {}, values))
                       failed = true;
               });
    if (failed) return;  // rolled back by the guard
    tx.commit();
}

// Compares the item codes of the two databases and rebuilds the work table when they differ. Every
// total that uses the view calls this first, because otherwise amounts would be grouped under
// outdated headings.
void SubQuerySuitouSync()
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiset) return;
    // Within a hold the comparison is made once per connection. Items edited while the hold is
    // open are therefore not noticed until it ends.
    if (kakei().QuerySuitouHolds > 0 && kakei().QuerySuitouCheckedOn == kakei().DbKakeiData.get())
        return;
    using Codes = std::vector<std::tuple<int64_t, int64_t, int64_t, int64_t>>;
    const auto read = [](common::clsDBIO* db, const QString& table, Codes& codes) {
        // Sorting by all four columns makes both lists comparable element by element, whatever
        // order the rows are stored in.
        forEachRow(db, "SELECT HmkType,HmkSeqCd,HmkCd1,HmkCd2", "FROM " + table,
                   " ORDER BY HmkType,HmkSeqCd,HmkCd1,HmkCd2", [&](platform::jet::Recordset& rs) {
                       codes.emplace_back(toInteger(rs.value(0)), toInteger(rs.value(1)),
                                          toInteger(rs.value(2)), toInteger(rs.value(3)));
                   });
    };
    Codes items;
    Codes copied;
    read(kakei().DbKakeiset.get(), basIOHimoku::kTable, items);
    read(kakei().DbKakeiData.get(), QStringLiteral("QuerySuitou"), copied);
    // The cached codes may predate a change in the work table, so they are dropped before either
    // outcome.
    kakei().QuerySuitouCodes.clear();
    kakei().QuerySuitouCodesRead = false;
    if (items != copied) {
        // The check is not marked as done after a rebuild. The next call compares again, which
        // also retries a rebuild that was rolled back.
        SubMakeQuerySuitou();
        return;
    }
    if (kakei().QuerySuitouHolds > 0) kakei().QuerySuitouCheckedOn = kakei().DbKakeiData.get();
}

// Holds are counted, so scopes may be nested; the check and the cached codes last until the
// outermost one ends.
QuerySuitouCheckOnce::QuerySuitouCheckOnce() { ++kakei().QuerySuitouHolds; }

QuerySuitouCheckOnce::~QuerySuitouCheckOnce()
{
    // Testing for a positive count first keeps it from going below 0 if the state was reset while
    // this object lived.
    if (kakei().QuerySuitouHolds > 0 && --kakei().QuerySuitouHolds == 0) {
        kakei().QuerySuitouCheckedOn = nullptr;
        kakei().QuerySuitouCodes.clear();
        kakei().QuerySuitouCodesRead = false;
    }
}

// Adds an amount to the slot of the matching table entry and to the overall total. An amount whose
// key has no entry goes into neither, so the total always equals what the table can show, short of
// clamping.
void SubAddSyukei(int16_t level, uint8_t kind, int32_t key, Totals& totals, int32_t& total,
                  int32_t amount)
{
    // Level 3 is for a single item: the caller's query has already chosen the rows, so no table is
    // searched and the slots are not touched.
    if (level == 3) {
        addSaturated(total, amount);
        return;
    }
    const HimokuTbl* table = tableFor(level, kind);
    if (table == nullptr) return;
    for (int n = 1; n < int(table->size()); ++n) {
        const HimokuTblRec& e = (*table)[n];
        // Level 1 groups by HmkCd2, so all rows under one sub-item share its slot; levels 0 and 2
        // match the entry's own HmkSeqCd.
        const int32_t field = level == 1 ? e.HmkCd2 : e.HmkSeqCd;
        if (field != key) continue;
        // If the caller's list is shorter than the table, the amount still reaches the total. The
        // return below makes only the first matching entry count.
        if (n < int(totals.size())) addSaturated(totals[n], amount);
        addSaturated(total, amount);
        return;
    }
}

// Fills the top-level totals of both kinds from the three sources. HimokuOutTbl and HimokuInTbl
// must be loaded, as they give both the sizes and the slots.
void SubSyukeiHimoku(int32_t from, int32_t to, Totals& outTotals, Totals& inTotals,
                     int32_t& outTotal, int32_t& inTotal)
{
    SubQuerySuitouSync();
    sized(outTotals, tblCount(kakei().HimokuOutTbl), outTotal);
    sized(inTotals, tblCount(kakei().HimokuInTbl), inTotal);
    const auto add = [&](const QVariant& kindValue, const QVariant& cd1Value,
                         const QVariant& priceValue) {
        // Kinds other than 1 go to the income side, but SubAddSyukei finds a table only for kind
        // 0, so rows such as transfers drop out there.
        const auto kind = uint8_t(toInteger(kindValue));
        const auto cd1 = int32_t(toInteger(cd1Value));
        const auto price = int32_t(toInteger(priceValue));
        if (kind == 1)
            SubAddSyukei(0, 1, cd1, outTotals, outTotal, price);
        else
            SubAddSyukei(0, kind, cd1, inTotals, inTotal, price);
    };
    // A false result comes before any row has been added, so running the view afterwards cannot
    // count a row twice.
    if (!joinedRows(datePart(from, to) + tail(), add))
        forEachRow(kakei().DbKakeiData.get(), "SELECT HmkType,HmkCd1,price", "FROM Q_出納帳",
                   datePart(from, to) + tail(), [&](platform::jet::Recordset& rs) {
                       add(rs.value(0), rs.value(1), rs.value(2));
                   });
    // Income is passed first and expense second, the order in which level 0 of FncHimokuSum and
    // mode 0 of SubKyuyoSyukei split them.
    FncHimokuSum(from, to, 0, 0, 0, inTotals, inTotal, outTotals, outTotal, 0);
    SubKyuyoSyukei(0, from, to, inTotals, inTotal, outTotals, outTotal, 0, 0);
}

void SubLoadUtiwakeTbl(int16_t index, int16_t kind)
{
    const HimokuTbl& source = kind == 1 ? kakei().HimokuOutTbl : kakei().HimokuInTbl;
    HimokuTbl& target = kind == 1 ? kakei().UtiwakeOutTbl : kakei().UtiwakeInTbl;
    // Entry 0 is a placeholder, present even when the index is out of range, so loops over the
    // table can start at 1.
    target.assign(1, HimokuTblRec{});
    if (index < 1 || index >= int(source.size())) return;
    const HimokuTblRec& top = source[index];
    // The heading itself becomes entry 1 with HmkCd2 0. Amounts booked directly on the heading
    // carry no sub-item code, and SubAddSyukei then finds them this slot at level 1.
    target.push_back(HimokuTblRec{top.HmkNm, top.HmkType, top.HmkSeqCd, top.HmkSeqCd, 0});
    // FncHimokuWhere reads the operator and the codes from the state, so they are set before it is
    // called. Entries with a negative DispNo are left out of the list.
    kakei().JokenOpe = QStringLiteral("=");
    kakei().HimokuRec.HmkType = uint8_t(kind);
    kakei().HimokuRec.HmkLevel = 1;
    kakei().HimokuRec.HmkCd1 = top.HmkSeqCd;
    kakei().JokenStr = basIOHimoku::FncHimokuWhere(2) + " AND DispNo>= 0 ORDER BY DispNo";
    if (!kakei().DbKakeiset) return;
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOHimoku::kTable,
                                                 "WHERE " + kakei().JokenStr);
    if (h <= 0) return;
    // From here on HimokuRec is the read buffer and no longer holds the search values set above.
    basIOHimoku::SubHimokuFirst(h, 0);
    do {
        target.push_back(HimokuTblRec{kakei().HimokuRec.HmkNm, kakei().HimokuRec.HmkType,
                                      kakei().HimokuRec.HmkSeqCd, kakei().HimokuRec.HmkCd1,
                                      kakei().HimokuRec.HmkCd2});
    } while (basIOHimoku::FncHimokuNext(h, 0));
    kakei().DbKakeiset->RcClose(h);
}

// Splits one heading, code, into its sub-items. SubLoadUtiwakeTbl must have loaded the table for
// the same heading and kind, since amounts are placed through it.
void SubSyukeiUtiwake(int32_t code, int16_t count, int32_t from, int32_t to, Totals& totals,
                      int32_t& total, int16_t kind)
{
    SubQuerySuitouSync();
    sized(totals, count, total);
    forEachRow(
        kakei().DbKakeiData.get(), "SELECT HmkCd2,price", "FROM Q_出納帳",
        datePart(from, to) + " AND HmkType=" + num(kind) + " AND HmkCd1=" + num(code) + tail(),
        [&](platform::jet::Recordset& rs) {
            SubAddSyukei(1, uint8_t(kind), int32_t(toInteger(rs.value(0))), totals, total,
                         int32_t(toInteger(rs.value(1))));
        });
    // The same list is passed twice because level 1 posts only to the first pair.
    FncHimokuSum(from, to, 1, uint8_t(kind), code, totals, total, totals, total, 0);
    // Only mode 0 posts slip items to the second pair, so these two just fill the parameters.
    Totals unused;
    int32_t unusedTotal = 0;
    SubKyuyoSyukei(1, from, to, totals, total, unused, unusedTotal, kind, code);
}

// Loads the items below one sub-item. Since subIndex points into the table filled by
// SubLoadUtiwakeTbl, that must have run for the same index and kind.
void SubLoadUtiwake2Tbl(int16_t index, int16_t subIndex, int16_t kind)
{
    const HimokuTbl& top = kind == 1 ? kakei().HimokuOutTbl : kakei().HimokuInTbl;
    const HimokuTbl& source = kind == 1 ? kakei().UtiwakeOutTbl : kakei().UtiwakeInTbl;
    HimokuTbl& target = kind == 1 ? kakei().Utiwake2OutTbl : kakei().Utiwake2InTbl;
    target.assign(1, HimokuTblRec{});
    if (subIndex < 1 || subIndex >= int(source.size()) || index < 1 || index >= int(top.size()))
        return;
    const HimokuTblRec& sub = source[subIndex];
    // Entry 1 is the sub-item itself, with its own code as HmkSeqCd, so amounts booked directly on
    // it get a slot at level 2.
    target.push_back(
        HimokuTblRec{sub.HmkNm, sub.HmkType, sub.HmkSeqCd, sub.HmkSeqCd, sub.HmkSeqCd});
    kakei().JokenOpe = QStringLiteral("=");
    kakei().HimokuRec.HmkType = uint8_t(kind);
    kakei().HimokuRec.HmkLevel = 2;
    kakei().HimokuRec.HmkCd1 = top[index].HmkSeqCd;
    kakei().HimokuRec.HmkCd2 = sub.HmkSeqCd;
    kakei().JokenStr = basIOHimoku::FncHimokuWhere(3) + " AND DispNo>= 0 ORDER BY DispNo";
    if (!kakei().DbKakeiset) return;
    const int16_t h = kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOHimoku::kTable,
                                                 "WHERE " + kakei().JokenStr);
    if (h <= 0) return;
    basIOHimoku::SubHimokuFirst(h, 0);
    do {
        target.push_back(HimokuTblRec{kakei().HimokuRec.HmkNm, kakei().HimokuRec.HmkType,
                                      kakei().HimokuRec.HmkSeqCd, kakei().HimokuRec.HmkCd1,
                                      kakei().HimokuRec.HmkCd2});
    } while (basIOHimoku::FncHimokuNext(h, 0));
    kakei().DbKakeiset->RcClose(h);
}

// Works like SubSyukeiUtiwake one level down: rows are chosen by HmkCd2 and placed by their own
// HmkSeqCd, so Utiwake2OutTbl or Utiwake2InTbl must be loaded first.
void SubSyukeiUtiwake2(int32_t /*code0*/, int32_t code, int16_t count, int32_t from, int32_t to,
                       Totals& totals, int32_t& total, int16_t kind)
{
    SubQuerySuitouSync();
    sized(totals, count, total);
    forEachRow(
        kakei().DbKakeiData.get(), "SELECT HmkSeqCd,price", "FROM Q_出納帳",
        datePart(from, to) + " AND HmkType=" + num(kind) + " AND HmkCd2=" + num(code) + tail(),
        [&](platform::jet::Recordset& rs) {
            SubAddSyukei(2, uint8_t(kind), int32_t(toInteger(rs.value(0))), totals, total,
                         int32_t(toInteger(rs.value(1))));
        });
    FncHimokuSum(from, to, 2, uint8_t(kind), code, totals, total, totals, total, 0);
    Totals unused;
    int32_t unusedTotal = 0;
    SubKyuyoSyukei(2, from, to, totals, total, unused, unusedTotal, kind, 0);
}

// Adds the amount of one entry to sum and running without clearing either, so the caller sets them
// to 0 where a new sum begins. Pay-slip items are not included; mode 3 of SubKyuyoItemSum matches
// those by the same three cases.
bool FncSyukeiItem(const HimokuTblRec& item, int32_t& sum, int32_t from, int32_t to,
                   int32_t& running)
{
    SubQuerySuitouSync();
    int16_t level = 2;
    int32_t code = item.HmkSeqCd;
    QString filter;
    // The codes tell how much an entry covers. With HmkCd2 0 it is a whole heading, chosen by
    // HmkCd1. With HmkSeqCd 45 and HmkCd2 45 it is a sub-item with all below it. With HmkSeqCd 52
    // and HmkCd2 45 it is the single item 52.
    if (item.HmkCd2 == 0) {
        level = 0;
        code = item.HmkCd1;
        filter = " AND OrgFlg<>2 AND HmkType=" + num(item.HmkType) + " AND HmkCd1= " + num(code);
    } else if (item.HmkSeqCd == item.HmkCd2) {
        level = 1;
        code = item.HmkCd2;
        filter = " AND HmkType=" + num(item.HmkType) + " AND HmkCd2=" + num(code);
    } else {
        filter = " AND HmkType=" + num(item.HmkType) + " AND HmkSeqCd=" + num(code);
    }
    forEachRow(kakei().DbKakeiData.get(), "SELECT price", "FROM Q_出納帳",
               datePart(from, to) + filter + tail(), [&](platform::jet::Recordset& rs) {
                   const auto price = int32_t(toInteger(rs.value(0)));
                   addSaturated(sum, price);
                   addSaturated(running, price);
               });
    Totals work;
    int32_t workTotal = 0;
    // In single-item mode only the total is filled, so the empty list can serve as both lists.
    FncHimokuSum(from, to, level, uint8_t(item.HmkType), code, work, workTotal, work, workTotal, 1);
    addSaturated(sum, workTotal);
    addSaturated(running, workTotal);
    return true;
}

// Adds card instalments to totals that already hold the cash-book rows. SyukeiOpt 0 counts them by
// charge date, any other value by purchase date. Outside single-item mode code names the parent
// heading; within it, code names the chosen entry itself.
bool FncHimokuSum(int32_t from, int32_t to, int16_t level, uint8_t kind, int32_t code,
                  Totals& first, int32_t& firstTotal, Totals& second, int32_t& secondTotal,
                  int16_t singleItem)
{
    QString condition =
        kakei().SyukeiOpt == 0
            ? "HikiDate >= " + num(addDays(from, -31)) + " AND HikiDate <= " + num(to)
            : "SuitouDate >= " + num(from) + " AND SuitouDate <= " + num(to);
    const QString k = num(kind);
    const QString c = num(code);
    // The same level filters one code deeper here than in the other branch: level 1 compares
    // HmkCd2 instead of HmkCd1.
    if (singleItem != 0) {
        if (level == 0) condition += " AND HmkType=" + k + " AND HmkCd1=" + c;
        if (level == 1) condition += " AND HmkType=" + k + " AND HmkCd2=" + c;
        if (level == 2) condition += " AND HmkType=" + k + " AND HmkSeqNo=" + c;
    } else {
        if (level == 1) condition += " AND HmkType=" + k + " AND HmkCd1=" + c;
        if (level == 2) condition += " AND HmkType=" + k + " AND HmkCd2=" + c;
    }
    forEachRow(
        kakei().DbKakeiData.get(), "SELECT *", "FROM Q_分割", " WHERE " + condition,
        [&](platform::jet::Recordset& rs) {
            const auto rowKind = uint8_t(i32(rs, "HmkType"));
            const int32_t seqNo = i32(rs, "HmkSeqNo");
            if (kakei().SyukeiOpt == 0) {
                const int32_t moved = movedToBankDay(i32(rs, "HikiDate"));
                // Decides by the moved date alone, so a charge moved out of the range is left to
                // the period it falls in.
                if (moved < from || moved > to) return;
            } else {
                // FncSuitouWhere takes its values from SuitouRec, so the purchase's key is copied
                // there first. This overwrites the caller's SuitouRec, JokenOpe and JokenStr.
                kakei().SuitouRec.HmkType = rowKind;
                kakei().SuitouRec.HmkSeqCd = seqNo;
                kakei().SuitouRec.SuitouDate = i32(rs, "SuitouDate");
                kakei().SuitouRec.CreditCd = int16_t(i32(rs, "CreditCd"));
                kakei().SuitouRec.SuitouSeqNo = i32(rs, "SuitouSeqNo");
                kakei().JokenOpe = QStringLiteral("=");
                kakei().JokenStr = basIOSuitou::FncSuitouWhere(17);
                // The purchase still has its cash-book row, which the caller has counted by
                // purchase date, so its instalment must not be added again.
                if (kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, kakei().JokenStr) >= 1)
                    return;
            }
            const int32_t price = i32(rs, "BunkatuPrice");
            if (singleItem != 0) {
                SubAddSyukei(3, kind, 0, first, firstTotal, price);
            } else if (level == 0) {
                // The row's own kind picks the side here, because level 0 puts no kind into the
                // query.
                if (rowKind == 0)
                    SubAddSyukei(0, rowKind, i32(rs, "HmkCd1"), first, firstTotal, price);
                else
                    SubAddSyukei(0, rowKind, i32(rs, "HmkCd1"), second, secondTotal, price);
            } else if (level == 1) {
                SubAddSyukei(1, kind, i32(rs, "HmkCd2"), first, firstTotal, price);
            } else if (level == 2) {
                SubAddSyukei(2, kind, seqNo, first, firstTotal, price);
            }
        });
    return true;
}

// Mode 0 gives the budget of one item for one month, or 0 without a row. Mode 1 ignores kind, code
// and month and sums all income budgets of the table. Other modes give 0.
int32_t FncGetYosan(int16_t kind, int32_t code, int16_t month, int16_t mode)
{
    if (!kakei().DbKakeiData || (mode != 0 && mode != 1)) return 0;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().YosanRec.HmkType = uint8_t(mode == 0 ? kind : 0);
    kakei().YosanRec.HmkSeqCd = code;
    kakei().YosanRec.YosanMonth = month;
    // Selector 3 compares kind, item and month; selector 0 compares the kind alone, which was set
    // to 0 for mode 1.
    kakei().JokenStr = basIOYosan::FncYosanWhere(mode == 0 ? 3 : 0);
    if (mode == 0) {
        // One row per item and month.
        const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOYosan::kTable,
                                                      "WHERE " + kakei().JokenStr);
        if (h <= 0) return 0;
        basIOYosan::SubYosanFirst(h);
        kakei().DbKakeiData->RcClose(h);
        // The price is still available after the close because SubYosanFirst copied the row into
        // YosanRec.
        return kakei().YosanRec.YosanPrice;
    }
    int32_t sum = 0;
    forEachRow(kakei().DbKakeiData.get(), "SELECT *", "FROM " + basIOYosan::kTable,
               "WHERE " + kakei().JokenStr,
               [&](platform::jet::Recordset& rs) { addSaturated(sum, i32(rs, "YosanPrice")); });
    return sum;
}

// Packs the three parts into separate bit ranges: month in bits 0 to 15, code in 16 to 47, kind
// from 48. They cannot overlap, so different triples within these widths get different keys. Kind
// 1, code 5, month 4 gives 281474977038340.
quint64 YosanTable::key(int64_t kind, int64_t code, int64_t month)
{
    return (quint64(uint8_t(kind)) << 48) ^ (quint64(uint32_t(code)) << 16) ^
           quint64(uint16_t(month));
}

// Reads the whole budget table in one query, so that later look-ups need no database access. The
// result is a snapshot and does not follow later changes; without a connection it is empty.
YosanTable YosanTable::load()
{
    YosanTable table;
    // Rows in the table's own order: of two rows for one item and month the first counts, as it
    // does for the single-row query.
    forEachRow(kakei().DbKakeiData.get(), "SELECT YosanMonth,HmkType,HmkSeqCd,YosanPrice",
               "FROM " + basIOYosan::kTable, QString(), [&](platform::jet::Recordset& rs) {
                   const quint64 k =
                       key(toInteger(rs.value(1)), toInteger(rs.value(2)), toInteger(rs.value(0)));
                   if (!table.m_prices.contains(k))
                       table.m_prices.insert(k, int32_t(toInteger(rs.value(3))));
               });
    return table;
}

int32_t YosanTable::price(int16_t kind, int32_t code, int16_t month) const
{
    // The kind is cut to 8 bits as in the stored keys, and a missing budget counts as 0.
    return m_prices.value(key(uint8_t(kind), code, month), 0);
}

// Sums the budgets of each table entry, for one month when oneMonth is 1 and otherwise for months
// 1 to 12. Any mode but 0 returns only zeros.
void SubYosanSum(Totals& sums, int16_t month, int16_t oneMonth, const HimokuTbl& table,
                 int16_t count, int16_t mode)
{
    sums.assign(size_t(std::max<int16_t>(count, 0)) + 2, 0);
    if (mode != 0) return;
    // Loaded once before the loops; 20 items over 12 months would otherwise take 240 queries.
    const YosanTable budget = YosanTable::load();
    for (int n = 1; n < int(table.size()) && n < int(sums.size()); ++n) {
        for (int m = oneMonth == 1 ? month : 1; m <= (oneMonth == 1 ? month : 12); ++m)
            addSaturated(sums[n], budget.price(table[n].HmkType, table[n].HmkSeqCd, int16_t(m)));
    }
}

// Adds the tax at ZeiRitu percent, changes amount in place and also returns it as text. At 10
// percent, 105 becomes 115.5 and is rounded to 116.
QString FncZeikomi(double& amount)
{
    // The tax is narrowed to single precision before it is added. Another type here can change the
    // result for amounts close to a half.
    const float tax = static_cast<float>(kakei().ZeiRitu * amount / 100.0);
    double a = amount + double(tax);
    const double whole = std::trunc(a);
    // Halves go up for positive amounts. A negative amount loses its fraction instead, because its
    // remainder is never 0.5 or more: -115.5 gives -115.
    a = (a - whole >= 0.5) ? whole + 1 : whole;
    if (a >= 999999999) a = 999999999;
    amount = a;
    return QString::number(static_cast<int64_t>(a));
}

// Code 45 gets through only while the text is blank; with "12" already entered it is set to 0.
void SubMinusKeyCheck(const QString& text, int& keyCode)
{
    if (!vb::Trim(text).isEmpty() && keyCode == 45) keyCode = 0;
}

// ---------------------------------------------------------------------------------------------

namespace {

// +1, -1 or 0: how a row moves its account's balance.
int accountSign(int kind, int32_t code)
{
    // Income and expense move the account directly. For the other kinds the item code decides, and
    // a code not listed leaves the balance unchanged.
    if (kind == 0) return 1;
    if (kind == 1) return -1;
    switch (code) {
        case 1:
        case 3:
        case 6:
        case 9:
            return 1;
        case 2:
        case 4:
        case 5:
        case 8:
        case 10:
            return -1;
        default:
            return 0;
    }
}

// +1 cash in, -1 cash out, 0 neither.
int cashSign(int kind, int32_t code, int32_t creditCd)
{
    // A row paid by card moves no cash, except code 10 of kind 2, which brings cash in.
    if (creditCd != 0) return (kind == 2 && code == 10) ? 1 : 0;
    if (kind == 0) return 1;
    if (kind == 1) return -1;
    // Mirrors accountSign for movements between cash and an account: code 1 raises the account and
    // lowers the cash, code 2 does the reverse. Codes 5 and 6 change the account but not the cash.
    switch (code) {
        case 2:
        case 4:
        case 8:
        case 10:
            return 1;
        case 1:
        case 3:
        case 9:
            return -1;
        default:
            return 0;
    }
}

int accountIndex(const std::vector<KouzaListRec>& accounts, int16_t count, int32_t bankCd)
{
    // Both limits are tested because count comes from the caller and may exceed the list. The
    // first match wins, and -1 means unknown.
    for (int i = 0; i < count && i < int(accounts.size()); ++i)
        if (accounts[i].BankCd == bankCd) return i;
    return -1;
}

int cardIndex(const std::vector<CreditListRec>& cards, int16_t count, int32_t creditCd)
{
    for (int i = 0; i < count && i < int(cards.size()); ++i)
        if (cards[i].CreditCd == creditCd) return i;
    return -1;
}

int32_t yearStart()
{
    return vb::toYmd(
        vb::DateSerial(kakei().NendoYear, kakei().NendoStartMonth, kakei().NendoStartDay));
}

}  // namespace

// Sets each balance to the account's StartZan and then applies the cash-book rows. It overwrites
// balances, so it has to run before SubCreditHikiZandaka and SubRevoHikiZandaka, which only
// subtract from them.
void SubKouzaZandaka(int32_t to, const std::vector<KouzaListRec>& accounts, int16_t count,
                     std::vector<int32_t>& balances)
{
    balances.assign(size_t(std::max<int16_t>(count, 0)) + 1, 0);
    for (int i = 0; i < count && i < int(accounts.size()); ++i) balances[i] = accounts[i].StartZan;
    // The range and the row type reach FncSuitouWhere through the state, so all of these must be
    // set before the call.
    kakei().SuitouRec.SyuruiFlg = 2;
    kakei().SuitouRec.SuitouDate = yearStart();
    kakei().JokenOpe = QStringLiteral("<==>");
    kakei().JokenToDate = to;
    kakei().JokenStr = basIOSuitou::FncSuitouWhere(8);
    forEachRow(kakei().DbKakeiData.get(), "SELECT *", "FROM " + basIOSuitou::kTable,
               "WHERE " + kakei().JokenStr, [&](platform::jet::Recordset& rs) {
                   const int i = accountIndex(accounts, count, i32(rs, "KouzaCd"));
                   if (i < 0) return;
                   const int sign = accountSign(i32(rs, "HmkType"), i32(rs, "HmkSeqCd"));
                   // Multiplying in 64 bits keeps the sign change from overflowing, even for the
                   // lowest 32-bit price.
                   addSaturated(balances[i], int64_t(sign) * i32(rs, "Price"));
               });
}

// Subtracts the card instalments due since the start of the year from the account each card is
// charged to. Rows whose card or account is not in the lists are left out.
void SubCreditHikiZandaka(int32_t to, const std::vector<KouzaListRec>& accounts, int16_t count,
                          std::vector<int32_t>& balances, const std::vector<CreditListRec>& cards,
                          int16_t cardCount)
{
    const int32_t start = yearStart();
    // The search begins ten days before the year, because a charge dated just before the start can
    // be moved into it; the test on the moved date then settles which rows count.
    kakei().BunkatuRec.HikiDate = addDays(start, -10);
    kakei().JokenOpe = QStringLiteral("<==>");
    kakei().JokenToDate = to;
    kakei().JokenStr = basIOBunkatu::FncBunkatuWhere(7);
    forEachRow(kakei().DbKakeiData.get(), "SELECT *", "FROM " + basIOBunkatu::kTable,
               "WHERE " + kakei().JokenStr, [&](platform::jet::Recordset& rs) {
                   const int32_t moved = movedToBankDay(i32(rs, "HikiDate"));
                   if (moved < start || moved > to) return;
                   const int c = cardIndex(cards, cardCount, i32(rs, "CreditCd"));
                   if (c < 0) return;
                   const int i = accountIndex(accounts, count, cards[c].BankCd);
                   if (i < 0 || i >= int(balances.size())) return;
                   addSaturated(balances[i], -int64_t(i32(rs, "BunkatuPrice")));
               });
}

// First refreshes RevoPrice in the caller's card list, then subtracts it from the charged
// accounts. The list is changed for the caller as well.
void SubRevoHikiZandaka(int32_t from, int32_t to, const std::vector<KouzaListRec>& accounts,
                        int16_t count, std::vector<int32_t>& balances,
                        std::vector<CreditListRec>& cards, int16_t cardCount)
{
    for (int c = 0; c < cardCount && c < int(cards.size()); ++c)
        if (cards[c].RevoFlg == 1)
            cards[c].RevoPrice = basRevo::FncRevoHikiSum(0, from, to, cards[c].CreditCd);
    // This loop covers all cards, not just those with RevoFlg 1. For the others RevoPrice is the
    // value the caller passed in.
    for (int c = 0; c < cardCount && c < int(cards.size()); ++c) {
        const int i = accountIndex(accounts, count, cards[c].BankCd);
        if (i < 0 || i >= int(balances.size())) continue;
        addSaturated(balances[i], -int64_t(cards[c].RevoPrice));
    }
}

// Sums cash received and cash paid from the start of the data year up to and including to. Each
// row goes to one side by its sign, or to neither when it moves no cash.
void SubInOutSum(int32_t to, int32_t& outSum, int32_t& inSum)
{
    outSum = 0;
    inSum = 0;
    forEachRow(kakei().DbKakeiData.get(), "SELECT HmkSeqCd,HmkType,CreditCd,price",
               "FROM " + basIOSuitou::kTable,
               " WHERE SuitouDate >= " + num(kakei().NendoFrDate) +
                   " AND SuitouDate <= " + num(to) + " AND SyuruiFlg<>3",
               [&](platform::jet::Recordset& rs) {
                   const int sign =
                       cashSign(int(toInteger(rs.value(1))), int32_t(toInteger(rs.value(0))),
                                int32_t(toInteger(rs.value(2))));
                   const auto price = int32_t(toInteger(rs.value(3)));
                   if (sign > 0) addSaturated(inSum, price);
                   if (sign < 0) addSaturated(outSum, price);
               });
}

// Sums the purchases of each card by purchase date, first from the cash book and then from
// instalments whose purchase has no cash-book row. The results line up with cards by index.
void SubCreditUseList(int32_t from, int32_t to, const std::vector<CreditListRec>& cards,
                      int16_t cardCount, std::vector<int32_t>& amounts)
{
    amounts.assign(size_t(std::max<int16_t>(cardCount, 0)) + 1, 0);
    kakei().SuitouRec.SyuruiFlg = 1;
    kakei().SuitouRec.SuitouDate = from;
    kakei().JokenOpe = QStringLiteral("<==>");
    kakei().JokenToDate = to;
    kakei().JokenStr = basIOSuitou::FncSuitouWhere(7) + " AND CreditCd <> 0 ";
    forEachRow(kakei().DbKakeiData.get(), "SELECT *", "FROM " + basIOSuitou::kTable,
               "WHERE " + kakei().JokenStr, [&](platform::jet::Recordset& rs) {
                   const int c = cardIndex(cards, cardCount, i32(rs, "CreditCd"));
                   if (c >= 0) addSaturated(amounts[c], i32(rs, "Price"));
               });
    forEachRow(kakei().DbKakeiData.get(), "SELECT *", "FROM Q_分割",
               " WHERE SuitouDate >= " + num(from) + " AND SuitouDate <= " + num(to),
               [&](platform::jet::Recordset& rs) {
                   // Only expense instalments count here; the view is read without a filter on the
                   // kind.
                   if (i32(rs, "HmkType") != 1) return;
                   kakei().SuitouRec.HmkType = 1;
                   kakei().SuitouRec.HmkSeqCd = i32(rs, "HmkSeqNo");
                   kakei().SuitouRec.SuitouDate = i32(rs, "SuitouDate");
                   kakei().SuitouRec.CreditCd = int16_t(i32(rs, "CreditCd"));
                   kakei().SuitouRec.SuitouSeqNo = i32(rs, "SuitouSeqNo");
                   kakei().JokenOpe = QStringLiteral("=");
                   // JokenStr may be overwritten inside the walk, because the running query
                   // received its condition as a finished string.
                   kakei().JokenStr = basIOSuitou::FncSuitouWhere(17);
                   // Already counted by the first query through its cash-book row, so the
                   // instalment is skipped.
                   if (kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, kakei().JokenStr) >= 1)
                       return;
                   const int c = cardIndex(cards, cardCount, i32(rs, "CreditCd"));
                   if (c >= 0) addSaturated(amounts[c], i32(rs, "BunkatuPrice"));
               });
}

// Gives the amount charged for each card of CreditTbl in the period, instalments and revolving
// payments together, under the card's own index from 0.
void SubCreditHikiSum(int32_t from, int32_t to, std::vector<int32_t>& amounts)
{
    amounts.assign(kakei().CreditTbl.size() + 1, 0);
    for (size_t i = 0; i < kakei().CreditTbl.size(); ++i) {
        const CreditListRec& card = kakei().CreditTbl[i];
        auto dayIn = [&](int32_t ymd) {
            const int y = basKakeiDate::FncGetYear(ymd), m = basKakeiDate::FncGetMonth(ymd);
            // The charge day is capped at the length of the month, so day 31 becomes 30 in April
            // instead of forming an invalid date.
            return vb::toYmd(QDate(y, m, std::min<int>(card.HikiDay, vb::daysInMonth(y, m))));
        };
        int32_t hiki = dayIn(from);
        // For a period from 20240315 to 20240414, day 10 first gives 20240310, before the start,
        // so the month of to is used: 20240410. Day 27 keeps 20240327.
        if (hiki < from) hiki = dayIn(to);
        kakei().BunkatuRec.HikiDate = hiki;
        kakei().BunkatuRec.CreditCd = card.CreditCd;
        kakei().JokenOpe = QStringLiteral("=");
        kakei().JokenStr = basIOBunkatu::FncBunkatuWhere(8);
        forEachRow(kakei().DbKakeiData.get(), "SELECT *", "FROM " + basIOBunkatu::kTable,
                   "WHERE " + kakei().JokenStr, [&](platform::jet::Recordset& rs) {
                       addSaturated(amounts[i], i32(rs, "BunkatuPrice"));
                   });
        if (card.RevoFlg == 1)
            addSaturated(amounts[i], basRevo::FncRevoHikiSum(1, from, to, card.CreditCd));
    }
}

// ---------------------------------------------------------------------------------------------

void SubKyuyoSyukei(int16_t mode, int32_t from, int32_t to, Totals& a, int32_t& totalA, Totals& b,
                    int32_t& totalB, int16_t kind, int32_t code0)
{
    // The rows are collected and the query closed before the slips are worked out, which run
    // queries of their own and refill the shared buffers.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> rows;
    forEachRow(
        kakei().DbKakeiData.get(), "SELECT HmkSeqCd,TenkiCd,SuitouDate",
        "FROM " + basIOSuitou::kTable,
        " WHERE SuitouDate >= " + num(from) + " AND SuitouDate <= " + num(to) + " AND OrgFlg=2",
        [&](platform::jet::Recordset& rs) {
            rows.emplace_back(int32_t(toInteger(rs.value(0))), int32_t(toInteger(rs.value(1))),
                              int32_t(toInteger(rs.value(2))));
        });
    // Several cash-book rows can belong to one slip. The slip is known by type, code and date and
    // is counted once, however many rows lead to it.
    std::set<std::tuple<int, int32_t, int32_t>> handled;
    for (const auto& [item, tenki, date] : rows) {
        if (!basHimoku::FncHimokuGet(0, item)) continue;
        if (kakei().HimokuRec.HmkCd1 < 1) continue;  // not under 給与 or 賞与: no slip kind
        // HmkCd1 1 gives type 0 and 2 gives type 1. The value is taken now because SubKyuyoItemSum
        // overwrites HimokuRec.
        const int type = kakei().HimokuRec.HmkCd1 - 1;
        const auto key = std::make_tuple(type, tenki, date);
        if (handled.count(key)) continue;
        kakei().KyuyoDateRec.KyuyoType = uint8_t(type);
        kakei().KyuyoDateRec.KyuyoCd = int16_t(tenki);
        kakei().KyuyoDateRec.KyuyoDate = date;
        SubKyuyoItemSum(mode, a, totalA, b, totalB, kind, mode == 1 ? code0 : 0);
        handled.insert(key);
    }
}

void SubKyuyoItemSum(int16_t mode, Totals& a, int32_t& totalA, Totals& b, int32_t& totalB,
                     int16_t kind, int32_t code0)
{
    if (!kakei().DbKakeiData) return;
    // Working on a copy keeps the slip's key fixed while the state buffers are refilled below.
    const KyuyoDateRecord key = kakei().KyuyoDateRec;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().JokenStr = basIOKyuyoDate::FncKyuyoDateWhere(2);
    std::vector<int16_t> kinds;
    forEachRow(kakei().DbKakeiData.get(), "SELECT *", "FROM " + basIOKyuyoDate::kTable,
               "WHERE " + kakei().JokenStr, [&](platform::jet::Recordset& rs) {
                   kinds.push_back(int16_t(i32(rs, "KyuyoCdSub")));
               });
    // Without a row for this slip there is nothing to add, and the totals stay unchanged.
    if (kinds.empty()) return;

    std::vector<SlipItem> items;
    for (int16_t slipKind : kinds) {
        items.clear();
        kakei().KyuyoHimokuRec.KyuyoCd = key.KyuyoCd;
        kakei().KyuyoHimokuRec.KyuyoCdSub = slipKind;
        kakei().KyuyoHimokuRec.HmkType = uint8_t(kind);
        kakei().JokenOpe = QStringLiteral("=");
        kakei().JokenStr = basIOKyuyoHimoku::FncKyuyoHimokuWhere(mode == 0 ? 3 : 0);
        forEachRow(
            kakei().DbKakeiset.get(), "SELECT *", "FROM " + basIOKyuyoHimoku::kTable,
            "WHERE " + kakei().JokenStr, [&](platform::jet::Recordset& rs) {
                items.push_back(SlipItem{int16_t(i32(rs, "KyuyoHmkSeqNo")),
                                         int16_t(i32(rs, "HmkType")), i32(rs, "HmkSeqCd"), 0});
            });
        kakei().KyuyoDataRec.KyuyoType = key.KyuyoType;
        kakei().KyuyoDataRec.KyuyoCd = key.KyuyoCd;
        kakei().KyuyoDataRec.KyuyoDate = key.KyuyoDate;
        kakei().JokenStr = basIOKyuyoData::FncKyuyoDataWhere(2);
        forEachRow(kakei().DbKakeiData.get(), "SELECT *", "FROM " + basIOKyuyoData::kTable,
                   "WHERE " + kakei().JokenStr, [&](platform::jet::Recordset& rs) {
                       const int16_t seq = int16_t(i32(rs, "KyuyoHmkSeqNo"));
                       // Prices are tied to items by KyuyoHmkSeqNo, and the first item with that
                       // number takes the price. An item without a data row keeps 0.
                       for (SlipItem& item : items) {
                           if (item.KyuyoHmkSeqNo == seq) {
                               item.Price = i32(rs, "KyuyoPrice");
                               break;
                           }
                       }
                   });
    }

    struct Found
    {
        bool ok = false;
        HimokuRecord item;
    };
    std::vector<Found> found;
    for (const SlipItem& item : items) {
        Found f;
        f.ok = basHimoku::FncHimokuGet(uint8_t(item.HmkType), item.HmkSeqCd);
        // FncHimokuGet answers through the shared HimokuRec, so each record is copied before the
        // next look-up replaces it.
        f.item = kakei().HimokuRec;
        found.push_back(f);
    }

    if (mode == 3) {
        // Matches slip items against the entries of JiyuTbl by the three cases of FncSyukeiItem.
        // An item of 500 that falls under a chosen heading and also under a chosen sub-item counts
        // in both slots, and adds 1000 to totalA.
        for (int e = 1; e < int(kakei().JiyuTbl.size()); ++e) {
            const HimokuTblRec& sel = kakei().JiyuTbl[e];
            for (size_t i = 0; i < items.size(); ++i) {
                if (!found[i].ok) continue;
                const HimokuRecord& it = found[i].item;
                if (it.HmkType != sel.HmkType) continue;
                bool match = false;
                if (sel.HmkCd2 == 0)
                    match = it.HmkCd1 == sel.HmkCd1;
                else if (sel.HmkSeqCd == sel.HmkCd2)
                    match = it.HmkCd2 == sel.HmkCd2;
                else
                    match = it.HmkSeqCd == sel.HmkSeqCd;
                if (!match) continue;
                if (e < int(a.size())) addSaturated(a[e], items[i].Price);
                addSaturated(totalA, items[i].Price);
            }
        }
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (!found[i].ok) continue;
        const HimokuRecord& it = found[i].item;
        const int32_t price = items[i].Price;
        switch (mode) {
            case 0:
                if (it.HmkType == 1) {
                    SubAddSyukei(0, 1, it.HmkCd1, b, totalB, price);
                } else {
                    SubAddSyukei(0, it.HmkType, it.HmkCd1, a, totalA, price);
                    // A code of 0 in HmkCd1 means that the item is itself a heading, so its own
                    // HmkSeqCd is the key into the top-level table.
                    if (it.HmkCd1 == 0) SubAddSyukei(0, it.HmkType, it.HmkSeqCd, a, totalA, price);
                }
                break;
            case 1:
                if (it.HmkType == kind && it.HmkCd1 == code0)
                    SubAddSyukei(1, it.HmkType, it.HmkCd2, a, totalA, price);
                // Also takes the heading itself, whose HmkCd1 is 0 and whose own code is the one
                // asked for; the test above finds only items below it.
                if (it.HmkType == kind && it.HmkCd1 == 0 && it.HmkSeqCd == code0)
                    SubAddSyukei(1, it.HmkType, it.HmkCd2, a, totalA, price);
                break;
            case 2:
                // No parent is tested here: items not listed in the loaded second-level table find
                // no slot and are dropped by SubAddSyukei.
                if (it.HmkType == kind) SubAddSyukei(2, it.HmkType, it.HmkSeqCd, a, totalA, price);
                break;
            default:
                break;
        }
    }
}

// Adds the slip behind a single cash-book row to top-level totals that the caller has already
// sized. Nothing here remembers slips already handled, so a caller passing several rows of one
// slip adds it each time.
void SubKyuyoRowSyukei(const SuitouRecord& row, Totals& outTotals, Totals& inTotals)
{
    if (row.OrgFlg != 2) return;
    if (!basHimoku::FncHimokuGet(0, row.HmkSeqCd) || kakei().HimokuRec.HmkCd1 < 1) return;
    kakei().KyuyoDateRec.KyuyoType = uint8_t(kakei().HimokuRec.HmkCd1 - 1);
    kakei().KyuyoDateRec.KyuyoCd = row.TenkiCd;
    kakei().KyuyoDateRec.KyuyoDate = row.SuitouDate;
    // The overall sums are needed only as arguments and are dropped; the caller gets the slots
    // alone.
    int32_t inTotal = 0, outTotal = 0;
    SubKyuyoItemSum(0, inTotals, inTotal, outTotals, outTotal, 0, 0);
}

}  // namespace homeledger::basKeisan
