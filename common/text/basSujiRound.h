#pragma once

// The suite's own decimal rounding. It rounds halves towards plus infinity (-1.25 at one
// decimal gives -1.2); it is never the runtime's half-to-even rounding. Widget-free, so data
// modules compute with it too.
namespace common::basSuji {

// Int(Int(v × 10^d2 + 0.5) / 10^d2 × 10^d1 + 0.5) / 10^d1.
double FncRound(double value, int d1, int d2);
// Rounds up at d2 decimals looking only at the digits down to decimal d1:
// x = Int(v × 10^d1 + 9) / 10^d1; Int(x × 10^d2) / 10^d2.
double FncRoundUp(double value, int d2, int d1);
// Int(v × 10^d) / 10^d.
double FncRoundDown(double value, int d);

}  // namespace common::basSuji
