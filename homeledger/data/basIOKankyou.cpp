#include "homeledger/data/basIOKankyou.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOKankyou {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubKankyouFirst(int16_t handle)
{
    g_cursor.take(kakei().DbKakeibo.get(), handle);
    SubKankyouRead();
}

void SubKankyouRead()
{
    if (!g_cursor.valid()) return;
    kakei().KankyouRec.ActiveFlg = g_cursor.u8(0);
    kakei().KankyouRec.KakeiCd = g_cursor.i16(1);
    kakei().KankyouRec.KakeiNm = g_cursor.str(2);
    kakei().KankyouRec.PasswordFlg = g_cursor.u8(3);
    kakei().KankyouRec.KakeiPass = g_cursor.str(4);
}

bool FncKankyouNext(int16_t handle)
{
    if (!kakei().DbKakeibo || !kakei().DbKakeibo->RCNext(handle)) return false;
    g_cursor.take(kakei().DbKakeibo.get(), handle);
    SubKankyouRead();
    return true;
}

bool FncKankyouUpdate(const QString& condition, uint8_t selector)
{
    const KankyouRecord& r = kakei().KankyouRec;
    QStringList set;
    switch (selector) {
        case 0:
            set << "ActiveFlg=" + num(r.ActiveFlg) << "KakeiCd=" + num(r.KakeiCd)
                << "KakeiNm=" + text(r.KakeiNm) << "PasswordFlg=" + num(r.PasswordFlg)
                << "KakeiPass=" + text(r.KakeiPass);
            break;
        case 1:
            set << "KakeiNm=" + text(r.KakeiNm) << "PasswordFlg=" + num(r.PasswordFlg)
                << "KakeiPass=" + text(r.KakeiPass);
            break;
        case 2:
            set << "ActiveFlg=" + num(r.ActiveFlg);
            break;
        default:
            return false;
    }
    return kakei().DbKakeibo && kakei().DbKakeibo->DbUpdate(kTable, setList(set), condition);
}

bool FncKankyouInsert()
{
    const KankyouRecord& r = kakei().KankyouRec;
    const QString values = QStringList{num(r.ActiveFlg), num(r.KakeiCd), text(r.KakeiNm),
                                       num(r.PasswordFlg), text(r.KakeiPass)}
                               .join(',');
    return kakei().DbKakeibo && kakei().DbKakeibo->DbInsert(kTable, values);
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
    if (h <= 0) return list;
    SubKankyouFirst(h);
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
    kakei().DbKakeibo->RcClose(h);
    return true;
}

}  // namespace basIOKankyou
}  // namespace homeledger
