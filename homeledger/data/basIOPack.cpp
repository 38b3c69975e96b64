/*
 * Moves packaging rows between their table and the shared PackRec buffer. A caller opens a query
 * on DbKakeiset, gives its handle to SubPackFirst for the first row and then loops on FncPackNext
 * until it returns false; both load the row through one cursor. Update, insert and condition
 * building go the other way, from whatever PackRec holds, so the buffer must be filled before they
 * are called. FncPackList uses neither the buffer nor the cursor.
 */
#include "homeledger/data/basIOPack.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOPack {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Pack; }
using namespace ledgersql;
}  // namespace

void SubPackFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubPackRead();
}

// Columns are fetched by position, so the query must deliver them in the order of the reads below,
// PackCd first and DispNo seventh. Without a valid cursor PackRec keeps its previous contents.
void SubPackRead()
{
    if (!moduleCursor().valid()) return;
    PackRecord& r = kakei().PackRec;
    const Cursor& c = moduleCursor();
    r.PackCd = c.i16(0);
    r.PackNm = c.str(1);
    r.PackTaniNm = c.str(2);
    r.RecycleNm = c.str(3);
    r.Co2Keisu = c.f32(4);
    r.N2Keisu = c.f32(5);
    r.DispNo = c.i32(6);
}

void SubPackClear() { kakei().PackRec = PackRecord{}; }

// When there is no connection or no further row, PackRec still holds the row loaded before.
bool FncPackNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubPackRead();
    return true;
}

bool FncPackUpdate(const QString& condition)
{
    const PackRecord& r = kakei().PackRec;
    const QList<common::SqlAssignment> set{
        assign("PackCd", bnum(r.PackCd)),          assign("PackNm", btext(r.PackNm)),
        assign("PackTaniNm", btext(r.PackTaniNm)), assign("RecycleNm", btext(r.RecycleNm)),
        assign("Co2Keisu", bsingle(r.Co2Keisu)),   assign("N2Keisu", bsingle(r.N2Keisu)),
        assign("DispNo", bnum(r.DispNo))};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}

bool FncPackInsert()
{
    const PackRecord& r = kakei().PackRec;
    // No column names are passed on, so the values must stand in the table's column order.
    const QVariantList values = QVariantList{
        bnum(r.PackCd),      btext(r.PackNm),    btext(r.PackTaniNm), btext(r.RecycleNm),
        bsingle(r.Co2Keisu), bsingle(r.N2Keisu), bnum(r.DispNo)};
    return kakei().DbKakeiset && kakei().DbKakeiset->FncInsertBound(kTable, {}, values);
}

QString FncPackWhere(int16_t selector)
{
    const PackRecord& r = kakei().PackRec;
    switch (selector) {
        case 0:
        case 4:
            return "PackCd" + kakei().JokenOpe + num(r.PackCd);
        case 1:
            return "PackNm" + kakei().JokenOpe + text(r.PackNm);
        case 3:
            return "RecycleNm" + kakei().JokenOpe + text(r.RecycleNm);
        case 5:
            // With JokenOpe "=", JokenOpe2 "<>" and PackCd 5 this looks for the same name under a
            // code other than 5.
            return "PackNm" + kakei().JokenOpe + text(r.PackNm) + " AND PackCd" +
                   kakei().JokenOpe2 + num(r.PackCd);
        default:
            return unknownSelector("basIOPack", selector);
    }
}

std::vector<PackRecord> FncPackList()
{
    std::vector<PackRecord> list;
    if (!kakei().DbKakeiset) return list;
    common::clsDBIO& db = *kakei().DbKakeiset;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT PackCd, PackNm, PackTaniNm"),
                  QStringLiteral("FROM 容器包装"), QStringLiteral("ORDER BY DispNo, PackCd"));
    if (h <= 0) return list;
    // The body reads before RCNext moves on, so the row the handle opens on is included.
    do {
        PackRecord r;
        r.PackCd = int16_t(db.GetData(h, "PackCd", 0).toInt());
        r.PackNm = db.GetData(h, "PackNm", QString()).toString().trimmed();
        r.PackTaniNm = db.GetData(h, "PackTaniNm", QString()).toString().trimmed();
        list.push_back(r);
    } while (db.RCNext(h));
    db.RcClose(h);
    return list;
}

bool FncPackDeleteAll()
{
    return kakei().DbKakeiset && kakei().DbKakeiset->DbDelete(kTable, QString());
}

}  // namespace basIOPack
}  // namespace homeledger
