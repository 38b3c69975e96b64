#pragma once

// The ledger control library's start routine: the suite's folders from the registry store.
namespace panelctl::ledger {

void Main();

}  // namespace panelctl::ledger
