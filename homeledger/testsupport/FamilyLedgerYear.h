#pragma once

#include <QString>

#include "tests/fixtures/family/FamilyLedger.h"

// The suite's fixture family's year of accounts (tests/fixtures/family/FamilyLedger.h) in the
// ledger that is open, each row stored through the ledger's own data library as the window
// that keeps it stores it.
namespace homeledger::familyyear {

// Writes the year's start, opening balances, accounts and cards, entries (a card purchase with
// its withdrawal on the card's day), salary slips, garbage days and budgets into the open
// ledger's yearly database. The ledger's items and packagings are found by name. False with the
// reason at the first row that does not go in.
// A ledger its first-start wizard made already holds the year's start and the cash at the start
// as the family answered them there: those stay and the rest of the year goes in.
enum class Ledger { Fresh, FromWizard };
bool writeFamilyYear(const familyfixture::LedgerYear& year, QString* why,
                     Ledger ledger = Ledger::Fresh);

}  // namespace homeledger::familyyear
