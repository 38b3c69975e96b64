/*
 * Keeps the process's one AddressbookState, built on first use; resetAddressbook replaces it, so
 * references taken from abk() earlier dangle.
 */
#include "addressbook/data/AddressbookState.h"

namespace addressbook {
namespace {
std::unique_ptr<AddressbookState>& holder()
{
    static std::unique_ptr<AddressbookState> state = std::make_unique<AddressbookState>();
    return state;
}
}  // namespace

AddressbookState& abk() { return *holder(); }

void resetAddressbook() { holder() = std::make_unique<AddressbookState>(); }

}  // namespace addressbook
