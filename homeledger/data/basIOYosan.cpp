#include "homeledger/data/basIOYosan.h"

#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

YosanRecord YosanRec;

namespace basIOYosan {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubYosanFirst(int16_t handle)
{
    g_cursor.take(DbKakeiData.get(), handle);
    SubYosanRead();
}

void SubYosanRead()
{
    if (!g_cursor.valid()) return;
    YosanRec.YosanMonth = g_cursor.i16(0);
    YosanRec.HmkType = g_cursor.u8(1);
    YosanRec.HmkSeqCd = g_cursor.i32(2);
    YosanRec.YosanPrice = g_cursor.i32(3);
}

void SubYosanClear() { YosanRec = YosanRecord{}; }

bool FncYosanNext(int16_t handle)
{
    if (!DbKakeiData || !DbKakeiData->RCNext(handle)) return false;
    g_cursor.take(DbKakeiData.get(), handle);
    SubYosanRead();
    return true;
}

bool FncYosanInsert()
{
    const YosanRecord& r = YosanRec;
    return DbKakeiData &&
           DbKakeiData->DbInsert(kTable, QStringList{num(r.YosanMonth), num(r.HmkType),
                                                     num(r.HmkSeqCd), num(r.YosanPrice)}
                                             .join(','));
}

QString FncYosanWhere(int16_t selector)
{
    const YosanRecord& r = YosanRec;
    const QString& op = JokenOpe;
    switch (selector) {
        case 0:
            return "HmkType" + op + num(r.HmkType);
        case 1:
            return QStringLiteral("HmkType = 0  OR  HmkType = 1");
        case 2:
            return "YosanMonth" + op + num(r.YosanMonth) + " AND HmkType" + op + num(r.HmkType) +
                   " AND HmkSeqCd" + op + num(r.HmkSeqCd);
        case 3:
            return "HmkType" + op + num(r.HmkType) + " AND HmkSeqCd" + op + num(r.HmkSeqCd) +
                   " AND YosanMonth" + op + num(r.YosanMonth);
        default:
            return unknownSelector("basIOYosan", selector);
    }
}

}  // namespace basIOYosan
}  // namespace homeledger
