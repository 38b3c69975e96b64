#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"

// The sums of the ledger: totals by item and period (cash-book rows, card withdrawals and
// salary slips), budgets, the tax-included amount, the balances of cash, accounts and cards,
// and the salary-slip amounts in the totals. Totals arrays are parallel to an item table:
// element n belongs to entry n, element 0 is unused. Every sum saturates at 2147483647.
namespace homeledger::basKeisan {

using Totals = std::vector<int32_t>;
inline constexpr int32_t kSumMax = 2147483647;

// Adds with saturation: a result beyond the 32-bit range becomes the bound it crossed.
void addSaturated(int32_t& sum, int64_t amount);

// --- Totals by item and period ------------------------------------------------------------
// Rebuilds the work table QuerySuitou from 費目 in one transaction.
void SubMakeQuerySuitou();
// Rebuilds QuerySuitou only when it no longer holds the codes of 費目 row for row: an item
// added, moved or removed by any window, or another year database opened since the last
// rebuild. Every total read through Q_出納帳 calls it first, so no total misses the rows of an
// item the work table does not know yet. Reports nothing; a failed rebuild leaves the table
// as it was.
void SubQuerySuitouSync();
// Held by a run of totals over one yearly database that changes no item and opens no other
// database in between, such as the months of a year: the run's first total checks the work
// table as every total does, and the others rely on that check instead of reading both tables
// again. The check is made again when the yearly connection is another one, and after a
// rebuild.
class QuerySuitouCheckOnce
{
public:
    QuerySuitouCheckOnce();
    ~QuerySuitouCheckOnce();
    QuerySuitouCheckOnce(const QuerySuitouCheckOnce&) = delete;
    QuerySuitouCheckOnce& operator=(const QuerySuitouCheckOnce&) = delete;
};
// Totals per level-0 item; the arrays are sized to HimokuOutTbl and HimokuInTbl and cleared.
void SubSyukeiHimoku(int32_t from, int32_t to, Totals& outTotals, Totals& inTotals,
                     int32_t& outTotal, int32_t& inTotal);
void SubLoadUtiwakeTbl(int16_t index, int16_t kind);
void SubSyukeiUtiwake(int32_t code, int16_t count, int32_t from, int32_t to, Totals& totals,
                      int32_t& total, int16_t kind);
void SubLoadUtiwake2Tbl(int16_t index, int16_t subIndex, int16_t kind);
void SubSyukeiUtiwake2(int32_t code0, int32_t code, int16_t count, int32_t from, int32_t to,
                       Totals& totals, int32_t& total, int16_t kind);
// Adds the item's sum of the period to sum and to the running total.
bool FncSyukeiItem(const HimokuTblRec& item, int32_t& sum, int32_t from, int32_t to,
                   int32_t& running);
// Adds the card withdrawals of the period (counting by SyukeiOpt).
bool FncHimokuSum(int32_t from, int32_t to, int16_t level, uint8_t kind, int32_t code,
                  Totals& first, int32_t& firstTotal, Totals& second, int32_t& secondTotal,
                  int16_t singleItem);
// Level 3: the total only; levels 0-2: the entry of the item table whose code is the key.
void SubAddSyukei(int16_t level, uint8_t kind, int32_t key, Totals& totals, int32_t& total,
                  int32_t amount);
int32_t FncGetYosan(int16_t kind, int32_t code, int16_t month, int16_t mode);
// Every item's budget of every month read in one pass, for totals that ask for many of them:
// price() gives what FncGetYosan(kind, code, month, 0) gives, without a query each.
class YosanTable
{
public:
    static YosanTable load();
    int32_t price(int16_t kind, int32_t code, int16_t month) const;

private:
    static quint64 key(int64_t kind, int64_t code, int64_t month);
    QHash<quint64, int32_t> m_prices;
};
void SubYosanSum(Totals& sums, int16_t month, int16_t oneMonth, const HimokuTbl& table,
                 int16_t count, int16_t mode);
// The amount with ZeiRitu percent tax, halves up, at most 999999999; the text in digits.
QString FncZeikomi(double& amount);
// A minus sign may only be typed into an empty field.
void SubMinusKeyCheck(const QString& text, int& keyCode);

// --- Balances of cash, accounts and cards --------------------------------------------------
// Balances is sized to the accounts (element i for account i) and starts at the opening
// balances.
void SubKouzaZandaka(int32_t to, const std::vector<KouzaListRec>& accounts, int16_t count,
                     std::vector<int32_t>& balances);
void SubCreditHikiZandaka(int32_t to, const std::vector<KouzaListRec>& accounts, int16_t count,
                          std::vector<int32_t>& balances, const std::vector<CreditListRec>& cards,
                          int16_t cardCount);
void SubRevoHikiZandaka(int32_t from, int32_t to, const std::vector<KouzaListRec>& accounts,
                        int16_t count, std::vector<int32_t>& balances,
                        std::vector<CreditListRec>& cards, int16_t cardCount);
void SubInOutSum(int32_t to, int32_t& outSum, int32_t& inSum);
void SubCreditUseList(int32_t from, int32_t to, const std::vector<CreditListRec>& cards,
                      int16_t cardCount, std::vector<int32_t>& amounts);
void SubCreditHikiSum(int32_t from, int32_t to, std::vector<int32_t>& amounts);

// --- Salary-slip amounts in the totals ------------------------------------------------------
// Mode 0 level-0 totals (A income, B expense), 1 breakdown of a level-0 item, 2 breakdown of
// a sub-item, 3 the free item selection (one sum per entry of JiyuTbl).
void SubKyuyoSyukei(int16_t mode, int32_t from, int32_t to, Totals& a, int32_t& totalA, Totals& b,
                    int32_t& totalB, int16_t kind, int32_t code0);
// The slip whose key is in KyuyoDateRec.
void SubKyuyoItemSum(int16_t mode, Totals& a, int32_t& totalA, Totals& b, int32_t& totalB,
                     int16_t kind, int32_t code0);
void SubKyuyoRowSyukei(const SuitouRecord& row, Totals& outTotals, Totals& inTotals);

}  // namespace homeledger::basKeisan
