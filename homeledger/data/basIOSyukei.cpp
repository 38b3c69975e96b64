/*
 * Inserts saved totals from the shared SyukeiRec buffer and builds conditions on them. It keeps no
 * cursor and loads no rows, so a caller clears the buffer, fills it, and then inserts or asks for
 * a condition on DbKakeiData.
 */
#include "homeledger/data/basIOSyukei.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOSyukei {
namespace {
using namespace ledgersql;
}

void SubSyukeiClear() { kakei().SyukeiRec = SyukeiRecord{}; }

bool FncSyukeiInsert()
{
    const SyukeiRecord& r = kakei().SyukeiRec;
    const QVariantList values =
        QVariantList{bnum(r.SyukeiMonth), bnum(r.HmkType),    bnum(r.HmkSeqCd),  btext(r.HmkNm),
                     bnum(r.SyukeiPrice), bnum(r.YosanPrice), btext(r.AccountNm)};
    return kakei().DbKakeiData && kakei().DbKakeiData->FncInsertBound(kTable, {}, values);
}

QString FncSyukeiWhere(int16_t selector)
{
    const SyukeiRecord& r = kakei().SyukeiRec;
    const QString& op = kakei().JokenOpe;
    // JokenOpe is shared by every comparison of a selector. With "=", month 14 and kind 1,
    // selector 1 gives SyukeiMonth=14 AND HmkType=1; with "<=" the kind would become an upper
    // limit too.
    const QString month = "SyukeiMonth" + op + num(r.SyukeiMonth);
    switch (selector) {
        case 0:
            return month;
        case 1:
            return month + " AND HmkType" + op + num(r.HmkType);
        case 2:
            return month + " AND HmkType" + op + num(r.HmkType) + " AND HmkSeqCd" + op +
                   num(r.HmkSeqCd);
        case 3:
            return "HmkType" + op + num(r.HmkType);
        default:
            return unknownSelector("basIOSyukei", selector);
    }
}

}  // namespace basIOSyukei
}  // namespace homeledger
