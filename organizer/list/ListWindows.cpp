/*
 * Enters frmList in the window registry with a function that creates it for a given parent.
 */
#include "organizer/list/ListWindows.h"

#include "common/ui/WindowRegistry.h"
#include "organizer/list/frmList.h"

namespace organizer {

void SubRegisterListWindows()
{
    common::WindowRegistry::Register(QStringLiteral("frmList"),
                                     [](QWidget* p) { return new frmList(p); });
}

}  // namespace organizer
