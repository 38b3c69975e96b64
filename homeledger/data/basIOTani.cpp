#include "homeledger/data/basIOTani.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOTani {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubTaniFirst(int16_t handle)
{
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubTaniRead();
}

void SubTaniRead()
{
    if (!g_cursor.valid()) return;
    kakei().TaniRec.TaniCd = g_cursor.i16(0);
    kakei().TaniRec.TaniNm = g_cursor.str(1);
    kakei().TaniRec.DispNo = g_cursor.i16(2);
}

bool FncTaniNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubTaniRead();
    return true;
}

bool FncTaniUpdate(const QString& condition, uint8_t selector)
{
    const TaniRecord& r = kakei().TaniRec;
    QStringList set;
    switch (selector) {
        case 0:
            set << "TaniCd=" + num(r.TaniCd) << "TaniNm=" + text(r.TaniNm)
                << "DispNo=" + num(r.DispNo);
            break;
        case 1:
            set << "TaniNm=" + text(r.TaniNm);
            break;
        case 2:
            set << "DispNo=" + num(r.DispNo);
            break;
        default:
            return false;
    }
    return kakei().DbKakeiset && kakei().DbKakeiset->DbUpdate(kTable, setList(set), condition);
}

bool FncTaniInsert()
{
    const TaniRecord& r = kakei().TaniRec;
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->DbInsert(
               kTable, QStringList{num(r.TaniCd), text(r.TaniNm), num(r.DispNo)}.join(','));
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
            return QStringLiteral("ORDER BY DispNo");
        case 3:
            return "TaniNm" + kakei().JokenOpe + text(r.TaniNm) + " AND TaniCd" +
                   kakei().JokenOpe2 + num(r.TaniCd);
        default:
            return unknownSelector("basIOTani", selector);
    }
}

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
