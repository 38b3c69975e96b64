/*
 * Loads and stores the start dates of an accounting year and its twelve periods through the shared
 * StartRec buffer. FncStartRead does a whole lookup by itself: it opens a query, loads the row
 * with SubStartFirst and closes the handle. Update and insert build their values from the buffer
 * through one column list, so the buffer must be complete beforehand.
 */
#include "homeledger/data/basIOStart.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOStart {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Start; }
using namespace ledgersql;

// The record as "column=value" in the table's column order.
QList<common::SqlAssignment> columns(const StartRecord& r)
{
    QList<common::SqlAssignment> out;
    auto add = [&](const QString& column, const QVariant& value) { out << assign(column, value); };
    add("DataYear", bnum(r.DataYear));
    add("StartDate", bnum(r.StartDate));
    add("KikanStartMonth", bnum(r.KikanStartMonth));
    // Column names count from 1 and the array from 0: index 0 goes to KikanStartDate1, index 11 to
    // KikanStartDate12.
    for (int i = 0; i < 12; ++i)
        add("KikanStartDate" + QString::number(i + 1), bnum(r.KikanStartDate[i]));
    return out;
}
}  // namespace

void SubStartFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubStartRead();
}

void SubStartRead()
{
    if (!moduleCursor().valid()) return;
    kakei().StartRec.DataYear = moduleCursor().i16(0);
    kakei().StartRec.StartDate = moduleCursor().i32(1);
    kakei().StartRec.KikanStartMonth = moduleCursor().i16(2);
    // The period dates follow three leading columns, so index 0 comes from position 3 and index 11
    // from position 14.
    for (int i = 0; i < 12; ++i) kakei().StartRec.KikanStartDate[i] = moduleCursor().i32(3 + i);
}

void SubStartClear() { kakei().StartRec = StartRecord{}; }

bool FncStartUpdate(const QString& condition)
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncUpdateBound(kTable, columns(kakei().StartRec), condition);
}

bool FncStartInsert()
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->FncInsertBound(kTable, {}, valuesOf(columns(kakei().StartRec)));
}

QString FncStartWhere(int16_t selector)
{
    if (selector == 0) return "DataYear" + kakei().JokenOpe + num(kakei().StartRec.DataYear);
    return unknownSelector("basIOStart", selector);
}

// The condition uses the argument and a fixed "=", so neither JokenOpe nor the year in StartRec
// affects the lookup.
bool FncStartRead(int32_t dataYear)
{
    if (!kakei().DbKakeiData) return false;
    const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + kTable,
                                                  "WHERE DataYear=" + QString::number(dataYear));
    if (h <= 0) return false;
    // The row is copied into StartRec while the handle is still open; closing it first would leave
    // nothing to read from.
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
