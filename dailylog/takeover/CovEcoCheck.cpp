/*
 * Takes over three old files into database 207: daily eco checks with their monthly totals, the
 * memo grid and the memo list. The files are read one after another through the same slot 0, so
 * each must be closed before the next is opened. Each record goes from the buffer into the shared
 * state and from there into an insert.
 */
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBEcocheck.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/takeover/basDBCovNikka.h"
#include "dailylog/takeover/basDBCovOrb.h"

namespace dailylog::basDBCovOrb {
namespace {

using namespace basDBCovNikka;

void SubEcoChkBufToRec()
{
    NikkaState& s = nikka();
    s.EcoDayRec.EcoDate = dayNumberAt(0, 0);
    s.EcoDayRec.EcoMemo = text(0, 4, 12);
    for (int i = 0; i < 9; ++i) s.EcoDayRec.Ryo[size_t(i)] = int16At(0, 16 + 2 * i);
    // The monthly figures are taken from the record of the first day: 20240301 % 100 is 1, and
    // 20240301 / 100 gives month 202403. On other days EcoMonthRec keeps its earlier content.
    if (s.EcoDayRec.EcoDate % 100 == 1) {
        s.EcoMonthRec.EcoDate = s.EcoDayRec.EcoDate / 100;
        s.EcoMonthRec.Denki = int32At(0, 36);
        s.EcoMonthRec.Suido = int32At(0, 40);
        s.EcoMonthRec.Gus = int32At(0, 44);
        s.EcoMonthRec.Co2 = doubleAt(0, 48);
    }
}

// The grid is stored column by column: column c, row r at 2 + (c-1)*10 + (r-1)*2.
void SubMemoSetBufToRec()
{
    // The grid is indexed row first although the file runs by column: row 1 of column 2 is at
    // offset 12, and the last cell, row 5 of column 7, at 70.
    auto& grid = nikka().EcoMemoGrid;
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 5; ++r)
            grid[size_t(r)][size_t(c)] = uint16At(0, 2 + (c - 1) * 10 + (r - 1) * 2);
}

void SubMemoLstBufToRec()
{
    nikka().EcoMemoListRec.MemoCd = int16At(0, 0);
    nikka().EcoMemoListRec.EcoMemo = text(0, 2, 12);
}

// Status 12, file not found, also counts as opened; the caller gets the status to tell the two
// apart.
bool openFile(const QString& folder, const QString& base, int16_t kind, int16_t& status)
{
    BtrRecKind() = kind;
    status = FncBtrOpen(folder, base, 0);
    KeyNumber() = 0;
    slot(0).keyText.clear();
    return status == 0 || status == 12;
}

}  // namespace

bool FncCovEcoCheck(const QString& folder)
{
    if (!basMDBIoOrb::FncClearData(1, 207, QString())) return false;
    basMDBIoOrb::SubDBOpen(207);
    auto fail = [] {
        basMDBIoOrb::FncDBClose(207);
        FncBtrClose(0);
        return false;
    };
    if (!nikka().DbEcoCheck) return fail();
    int16_t status = 0;
    if (!openFile(folder, QStringLiteral("ecochk"), 5, status)) return fail();
    for (int16_t st = FncBtrRead(12, 0); st == 0; st = FncBtrRead(6, 0)) {
        SubEcoChkBufToRec();
        if (!basMDBEcocheck::FncInsertEcoDay()) return fail();
        // The same first-day test as in SubEcoChkBufToRec, so a month is inserted only when its
        // record was just filled.
        if (nikka().EcoDayRec.EcoDate != 0 && nikka().EcoDayRec.EcoDate % 100 == 1 &&
            !basMDBEcocheck::FncInsertEcoMonth())
            return fail();
    }
    FncBtrClose(0);
    if (!openFile(folder, QStringLiteral("memoset"), 6, status)) return fail();
    for (int16_t st = FncBtrRead(12, 0); st == 0; st = FncBtrRead(6, 0)) {
        SubMemoSetBufToRec();
        if (!basMDBEcocheck::FncInsertEcoMemo()) return fail();
    }
    FncBtrClose(0);
    if (!openFile(folder, QStringLiteral("memolst"), 7, status)) return fail();
    // The present memo list is deleted only when the old file was really opened; with status 12 it
    // stays.
    if (status == 0 && !basMDBEcocheck::FncDeleteMemoList(QString())) return fail();
    for (int16_t st = FncBtrRead(12, 0); st == 0; st = FncBtrRead(6, 0)) {
        SubMemoLstBufToRec();
        if (!basMDBEcocheck::FncInsertMemoList()) return fail();
    }
    FncBtrClose(0);
    basMDBIoOrb::FncDBClose(207);
    return true;
}

}  // namespace dailylog::basDBCovOrb
