/*
 * Holds the fallback for targets that have no name.
 */
#include "platform/printer/PrintTarget.h"

namespace platform::printer {

QString PrintTarget::Name() const { throw TargetError(QStringLiteral("the target has no name")); }

}  // namespace platform::printer
