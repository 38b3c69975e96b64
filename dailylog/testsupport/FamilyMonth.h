#pragma once

#include <QList>

#include "dailylog/data/NikkaRecords.h"

// The suite's fixture family (tests/fixtures/family) in the daily log: its members as the
// family registry lists them, and its December 2026 written through the daily log's own diary
// and health modules, as the diary and the health view write them.
namespace dailylog::test {

// The four members in registry order, with their birthdays and sex.
QList<KazokuMember> FncFixtureFamily();

// Every member's diary pages of December 2026 (the family the daily log reads must list the
// fixture's members, found by name, and the data folder hold the diary settings
// "SetNikki.mdb"). A page already there for the day is written over, so a second fill doubles
// nothing. Afterwards the first member's diary is the one in use and the diary's database is
// closed again. False when a member is missing or a write failed.
bool FncFillFamilyDiaries();
// Every member's daily health records of December 2026, with the month and year rows that
// follow from them; a day measured already takes the fixture's values. Afterwards the first
// member is the current person and the health databases are closed again. False when a member
// is missing or a write failed.
bool FncFillFamilyHealth();

}  // namespace dailylog::test
