#include "recipebook/program/RyoriProgram.h"

#include "common/ui/WindowRegistry.h"
#include "recipebook/nutrition/basDNavi.h"
#include "recipebook/nutrition/frmKOSeibun.h"
#include "recipebook/nutrition/frmS010.h"
#include "recipebook/search/IngredientListStandIn.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/search/frmP005.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/Start.h"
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
    WindowRegistry::Register(QStringLiteral("frmP001"),
                             [](QWidget* parent) { return new frmP001(parent); });
    WindowRegistry::Register(QStringLiteral("frmP006"),
                             [](QWidget* parent) { return new frmP006(parent); });
    // Until the recipe cards bring the window of the search by several ingredients.
    WindowRegistry::Register(QStringLiteral("frmP009"),
                             [](QWidget* parent) { return new IngredientListStandIn(parent); });
    const auto numberPad = [](QWidget* parent) { return new frmP002(parent); };
    WindowRegistry::Register(QStringLiteral("frmP002"), numberPad);
    // The suite's other number pad goes by this name; windows of the recipe book that ask for
    // a pad by it get this one.
    WindowRegistry::Register(QStringLiteral("frmNumpad"), numberPad);
    WindowRegistry::Register(QStringLiteral("frmP003"),
                             [](QWidget* parent) { return new frmP003(parent); });
    WindowRegistry::Register(QStringLiteral("frmP005"),
                             [](QWidget* parent) { return new frmP005(parent); });
    WindowRegistry::Register(QStringLiteral("frmS010"),
                             [](QWidget* parent) { return new frmS010(parent); });
    WindowRegistry::Register(QStringLiteral("frmKOSeibun"),
                             [](QWidget* parent) { return new frmKOSeibun(parent); });
    // Command "18": the answer to the daily log's diet navigator.
    Start::SubSetDNaviMain(&nutrition::basDNavi::SubDNaviMain);
}

}  // namespace recipebook
