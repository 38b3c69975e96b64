/*
 * Holds the single unit news hub, built on first call.
 */
#include "homeledger/app/cTani.h"

namespace homeledger {

cTaniClass& cTani()
{
    static cTaniClass instance;
    return instance;
}

}  // namespace homeledger
