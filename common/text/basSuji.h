#pragma once

#include <cstdint>

#include "common/text/basSujiRound.h"

class QLineEdit;

// Number entry filters, and the suite's own decimal rounding (basSujiRound.h).
namespace common::basSuji {

// Key-down filter: Tab (9) becomes 0.
void SubTabKeyCancel(int16_t& keyCode);
// Lets Backspace and the digits pass, and "." (46) too when decimalFlag is exactly 1. A
// second point is not refused here.
void SubKeyNumOnly2(int16_t& keyAscii, int16_t decimalFlag);
// Change filter: empties the box when its trimmed text is empty or does not convert to a
// 32-bit integer. Blanks around, a sign, digit grouping and decimals (rounded) convert.
void SubNumTextCheck(QLineEdit* box);

}  // namespace common::basSuji
