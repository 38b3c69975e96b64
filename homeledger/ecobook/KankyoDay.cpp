/*
 * Moves one day's garbage between the two ledger databases and plain values, and works out the
 * undisposed packaging stock and the printed texts from the same tables. Bag counts and other
 * garbage come from basIODust1 and packaging from basIODust2, so load, save and printDays each
 * handle the two tables in separate passes. The basIO helpers exchange rows through the shared
 * records of kakei(), so a record has to be copied out before the next fetch and filled before an
 * insert or update. Dates are yyyymmdd integers, which lets plain comparison order them.
 */
#include "homeledger/ecobook/KankyoDay.h"

#include <QDate>
#include <algorithm>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basIODust1.h"
#include "homeledger/data/basIODust2.h"
#include "homeledger/data/basIOEco.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIOSuitou.h"
#include "platform/vb/Vb.h"

namespace homeledger::eco {
namespace {

using ledgersql::num;
namespace vb = platform::vb;

int64_t intOf(common::clsDBIO* db, int16_t h, const char* column)
{
    return ledgersql::toInteger(db->GetData(h, QString::fromLatin1(column), 0));
}

// Zero and negative numbers both give an empty text, so the record prints a blank instead of a 0.
QString count(int64_t n) { return n > 0 ? QString::number(n) : QString(); }

}  // namespace

std::vector<PackKind> KankyoDay::packKinds()
{
    std::vector<PackKind> list;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (db == nullptr) return list;
    const int16_t h = db->RcOpen("SELECT *", "FROM " + basIOPack::kTable, QString());
    if (h <= 0) return list;
    basIOPack::SubPackFirst(h);
    // The body runs before the first step forward, so a positive handle has to stand on a row
    // already. PackRec is refilled by each step, which is why every row is copied into the list
    // first.
    do {
        const PackRecord& r = kakei().PackRec;
        list.push_back({r.PackCd, r.PackNm, r.PackTaniNm, r.RecycleNm, r.Co2Keisu, r.N2Keisu});
    } while (basIOPack::FncPackNext(h));
    db->RcClose(h);
    return list;
}

DayValues KankyoDay::load(int32_t date, const std::vector<int16_t>& codes)
{
    DayValues v;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db == nullptr) return v;
    int16_t h = db->RcOpen("SELECT *", "FROM " + basIODust1::kTable, "WHERE DustDate=" + num(date));
    if (h > 0) {
        basIODust1::SubDust1First(h);
        const Dust1Record& r = kakei().Dust1Rec;
        v.big = std::max<int16_t>(r.BigDustNum, 0);
        v.mdl = std::max<int16_t>(r.MdlDustNum, 0);
        v.sml = std::max<int16_t>(r.SmlDustNum, 0);
        // The clamp keeps the index inside the ten rows even when the stored count is negative or
        // above 10.
        const int n = std::clamp<int>(r.SonotaDustNum, 0, 10);
        for (int i = 0; i < n; ++i) {
            // A nameless entry is skipped without moving the later ones up: names in entries 0 and
            // 2 land in rows 0 and 2, and row 1 stays empty.
            if (r.SonotaDustNm[size_t(i)].trimmed().isEmpty()) continue;
            v.others[size_t(i)] = {r.SonotaDustNm[size_t(i)], r.SonotaDustBunryo[size_t(i)]};
        }
        db->RcClose(h);
    }
    h = db->RcOpen("SELECT *", "FROM " + basIODust2::kTable, "WHERE DustDate=" + num(date));
    if (h > 0) {
        do {
            const auto code = int16_t(intOf(db, h, "PackCd"));
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) continue;
            // If a code is stored twice for the day, the first row read wins.
            if (v.packs.count(code) != 0) continue;
            v.packs[code] = {int32_t(intOf(db, h, "RecycleDustNum")),
                             int32_t(intOf(db, h, "DumpDustNum"))};
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    return v;
}

bool KankyoDay::save(int32_t date, const DayValues& values, const std::vector<int16_t>& codes)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db == nullptr) return false;
    // Each early return below leaves without commit, so a failure half way through the kinds does
    // not keep the rows already changed.
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;

    Dust1Record r;
    r.DustDate = date;
    r.BigDustNum = values.big;
    r.MdlDustNum = values.mdl;
    r.SmlDustNum = values.sml;
    // SonotaDustNum is both the count and the next free place, so named rows 0, 3 and 7 are stored
    // as entries 0, 1 and 2. A remark without a name is dropped.
    for (const OtherDust& o : values.others) {
        if (o.name.trimmed().isEmpty()) continue;
        r.SonotaDustNm[size_t(r.SonotaDustNum)] = o.name.trimmed();
        r.SonotaDustBunryo[size_t(r.SonotaDustNum)] = o.remark.trimmed();
        ++r.SonotaDustNum;
    }
    const bool empty =
        r.BigDustNum == 0 && r.MdlDustNum == 0 && r.SmlDustNum == 0 && r.SonotaDustNum == 0;
    const QString day = "DustDate=" + num(date);
    // A failed count is a failed save: guessing "no row" would add a second row for the day.
    const int32_t stored = db->GetRcCount(basIODust1::kTable, day);
    if (stored < 0) return false;
    // The insert and update calls get no record argument, so the shared record must hold the new
    // day before either runs.
    kakei().Dust1Rec = r;
    // No stored row means insert unless the day is empty; a stored row is deleted for an empty day
    // and updated otherwise.
    if (stored == 0) {
        if (!empty && !basIODust1::FncDust1Insert()) return false;
    } else if (empty) {
        if (!db->DbDelete(basIODust1::kTable, day)) return false;
    } else if (!basIODust1::FncDust1Update(day)) {
        return false;
    }

    // The loop follows codes, not values.packs, so a listed kind without an entry counts as 0 and
    // 0 and its stored row is deleted.
    for (int16_t code : codes) {
        const auto it = values.packs.find(code);
        const int32_t recycled = it == values.packs.end() ? 0 : it->second.first;
        const int32_t dumped = it == values.packs.end() ? 0 : it->second.second;
        const QString cond = day + " AND PackCd=" + num(code);
        const int32_t rows = db->GetRcCount(basIODust2::kTable, cond);
        if (rows < 0) return false;
        kakei().Dust2Rec = Dust2Record{date, code, recycled, dumped};
        if (rows > 0) {
            if (recycled == 0 && dumped == 0) {
                if (!db->DbDelete(basIODust2::kTable, cond)) return false;
            } else if (!basIODust2::FncDust2Update(cond)) {
                return false;
            }
        } else if ((recycled != 0 || dumped != 0) && !basIODust2::FncDust2Insert()) {
            return false;
        }
    }
    return tx.commit();
}

std::vector<int64_t> KankyoDay::undisposed(int32_t date, const std::vector<int16_t>& codes)
{
    std::vector<int64_t> left(codes.size(), 0);
    common::clsDBIO* db = kakei().DbKakeiData.get();
    const int32_t from = kakei().NendoFrDate;
    const int32_t to = vb::toYmd(vb::fromYmd(date).addDays(-1));
    // With a year starting 20040401, the date 20040401 gives to = 20040331, which lies before
    // from, so every count stays 0.
    if (db == nullptr || to < from) return left;
    std::map<int16_t, int64_t> sum;
    int16_t h = db->RcOpen(
        "SELECT PackCd, PackBunryo", "FROM " + basIOSuitou::kTable,
        "WHERE SuitouDate>=" + num(from) + " AND SuitouDate<=" + num(to) + " AND PackCd<>0");
    if (h > 0) {
        do {
            sum[int16_t(intOf(db, h, "PackCd"))] += intOf(db, h, "PackBunryo");
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    h = db->RcOpen("SELECT PackCd, RecycleDustNum, DumpDustNum", "FROM " + basIODust2::kTable,
                   "WHERE DustDate>=" + num(from) + " AND DustDate<=" + num(to));
    if (h > 0) {
        do {
            // Both ways of disposal reduce the same sum: 10 units bought, 3 recycled and 2 thrown
            // away leave 5. Nothing stops the sum at 0, so it turns negative when more was
            // disposed of than bought.
            sum[int16_t(intOf(db, h, "PackCd"))] -=
                intOf(db, h, "RecycleDustNum") + intOf(db, h, "DumpDustNum");
        } while (db->RCNext(h));
        db->RcClose(h);
    }
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto it = sum.find(codes[i]);
        // Only the purchase query leaves out code 0, so without this test disposal rows of code 0
        // would show up as a negative stock.
        if (it != sum.end() && codes[i] != 0) left[i] = it->second;
    }
    return left;
}

// For example 2005, 2, 30 gives 20050302.
int32_t KankyoDay::formDate(int year, int month, int day)
{
    return vb::toYmd(vb::DateSerial(year, month, day));
}

std::vector<PrintDay> KankyoDay::printDays(int32_t from, int32_t to)
{
    std::vector<PrintDay> days;
    common::clsDBIO* data = kakei().DbKakeiData.get();
    common::clsDBIO* set = kakei().DbKakeiset.get();
    if (data == nullptr) return days;
    // The gram weights start at 0, so a missing master database or row makes those bags weigh
    // nothing instead of failing the print.
    std::array<int64_t, 3> grams{};
    std::map<int16_t, QString> kinds;
    if (set != nullptr) {
        int16_t h = set->RcOpen("SELECT *", "FROM " + basIOEco::kTable,
                                "WHERE DataType<=1 AND KankyoHmkCd<=4 ORDER BY KankyoHmkCd");
        if (h > 0) {
            int i = 0;
            do {
                // The counter is tested before the cursor moves, so i never passes 2 and a fourth
                // row is never read.
                grams[size_t(i)] = intOf(set, h, "Bunryo");
            } while (++i < 3 && set->RCNext(h));
            set->RcClose(h);
        }
        for (const PackKind& k : packKinds())
            kinds[k.code] =
                k.name + (k.unit.trimmed().isEmpty() ? QString() : "(" + k.unit.trimmed() + ")");
    }
    // Both queries fill this map, so a day found in only one table still gets its entry, and the
    // ascending keys put the days in date order.
    std::map<int32_t, PrintDay> byDate;
    const QString range = num(from) + " AND DustDate<=" + num(to);
    int16_t h = data->RcOpen("SELECT *", "FROM " + basIODust1::kTable,
                             "WHERE DustDate>=" + range + " ORDER BY DustDate");
    if (h > 0) {
        basIODust1::SubDust1First(h);
        do {
            const Dust1Record& r = kakei().Dust1Rec;
            PrintDay& d = byDate[r.DustDate];
            d.date = r.DustDate;
            d.big = count(r.BigDustNum);
            d.mdl = count(r.MdlDustNum);
            d.sml = count(r.SmlDustNum);
            // With 500 g for a large and 300 g for a medium bag, two large and one medium give
            // 1300 / 1000 = 1.30 kg.
            const double kg = double(r.BigDustNum * grams[0] + r.MdlDustNum * grams[1] +
                                     r.SmlDustNum * grams[2]) /
                              1000.0;
            const QString w = vb::Format(kg, QStringLiteral("###,###,##0.00"));
            // The test is on the rounded text, so 4 g, shown as 0.00, also prints as a blank.
            d.weight = w == QStringLiteral("0.00") ? QString() : w;
            for (int i = 0; i < std::clamp<int>(r.SonotaDustNum, 0, 10); ++i)
                d.others.push_back(
                    {r.SonotaDustNm[size_t(i)].trimmed(), r.SonotaDustBunryo[size_t(i)].trimmed()});
        } while (basIODust1::FncDust1Next(h));
        data->RcClose(h);
    }
    h = data->RcOpen("SELECT *", "FROM " + basIODust2::kTable,
                     "WHERE DustDate>=" + range + " AND PackCd>=0 ORDER BY DustDate");
    if (h > 0) {
        do {
            const auto date = int32_t(intOf(data, h, "DustDate"));
            PrintDay& d = byDate[date];
            d.date = date;
            const auto code = int16_t(intOf(data, h, "PackCd"));
            const auto it = kinds.find(code);
            // A code without a master row still prints its counts, under asterisks. When the
            // master database is not open, this holds for every line.
            d.lines.push_back({it == kinds.end() ? QStringLiteral("**********") : it->second,
                               count(intOf(data, h, "RecycleDustNum")),
                               count(intOf(data, h, "DumpDustNum"))});
        } while (data->RCNext(h));
        data->RcClose(h);
    }
    for (auto& entry : byDate) days.push_back(std::move(entry.second));
    return days;
}

}  // namespace homeledger::eco
