/*
 * Ties four form names to factories that create the matching salary window under a given parent,
 * so that other code can open one by its name without including its header; this has to run before
 * a window is created by one of these names.
 */
#include "homeledger/salary/SalaryWindows.h"

#include "common/ui/WindowRegistry.h"
#include "homeledger/salary/frmKyuyo.h"
#include "homeledger/salary/frmKyuyoCopy.h"
#include "homeledger/salary/frmKyuyoList.h"
#include "homeledger/salary/frmKyuyoNameList.h"

namespace homeledger::salary {

void SubRegisterSalaryWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("frmKyuyo"),
                             [](QWidget* parent) { return new frmKyuyo(parent); });
    WindowRegistry::Register(QStringLiteral("frmKyuyoNameList"),
                             [](QWidget* parent) { return new frmKyuyoNameList(parent); });
    WindowRegistry::Register(QStringLiteral("frmKyuyoList"),
                             [](QWidget* parent) { return new frmKyuyoList(parent); });
    WindowRegistry::Register(QStringLiteral("frmKyuyoCopy"),
                             [](QWidget* parent) { return new frmKyuyoCopy(parent); });
}

}  // namespace homeledger::salary
