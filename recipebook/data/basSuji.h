#pragma once

#include <QString>
#include <cstdint>

// Number entry helpers of the recipe book.
namespace recipebook::basSuji {

// Key filter beside the digit filter: a second "." (46) becomes 0 when the text already holds
// one; every other key passes.
void FncKeyOneDot(int16_t& keyAscii, const QString& currentText);

// A quantity typed as a number ("12.5"), a fraction ("1/2") or a whole number with a fraction
// ("1 1/2"). Whole part, numerator and denominator are rounded to whole numbers, halves to the
// even neighbour; a denominator of 0, an empty text, or a part outside the 16-bit range gives
// 0. "2 /3" reads as two thirds.
float FncFractionValue(const QString& text);

}  // namespace recipebook::basSuji
