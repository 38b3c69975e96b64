#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "homeledger/cashbook/SuitouPrint.h"
#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKeisan.h"

class QLabel;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

class SuitouBook;

// The totals panel beside a book's grid (the cash book's and the passbook's): for the accounting
// month of the shown period, the income total against its budget, each level-0 expense item's
// total against its budget, and the expense total and the month's balance. Rows typed but not
// yet saved count at once: the panel keeps, per item, the part of the month that lies outside
// the rows the window holds, and adds what those rows contribute now.
class SuitouTotals : public QWidget
{
    Q_OBJECT
public:
    using Totals = basKeisan::Totals;

    explicit SuitouTotals(QWidget* parent = nullptr);

    // 1 while the panel is shown (the window's 月計表示 switch, kept in suitou.ini).
    int16_t GekkeiDispFlg = 1;

    // The accounting month (1-12) the panel covers: the chosen month in the period view, the
    // month that holds WorkDate in the day view; 0 when there is none.
    static int16_t FncPeriodOf(const SuitouBook& book, int16_t chosenPeriod);

    // Reads the month's totals and budgets from the database and shows them.
    void SubGekkeiRead(const SuitouBook& book, int16_t chosenPeriod);
    // Shows the month again from the kept part and what the rows contribute now.
    void SubGekkeiCalc(const SuitouBook& book);
    // The same over any book's rows 1..count (the passbook's as well), for accounting month
    // `period` (1-12; 0 none).
    void SubGekkeiRead(const std::vector<SuitouRecord>& rows, int16_t count, int16_t period);
    void SubGekkeiCalc(const std::vector<SuitouRecord>& rows, int16_t count);
    // The captions of the income total, the expense total and the balance.
    void SubCaptionsSet();
    // Writes the three grids and keeps the sums for the printed list of expenses.
    void SubGekkeiDisp(const HimokuTbl& outItems, const Totals& inTotals, const Totals& outTotals,
                       const Totals& inBudgets, const Totals& outBudgets, int16_t inCount,
                       int16_t outCount);
    // Shows or hides the panel and stores the choice; showing writes the captions, reloads
    // the level-0 item tables and reads the month again.
    void SubSetGekkeiDisp(bool shown, const SuitouBook& book, int16_t chosenPeriod);

    // What the rows of the book contribute to the level-0 items of one kind (0 income,
    // 1 expense), and what its salary-posted rows contribute to both.
    static void SubRowSyukei(const SuitouBook& book, Totals& totals, uint8_t hmkType);
    static void SubKyuyoSyukei(const SuitouBook& book, Totals& outTotals, Totals& inTotals);
    static void SubRowSyukei(const std::vector<SuitouRecord>& rows, int16_t count, Totals& totals,
                             uint8_t hmkType);
    static void SubKyuyoSyukei(const std::vector<SuitouRecord>& rows, int16_t count,
                               Totals& outTotals, Totals& inTotals);

    // Per item: the month's total from the database minus what the held rows contributed
    // when it was read; and the month's budgets.
    Totals GekkeiInBase, GekkeiOutBase;
    Totals YosanInTbl, YosanOutTbl;
    // Kept for the printed list of expenses: the sums last shown.
    int32_t GekkeiInSum = 0;
    int32_t GekkeiOutSum = 0;
    int32_t GekkeiInYosan = 0;
    int32_t GekkeiOutYosan = 0;
    Totals GekkeiOutTbl;
    // The sums last shown, as the printed list of expenses takes them.
    SuitouPrintSums FncPrintSums() const;
    // The month last read (0 none).
    int16_t GekkeiKikanNo = 0;

    platform::flexgrid::FlexGrid* grid(int index) const { return grdSyukei[index]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void clearValues();
    void placeCross();
    // Shows or hides the note that no expense item exists.
    void showNoItemsNote(bool shown);

    platform::flexgrid::FlexGrid* grdSyukei[3] = {};
    QLabel* lblGekkeiMsg = nullptr;
    bool m_noItemsNoteSized = false;
    QWidget* linSyukei = nullptr;
    // The window whose first paint is followed by the work table's rewrite; null once done.
    QWidget* m_rewriteAfterPaint = nullptr;
};

// An amount of the totals: "###,###,###,##0", the overflow marker as "#########".
QString FncGekkeiText(int64_t value);

}  // namespace homeledger
