/*
 * Holds the single account news hub, built on first call.
 */
#include "homeledger/app/cKouza.h"

namespace homeledger {

cKouzaClass& cKouza()
{
    static cKouzaClass instance;
    return instance;
}

}  // namespace homeledger
