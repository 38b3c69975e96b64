#include "homeledger/data/basIOStart.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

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
    g_cursor.take(kakei().DbKakeiData.get(), handle);
    SubStartRead();
}

void SubStartRead()
{
    if (!g_cursor.valid()) return;
    kakei().StartRec.DataYear = g_cursor.i16(0);
    kakei().StartRec.StartDate = g_cursor.i32(1);
    kakei().StartRec.KikanStartMonth = g_cursor.i16(2);
    for (int i = 0; i < 12; ++i) kakei().StartRec.KikanStartDate[i] = g_cursor.i32(3 + i);
}

void SubStartClear() { kakei().StartRec = StartRecord{}; }

bool FncStartUpdate(const QString& condition)
{
    return kakei().DbKakeiData && kakei().DbKakeiData->DbUpdate(
                                      kTable, setList(columns(kakei().StartRec, true)), condition);
}

bool FncStartInsert()
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->DbInsert(kTable, columns(kakei().StartRec, false).join(','));
}

QString FncStartWhere(int16_t selector)
{
    if (selector == 0) return "DataYear" + kakei().JokenOpe + num(kakei().StartRec.DataYear);
    return unknownSelector("basIOStart", selector);
}

bool FncStartRead(int32_t dataYear)
{
    if (!kakei().DbKakeiData) return false;
    const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + kTable,
                                                  "WHERE DataYear=" + QString::number(dataYear));
    if (h <= 0) return false;
    SubStartFirst(h);
    kakei().DbKakeiData->RcClose(h);
    return true;
}

int32_t FncStartCount(const QString& condition)
{
    return kakei().DbKakeiData ? kakei().DbKakeiData->GetRcCount(kTable, condition) : -1;
}

}  // namespace basIOStart
}  // namespace homeledger
