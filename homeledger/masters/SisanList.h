#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/masters/MastersPrint.h"

// The work of the asset table without widgets: the months of the accounting year, the asset
// accounts' balances at a month end and the stocks of the safe keeper's register.
namespace homeledger::SisanList {

struct Month
{
    QString text;  // "2005年 4月"
    int m = 0;     // month number from the year's start month; above 12 in the next year
};
// 12 months from the start month, 13 when the year does not start on the 1st.
std::vector<Month> FncMonths();
// The last day of month m of the accounting year (yyyymmdd).
int32_t FncMonthEnd(int m);

// Adds with the overflow mark: a sum that leaves the Long range, or that holds the mark
// already, is 2147483647.
int32_t FncAddSaturated(int32_t total, int64_t value);

// The asset accounts (BankType 1) of KouzaTbl, in its order, with their balances at the end of
// the day; total the sum of them.
std::vector<MastersPrint::SisanLine> FncAccounts(int32_t monthEnd, int32_t& total);

// The stock cards of the register in RecSeqCd order, each worth KabuNum × Tanka (2147483647
// when it does not fit a Long); empty when the register cannot be read.
std::vector<MastersPrint::SisanLine> FncStocks(int32_t& total);

}  // namespace homeledger::SisanList
