#include "homeledger/data/basIOPack.h"

#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

PackRecord PackRec;

namespace basIOPack {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubPackFirst(int16_t handle)
{
    g_cursor.take(DbKakeiset.get(), handle);
    SubPackRead();
}

void SubPackRead()
{
    if (!g_cursor.valid()) return;
    PackRecord& r = PackRec;
    const Cursor& c = g_cursor;
    r.PackCd = c.i16(0);
    r.PackNm = c.str(1);
    r.PackTaniNm = c.str(2);
    r.RecycleNm = c.str(3);
    r.Co2Keisu = c.f32(4);
    r.N2Keisu = c.f32(5);
    r.DispNo = c.i32(6);
}

void SubPackClear() { PackRec = PackRecord{}; }

bool FncPackNext(int16_t handle)
{
    if (!DbKakeiset || !DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(DbKakeiset.get(), handle);
    SubPackRead();
    return true;
}

bool FncPackUpdate(const QString& condition)
{
    const PackRecord& r = PackRec;
    const QStringList set{"PackCd=" + num(r.PackCd),          "PackNm=" + text(r.PackNm),
                          "PackTaniNm=" + text(r.PackTaniNm), "RecycleNm=" + text(r.RecycleNm),
                          "Co2Keisu=" + single(r.Co2Keisu),   "N2Keisu=" + single(r.N2Keisu),
                          "DispNo=" + num(r.DispNo)};
    return DbKakeiset && DbKakeiset->DbUpdate(kTable, setList(set), condition);
}

bool FncPackInsert()
{
    const PackRecord& r = PackRec;
    const QString values =
        QStringList{num(r.PackCd),      text(r.PackNm),    text(r.PackTaniNm), text(r.RecycleNm),
                    single(r.Co2Keisu), single(r.N2Keisu), num(r.DispNo)}
            .join(',');
    return DbKakeiset && DbKakeiset->DbInsert(kTable, values);
}

QString FncPackWhere(int16_t selector)
{
    const PackRecord& r = PackRec;
    switch (selector) {
        case 0:
        case 4:
            return "PackCd" + JokenOpe + num(r.PackCd);
        case 1:
            return "PackNm" + JokenOpe + text(r.PackNm);
        case 3:
            return "RecycleNm" + JokenOpe + text(r.RecycleNm);
        case 5:
            return "PackNm" + JokenOpe + text(r.PackNm) + " AND PackCd" + JokenOpe2 + num(r.PackCd);
        default:
            return unknownSelector("basIOPack", selector);
    }
}

}  // namespace basIOPack
}  // namespace homeledger
