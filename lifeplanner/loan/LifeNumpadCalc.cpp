/*
 * Works out a chain of pad keys strictly from left to right in single precision. InputState tells
 * how the last key left the entry and OperandCount how many numbers the chain holds; from both,
 * Operator decides whether a key is a sign, a replacement for the pending operator or the trigger
 * for a calculation. An operator is only stored in PendingOp when pressed and is applied once the
 * next one arrives behind a second number.
 */
#include "lifeplanner/loan/LifeNumpadCalc.h"

namespace lifeplanner {
namespace {
const QString kNums = QStringLiteral("NUMS");
const QString kOps = QStringLiteral("OPS");
const QString kNeg = QStringLiteral("NEG");
}  // namespace

void LifeNumpadCalc::Open(int32_t atai)
{
    ClearAll();
    readout = atai <= 0 ? QStringLiteral("0.") : QString::number(atai) + QStringLiteral(".");
}

void LifeNumpadCalc::Digit(const QString& key)
{
    // Read before the base class handles the digit, which can change the state. With FirstTaken at
    // 1 the minus was an operator, so 5, +, -, 3 shows 3 and not -3.
    const bool signPending = InputState == kNeg;
    common::NumpadCalc::Digit(key);
    if (FirstTaken != 1 && signPending && !readout.startsWith(QLatin1Char('-')))
        readout.prepend(QLatin1Char('-'));
}

void LifeNumpadCalc::Decimal()
{
    if (InputState == kNeg)
        readout = QStringLiteral("-0.");
    else if (InputState != kNums)
        readout = QStringLiteral("0.");
    DecimalMode = true;
    InputState = kNums;
}

bool LifeNumpadCalc::Operator(const QString& key)
{
    bool divided = true;
    bool skipToEnd = false;
    if (InputState == kNums) ++OperandCount;
    if (OperandCount == 0) {
        if (InputState == kOps) return true;
        if (key == QStringLiteral("-") && InputState != kNeg) {
            readout.prepend(QLatin1Char('-'));
            InputState = kNeg;
        }
    } else if (OperandCount == 1) {
        FirstOperand = float(LeadingNumber(readout));
        // No number came since the last operator, so the new key replaces it: 8, +, X leaves X
        // pending.
        if (FirstTaken == 1) {
            PendingOp = key;
            if (key == QStringLiteral("-")) {
                InputState = kNeg;
                skipToEnd = true;
            } else {
                InputState = kOps;
            }
        } else {
            FirstTaken = 1;
        }
    } else {
        SecondOperand = float(LeadingNumber(readout));
        float result = FirstOperand;
        if (PendingOp == QStringLiteral("+")) {
            result = FirstOperand + SecondOperand;
        } else if (PendingOp == QStringLiteral("-")) {
            result = FirstOperand - SecondOperand;
        } else if (PendingOp == QStringLiteral("X")) {
            result = FirstOperand * SecondOperand;
        } else if (PendingOp == QStringLiteral("÷")) {
            if (SecondOperand != 0.0f)
                result = FirstOperand / SecondOperand;
            else
                divided = false;
        } else if (PendingOp == QStringLiteral("=")) {
            result = SecondOperand;
            FirstOperand = SecondOperand = 0;
            FirstTaken = 0;
        } else {
            result = FirstOperand * SecondOperand;
        }
        FirstOperand = result;
        // Seven significant digits hide the single-precision tail: 1 ÷ 3 shows 0.3333333.
        readout = FormatReadout(QString::number(double(result), 'g', 7).toDouble());
        // The result becomes the first operand of the next step: 2 + 3 X 4 = gives 5, then 20.
        OperandCount = 1;
    }
    if (!skipToEnd && InputState != kNeg) {
        InputState = kOps;
        PendingOp = key;
    }
    if (PendingOp == QStringLiteral("=")) {
        // "=" ends the chain but leaves the readout, so the next number counts as a first operand.
        FirstTaken = 0;
        FirstOperand = SecondOperand = 0;
        OperandCount = 0;
    }
    return divided;
}

void LifeNumpadCalc::ClearAll()
{
    common::NumpadCalc::ClearAll();
    FirstOperand = SecondOperand = 0;
}

bool LifeNumpadCalc::Enter()
{
    ClearEntry();
    return Operator(QStringLiteral("="));
}

}  // namespace lifeplanner
