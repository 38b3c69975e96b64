#include "common/print/basSetPrn.h"

#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "platform/printer/Printer.h"

namespace common::basSetPrn {

bool FncIsWinNT() { return true; }

void SubTakePrinterSettings()
{
    const auto& printer = platform::printer::systemPrinter();
    PrnOrientation = int16_t(printer.Orientation() - 1);
    PrnPaperSize = int16_t(printer.PaperSize());
    PrnColorMode = int16_t(printer.ColorMode());
}

void SubShowPrtSetup(QWidget* parent)
{
    try {
        platform::printer::systemPrinter().showSetupDialog(parent);
    } catch (const platform::printer::TargetError&) {
    }
}

void SubGetPrtSetting(platform::printer::PreviewTarget& control)
{
    if (control.PrintDialog(0)) {
        PrnOrientation = int16_t(control.Orientation());
        PrnPaperSize = int16_t(control.PaperSize());
        PrnColorMode = int16_t(control.ColorMode());
    } else if (platform::printer::systemPrinter().PaperSize() == 0) {
        printMsgBox(QStringLiteral("プリンタが未接続です。"), kStyleOkOnly);
    }
}

}  // namespace common::basSetPrn
