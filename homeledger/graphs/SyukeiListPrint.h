#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace common {
class clsPrint;
}

namespace homeledger {

// The printed totals of a period on A4 portrait, in millimetres from margins of 10 mm: the
// account balances, the card use and withdrawal lists and the free totals in two columns, and
// the totals by item (income, then expense) with their sub-items on request, in two columns
// or, with the budget, in one column with budget and comparison. Knows no window: it reads the
// tables it is given, the ledger's lists and, for the totals by item, the period's bookings.
class SyukeiListPrint
{
public:
    enum class Result { Done, Cancelled, Empty };

    // cancelled lets pending events run and answers true when the user cancelled; it is
    // asked before every row.
    SyukeiListPrint(common::clsPrint& print, std::function<bool()> cancelled);

    QString Period;                 // "(…から…まで)"
    std::vector<int32_t> Amounts;   // accounts and cards from 0, free totals from 1
    std::vector<int32_t> YosanIn;   // budget per level-0 income item, from 1
    std::vector<int32_t> YosanOut;  // budget per level-0 expense item, from 1
    int16_t Level = 1;              // 1 items, 2 with sub-items, 3 with second-level items
    float X0 = 10, Y0 = 10;

    Result PR_KouzaZandaka();
    // code 2 card use, 5 card withdrawal.
    Result PR_CreditList(int16_t code);
    Result PR_Jiyu();
    Result PR_Syuusi();
    Result PR_SyuusiYosan();

    // "###,###,###,###,##0", with the overflow marker printed as "#########".
    static QString FncAmountText(int64_t amount);

private:
    void PR_Midasi(const QString& title);
    void PR_ListLine(int r, int c, const QString& name, int64_t amount);
    Result listPages(const QString& title, const std::vector<QString>& names,
                     const std::vector<int64_t>& amounts);
    Result syuusi(bool budget);
    void PR_SyuusiMidasi(bool budget);
    void SubPageCheck(int& r, int& c, bool budget);
    void PR_SyuusiLine(int r, int c, int level, bool budget, const QString& name, int64_t amount,
                       int64_t yosan, int64_t diff, bool withBudget);

    common::clsPrint& m_print;
    std::function<bool()> m_cancelled;
};

}  // namespace homeledger
