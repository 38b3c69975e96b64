/*
 * Maintains the list of units through the shared TaniRec buffer and a cursor on DbKakeiset.
 * SubTaniFirst and FncTaniNext load rows from an open query, and the writing and condition methods
 * use what the buffer holds. FncTaniNames runs the whole read loop itself and so replaces the
 * buffer's contents.
 */
#include "homeledger/data/basIOTani.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOTani {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Tani; }
using namespace ledgersql;
}  // namespace

void SubTaniFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubTaniRead();
}

// Position decides the field: 0 code, 1 name, 2 display number. A query with other columns or
// another order would fill TaniRec wrongly.
void SubTaniRead()
{
    if (!moduleCursor().valid()) return;
    kakei().TaniRec.TaniCd = moduleCursor().i16(0);
    kakei().TaniRec.TaniNm = moduleCursor().str(1);
    kakei().TaniRec.DispNo = moduleCursor().i16(2);
}

bool FncTaniNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubTaniRead();
    return true;
}

// The selector limits which columns are written: 0 all three, 1 the name, 2 the display number.
// With 1 or 2 the other buffer fields may be stale without harming the row.
bool FncTaniUpdate(const QString& condition, uint8_t selector)
{
    const TaniRecord& r = kakei().TaniRec;
    QList<common::SqlAssignment> set;
    switch (selector) {
        case 0:
            set << assign("TaniCd", bnum(r.TaniCd)) << assign("TaniNm", btext(r.TaniNm))
                << assign("DispNo", bnum(r.DispNo));
            break;
        case 1:
            set << assign("TaniNm", btext(r.TaniNm));
            break;
        case 2:
            set << assign("DispNo", bnum(r.DispNo));
            break;
        default:
            // An unknown selector ends here, before an empty assignment list could reach the
            // database.
            return false;
    }
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}

bool FncTaniInsert()
{
    const TaniRecord& r = kakei().TaniRec;
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncInsertBound(
               kTable, {}, QVariantList{bnum(r.TaniCd), btext(r.TaniNm), bnum(r.DispNo)});
}

QString FncTaniWhere(int16_t selector)
{
    const TaniRecord& r = kakei().TaniRec;
    switch (selector) {
        case 0:
            return "TaniCd" + kakei().JokenOpe + num(r.TaniCd);
        case 1:
            return "TaniNm" + kakei().JokenOpe + text(r.TaniNm);
        case 2:
            // This is a sort clause without a condition, so it must not be placed after WHERE or
            // joined with AND.
            return QStringLiteral("ORDER BY DispNo");
        case 3:
            // With JokenOpe "=", JokenOpe2 "<>" and TaniCd 4 this looks for the same name under a
            // code other than 4.
            return "TaniNm" + kakei().JokenOpe + text(r.TaniNm) + " AND TaniCd" +
                   kakei().JokenOpe2 + num(r.TaniCd);
        default:
            return unknownSelector("basIOTani", selector);
    }
}

// Units with equal DispNo are ordered by TaniCd. A caller that still needs its TaniRec must save
// it first, as the loop leaves the last unit there.
QStringList FncTaniNames()
{
    QStringList names;
    if (!kakei().DbKakeiset) return names;
    const int16_t h = kakei().DbKakeiset->RcOpen(QStringLiteral("SELECT *"), "FROM " + kTable,
                                                 QStringLiteral("ORDER BY DispNo, TaniCd"));
    if (h <= 0) return names;
    SubTaniFirst(h);
    do names << kakei().TaniRec.TaniNm.trimmed();
    while (FncTaniNext(h));
    kakei().DbKakeiset->RcClose(h);
    return names;
}

int32_t FncMaxTaniCd() { return basFileIO::FncMaxCode(kakei().DbKakeiset.get(), "TaniCd", kTable); }

}  // namespace basIOTani
}  // namespace homeledger
