#pragma once

class QWidget;

namespace platform::printer {
class PreviewTarget;
}

// Choosing printer, paper, orientation and colour before a print job, kept for the jobs
// that follow (PrnOrientation, PrnPaperSize, PrnColorMode).
namespace common::basSetPrn {

// True where the choice is made in the preview control's printer dialog and kept, which is
// always the case here.
bool FncIsWinNT();

// The printer's own orientation, paper and colour become the print's until the user changes
// them (as a print dialog opens).
void SubTakePrinterSettings();

// The printer set-up dialog of the printer object; the kept settings do not change, and any
// failure is ignored.
void SubShowPrtSetup(QWidget* parent = nullptr);

// The control's printer dialog, opened on the printer the jobs go to (on the PDF printer it
// offers the file); when the user confirms, the control's orientation, paper and colour mode
// are kept and the chosen printer or PDF file becomes the jobs' target. Otherwise, when the printer
// object reports no paper at all, the user is told that no printer is connected. Failures of the
// control reach the caller.
void SubGetPrtSetting(platform::printer::PreviewTarget& control);

}  // namespace common::basSetPrn
