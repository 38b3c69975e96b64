#pragma once

// What the FeliCa function puts into the program: the read window under its form name (the
// cash book and the passbook open it from their FeliCa button), the data check of the start
// and of the initial settings, and the upkeep of the FeliCa items and tables when a ledger or
// a data year opens.
namespace homeledger::felica {

void SubRegisterFelica();

}  // namespace homeledger::felica
