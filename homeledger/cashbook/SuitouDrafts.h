#pragma once

namespace homeledger {

// The cash book's rows left as a draft at the session's end are offered once the ledger shows
// its window (the cash book shows them again when taken).
void SubOfferSuitouDrafts();

}  // namespace homeledger
