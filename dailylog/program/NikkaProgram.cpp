#include "dailylog/program/NikkaProgram.h"

#include "common/ui/WindowRegistry.h"
#include "dailylog/app/NikkaStandInTab.h"
#include "dailylog/calendar/frmCalSearch.h"
#include "dailylog/diary/NikkiDialogs.h"
#include "dailylog/diary/frmNikki.h"

namespace dailylog {

void SubRegisterProgramWindows()
{
    for (const char* name : {"frmCalender", "frmEcoCheck", "frmKenkou", "frmBio", "frmOmikuji"}) {
        const QString form = QString::fromLatin1(name);
        common::WindowRegistry::Register(form, [form](QWidget* parent) -> QWidget* {
            return new NikkaStandInTab(form, parent);
        });
    }
    common::WindowRegistry::Register(QStringLiteral("frmNikki"), [](QWidget* parent) -> QWidget* {
        return new diary::frmNikki(parent);
    });
    common::WindowRegistry::Register(
        QStringLiteral("frmNikkiSelect"),
        [](QWidget* parent) -> QWidget* { return new diary::frmNikkiSelect(parent); });
    common::WindowRegistry::Register(
        QStringLiteral("frmCalSearch"),
        [](QWidget* parent) -> QWidget* { return frmCalSearch::instance(parent); });
}

}  // namespace dailylog
