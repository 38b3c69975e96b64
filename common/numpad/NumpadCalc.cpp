/*
 * Turns key presses into calculator results by rewriting the readout text. InputState decides
 * whether a digit extends the entry (NUMS) or starts a new one (any other state). An operator key
 * carries out the operator pressed before it, kept in PendingOp, and then waits in its place for
 * the next operand. OperandCount tells it whether there is a first operand only or a second one to
 * combine. TextLen has to be set before digits are typed.
 */
#include "common/numpad/NumpadCalc.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace common {

namespace {
// Full-width forms lie 0xFEE0 above their ASCII twins, so U+FF0B becomes 0x2B, "+". The signs ×
// and ÷ are outside the range and pass unchanged, which is why Operator compares with them as they
// are.
QString narrow(const QString& key)
{
    QString out = key;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(char16_t(u - 0xFEE0));
    }
    return out;
}

// The readout read by the ordinary conversion; false when it is not a number.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale().toDouble(text.trimmed(), &ok);
    // The readout is written with a decimal point, which the user's locale may refuse, so the C
    // locale is the second try.
    if (!ok) value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

// The single's shortest text keeps seven significant digits.
double sevenDigits(float value) { return QString::number(double(value), 'g', 7).toDouble(); }
}  // namespace

double NumpadCalc::LeadingNumber(const QString& text)
{
    // Takes the longest number at the start and ignores what follows: "12.5x" gives 12.5, "-."
    // gives 0. Exponents are not read.
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? QLocale::c().toDouble(m.captured(1)) : 0.0;
}

QString NumpadCalc::FormatReadout(double value)
{
    // Stripping zeros stops at the point, so 2.25 gives "2.25" and 100 gives "100." with its own
    // zeros kept.
    QString s = QString::number(value, 'f', 8);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s == QStringLiteral("-0.")) s = QStringLiteral("0.");
    return s;
}

double NumpadCalc::TaxValue(Tax kind, float value, float rate)
{
    const double v = value;
    const double r = rate;
    double result = 0;
    switch (kind) {
        case Tax::Included:
            // Only the tax is rounded to single precision, the sum stays double: 1010 at 5 gives
            // 50.5, then 1060.5, cut to 1060.
            result = v + double(float(v * r / 100.0));
            break;
        case Tax::Excluded:
            result = v / (r + 100.0) * 100.0;
            break;
        case Tax::TaxOnly:
            result = v * r / 100.0;
            break;
    }
    // Truncation goes towards zero, so -49.95 becomes -49. The cap works on the upper side only.
    return std::min(std::trunc(result), 999999999.0);
}

void NumpadCalc::Digit(const QString& key)
{
    if (InputState != QStringLiteral("NUMS")) {
        readout = QStringLiteral(".");
        DecimalMode = false;
    } else if (readout.size() > TextLen) {
        return;
    }
    const int L = int(readout.size());
    if (DecimalMode) {
        // In decimal mode a 00 or 000 key is shortened to the room left, while a single digit is
        // held by the length of ten.
        const int room = TextLen - L;
        if (key.size() == 1) {
            if (L < 10) readout += key;
        } else {
            const int zeros = std::min<int>(int(key.size()), std::max(room, 0));
            readout += QString(zeros, QLatin1Char('0'));
        }
    } else {
        const QString before =
            readout.left(std::max<int>(int(readout.indexOf(QLatin1Char('.'))), 0));
        auto insert = [&](const QString& digits) {
            readout = before + digits + QStringLiteral(".");
        };
        const bool zeroKey = key.startsWith(QLatin1Char('0'));
        if (!zeroKey) {
            // A lone zero is replaced, so 0 then 7 reads "7." and not "07.".
            if (L == 2 && readout.startsWith(QLatin1Char('0')))
                readout = key + QStringLiteral(".");
            else if (L < 10)
                insert(key);
        } else if (readout == QStringLiteral("0.") || readout.isEmpty() ||
                   readout == QStringLiteral(".")) {
            // Leading zeros collapse into one, whichever zero key was pressed.
            readout = QStringLiteral("0.");
        } else if (key == QStringLiteral("000") && L == 8) {
            // L counts the trailing point: 8 means seven digits, so two of the three zeros fit
            // into nine places. At 9 only one fits.
            insert(QStringLiteral("00"));
        } else if (key.size() > 1 && L == 9) {
            insert(QStringLiteral("0"));
        } else if (L < 10) {
            insert(key);
        }
    }
    // Matters when TextLen is small: with 5, "1234." and the key 00 make "123400.", cut back to
    // "12340.".
    if (readout.size() > TextLen + 1) readout = readout.left(TextLen) + QStringLiteral(".");
    InputState = QStringLiteral("NUMS");
}

// A whole number already shows its point, so only the mode changes and later digits go behind it.
void NumpadCalc::Decimal()
{
    if (InputState != QStringLiteral("NUMS")) readout = QStringLiteral("0.");
    DecimalMode = true;
    InputState = QStringLiteral("NUMS");
}

bool NumpadCalc::Operator(const QString& key)
{
    bool divided = true;
    EntryText = readout;
    // Only a typed entry counts as an operand. In "5 + × 3 =" the second operator finds no new
    // entry and merely replaces the first, giving 15.
    if (InputState == QStringLiteral("NUMS")) ++OperandCount;
    if (OperandCount == 0) {
        if (InputState == QStringLiteral("OPS")) return true;
    } else if (OperandCount == 1) {
        if (FirstTaken != 1) {
            FirstTaken = 1;
            accumIsText = true;
            accumText = readout;
        }
    } else {
        double entry = 0;
        if (readNumber(EntryText, entry)) EntryValue = float(entry);
        const float first = float(LeadingNumber(EntryText));
        // The first operand is still the text of the readout; after one calculation it is a
        // number.
        const float accum = accumIsText ? float(LeadingNumber(accumText)) : accumNumber;
        float result = accum;
        if (PendingOp == QStringLiteral("+")) {
            result = first + accum;
        } else if (PendingOp == QStringLiteral("-")) {
            result = accum - first;
        } else if (PendingOp == QStringLiteral("×")) {
            result = accum * first;
        } else if (PendingOp == QStringLiteral("÷")) {
            if (first == 0.0f)
                divided = false;
            else
                result = accum / first;
        } else if (PendingOp == QStringLiteral("=")) {
            // A number typed after "=" starts a new calculation, so the old result is dropped and
            // the entry takes its place.
            result = EntryValue;
            EntryValue = 0;
            FirstTaken = 0;
        } else {
            // Reached with the blank PendingOp, for example when a digit replaced a value given to
            // SetValue.
            result = EntryValue;
            EntryValue = 0;
        }
        accumIsText = false;
        accumNumber = result;
        // Seven digits hide the noise of single precision: 123456789 + 1 is held as 123456792 and
        // shown as "123456800.".
        readout = FormatReadout(sevenDigits(accumNumber));
        OperandCount = 1;
    }
    InputState = QStringLiteral("OPS");
    PendingOp = narrow(key);
    return divided;
}

void NumpadCalc::Percent()
{
    double value = 0;
    if (readNumber(readout, value)) readout = FormatReadout(value / 100.0);
    InputState = QStringLiteral("NUMS");
    // The operator key that follows raises this to 2 and so applies the pending step: 200 + 5 ％ =
    // adds 0.05.
    OperandCount = 1;
    DecimalMode = true;
}

void NumpadCalc::PlusMinus() { readout = FormatReadout(-LeadingNumber(readout)); }

bool NumpadCalc::TaxKey(Tax kind)
{
    QString text = readout.trimmed();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    double value = 0;
    if (!text.isEmpty() && !readNumber(text, value)) return false;
    const float v = float(value);
    if (v == 0.0f) {
        readout = QStringLiteral("0.");
        return true;
    }
    readout = FormatReadout(TaxValue(kind, v, TaxRate));
    return true;
}

void NumpadCalc::BackSpace()
{
    QString text = readout.trimmed();
    if (text.size() <= 1) {
        readout = QStringLiteral("0.");
        InputState = QStringLiteral("NONE");
        DecimalMode = false;
        return;
    }
    // The trailing point goes together with the digit before it: "123." becomes "12", and the
    // point is put back below.
    text.chop(text.endsWith(QLatin1Char('.')) ? 2 : 1);
    if (text.isEmpty()) {
        InputState = QStringLiteral("NONE");
        DecimalMode = false;
        readout = QStringLiteral("0.");
        return;
    }
    InputState = QStringLiteral("NUMS");
    if (!text.contains(QLatin1Char('.'))) text += QLatin1Char('.');
    readout = text;
}

// The running result, OperandCount and PendingOp stay, so 5 + 3, cleared, then 4 = still gives 9.
void NumpadCalc::ClearEntry()
{
    readout = QStringLiteral("0.");
    DecimalMode = false;
    InputState = QStringLiteral("CE");
}

void NumpadCalc::ClearAll()
{
    readout = QStringLiteral("0.");
    accumIsText = false;
    accumText.clear();
    accumNumber = 0;
    EntryValue = 0;
    DecimalMode = false;
    OperandCount = 0;
    InputState = QStringLiteral("NONE");
    PendingOp = QStringLiteral(" ");
    FirstTaken = 0;
}

QString NumpadCalc::HandBack(bool keepChain)
{
    // Read before ClearEntry, which overwrites the readout.
    QString value = readout.trimmed();
    if (value.endsWith(QLatin1Char('.'))) value.chop(1);
    ClearEntry();
    if (!keepChain) ClearAll();
    return value;
}

void NumpadCalc::SetValue(const QString& text)
{
    readout = text;
    // An entry the family was typing is over: the next digit starts a new one instead of
    // going in front of the value handed in.
    if (InputState == QStringLiteral("NUMS")) InputState = QStringLiteral("CE");
    if (LeadingNumber(text) != 0.0) {
        accumIsText = true;
        // Stored here because Operator copies the readout only while FirstTaken is not 1, and an
        // earlier chain may have left it at 1.
        accumText = text;
        double value = 0;
        readNumber(text, value);
        EntryValue = float(value);
        OperandCount = 1;
    } else {
        // A text with no leading number, or with zero, ends the chain and sets the readout to
        // "0.".
        ClearAll();
    }
    PendingOp = QStringLiteral(" ");
}

}  // namespace common
