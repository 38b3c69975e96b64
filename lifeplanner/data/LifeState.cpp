/*
 * Keeps the planner's one shared state, built at the first life() call; resetLife() replaces the
 * object, so references taken earlier dangle.
 */
#include "lifeplanner/data/LifeState.h"

#include "common/db/clsDBIO.h"

namespace lifeplanner {

LifeState::LifeState() = default;
LifeState::~LifeState() = default;

namespace {
std::unique_ptr<LifeState>& holder()
{
    static std::unique_ptr<LifeState> state = std::make_unique<LifeState>();
    return state;
}
}  // namespace

LifeState& life() { return *holder(); }

void resetLife() { holder() = std::make_unique<LifeState>(); }

}  // namespace lifeplanner
