#include "homeledger/data/basIOPack.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOPack {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubPackFirst(int16_t handle)
{
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubPackRead();
}

void SubPackRead()
{
    if (!g_cursor.valid()) return;
    PackRecord& r = kakei().PackRec;
    const Cursor& c = g_cursor;
    r.PackCd = c.i16(0);
    r.PackNm = c.str(1);
    r.PackTaniNm = c.str(2);
    r.RecycleNm = c.str(3);
    r.Co2Keisu = c.f32(4);
    r.N2Keisu = c.f32(5);
    r.DispNo = c.i32(6);
}

void SubPackClear() { kakei().PackRec = PackRecord{}; }

bool FncPackNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubPackRead();
    return true;
}

bool FncPackUpdate(const QString& condition)
{
    const PackRecord& r = kakei().PackRec;
    const QStringList set{"PackCd=" + num(r.PackCd),          "PackNm=" + text(r.PackNm),
                          "PackTaniNm=" + text(r.PackTaniNm), "RecycleNm=" + text(r.RecycleNm),
                          "Co2Keisu=" + single(r.Co2Keisu),   "N2Keisu=" + single(r.N2Keisu),
                          "DispNo=" + num(r.DispNo)};
    return kakei().DbKakeiset && kakei().DbKakeiset->DbUpdate(kTable, setList(set), condition);
}

bool FncPackInsert()
{
    const PackRecord& r = kakei().PackRec;
    const QString values =
        QStringList{num(r.PackCd),      text(r.PackNm),    text(r.PackTaniNm), text(r.RecycleNm),
                    single(r.Co2Keisu), single(r.N2Keisu), num(r.DispNo)}
            .join(',');
    return kakei().DbKakeiset && kakei().DbKakeiset->DbInsert(kTable, values);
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
