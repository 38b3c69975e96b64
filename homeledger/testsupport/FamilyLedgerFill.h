#pragma once

#include <QString>

// The fixture family's year written into the ledger the ledger program opens at its start, in
// the installed suite's data root: family_fill --ledger runs it after the first-start wizard
// made the family's ledger and the program ended.
namespace homeledger::familyyear {

// Lays out the folders as the program's start does, opens its ledger list and its active
// ledger for the ledger's data year, writes the family's year of that calendar year into it
// (leaving the start and the cash the wizard wrote) and closes every file again. False with the
// reason when the ledger does not open or a row does not go in.
bool fillStartLedger(QString* why);

}  // namespace homeledger::familyyear
