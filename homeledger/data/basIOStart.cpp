#include "homeledger/data/basIOStart.h"

#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

StartRecord StartRec;

namespace basIOStart {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;

QStringList columns(const StartRecord& r, bool named)
{
    QStringList out;
    auto add = [&](const QString& column, const QString& value) {
        out << (named ? column + "=" + value : value);
    };
    add("DataYear", num(r.DataYear));
    add("StartDate", num(r.StartDate));
    add("KikanStartMonth", num(r.KikanStartMonth));
    for (int i = 0; i < 12; ++i)
        add("KikanStartDate" + QString::number(i + 1), num(r.KikanStartDate[i]));
    return out;
}
}  // namespace

void SubStartFirst(int16_t handle)
{
    g_cursor.take(DbKakeiData.get(), handle);
    SubStartRead();
}

void SubStartRead()
{
    if (!g_cursor.valid()) return;
    StartRec.DataYear = g_cursor.i16(0);
    StartRec.StartDate = g_cursor.i32(1);
    StartRec.KikanStartMonth = g_cursor.i16(2);
    for (int i = 0; i < 12; ++i) StartRec.KikanStartDate[i] = g_cursor.i32(3 + i);
}

void SubStartClear() { StartRec = StartRecord{}; }

bool FncStartUpdate(const QString& condition)
{
    return DbKakeiData &&
           DbKakeiData->DbUpdate(kTable, setList(columns(StartRec, true)), condition);
}

bool FncStartInsert()
{
    return DbKakeiData && DbKakeiData->DbInsert(kTable, columns(StartRec, false).join(','));
}

QString FncStartWhere(int16_t selector)
{
    if (selector == 0) return "DataYear" + JokenOpe + num(StartRec.DataYear);
    return unknownSelector("basIOStart", selector);
}

}  // namespace basIOStart
}  // namespace homeledger
