#pragma once

#include <QString>
#include <cstdint>

// The calculator's work without widgets. It works on the text of its readout: every key reads
// the readout and writes it again; a whole number shows a trailing point ("1500."), "0." is
// nothing entered. Arithmetic is in single precision, as the readout shows at most seven
// significant digits.
namespace common {

class NumpadCalc
{
public:
    enum class Tax { Included, Excluded, TaxOnly };

    // Digit keys: "0".."9", "00", "000".
    void Digit(const QString& key);
    void Decimal();
    // Operators "+", "-", "×", "÷", "=" (full-width captions are narrowed). False when a
    // division by zero left the running result alone (the caller shows the message).
    bool Operator(const QString& key);
    void Percent();
    void PlusMinus();
    // False when the readout cannot be read, which leaves it unchanged.
    bool TaxKey(Tax kind);
    void BackSpace();
    void ClearEntry();
    void ClearAll();
    // The value handed back: the trimmed readout without one trailing point. keepChain false
    // ("記入") clears everything; true (Enter) only the entry.
    QString HandBack(bool keepChain);
    // A value from the opener, shown as it stands; a digit pressed next replaces it, even
    // when an entry was being typed before it came.
    void SetValue(const QString& text);

    QString readout = QStringLiteral("0.");
    int16_t TextLen = 0;
    float TaxRate = 5;

    // The chain, visible for the window and for checking.
    bool accumIsText = false;
    QString accumText;
    float accumNumber = 0;
    float EntryValue = 0;
    bool DecimalMode = false;
    int16_t OperandCount = 0;
    QString InputState = QStringLiteral("NONE");
    QString PendingOp = QStringLiteral(" ");
    QString EntryText;
    int16_t FirstTaken = 0;

    // The leading number of a text (0 when it has none).
    static double LeadingNumber(const QString& text);
    // A number as the readout shows it: up to eight decimals, a trailing point when whole.
    static QString FormatReadout(double value);
    // The tax key's result for a value and a rate, its fraction dropped, at most 999999999.
    static double TaxValue(Tax kind, float value, float rate);
};

}  // namespace common
