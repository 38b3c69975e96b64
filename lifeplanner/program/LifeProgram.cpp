#include "lifeplanner/program/LifeProgram.h"

#include "common/ui/WindowRegistry.h"
#include "lifeplanner/program/LifeStandInSheets.h"

namespace lifeplanner {

void SubRegisterProgramWindows()
{
    common::WindowRegistry::Register(QStringLiteral("frmPlan"), [](QWidget* parent) -> QWidget* {
        return new LifeStandInSheet(QStringLiteral("frmPlan"),
                                    QStringLiteral("ライフデザインシート"), parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmMoney"), [](QWidget* parent) -> QWidget* {
        return new LifeStandInSheet(QStringLiteral("frmMoney"), QStringLiteral("マネープラン"),
                                    parent);
    });
}

}  // namespace lifeplanner
