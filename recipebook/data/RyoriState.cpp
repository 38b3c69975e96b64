/*
 * Creates the shared state on first use and hands out references to it.
 */
#include "recipebook/data/RyoriState.h"

#include <memory>

namespace recipebook {

namespace {
std::unique_ptr<RyoriState>& holder()
{
    static std::unique_ptr<RyoriState> state = std::make_unique<RyoriState>();
    return state;
}
}  // namespace

RyoriState& ryori() { return *holder(); }

// Destroys the old object, so references from earlier ryori() calls dangle.
void resetRyori() { holder() = std::make_unique<RyoriState>(); }

QString RyoriDataFolder() { return ryori().DataRoot + ryori().RyoriFolder; }

}  // namespace recipebook
