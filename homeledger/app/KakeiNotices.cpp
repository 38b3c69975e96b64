/*
 * Wraps data module functions for the windows: each calls its module first, then reports a problem
 * through show().
 */
#include "homeledger/app/KakeiNotices.h"

#include "common/ui/basModalShow.h"
#include "homeledger/data/basKyuyo.h"

namespace homeledger {

namespace {
void show(const QString& message)
{
    // An empty text means there is nothing to report, so no box appears.
    if (!message.isEmpty())
        common::basModalShow::FncMsgBox(message, common::basModalShow::vbOKOnly);
}
}  // namespace

bool basKyuyo::FncKyuyoNmCheck(int16_t kyuyoCd, const QString& name)
{
    if (!FncKyuyoNmExists(kyuyoCd, name)) return false;
    show(kMsgSameName);
    return true;
}

void basRevo::SubMakeRevo(int16_t& result)
{
    QString message;
    // The extra message argument selects the data module's overload; without it this function
    // would call itself.
    SubMakeRevo(result, message);
    show(message);
}

void basRevo::SubGetRevoTbl(RevoTbl& table0, RevoTbl& table1, int16_t& count0, int16_t& count1)
{
    QString message;
    SubGetRevoTbl(table0, table1, count0, count1, message);
    show(message);
}

}  // namespace homeledger
