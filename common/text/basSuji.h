#pragma once

#include <cstdint>

class QLineEdit;

// Number entry filters and the suite's own decimal rounding. The rounding here rounds halves
// towards plus infinity (-1.25 at one decimal gives -1.2); it is never the runtime's
// half-to-even rounding.
namespace common::basSuji {

// Key-down filter: Tab (9) becomes 0.
void SubTabKeyCancel(int16_t& keyCode);
// Lets Backspace and the digits pass, and "." (46) too when decimalFlag is exactly 1. A
// second point is not refused here.
void SubKeyNumOnly2(int16_t& keyAscii, int16_t decimalFlag);
// Change filter: empties the box when its trimmed text is empty or does not convert to a
// 32-bit integer. Blanks around, a sign, digit grouping and decimals (rounded) convert.
void SubNumTextCheck(QLineEdit* box);

// Int(Int(v × 10^d2 + 0.5) / 10^d2 × 10^d1 + 0.5) / 10^d1.
double FncRound(double value, int d1, int d2);
// Rounds up at d2 decimals looking only at the digits down to decimal d1:
// x = Int(v × 10^d1 + 9) / 10^d1; Int(x × 10^d2) / 10^d2.
double FncRoundUp(double value, int d2, int d1);
// Int(v × 10^d) / 10^d.
double FncRoundDown(double value, int d);

}  // namespace common::basSuji
