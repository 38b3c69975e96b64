#include "homeledger/credit/CreditWindows.h"

#include "common/ui/WindowRegistry.h"
#include "homeledger/credit/frmCreditSet.h"

namespace homeledger {

void SubRegisterCreditWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("frmCreditSet"),
                             [](QWidget* parent) { return new frmCreditSet(parent); });
}

}  // namespace homeledger
