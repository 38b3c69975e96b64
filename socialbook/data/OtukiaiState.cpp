/*
 * Owns the one state object, made at the first use and replaced as a whole by a reset.
 */
#include "socialbook/data/OtukiaiState.h"

namespace socialbook {
namespace {

std::unique_ptr<OtukiaiState>& holder()
{
    static std::unique_ptr<OtukiaiState> state = std::make_unique<OtukiaiState>();
    return state;
}

}  // namespace

OtukiaiState& otukiai() { return *holder(); }

// References taken from otukiai() before this call dangle afterwards, so fetch the state again.
void resetOtukiai()
{
    auto& s = holder();
    for (auto* conn : {&s->AddressConn, &s->GiftConn, &s->SetAddConn})
        if (*conn) (*conn)->DbClose();
    s = std::make_unique<OtukiaiState>();
}

}  // namespace socialbook
