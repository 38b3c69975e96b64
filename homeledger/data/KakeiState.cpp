#include "homeledger/data/KakeiState.h"

namespace homeledger {
namespace {

KakeiState g_state;

}  // namespace

KakeiState& kakei() { return g_state; }

void resetKakei()
{
    // Connections close before the fresh object takes their place.
    g_state.DbKakeiData.reset();
    g_state.DbHimokdef.reset();
    g_state.DbKakeiset.reset();
    g_state.DbKakeibo.reset();
    g_state = KakeiState{};
}

}  // namespace homeledger
