#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "suiteutil/data/UtilityState.h"

// The take-over's work without windows: which applications and which older persons a run
// takes over, the family table it builds from the older persons and links to them, and the
// counts its steps check. Everything works on utility().
namespace suiteutil::TakeOverFamily {

// The targets for a road (0 menu, 1 first run, 2 older backup) with the application chosen on
// the menu and backup roads (kinou 0 social book ... 5 life planner) and the older version.
TakeOverTargets FncChooseTargets(uint8_t cvtType, uint8_t kinouNo, int version);

// Empties the four older-person lists, reads those the targets ask for (in the order health
// kinds, standard persons, common persons, diary persons) and leaves each person flag set only
// when its list has entries.
void SubReadPersons(TakeOverTargets& targets, const QString& version);

// First-run road: the family table becomes one member per older person of the first list
// that has entries (health kinds, else common persons, else diary persons), then takes the
// common persons' sexes and birth dates and links the diary persons and standard sets.
void SubBuildFromList();

// Menu and backup roads: the family table becomes the registry's shown members; the links of
// what is taken over again are cleared and made anew by name.
void SubLoadAndRelink(const TakeOverTargets& targets, bool backupRoad);

// Members without a sex or a birth date take them from entries of list with exactly their name.
void SubFillFrom(const QList<OldPerson>& list);

// The link pairs by name (trimmed): each entry goes to the first member with its name. An
// unmatched health kind becomes a new male member; the others are left out. A linked standard
// set is marked used and gives the member its birth date and sex when the member has none.
void SubLinkKenkou();
void SubLinkNikki();
void SubLinkKijun();

// The birth date of an older person as yyyymmdd; 0 when all three parts are 0.
int32_t FncOldBirthDate(const OldPerson& p);

// The rows of the current ledger list; -1 when it cannot be read.
int32_t FncCurrentLedgerCount();

// The next free address-book code of the social book's settings (1 for none; 1 when they
// cannot be read).
int32_t FncNextAddressCd();

// Whether folder holds a file whose name ends in ".dat" (any letter case).
bool FncHasDatFile(const QString& folder);

}  // namespace suiteutil::TakeOverFamily
