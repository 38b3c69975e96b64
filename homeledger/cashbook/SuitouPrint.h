#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "homeledger/data/basKeisan.h"

namespace common {
class clsPrint;
}

namespace homeledger {

class SuitouBook;
struct SuitouColumn;
struct SuitouRecord;

// The month's sums the printed list of expenses shows: what the totals panel beside the grid
// showed last (income and expense totals against their budgets, and per level-0 expense item
// of HimokuOutTbl its total and budget). The window fills it from its panel.
struct SuitouPrintSums
{
    int32_t InSum = 0;
    int32_t OutSum = 0;
    int32_t InYosan = 0;
    int32_t OutYosan = 0;
    basKeisan::Totals OutTbl;
    basKeisan::Totals YosanOutTbl;
};

// The printed cash book: the rows of the shown period as a ruled A4 portrait list, one 5 mm
// line per row and a two-line total after every day, optionally followed by the list of
// expenses of the month against its budget. Drawn in millimetres through clsPrint on the
// current print target (the printer object or a preview control), so the printer, the
// preview and a PDF file get the same pages. Knows no window: it reads the book's rows, the
// grid's column widths and the month's sums it is given.
class SuitouPrint
{
public:
    // chosenPeriod: the accounting month (1-12) of the window's month selector.
    SuitouPrint(const SuitouBook& book, const std::vector<SuitouColumn>& columns,
                const SuitouPrintSums& sums, int16_t chosenPeriod);
    ~SuitouPrint();

    // The open ledger's name printed at the top left of every page (the shell's open ledger).
    static std::function<QString()> OpenKakeiNm;

    // Prints kind shorino: + 1 leaves out the columns hidden in the grid, + 2 prints the
    // selected accounting month followed by the list of expenses. Returns the print dialog's
    // ProPreViewCancelFlg: 1 when nothing was printed (no rows, or cancelled), else 0.
    int16_t PRStart(int16_t shorino);

    void SubPrintSuitou(int16_t mode);
    void SubPrintColumns();
    void SubPrintHead(int16_t line, int32_t firstDate, int32_t lastDate);
    void SubPrintRow(int16_t line, int16_t height);
    void SubPrintSisyutuList();
    // Fills PrRowText for one record and adds its cash amount to the day's sums.
    void SubPrRowText(const SuitouRecord& r, bool firstOfDay, int32_t& dayIn, int32_t& dayOut);

    // --- Print state of one run (millimetres) ------------------------------------------------
    float PrLeft = 10;
    float PrTop = 10;
    std::array<float, 12> PrColBase{};
    std::array<float, 12> PrColPos{};
    std::array<float, 12> PrColWidth{};  // 1-11 used
    std::array<QString, 11> PrRowText;
    bool PrDispColOnly = false;
    int16_t PrMode = 0;  // 0 accounting month, 1 day

    // Whether printed column k (1-11) is printed.
    bool FncColPrinted(int k) const { return PrColWidth[size_t(k)] > 0.1f; }

private:
    void dayTotal(int16_t line, int32_t dayIn, int32_t dayOut, bool last);

    const SuitouBook& m_book;
    const std::vector<SuitouColumn>& m_cols;
    SuitouPrintSums m_sums;
    int16_t m_period = 0;
    std::unique_ptr<common::clsPrint> m_print;
    int32_t m_balance = 0;
    int32_t m_firstDate = 0;
    int32_t m_lastDate = 0;
};

// Amount texts of the printed cash book.
QString FncPrAmountText(int64_t value);  // "###,###,###,###,##0", the marker as "#########"

}  // namespace homeledger
