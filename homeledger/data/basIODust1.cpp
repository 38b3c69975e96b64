/*
 * Reads and writes one day's garbage counts, plus up to ten named extra entries, through the
 * shared record kakei().Dust1Rec. Rows arrive by SubDust1First and then FncDust1Next, which both
 * end in SubDust1Read. On the way out SonotaDustNum decides how many of the ten entries count, and
 * insert and update treat the remainder differently. Both check that number before they touch the
 * arrays.
 */
#include "homeledger/data/basIODust1.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIODust1 {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Dust1; }
using namespace ledgersql;
}  // namespace

void SubDust1First(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubDust1Read();
}

void SubDust1Read()
{
    if (!moduleCursor().valid()) return;
    Dust1Record& r = kakei().Dust1Rec;
    r.DustDate = moduleCursor().i32(0);
    r.SmlDustNum = moduleCursor().i16(1);
    r.MdlDustNum = moduleCursor().i16(2);
    r.BigDustNum = moduleCursor().i16(3);
    r.SonotaDustNum = moduleCursor().i16(4);
    // All ten names sit at positions 5-14 and all ten weights at 15-24. They are loaded whatever
    // SonotaDustNum says, so entries past the count may hold text.
    for (int i = 0; i < 10; ++i) r.SonotaDustNm[i] = moduleCursor().str(5 + i);
    for (int i = 0; i < 10; ++i) r.SonotaDustBunryo[i] = moduleCursor().str(15 + i);
}

void SubDust1Clear() { kakei().Dust1Rec = Dust1Record{}; }

bool FncDust1Next(int16_t handle)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiData->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiData.get(), handle);
    SubDust1Read();
    return true;
}

bool FncDust1Update(const QString& condition)
{
    const Dust1Record& r = kakei().Dust1Rec;
    // The count is the loop bound for two arrays of ten; a value outside 0-10 would index past
    // them.
    if (r.SonotaDustNum < 0 || r.SonotaDustNum > 10) return false;
    QList<common::SqlAssignment> set{
        assign("DustDate", bnum(r.DustDate)), assign("SmlDustNum", bnum(r.SmlDustNum)),
        assign("MdlDustNum", bnum(r.MdlDustNum)), assign("BigDustNum", bnum(r.BigDustNum)),
        assign("SonotaDustNum", bnum(r.SonotaDustNum))};
    // With SonotaDustNum 3 the statement sets 5 + 3 + 3 = 11 columns. Lowering the count therefore
    // does not erase the names and weights stored beyond it.
    for (int i = 0; i < r.SonotaDustNum; ++i)
        set << assign("SonotaDustNm" + QString::number(i + 1), btext(r.SonotaDustNm[i]));
    for (int i = 0; i < r.SonotaDustNum; ++i)
        set << assign("SonotaDustBunryo" + QString::number(i + 1), btext(r.SonotaDustBunryo[i]));
    return kakei().DbKakeiData && kakei().DbKakeiData->FncUpdateBound(kTable, set, condition);
}

bool FncDust1Insert()
{
    const Dust1Record& r = kakei().Dust1Rec;
    if (r.SonotaDustNum < 0 || r.SonotaDustNum > 10) return false;
    QVariantList values{bnum(r.DustDate), bnum(r.SmlDustNum), bnum(r.MdlDustNum),
                        bnum(r.BigDustNum), bnum(r.SonotaDustNum)};
    // An insert without column names needs a value for each column, so unused entries are filled
    // up and the list has 5 + 10 + 10 = 25 values for any valid count.
    for (int i = 0; i < 10; ++i)
        values << (i < r.SonotaDustNum ? btext(r.SonotaDustNm[i]) : btext(QString()));
    for (int i = 0; i < 10; ++i)
        values << (i < r.SonotaDustNum ? btext(r.SonotaDustBunryo[i]) : btext(QString()));
    return kakei().DbKakeiData && kakei().DbKakeiData->FncInsertBound(kTable, {}, values);
}

QString FncDust1Where(int16_t selector)
{
    switch (selector) {
        case 0:
            return "DustDate" + kakei().JokenOpe + num(kakei().Dust1Rec.DustDate);
        case 1:
            // The range includes both ends and ignores JokenOpe.
            return "DustDate>=" + num(kakei().Dust1Rec.DustDate) +
                   " AND DustDate<=" + num(kakei().JokenToDate);
        default:
            return unknownSelector("basIODust1", selector);
    }
}

}  // namespace basIODust1
}  // namespace homeledger
