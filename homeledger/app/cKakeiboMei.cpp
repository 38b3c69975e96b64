/*
 * Holds the single ledger-list news hub, built on first call.
 */
#include "homeledger/app/cKakeiboMei.h"

namespace homeledger {

cKakeiboMeiClass& cKakeiboMei()
{
    static cKakeiboMeiClass instance;
    return instance;
}

}  // namespace homeledger
