#pragma once

// Puts the item tree, the account editor, the transfer window and the asset table under their
// form names in the window registry, where every other area of the ledger opens them.
namespace homeledger {

void SubRegisterMastersWindows();

}  // namespace homeledger
