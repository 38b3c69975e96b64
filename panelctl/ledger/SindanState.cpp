/*
 * Keeps the single state object, built on first use; a reset assigns into it, so references stay
 * valid.
 */
#include "panelctl/ledger/SindanState.h"

namespace panelctl::ledger {

namespace {
SindanState& instance()
{
    static SindanState s;
    return s;
}
}  // namespace

SindanState& sindan() { return instance(); }

void resetSindan() { instance() = SindanState{}; }

}  // namespace panelctl::ledger
