#pragma once

#include <cstdint>

namespace common {
class frmPreViewMain;
}

namespace common::basPrint2 {

constexpr int16_t kTargetPrinter = 0;
constexpr int16_t kTargetPreview = 3;

// Applies the kept printer settings and makes the target current: kind 0 the printer object
// (settings only when PrnPaperSize is not negative), kind 3 the given preview window's
// control. Each setting is tried by itself; a refused one is skipped. Other kinds do nothing.
void SubSetPrinter(int16_t kind, frmPreViewMain* preview = nullptr);

}  // namespace common::basPrint2
