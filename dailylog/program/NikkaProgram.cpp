#include "dailylog/program/NikkaProgram.h"

#include "common/ui/WindowRegistry.h"
#include "dailylog/app/NikkaStandInTab.h"

namespace dailylog {

void SubRegisterProgramWindows()
{
    for (const char* name :
         {"frmCalender", "frmNikki", "frmEcoCheck", "frmKenkou", "frmBio", "frmOmikuji"}) {
        const QString form = QString::fromLatin1(name);
        common::WindowRegistry::Register(form, [form](QWidget* parent) -> QWidget* {
            return new NikkaStandInTab(form, parent);
        });
    }
    common::WindowRegistry::Register(QStringLiteral("frmNikkiSelect"), createNikkiSelectStandIn);
}

}  // namespace dailylog
