#include "homeledger/data/basIOJidou.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOJidou {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubJidouFirst(int16_t handle)
{
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubJidouRead();
}

void SubJidouRead()
{
    if (!g_cursor.valid()) return;
    JidouRecord& r = kakei().JidouRec;
    const Cursor& c = g_cursor;
    r.JidouSeqNo = c.i32(0);
    r.JidouType = c.u8(1);
    r.JidouDay = c.i16(2);
    r.StartMonth = c.i16(3);
    r.JidouDate = c.i32(4);
    r.HmkType = c.u8(5);
    r.HmkSeqCd = c.i32(6);
    r.BankCd = c.i16(7);
    r.TenkiFlg = c.i16(8);
    r.HmkBunryo = c.i32(9);
    r.HmkTaniNm = c.str(10);
    r.Price = c.i32(11);
    r.KouzaHurikaeCd = c.i16(12);
    r.JMemo = c.str(13);
}

bool FncJidouNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubJidouRead();
    return true;
}

bool FncJidouUpdate(const QString& condition)
{
    const JidouRecord& r = kakei().JidouRec;
    const QStringList set{
        "JidouType=" + num(r.JidouType),   "JidouDay=" + num(r.JidouDay),
        "StartMonth=" + num(r.StartMonth), "JidouDate=" + num(r.JidouDate),
        "HmkType=" + num(r.HmkType),       "HmkSeqCd=" + num(r.HmkSeqCd),
        "BankCd=" + num(r.BankCd),         "TenkiFlg=" + num(r.TenkiFlg),
        "HmkBunryo=" + num(r.HmkBunryo),   "HmkTaniNm=" + text(r.HmkTaniNm),
        "Price=" + num(r.Price),           "KouzaHurikaeCd=" + num(r.KouzaHurikaeCd),
        "JMemo=" + text(r.JMemo)};
    return kakei().DbKakeiset && kakei().DbKakeiset->DbUpdate(kTable, setList(set), condition);
}

bool FncJidouInsert()
{
    const JidouRecord& r = kakei().JidouRec;
    const QString values =
        QStringList{num(r.JidouSeqNo),     num(r.JidouType), num(r.JidouDay),   num(r.StartMonth),
                    num(r.JidouDate),      num(r.HmkType),   num(r.HmkSeqCd),   num(r.BankCd),
                    num(r.TenkiFlg),       num(r.HmkBunryo), text(r.HmkTaniNm), num(r.Price),
                    num(r.KouzaHurikaeCd), text(r.JMemo)}
            .join(',');
    return kakei().DbKakeiset && kakei().DbKakeiset->DbInsert(kTable, values);
}

QString FncJidouWhere(int16_t selector)
{
    switch (selector) {
        case 0:
            return "JidouSeqNo" + kakei().JokenOpe + num(kakei().JidouRec.JidouSeqNo);
        case 1:
            return "JidouDay" + kakei().JokenOpe + num(kakei().JidouRec.JidouDay);
        default:
            return unknownSelector("basIOJidou", selector);
    }
}

}  // namespace basIOJidou
}  // namespace homeledger
