/*
 * Holds the one CHimokuClass object, built when CHimoku() is first called.
 */
#include "homeledger/app/CHimoku.h"

namespace homeledger {

CHimokuClass& CHimoku()
{
    static CHimokuClass instance;
    return instance;
}

}  // namespace homeledger
