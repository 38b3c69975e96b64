/*
 * Constructs the one notifier on first use, not at program start.
 */
#include "common/ui/BaseNotify.h"

namespace common {

BaseNotifyClass& BaseNotify()
{
    static BaseNotifyClass instance;
    return instance;
}

}  // namespace common
