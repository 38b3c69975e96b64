#pragma once

#include "common/numpad/NumpadCalc.h"

namespace lifeplanner {

// The life planner's pad: the suite's readout engine for digits, point, percent and clearing,
// with its own operator chain. A minus pressed before any number is a pending sign ("NEG")
// that the first digit takes; the first and second operands are singles; "X" multiplies.
class LifeNumpadCalc : public common::NumpadCalc
{
public:
    // The opening value: "0." for 0 or less, else the whole number with its point.
    void Open(int32_t atai);
    void Digit(const QString& key);
    void Decimal();
    // "+", "-", "X", "÷", "=". False when a division by zero kept the first operand (the
    // caller shows the message).
    bool Operator(const QString& key);
    void ClearAll();
    // Enter: the entry is cleared first, then "=" works as its key.
    bool Enter();

    float FirstOperand = 0;
    float SecondOperand = 0;
};

}  // namespace lifeplanner
