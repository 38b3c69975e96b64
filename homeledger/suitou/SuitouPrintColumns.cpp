/*
 * Opens a print set up for the books' pages, fits the columns to the page width and ends the run.
 * The same print object goes from opening to closing, while the fitting works only on the caller's
 * arrays and keeps nothing between calls.
 */
#include "homeledger/suitou/SuitouPrintColumns.h"

#include <algorithm>
#include <cstddef>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "platform/printer/TargetError.h"

namespace homeledger::SuitouPrintColumns {

std::unique_ptr<common::clsPrint> FncOpenPrint()
{
    auto print = std::make_unique<common::clsPrint>();
    print->SubSetObj(common::currentPrintTarget());
    try {
        print->SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    } catch (const platform::printer::TargetError&) {
        // A target that refuses the paper still prints at the layout's own scale.
    }
    print->DrawStyle(0);
    print->DrawWidth(1);
    print->FontName(kMincho);
    return print;
}

int16_t FncClosePrint(common::clsPrint& print, bool cancelled)
{
    if (cancelled) print.KillDoc();
    print.EndDoc();
    common::frmPrCancel::Instance()->setProFlgCancel(0);
    return cancelled ? 1 : 0;
}

void SubFitColumns(std::span<const float> base, std::span<float> pos, std::span<float> width,
                   int last, bool shownOnly, int firstOptional,
                   const std::function<bool(int)>& shownInGrid)
{
    // pos must be at least as long as base, since every base position is copied.
    std::copy(base.begin(), base.end(), pos.begin());
    float whole = 0;
    for (int k = 1; k <= last; ++k) {
        width[size_t(k)] = base[size_t(k)] - base[size_t(k - 1)];
        whole += width[size_t(k)];
    }
    if (!shownOnly) return;
    for (int k = firstOptional; k <= last; ++k)
        if (!shownInGrid(k)) width[size_t(k)] = 0;
    float kept = 0;
    for (int k = 1; k <= last; ++k) kept += width[size_t(k)];
    // With widths 10, 20 and 30 and the second column hidden, whole is 60 and kept is 40, so scale
    // is 1.5 and the widths become 15, 0 and 45. When next to nothing is kept, scale stays 1,
    // which avoids a division by zero.
    const float scale = kept <= 0.1f ? 1.0f : whole / kept;
    pos[0] = 0;
    for (int k = 1; k <= last; ++k) {
        width[size_t(k)] *= scale;
        pos[size_t(k)] = pos[size_t(k - 1)] + width[size_t(k)];
    }
}

}  // namespace homeledger::SuitouPrintColumns
