#include "organizer/app/OrbShell.h"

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

}  // namespace organizer
