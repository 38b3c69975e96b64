/*
 * Moves the user's printer choices between the system printer, the preview control's dialog and
 * the kept Prn values. SubTakePrinterSettings fills those values from the printer, and
 * SubGetPrtSetting replaces them once its dialog is confirmed.
 */
#include "common/print/basSetPrn.h"

#include <QPrinter>

#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"

namespace common::basSetPrn {

bool FncIsWinNT() { return true; }

void SubTakePrinterSettings()
{
    const auto& printer = platform::printer::systemPrinter();
    // The printer numbers orientation from 1 and the kept value from 0, so landscape 2 becomes 1.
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

namespace {

// The dialog opens on the printer the jobs go to; on the PDF printer it offers the file.
void offerTarget(QPrinter& dialog, const platform::printer::Printer& printer)
{
    if (printer.DeviceName() == platform::printer::kPdfPrinterName) {
        dialog.setOutputFormat(QPrinter::PdfFormat);
        // A PDF file chosen earlier is offered again; the default path serves only while there is
        // none.
        dialog.setOutputFileName(printer.outputPdf().isEmpty() ? platform::printer::defaultPdfPath()
                                                               : printer.outputPdf());
    } else {
        dialog.setOutputFormat(QPrinter::NativeFormat);
        dialog.setPrinterName(printer.DeviceName());
    }
}

// The printer or PDF file the user confirmed becomes the one the jobs go to.
void takeTarget(const QPrinter& dialog, platform::printer::Printer& printer)
{
    if (dialog.outputFormat() == QPrinter::PdfFormat) {
        // With no file name the printer keeps its present output.
        if (!dialog.outputFileName().isEmpty()) printer.setOutputPdf(dialog.outputFileName());
    } else {
        printer.setDevice(dialog.printerName());
    }
}

}  // namespace

void SubGetPrtSetting(platform::printer::PreviewTarget& control)
{
    // Only a PreviewControl has a QPrinter to preset and read back; with another kind of
    // PreviewTarget the three values are still kept, but the jobs' printer does not change.
    auto* dialogControl = dynamic_cast<platform::printer::PreviewControl*>(&control);
    auto& printer = platform::printer::systemPrinter();
    // This has to come before PrintDialog, so that the dialog opens on the current printer.
    if (dialogControl) offerTarget(dialogControl->qprinter(), printer);
    if (control.PrintDialog(0)) {
        // No shift by one here, because the control already uses the kept numbering.
        PrnOrientation = int16_t(control.Orientation());
        PrnPaperSize = int16_t(control.PaperSize());
        PrnColorMode = int16_t(control.ColorMode());
        if (dialogControl) takeTarget(dialogControl->qprinter(), printer);
    } else if (printer.PaperSize() == 0) {
        // Reached when the dialog was not confirmed and the printer reports paper 0; a plain
        // cancel with a working printer stays silent.
        printMsgBox(QStringLiteral("プリンタが未接続です。"), kStyleOkOnly);
    }
}

}  // namespace common::basSetPrn
