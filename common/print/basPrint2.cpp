/*
 * Holds the printing state that the print procedures share and carries it over to the target they
 * draw on. SubSetPrinter copies the kept values to the printer object or a preview control and
 * then makes that one current, and currentPrintTarget reads the result.
 */
#include "common/print/basPrint2.h"

#include "common/print/PrintState.h"
#include "common/print/basSetPrn.h"
#include "common/print/frmPreViewMain.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/Printer.h"

namespace common {

int16_t PrnOrientation = 0;
int16_t PrnPaperSize = 0;
int16_t PrnColorMode = 0;
platform::printer::PrintTarget* PrnTarget = nullptr;

platform::printer::PrintTarget* currentPrintTarget()
{
    // PrnTarget is a plain pointer that nothing here deletes.
    if (PrnTarget) return PrnTarget;
    return &platform::printer::systemPrinter();
}

namespace {
template <class F>
void tryStep(F&& f)
{
    try {
        // Only TargetError is swallowed; other exceptions still reach the caller.
        f();
    } catch (const platform::printer::TargetError&) {
    }
}
}  // namespace

namespace basPrint2 {

void SubSetPrinter(int16_t kind, frmPreViewMain* preview)
{
    if (kind == kTargetPrinter) {
        auto& printer = platform::printer::systemPrinter();
        if (basSetPrn::FncIsWinNT() && PrnPaperSize >= 0) {
            // The printer counts from 1, so a kept 1 (landscape) is sent as 2.
            tryStep([&] { printer.setOrientation(PrnOrientation + 1); });
            tryStep([&] { printer.setPaperSize(PrnPaperSize); });
            tryStep([&] { printer.setColorMode(PrnColorMode); });
        }
        PrnTarget = &printer;
    } else if (kind == kTargetPreview) {
        // Without a window the previous target stays current.
        if (!preview) return;
        platform::printer::PreviewControl* control = preview->vsPrn();
        if (basSetPrn::FncIsWinNT()) {
            tryStep([&] { control->setOrientation(PrnOrientation); });
            tryStep([&] { control->setPaperSize(PrnPaperSize); });
            tryStep([&] { control->setColorMode(PrnColorMode); });
        }
        PrnTarget = control;
    }
}

}  // namespace basPrint2
}  // namespace common
