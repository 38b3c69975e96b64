/*
 * Reads and writes the master tables behind the environmental book's editors through the one
 * connection kakei().DbKakeiset. Rows pass through shared record slots in kakei() (PackRec,
 * RecycleRec, EcoRec): a read fills the slot and the code copies from it, a write fills the slot
 * and then calls the insert or update, so nothing else may use a slot in between. Adds and renames
 * first check the name, then write under a TransactionGuard, and Ok is returned only after its
 * commit succeeds. Packaging codes are also looked up in the yearly databases, because records
 * there keep naming them.
 */
#include "homeledger/ecobook/EcoMasters.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIODust2.h"
#include "homeledger/data/basIOEco.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIORecycle.h"
#include "homeledger/data/kakeibo.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/vb/Vb.h"

namespace homeledger::eco {
namespace {

using ledgersql::num;
using ledgersql::text;

// Null while no ledger is open. The caller only borrows the pointer; kakei() keeps the connection.
common::clsDBIO* set() { return kakei().DbKakeiset.get(); }

// The next code of a 16-bit column; 0 when the query failed or the column is full.
MasterResult nextCode(const QString& column, const QString& table, const QString& where,
                      int16_t& code)
{
    // The where argument is a whole clause including the word WHERE, or empty for the full table,
    // unlike the bare conditions that rows() and unique() take.
    const int32_t next = basFileIO::FncNewCode(column, table, where);
    if (next == basFileIO::kNewCodeFailed || next <= 0) return MasterResult::Failed;
    // Tested while the value is still 32 bits wide, since the cast below would wrap: 32767 is
    // still given out, 32768 is answered with CodeFull.
    if (next > 32767) return MasterResult::CodeFull;
    code = int16_t(next);
    return MasterResult::Ok;
}

// Rows of the condition: -1 when the count failed.
int32_t rows(const QString& table, const QString& condition)
{
    return set() ? set()->GetRcCount(table, condition) : -1;
}

// Ok means that no row meets the condition. A failed count is kept apart from a count of zero, so
// a name is not taken as free just because the query failed.
MasterResult unique(const QString& table, const QString& condition)
{
    const int32_t n = rows(table, condition);
    if (n < 0) return MasterResult::Failed;
    return n > 0 ? MasterResult::Duplicate : MasterResult::Ok;
}

// Visits the open ledger's master database and every year's database (the open year through
// its own connection, the others read-only) until the visitor answers false. False when a
// file could not be read.
bool eachPackHolder(const std::function<bool(common::clsDBIO*, bool master)>& visit)
{
    // Two cases share this return: without an open ledger the answer is false, while a visitor
    // that stops at the master database gives true, because stopping early is not a read error. A
    // visitor must therefore note its own failures, as both callers do with their failed flag.
    if (!set() || !visit(set(), true)) return set() != nullptr;
    for (int16_t year : basFileIO::FncKakeiFileYears(kakei().KakeiFolder)) {
        // The open year is visited through the connection that already exists, which must stay
        // open afterwards, so only the databases opened below are closed here.
        if (year == kakei().CurDataYear && kakei().DbKakeiData) {
            if (!visit(kakei().DbKakeiData.get(), false)) return true;
            continue;
        }
        QString file = basFileIO::FncKakeiDataFileName(year);
        // Takes the spelling the file really has in the folder, so a name that differs only in
        // case still opens where file names are case-sensitive. Without a match the computed name
        // is tried as it is.
        for (const QString& n :
             platform::dataroot::names(kakei().KakeiFolder, platform::dataroot::Kind::File))
            if (n.compare(file, Qt::CaseInsensitive) == 0) file = n;
        common::clsDBIO db;
        if (!db.DbOpen(kakei().KakeiFolder, file)) return false;
        const bool more = visit(&db, false);
        db.DbClose();
        if (!more) return true;
    }
    return true;
}

// Where a packaging code is named: the items of the master database, the cash-book rows and
// the garbage records of every year.
const QString kPackTables[] = {QStringLiteral("出納帳"), basIODust2::kTable};

// 1 when some row names the code, 0 when none does, -1 when a file could not be read.
int packUse(int16_t code)
{
    // The search ends at the first database that names the code or fails, so used is a yes or no
    // and not a number of rows. A failure outranks a find: if one table of a year has the code and
    // the other cannot be counted, the answer is -1.
    int used = 0;
    bool failed = false;
    const bool read = eachPackHolder([&](common::clsDBIO* db, bool master) {
        const auto count = [&](const QString& table) {
            const int32_t n = db->GetRcCount(table, "PackCd=" + num(code));
            if (n < 0) failed = true;
            if (n > 0) used = 1;
        };
        if (master)
            count(basIOHimoku::kTable);
        else
            for (const QString& t : kPackTables) count(t);
        // Answering false ends the walk over the years, which saves opening further files once the
        // result is settled.
        return used == 0 && !failed;
    });
    return (!read || failed) ? -1 : used;
}

// The largest packaging code named anywhere; -1 when a file could not be read.
int32_t packHighestUse()
{
    int32_t highest = 0;
    bool failed = false;
    const bool read = eachPackHolder([&](common::clsDBIO* db, bool master) {
        const auto take = [&](const QString& table) {
            const int32_t n = basFileIO::FncMaxCode(db, QStringLiteral("PackCd"), table);
            if (n < 0) failed = true;
            // A failed query gives a negative n, which cannot lower highest because that starts at
            // 0; the failed flag alone carries the error. With no code named anywhere the result
            // is 0.
            highest = std::max(highest, n);
        };
        if (master)
            take(basIOHimoku::kTable);
        else
            for (const QString& t : kPackTables) take(t);
        return !failed;
    });
    return (!read || failed) ? -1 : highest;
}

}  // namespace

// Fills out only when the row was found; on false it is left as it was. A handle of 0 means no
// such row and a negative one a failed query, and both end here as false.
bool EcoMasters::readPack(int16_t code, PackKind& out)
{
    if (!set()) return false;
    const int16_t h =
        set()->RcOpen("SELECT *", "FROM " + basIOPack::kTable, "WHERE PackCd=" + num(code));
    if (h <= 0) return false;
    // Copies the row into kakei().PackRec, which is why the values can still be read after the
    // handle is closed.
    basIOPack::SubPackFirst(h);
    set()->RcClose(h);
    const PackRecord& r = kakei().PackRec;
    out = {r.PackCd, r.PackNm, r.PackTaniNm, r.RecycleNm, r.Co2Keisu, r.N2Keisu};
    return true;
}

// The caller's kind receives its code, and n2 is set to the stored 0, only after the commit, so a
// failed add leaves it untouched and it can be tried again.
MasterResult EcoMasters::addPack(PackKind& kind)
{
    if (!set()) return MasterResult::Failed;
    MasterResult r = unique(basIOPack::kTable, "PackNm=" + text(kind.name));
    if (r != MasterResult::Ok) return r;
    common::TransactionGuard tx(*set());
    int16_t code = 0;
    r = nextCode("PackCd", basIOPack::kTable, QString(), code);
    if (r != MasterResult::Ok) return r;
    // A deleted kind's code stays retired while any record still names it.
    const int32_t used = packHighestUse();
    if (used < 0) return MasterResult::Failed;
    // With 11 as the largest code in the table, nextCode gives 12. If an old cash-book row still
    // names 15, the new kind gets 16; if the highest named code is 11 or less, 12 stands.
    if (used >= code) {
        if (used >= 32767) return MasterResult::CodeFull;
        code = int16_t(used + 1);
    }
    kakei().PackRec = PackRecord{code, kind.name, kind.unit, kind.recycle, kind.co2, 0, 0};
    if (!basIOPack::FncPackInsert() || !tx.commit()) return MasterResult::Failed;
    kind.code = code;
    kind.n2 = 0;
    return MasterResult::Ok;
}

// The name check leaves out the kind's own row, otherwise saving a new unit under an unchanged
// name would be reported as Duplicate.
MasterResult EcoMasters::changePack(const PackKind& kind)
{
    if (!set()) return MasterResult::Failed;
    MasterResult r =
        unique(basIOPack::kTable, "PackNm=" + text(kind.name) + " AND PackCd<>" + num(kind.code));
    if (r != MasterResult::Ok) return r;
    common::TransactionGuard tx(*set());
    const int16_t h =
        set()->RcOpen("SELECT *", "FROM " + basIOPack::kTable, "WHERE PackCd=" + num(kind.code));
    if (h < 0) return MasterResult::Failed;
    if (h == 0) return MasterResult::Gone;
    // The stored row is loaded first because the update writes from the whole record: the fields
    // not overwritten below keep their stored values instead of whatever PackRec held from an
    // earlier call.
    basIOPack::SubPackFirst(h);
    set()->RcClose(h);
    PackRecord& rec = kakei().PackRec;
    rec.PackNm = kind.name;
    rec.PackTaniNm = kind.unit;
    rec.RecycleNm = kind.recycle;
    rec.Co2Keisu = kind.co2;
    if (!basIOPack::FncPackUpdate("PackCd=" + num(kind.code)) || !tx.commit())
        return MasterResult::Failed;
    return MasterResult::Ok;
}

// The checks run from cheap to costly: the row itself, then every year's files, then the delete.
// No null test is needed before the guard, since rows() already gives -1 without a connection.
MasterResult EcoMasters::deletePack(int16_t code)
{
    const int32_t n = rows(basIOPack::kTable, "PackCd=" + num(code));
    if (n < 0) return MasterResult::Failed;
    if (n == 0) return MasterResult::Gone;
    const int use = packUse(code);
    // A year that cannot be read blocks the delete, because it might hold the code.
    if (use < 0) return MasterResult::Failed;
    if (use > 0) return MasterResult::InUse;
    common::TransactionGuard tx(*set());
    if (!set()->DbDelete(basIOPack::kTable, "PackCd=" + num(code)) || !tx.commit())
        return MasterResult::Failed;
    return MasterResult::Ok;
}

// An empty list can mean an empty table, no open ledger or a failed query; the caller cannot tell
// these apart.
std::vector<RecycleKind> EcoMasters::recycleKinds()
{
    std::vector<RecycleKind> list;
    if (!set()) return list;
    const int16_t h = set()->RcOpen("SELECT *", "FROM " + basIORecycle::kTable, QString());
    if (h <= 0) return list;
    basIORecycle::SubRecycleFirst(h);
    // The first row is already in RecycleRec when the loop starts, so it is stored before the next
    // one is fetched. An empty result must not get here, which the test of h ensures.
    do {
        list.push_back({kakei().RecycleRec.RecycleCd, kakei().RecycleRec.RecycleNm});
    } while (basIORecycle::FncRecycleNext(h));
    set()->RcClose(h);
    return list;
}

// Unlike a packaging code, the new code depends on this table alone; no yearly database is
// searched. The code reaches the caller's kind only after the commit.
MasterResult EcoMasters::addRecycle(RecycleKind& kind)
{
    if (!set()) return MasterResult::Failed;
    MasterResult r = unique(basIORecycle::kTable, "RecycleNm=" + text(kind.name));
    if (r != MasterResult::Ok) return r;
    common::TransactionGuard tx(*set());
    int16_t code = 0;
    r = nextCode("RecycleCd", basIORecycle::kTable, QString(), code);
    if (r != MasterResult::Ok) return r;
    kakei().RecycleRec = RecycleRecord{code, kind.name, 0};
    if (!basIORecycle::FncRecycleInsert() || !tx.commit()) return MasterResult::Failed;
    kind.code = code;
    return MasterResult::Ok;
}

MasterResult EcoMasters::renameRecycle(const RecycleKind& kind)
{
    if (!set()) return MasterResult::Failed;
    MasterResult r = unique(basIORecycle::kTable,
                            "RecycleNm=" + text(kind.name) + " AND RecycleCd<>" + num(kind.code));
    if (r != MasterResult::Ok) return r;
    // Counted before the update so that a row deleted meanwhile is answered with Gone. Only the
    // name column is written, so the record need not be loaded first as in changePack.
    const int32_t n = rows(basIORecycle::kTable, "RecycleCd=" + num(kind.code));
    if (n < 0) return MasterResult::Failed;
    if (n == 0) return MasterResult::Gone;
    common::TransactionGuard tx(*set());
    if (!set()->DbUpdate(basIORecycle::kTable, "RecycleNm=" + text(kind.name),
                         "RecycleCd=" + num(kind.code)) ||
        !tx.commit())
        return MasterResult::Failed;
    return MasterResult::Ok;
}

MasterResult EcoMasters::deleteRecycle(int16_t code)
{
    const int32_t n = rows(basIORecycle::kTable, "RecycleCd=" + num(code));
    if (n < 0) return MasterResult::Failed;
    if (n == 0) return MasterResult::Gone;
    common::TransactionGuard tx(*set());
    if (!set()->DbDelete(basIORecycle::kTable, "RecycleCd=" + num(code)) || !tx.commit())
        return MasterResult::Failed;
    return MasterResult::Ok;
}

void EcoMasters::loadSettings(std::array<KankyoHmkRec, 3>& bags, std::vector<KankyoHmkRec>& items)
{
    // Both outputs are emptied before anything can fail, so the caller never keeps values from an
    // earlier load. A bag without a row stays at its defaults with code 0.
    bags = {};
    items.clear();
    if (!set()) return;
    for (int i = 1; i <= 3; ++i) {
        const int16_t h = set()->RcOpen("SELECT *", "FROM " + basIOEco::kTable,
                                        "WHERE DataType=1 AND KankyoHmkCd=" + num(i));
        if (h <= 0) continue;
        basIOEco::SubEcoFirst(h);
        const EcoRecord& r = kakei().EcoRec;
        // Bunryo holds whole grams and the editor works in kg, so 1500 becomes 1.5; saveSettings
        // multiplies by 1000 again.
        bags[size_t(i - 1)] = {r.KankyoHmkCd, r.KankyoHmkNm, r.KankyoHmkTaniNm,         r.Co2Keisu,
                               r.N2Keisu,     r.HmkSeqCd,    float(r.Bunryo) / 1000.0f, 0};
        set()->RcClose(h);
    }
    const int16_t h = set()->RcOpen("SELECT *", "FROM " + basIOEco::kTable, "WHERE DataType=2");
    if (h <= 0) return;
    basIOEco::SubEcoFirst(h);
    do {
        const EcoRecord& r = kakei().EcoRec;
        items.push_back({r.KankyoHmkCd, r.KankyoHmkNm, r.KankyoHmkTaniNm, r.Co2Keisu, r.N2Keisu,
                         r.HmkSeqCd, 0, 0});
    } while (basIOEco::FncEcoNext(h));
    set()->RcClose(h);
}

// Any return before the final commit abandons the bags and items written so far. The lists are
// const, so codes given to new items do not reach the caller, who has to call loadSettings again
// to see them.
MasterResult EcoMasters::saveSettings(const std::array<KankyoHmkRec, 3>& bags,
                                      const std::vector<KankyoHmkRec>& items)
{
    if (!set()) return MasterResult::Failed;
    common::TransactionGuard tx(*set());
    if (!tx.ok()) return MasterResult::Failed;
    for (int i = 1; i <= 3; ++i) {
        // The position in the array decides the bag's code; the code field inside the record is
        // not looked at.
        const KankyoHmkRec& b = bags[size_t(i - 1)];
        const QString cond = "DataType=1 AND KankyoHmkCd=" + num(i);
        const int32_t n = rows(basIOEco::kTable, cond);
        if (n < 0) return MasterResult::Failed;
        // The weight in kg is a Single: its product with 1000 stays a Single, and the Long
        // column takes it as the runtime converts, a half gram going to the even gram.
        const float product = b.weight * 1000.0F;
        // A negative weight or a NaN fails this comparison, and CLng clears the flag for a product
        // too large for a Long, so neither is stored. For the rounding, 0.0125 kg gives 12.5 and
        // is stored as 12 grams.
        bool fits = product >= 0;
        const int32_t grams = fits ? platform::vb::CLng(double(product), &fits) : 0;
        if (!fits) return MasterResult::Failed;
        kakei().EcoRec = EcoRecord{1, int16_t(i), b.name, QString(), b.co2, b.n2, 0, 0, grams};
        // A bag row that does not exist yet is inserted, so a ledger without bag records gets all
        // three at the first save.
        if (!(n > 0 ? basIOEco::FncEcoUpdate(cond) : basIOEco::FncEcoInsert()))
            return MasterResult::Failed;
    }
    for (const KankyoHmkRec& item : items) {
        // Bags and items share the table and may have equal codes, so DataType belongs in every
        // condition; without it, item 2 would also hit bag 2.
        const QString cond = "DataType=2 AND KankyoHmkCd=" + num(item.code);
        EcoRecord rec{2,       item.code, item.name.trimmed(), item.unit, item.co2,
                      item.n2, 1,         item.hmkSeqCd,       0};
        if (item.code != 0) {
            const int32_t n = rows(basIOEco::kTable, cond);
            if (n < 0) return MasterResult::Failed;
            // The stored row has vanished since loading. The item is skipped, and neither inserted
            // again nor treated as an error.
            if (n == 0) continue;
            if (item.state == 3) {
                if (!set()->DbDelete(basIOEco::kTable, cond)) return MasterResult::Failed;
            } else {
                kakei().EcoRec = rec;
                if (!basIOEco::FncEcoUpdate(cond)) return MasterResult::Failed;
            }
        } else if (item.state != 3 && !item.name.trimmed().isEmpty() && item.hmkSeqCd != 0) {
            int16_t code = 0;
            const MasterResult r =
                nextCode("KankyoHmkCd", basIOEco::kTable, "WHERE DataType = 2", code);
            if (r != MasterResult::Ok) return r;
            rec.KankyoHmkCd = code;
            kakei().EcoRec = rec;
            if (!basIOEco::FncEcoInsert()) return MasterResult::Failed;
        }
    }
    return tx.commit() ? MasterResult::Ok : MasterResult::Failed;
}

QString EcoMasters::himokuName(int32_t hmkSeqCd) { return kakeibo::FncGetHimokuNm(1, hmkSeqCd); }

}  // namespace homeledger::eco
