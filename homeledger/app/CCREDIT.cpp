/*
 * Holds the one CCREDITClass object, so subscribers and publishers meet in the same hub.
 */
#include "homeledger/app/CCREDIT.h"

namespace homeledger {

CCREDITClass& CCREDIT()
{
    static CCREDITClass instance;
    return instance;
}

}  // namespace homeledger
