#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "homeledger/suitou/SuitouTypes.h"

namespace common {
class clsPrint;
}

namespace homeledger {

class KouzaBook;
struct SuitouRecord;

// The printed passbook: the shown accounting month of the shown account (or of all) as a ruled
// A4 portrait table, 47 rows of 5 mm a page, each with date, item, quantity, unit, income,
// expense, account, running balance and remark. Drawn in millimetres through clsPrint on the
// current print target, so the printer, the preview and a PDF file get the same pages.
class KouzaPrint
{
public:
    // kouzaCd 0 prints every account; kouzaText is the account choice's text for the title.
    KouzaPrint(const KouzaBook& book, const std::vector<SuitouColumn>& columns, int16_t kouzaCd,
               const QString& kouzaText, int16_t period);
    ~KouzaPrint();

    // The open ledger's name printed at the top left of every page.
    static std::function<QString()> OpenKakeiNm;

    // Prints; shorino 1 leaves out the columns hidden in the grid. 1 when nothing was printed
    // (no rows, or cancelled), else 0.
    int16_t PRStart(int16_t shorino);

    void SubPrintColumns();
    void SubPrintHeader(int16_t line, int32_t from, int32_t to);
    void SubPrintRowText(const SuitouRecord& r);
    void SubPrintRow(int16_t line, int16_t height);

    float PrLeft = 10;
    float PrTop = 10;
    bool PrHideFlg = false;
    std::array<float, 10> PrBasePos{};
    std::array<float, 10> PrColPos{};
    std::array<float, 10> PrColWidth{};  // 1-9 used
    std::array<QString, 9> PrRowText;
    bool FncColPrinted(int i) const { return PrColWidth[size_t(i)] > 0.1f; }

private:
    void SubPrintPages();

    const KouzaBook& m_book;
    const std::vector<SuitouColumn>& m_cols;
    int16_t m_kouzaCd = 0;
    QString m_kouzaText;
    int16_t m_period = 0;
    std::unique_ptr<common::clsPrint> m_print;
};

}  // namespace homeledger
