#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "homeledger/data/basSyukeiSuii.h"

namespace common {
class clsPrint;
}

// The printed yearly trend table on A4 landscape: a row per income item, expense item and
// account, a column per accounting month, the year and two comparison columns (budget or the
// previous year, or none), each section closed by a shaded total row, up to 32 item rows a
// page. What it prints is handed over before (kakei().SuiiPrint); the caller starts and ends
// the document.
namespace homeledger::basPrSyukeiSuii {

// Copies the table: kind 0 the data year, 1 the previous year, 2 the budget; other kinds do
// nothing.
void SubSetPrintTbl(const std::vector<SuiiRec>& table, int16_t kind);
// The first day of each accounting month (index 1..count) and the month count.
void SubSetPrintTbl2(const std::vector<int32_t>& months, int16_t count);
// 1 budget, 0 previous year, 2 none.
void SubSetPrintMode(int16_t mode);
void SubSetPrintObj(common::clsPrint* print);

// Draws every page. cancelled lets pending events run and answers true when the user
// cancelled; it is asked after each section heading and before the last page closes, and the
// drawing stops there. False when it stopped so.
bool SubPrintSuii(const std::function<bool()>& cancelled = {});

// The year totals of record 13 (income, expense, accounts) of a table, the marker when a sum
// overflows.
void SubCalcYearTotal(std::vector<SuiiRec>& table);

}  // namespace homeledger::basPrSyukeiSuii
