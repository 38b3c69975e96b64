/*
 * Plays key sequences on the calculator and compares the readout. The press helper turns a line of
 * captions into method calls, so a case is just the keys and the text expected at the end. The
 * table covers typing, chains, percent, tax and correction keys. The tests after it look at what
 * one readout cannot show: handing a value back, taking one in, and the return values of keys that
 * fail.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "common/numpad/NumpadCalc.h"

namespace common {
namespace {

// Presses keys given as captions separated by blanks; a run of digits is typed one by one.
void press(NumpadCalc& calc, const QString& keys)
{
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Tested before the digit run, which would otherwise send the zeros one by one and never
        // reach the handling of the 00 and 000 keys.
        if (key == QStringLiteral("00") || key == QStringLiteral("000")) {
            calc.Digit(key);
        } else if (key[0].isDigit()) {
            for (QChar c : key) calc.Digit(QString(c));
        } else if (key == QStringLiteral(".")) {
            calc.Decimal();
        } else if (key == QStringLiteral("％")) {
            calc.Percent();
        } else if (key == QStringLiteral("+/-")) {
            calc.PlusMinus();
        } else if (key == QStringLiteral("AC")) {
            // The caption AC clears the entry only, C below clears the whole chain.
            calc.ClearEntry();
        } else if (key == QStringLiteral("C")) {
            calc.ClearAll();
        } else if (key == QStringLiteral("BS")) {
            calc.BackSpace();
        } else if (key == QStringLiteral("税込")) {
            calc.TaxKey(NumpadCalc::Tax::Included);
        } else if (key == QStringLiteral("税別")) {
            calc.TaxKey(NumpadCalc::Tax::Excluded);
        } else if (key == QStringLiteral("税")) {
            calc.TaxKey(NumpadCalc::Tax::TaxOnly);
        } else {
            // Every other caption is taken as an operator, so a mistyped key in a case ends up
            // here without a warning. The return value is dropped.
            calc.Operator(key);
        }
    }
}

struct Case
{
    const char* keys;
    const char* readout;
};

class Keys : public testing::TestWithParam<Case>
{
};

TEST_P(Keys, ShowTheReadout)
{
    NumpadCalc calc;
    // Needed before the first digit: with the default 0, Digit would cut "5." down to a lone
    // point.
    calc.TextLen = 9;
    calc.TaxRate = 5;
    press(calc, QString::fromUtf8(GetParam().keys));
    EXPECT_EQ(calc.readout, QString::fromUtf8(GetParam().readout)) << GetParam().keys;
}

// Some cases hold a limit. "1234567 000" has room for two of the three zeros, and the 1 after it
// is refused because the readout is then ten characters long, over the nine allowed. In "＋ × 4 ＝ 1
// ＝" the operators come before any operand, so 4 is the first one, and the 1 typed after "＝"
// replaces it.
INSTANTIATE_TEST_SUITE_P(
    Calculator, Keys,
    testing::Values(Case{"5 ＋ 3 ＝", "8."}, Case{"5 ＋ 3 AC 4 ＝", "9."},
                    Case{"200 ＋ 5 ％ ＝", "200.05"}, Case{"200 × 5 ％ ＝", "10."},
                    Case{"7 ÷ 0 ＝", "7."}, Case{"5 ＋ × 3 ＝", "15."},
                    Case{"5 ＋ 3 ＝ ＋ 2 ＝", "10."}, Case{"5 ＋ 3 ＝ 2 ＋ 1 ＝", "3."},
                    Case{"＋ × 4 ＝ 1 ＝", "1."}, Case{"0 0 7", "7."}, Case{"0 00 000", "0."},
                    Case{"1234567890", "123456789."}, Case{"1234567 000", "123456700."},
                    Case{"1234567 000 1", "123456700."}, Case{"1 . 500", "1.500"},
                    Case{"123456789 ＋ 1 ＝", "123456800."}, Case{"0 . 5 +/-", "-0.5"},
                    Case{"25 +/- 3", "-253."}, Case{"5 BS", "0."}, Case{"5 BS . 2", "0.2"},
                    Case{"123 BS", "12."}, Case{"1 . 5 BS", "1."}, Case{"1000 税込", "1050."},
                    Case{"1010 税込", "1060."}, Case{"1000 税別", "952."}, Case{"999 税", "49."},
                    Case{"0 税込", "0."}, Case{"1 ＋ 1 C 2 ＝", "2."}, Case{"9 ÷ 4 ＝", "2.25"}));

TEST(Calculator, HandBackKeepsThePendingStepAndEnterKeepsTheChain)
{
    NumpadCalc calc;
    calc.TextLen = 9;
    press(calc, QStringLiteral("5 ＋ 3"));
    // With false the 5 and its plus sign are gone too, which the blank PendingOp shows.
    EXPECT_EQ(calc.HandBack(false), QStringLiteral("3"));
    EXPECT_EQ(calc.PendingOp, QStringLiteral(" "));

    press(calc, QStringLiteral("5 ＋ 3"));
    EXPECT_EQ(calc.HandBack(true), QStringLiteral("3"));
    // Enter cleared only the 3, so the 5 and the plus are still waiting and 2 completes them to 7.
    press(calc, QStringLiteral("2 ＝"));
    EXPECT_EQ(calc.readout, QStringLiteral("7."));

    press(calc, QStringLiteral("C 1 . 25"));
    EXPECT_EQ(calc.HandBack(false), QStringLiteral("1.25"));
    // A second call finds the cleared readout "0." and returns it without its point.
    EXPECT_EQ(calc.HandBack(false), QStringLiteral("0"));
}

TEST(Calculator, AValueFromTheOpenerIsTheFirstOperandUntilADigitReplacesIt)
{
    NumpadCalc calc;
    calc.TextLen = 9;
    calc.SetValue(QStringLiteral("1500"));
    EXPECT_EQ(calc.readout, QStringLiteral("1500"));
    // The value has no trailing point and was never typed, yet the operator takes it as the first
    // operand.
    press(calc, QStringLiteral("＋ 200 ＝"));
    EXPECT_EQ(calc.readout, QStringLiteral("1700."));

    calc.SetValue(QStringLiteral("1500"));
    press(calc, QStringLiteral("8 ＋ 1 ＝"));
    EXPECT_EQ(calc.readout, QStringLiteral("9."));

    // A value handed in while an entry was being typed: the next digit still replaces it.
    press(calc, QStringLiteral("C 1 . 2"));
    // If the state stayed NUMS, the decimal mode left from 1.2 would append the 5 and show
    // "30005".
    calc.SetValue(QStringLiteral("3000"));
    press(calc, QStringLiteral("5"));
    EXPECT_EQ(calc.readout, QStringLiteral("5."));
    calc.SetValue(QStringLiteral("3000"));
    press(calc, QStringLiteral("＋ 5 ＝"));
    EXPECT_EQ(calc.readout, QStringLiteral("3005."));
}

TEST(Calculator, ATaxKeyOnAnUnreadableReadoutChangesNothing)
{
    NumpadCalc calc;
    // Set directly, as the text is a sign without a digit: once the point is removed, neither
    // locale can read "-".
    calc.readout = QStringLiteral("-.");
    EXPECT_FALSE(calc.TaxKey(NumpadCalc::Tax::Included));
    EXPECT_EQ(calc.readout, QStringLiteral("-."));
}

TEST(Calculator, DivisionByZeroIsReportedAndKeepsTheFirstOperand)
{
    NumpadCalc calc;
    calc.TextLen = 9;
    press(calc, QStringLiteral("7 ÷ 0"));
    // Called directly because press throws the result away. The 7 survives as the running result.
    EXPECT_FALSE(calc.Operator(QStringLiteral("＝")));
    EXPECT_EQ(calc.readout, QStringLiteral("7."));
}

}  // namespace
}  // namespace common
