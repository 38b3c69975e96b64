#include "homeledger/masters/MastersWindows.h"

#include "common/ui/WindowRegistry.h"
#include "homeledger/masters/frmHimoku.h"

namespace homeledger {

void SubRegisterMastersWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("frmHimoku"),
                             [](QWidget* parent) { return new frmHimoku(parent); });
}

}  // namespace homeledger
