#include "recipebook/program/RyoriProgram.h"

#include "common/ui/WindowRegistry.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmSub1.h"
#include "recipebook/shell/frmSyokai.h"

namespace recipebook {

void SubRegisterProgramWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("frmCal"),
                             [](QWidget* parent) { return new frmCal(parent); });
    WindowRegistry::Register(QStringLiteral("frmSub1"),
                             [](QWidget* parent) { return new frmSub1(parent); });
    WindowRegistry::Register(QStringLiteral("frmSyokai"),
                             [](QWidget* parent) { return new frmSyokai(parent); });
}

}  // namespace recipebook
