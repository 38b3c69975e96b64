/*
 * Holds the two separate salary-slip hubs, definitions and kinds, each built on first call.
 */
#include "homeledger/app/cKyuyoMei.h"

namespace homeledger {

cKyuyoMeiClass& cKyuyoMei()
{
    static cKyuyoMeiClass instance;
    return instance;
}

cKyuyoMeiSubClass& cKyuyoMeiSub()
{
    static cKyuyoMeiSubClass instance;
    return instance;
}

}  // namespace homeledger
