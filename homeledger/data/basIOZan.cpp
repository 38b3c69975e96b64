#include "homeledger/data/basIOZan.h"

#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

ZanRecord ZanRec;

namespace basIOZan {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubZanFirst(int16_t handle)
{
    g_cursor.take(DbKakeiData.get(), handle);
    SubZanRead();
}

void SubZanRead()
{
    if (!g_cursor.valid()) return;
    ZanRec.KouzaCd = g_cursor.i16(0);
    ZanRec.StartBalance = g_cursor.i32(1);
}

void SubZanClear() { ZanRec = ZanRecord{}; }

bool FncZanUpdate(const QString& condition)
{
    const QString set =
        setList({"KouzaCd=" + num(ZanRec.KouzaCd), "StartBalance=" + num(ZanRec.StartBalance)});
    return DbKakeiData && DbKakeiData->DbUpdate(kTable, set, condition);
}

bool FncZanInsert()
{
    return DbKakeiData &&
           DbKakeiData->DbInsert(kTable, num(ZanRec.KouzaCd) + "," + num(ZanRec.StartBalance));
}

QString FncZanWhere(int16_t selector)
{
    switch (selector) {
        case 0:
            return "KouzaCd" + JokenOpe + num(ZanRec.KouzaCd);
        case 1:
            return "StartBalance" + JokenOpe + num(ZanRec.StartBalance);
        default:
            return unknownSelector("basIOZan", selector);
    }
}

}  // namespace basIOZan
}  // namespace homeledger
