/*
 * Holds the one BaseNotifyClass object, built on the first BaseNotify() call and shared by later
 * callers.
 */
#include "homeledger/app/BaseNotify.h"

namespace homeledger {

BaseNotifyClass& BaseNotify()
{
    static BaseNotifyClass instance;
    return instance;
}

}  // namespace homeledger
