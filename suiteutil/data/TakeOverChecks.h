#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "common/cards/CardsData.h"

// The checks of the take-over's steps that need no window.
namespace suiteutil::TakeOverChecks {

// The refusal of a ledger take-over: the message when the older version has no ledger or when
// the ledgers together would be more than five; empty when the take-over may go on. A count
// of -1 (the ledger list could not be read) is refused as not readable.
QString FncLedgerCheck(int32_t current, int32_t older);

// The birth date that three typed cells give: yyyymmdd, or 0 when one is 0 or they make no
// calendar date (29 February of a common year, a year below 100). clearedCell is the cell
// (0 year, 1 month, 2 day) to empty, -1 for none; editedCell is the one just typed.
int32_t FncBirthDate(int32_t year, int32_t month, int32_t day, int editedCell, int* clearedCell);

// The check before the family table is stored: every member (names empty or "<<新規入力>>"
// are no members) has a sex and a birth date from 1868 to 2200. The message to show, or
// empty when every member passes.
QString FncCheckInput(const std::vector<common::cards::KazokuMember>& members);

// Whether the older folder holds data of the application's own (any of the older files it
// takes over: the social book's address cards or gifts, the daily log's diary, calendar,
// anniversaries, eco check and health records, the organizer's card files, the ledger's list,
// the recipe book's recipes, menus, foods or goods, the life planner's plan files). The files
// the utility itself reads for the family (persons, standard values, gift kinds) are not the
// applications' own. An application without data of its own has nothing to take over and is
// not asked.
bool FncHasOwnData(const QString& deliverable, const QString& folder);

}  // namespace suiteutil::TakeOverChecks
