/*
 * Keeps the module's single state object; a reset assigns over it, so references stay valid.
 */
#include "panelctl/healthgraph/KenkoGState.h"

namespace panelctl::healthgraph {

namespace {
KenkoGState& instance()
{
    static KenkoGState s;
    return s;
}
}  // namespace

KenkoGState& kenkoG() { return instance(); }

void resetKenkoG() { instance() = KenkoGState{}; }

}  // namespace panelctl::healthgraph
