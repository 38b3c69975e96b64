/*
 * Keeps the shell's state in one function-local static, made on first use; resetting assigns a
 * fresh value, so references taken earlier stay valid.
 */
#include "organizer/app/OrbShell.h"

#include "common/cards/CardForms.h"
#include "organizer/data/SeiriState.h"

namespace organizer {

namespace {
OrbShellState& holder()
{
    static OrbShellState state;
    return state;
}
}  // namespace

OrbShellState& orbShell() { return holder(); }

void resetOrbShell() { holder() = OrbShellState{}; }

void resetOrganizer()
{
    resetSeiriData();
    common::cards::resetCardForms();
    resetOrbShell();
}

}  // namespace organizer
