#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/data/basSyukeiSuii.h"
#include "homeledger/totals/SyukeiKikan.h"

// What the trend page and the budget page of the totals window compute, without widgets: the
// accounting year month by month (income and expense per level-0 item, balances per account),
// the previous accounting year beside it, the monthly budget and savings targets, and the save
// of a budget kind. Tables of SuiiRec are indexed 0..13: month m at m, the year at 13.
namespace homeledger::SyukeiSuii {

using SuiiTable = std::vector<SuiiRec>;

// One grid row of the budget page: the item or account and its twelve accounting months.
struct YosanRow
{
    uint8_t HmkType = 0;  // 0 income, 1 expense, 3 savings target of an account
    int32_t HmkSeqCd = 0;
    std::array<int32_t, 12> Amounts{};
};

inline const QString kYosanSaveFailed =
    QStringLiteral("予算を保存できませんでした。入力した予算はそのままです。");

// The stored budget of months 1..12 (item budgets and account targets by calendar month).
void SubYosanSuii(const SyukeiMonths& months, SuiiTable& yosan);
// True when a budget table was filled for item and account lists of other sizes than now.
bool FncYosanStale(const SuiiTable& yosan);

// Months 1..12 of the open year: totals per item and balances at each month's last day.
void SubSuiiJisseki(const SyukeiMonths& months, SuiiTable& jisseki);
// The previous accounting year month by month, month m beside month m, read through a
// read-only connection of its own; the open year's connection comes back untouched. A year
// without a database or start information gives zeros and false, without a message.
bool SubSuiiZennen(SuiiTable& zennen);
// The monthly account sums of all three tables and the year element 13: item sums over the
// twelve months (saturating), month 12's balances. The sums of element 13 stay 0.
void SubSuiiSums(SuiiTable& jisseki, SuiiTable& zennen, SuiiTable& yosan);

// Replaces the stored budget of the listed items or accounts in one transaction: their rows
// go, and a row with any month above 0 gets twelve rows keyed by calendar month. Rows of
// items or accounts not listed stay. False when it rolled back (the stored budget is then as
// it was).
bool FncYosanSave(const std::vector<YosanRow>& rows, const SyukeiMonths& months);

// "###,###,##0" of a whole-yen cell text; digits typed or the formatted text alike.
int32_t FncCellAmount(const QString& text);

}  // namespace homeledger::SyukeiSuii
