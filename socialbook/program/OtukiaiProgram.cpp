#include "socialbook/program/OtukiaiProgram.h"

#include "common/cards/CardsData.h"
#include "common/ui/WindowRegistry.h"
#include "platform/automation/BusNames.h"
#include "socialbook/app/frmList.h"
#include "socialbook/app/frmOtukiai.h"

namespace socialbook {

void SubRegisterProgramWindows()
{
    common::WindowRegistry::Register(QStringLiteral("frmOtukiai"), [](QWidget* parent) -> QWidget* {
        return new frmOtukiai(parent);
    });
    common::WindowRegistry::Register(
        QStringLiteral("frmList"), [](QWidget* parent) -> QWidget* { return new frmList(parent); });
    // The organizer and the daily log share the run flag; while one runs, nothing it may hold
    // open is repaired and the flag stays set for it.
    common::cards::cardsData().OtherFlagOwnerRunning = [] {
        return platform::automation::anotherInstanceRunning(QStringLiteral("organizer")) ||
               platform::automation::anotherInstanceRunning(QStringLiteral("dailylog"));
    };
}

}  // namespace socialbook
