/*
 * Keeps the utility's single shared state, built on the first call.
 */
#include "suiteutil/data/UtilityState.h"

namespace suiteutil {

UtilityState& utility()
{
    static UtilityState state;
    return state;
}

// Assigns into the same object, so references already obtained from utility() stay valid.
void resetUtility() { utility() = UtilityState(); }

}  // namespace suiteutil
