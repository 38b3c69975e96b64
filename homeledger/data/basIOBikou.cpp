#include "homeledger/data/basIOBikou.h"

#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

BikouRecord BikouRec;

namespace basIOBikou {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubBikouFirst(int16_t handle)
{
    g_cursor.take(DbKakeiset.get(), handle);
    SubBikouRead();
}

void SubBikouRead()
{
    if (!g_cursor.valid()) return;
    BikouRec.BikouCd = g_cursor.i16(0);
    BikouRec.BikouGroupCd = g_cursor.i16(1);
    BikouRec.Bikou = g_cursor.str(2);
    BikouRec.DispNo = g_cursor.i16(3);
}

bool FncBikouNext(int16_t handle)
{
    if (!DbKakeiset || !DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(DbKakeiset.get(), handle);
    SubBikouRead();
    return true;
}

bool FncBikouUpdate(const QString& condition, uint8_t selector)
{
    const BikouRecord& r = BikouRec;
    QStringList set;
    switch (selector) {
        case 0:
            set << "BikouCd=" + num(r.BikouCd) << "BikouGroupCd=" + num(r.BikouGroupCd)
                << "Bikou=" + text(r.Bikou) << "DispNo=" + num(r.DispNo);
            break;
        case 1:
            set << "Bikou=" + text(r.Bikou);
            break;
        case 2:
            set << "DispNo=" + num(r.DispNo);
            break;
        default:
            return false;
    }
    return DbKakeiset && DbKakeiset->DbUpdate(kTable, setList(set), condition);
}

bool FncBikouInsert()
{
    const BikouRecord& r = BikouRec;
    return DbKakeiset &&
           DbKakeiset->DbInsert(
               kTable,
               QStringList{num(r.BikouCd), num(r.BikouGroupCd), text(r.Bikou), num(r.DispNo)}.join(
                   ','));
}

QString FncBikouWhere(int16_t selector)
{
    const BikouRecord& r = BikouRec;
    switch (selector) {
        case 0:
            return "BikouCd" + JokenOpe + num(r.BikouCd);
        case 1:
            return "Bikou" + JokenOpe + text(r.Bikou);
        case 2:
            return QStringLiteral("ORDER BY DispNo");
        case 3:
            return "Bikou" + JokenOpe + text(r.Bikou) + " AND BikouCd" + JokenOpe2 + num(r.BikouCd);
        default:
            return unknownSelector("basIOBikou", selector);
    }
}

}  // namespace basIOBikou
}  // namespace homeledger
