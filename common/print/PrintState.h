#pragma once

#include <cstdint>

namespace platform::printer {
class PrintTarget;
}

// The application's printing state, shared by every print procedure: the printer settings
// the user chose, and the target the next job draws on.
namespace common {

// Orientation in the preview control's numbering (0 portrait, 1 landscape); the printer
// numbers it one higher.
extern int16_t PrnOrientation;
// Windows paper number; negative: no settings are applied to the printer.
extern int16_t PrnPaperSize;
// 1 monochrome, 2 colour.
extern int16_t PrnColorMode;
// The printer object or a preview window's control; empty means the printer object. A
// preview window clears it when it goes away.
extern platform::printer::PrintTarget* PrnTarget;

// PrnTarget, or the printer object while it is empty.
platform::printer::PrintTarget* currentPrintTarget();

}  // namespace common
