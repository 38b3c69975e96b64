#pragma once

#include <QString>
#include <cstdint>

// The ledger control's data side: the start routine, the choice of the ledger and of the
// yearly database that covers today, and the budget diagnosis of today's accounting month.
// Every ledger database is opened read-only and closed again before a showing ends; the only
// file written is the "RedidaveDero" section of the panel's "Osirase.ini".
namespace panelctl::ledger::basSindan {

// Result numbers of a diagnosis: 0 a budget but no grade, 1-5 Bad to Excellent, 6 no budget
// (or no year covering today), 7 no yearly database, 8 the ledger has a password.
inline constexpr int16_t kNoBudget = 6;
inline constexpr int16_t kNoLedger = 7;
inline constexpr int16_t kLocked = 8;

struct SindanResult
{
    int16_t SindanNo = 0;
    int16_t Status = 1;  // written as "Status" of "RedidaveDero"
    int32_t TotalYosan = 0;
    int32_t Yosan = 0;
    int32_t YosanPerDay = 0;
    int16_t Ratio = 0;
};

// Sets the folders: the install folder and data root as given (each ending with "/"), and the
// ledgers' folder name from the install folder's "DirName.ini". Creates and opens nothing.
void SubSetFolders(const QString& appPath, const QString& dataDir);

// The ledger to diagnose: the preferred code when the list holds it, else the active ledger,
// else the smallest code; 0 when the list is empty or cannot be read. The list is closed again.
int32_t FncGetKakeiCd(int16_t preferred);

// Opens the chosen year's database ("kakei" + two digits + ".mdb") read-only; true at once
// when it is open.
bool FncOpenKakeiData();

// Chooses the ledger, its yearly database covering today and the accounting month of today.
// With a year found, the yearly and the master databases stay open for the diagnosis.
void SubSindanInit();

// The month's expense budget over the items that exist (saturating at 2147483647).
int32_t SubGetYosan(int16_t month);
// The expenses of the period: cash book and passbook, card withdrawals on their bank day
// (unless purchases count on their own day), and the expense lines of salary slips.
int32_t SubGetSisyutu(int32_t from, int32_t to);
void SubKyuyoSisyutu(int32_t from, int32_t to, int32_t& total);

// The ratio of the budgeted pace to the spending, rounded half to even; 140 when it does not
// fit 16 bits. The grade 0-5 of a ratio.
int16_t FncSindanRatio(double budget, int32_t days, int32_t elapsed, double expenses);
int16_t FncSindanGrade(int16_t ratio);

// Runs the diagnosis on what the load step chose and writes the notices once.
SindanResult SubKakeiSindan();

// Writes the four keys of "RedidaveDero" in the panel folder's "Osirase.ini"; false when the
// file could not be written (the display is shown all the same).
bool SubWriteOsirase(int16_t status, int32_t total, int32_t remaining, int32_t perDay);

// Closes the yearly and master databases (the ledger list is never left open).
void SubCloseAll();

}  // namespace panelctl::ledger::basSindan
