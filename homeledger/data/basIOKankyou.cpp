/*
 * Reads and writes the list of ledgers through DbKakeibo, with KankyouRec as the shared buffer for
 * one row. The First, Read and Next functions serve callers that open a handle themselves, while
 * FncKankyouList and FncKankyouRead open and close their own. Both of these also overwrite
 * KankyouRec, so values waiting for an update or insert must be saved before either is called.
 */
#include "homeledger/data/basIOKankyou.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOKankyou {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Kankyou; }
using namespace ledgersql;
}  // namespace

void SubKankyouFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeibo.get(), handle);
    SubKankyouRead();
}

void SubKankyouRead()
{
    // An invalid cursor leaves KankyouRec as it was; otherwise all five columns are replaced,
    // taken by position.
    if (!moduleCursor().valid()) return;
    kakei().KankyouRec.ActiveFlg = moduleCursor().u8(0);
    kakei().KankyouRec.KakeiCd = moduleCursor().i16(1);
    kakei().KankyouRec.KakeiNm = moduleCursor().str(2);
    kakei().KankyouRec.PasswordFlg = moduleCursor().u8(3);
    kakei().KankyouRec.KakeiPass = moduleCursor().str(4);
}

// At the end of the rows it returns false before the cursor or the record is touched, so
// KankyouRec still holds the last row.
bool FncKankyouNext(int16_t handle)
{
    if (!kakei().DbKakeibo || !kakei().DbKakeibo->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeibo.get(), handle);
    SubKankyouRead();
    return true;
}

bool FncKankyouUpdate(const QString& condition, uint8_t selector)
{
    const KankyouRecord& r = kakei().KankyouRec;
    QList<common::SqlAssignment> set;
    // The selector limits which columns are written, so a caller that has filled just part of
    // KankyouRec does not overwrite the rest of the row with stale values.
    switch (selector) {
        case 0:
            set << assign("ActiveFlg", bnum(r.ActiveFlg)) << assign("KakeiCd", bnum(r.KakeiCd))
                << assign("KakeiNm", btext(r.KakeiNm)) << assign("PasswordFlg", bnum(r.PasswordFlg))
                << assign("KakeiPass", btext(r.KakeiPass));
            break;
        case 1:
            set << assign("KakeiNm", btext(r.KakeiNm)) << assign("PasswordFlg", bnum(r.PasswordFlg))
                << assign("KakeiPass", btext(r.KakeiPass));
            break;
        case 2:
            // Writes the flag by itself, so one condition may cover several ledgers without giving
            // them all the same name and number.
            set << assign("ActiveFlg", bnum(r.ActiveFlg));
            break;
        default:
            return false;
    }
    return kakei().DbKakeibo && kakei().DbKakeibo->FncUpdateBound(kTable, set, condition);
}

bool FncKankyouInsert()
{
    const KankyouRecord& r = kakei().KankyouRec;
    // The order matches positions 0 to 4 in SubKankyouRead.
    const QVariantList values = QVariantList{bnum(r.ActiveFlg), bnum(r.KakeiCd), btext(r.KakeiNm),
                                             bnum(r.PasswordFlg), btext(r.KakeiPass)};
    return kakei().DbKakeibo && kakei().DbKakeibo->FncInsertBound(kTable, {}, values);
}

QString FncKankyouWhere(int16_t selector)
{
    switch (selector) {
        case 0:
            return "ActiveFlg" + kakei().JokenOpe + num(kakei().KankyouRec.ActiveFlg);
        case 1:
            return "KakeiCd" + kakei().JokenOpe + num(kakei().KankyouRec.KakeiCd);
        default:
            return unknownSelector("basIOKankyou", selector);
    }
}

std::vector<KankyouRecord> FncKankyouList()
{
    std::vector<KankyouRecord> list;
    if (!kakei().DbKakeibo) return list;
    const int16_t h = kakei().DbKakeibo->RcOpen("SELECT *", "FROM " + kTable, "ORDER BY KakeiCd");
    // No handle means no rows or a failed query; both end in an empty list, and there is nothing
    // to close.
    if (h <= 0) return list;
    SubKankyouFirst(h);
    // The open handle already stands on the first row, so that row is stored before the first
    // advance. With three rows the body runs three times and the third FncKankyouNext ends the
    // loop.
    do list.push_back(kakei().KankyouRec);
    while (FncKankyouNext(h));
    kakei().DbKakeibo->RcClose(h);
    return list;
}

bool FncKankyouRead(const QString& condition)
{
    if (!kakei().DbKakeibo) return false;
    const int16_t h = kakei().DbKakeibo->RcOpen("SELECT *", "FROM " + kTable, "WHERE " + condition);
    if (h <= 0) return false;
    SubKankyouFirst(h);
    // The row has been copied into KankyouRec by now, so closing the handle does not affect the
    // result.
    kakei().DbKakeibo->RcClose(h);
    return true;
}

}  // namespace basIOKankyou
}  // namespace homeledger
