#pragma once

#include <QString>

// The one reading of a number a family typed into a box, whatever the input came by (keys, a
// commit of the input method, a paste). Digits of any script (full-width, Arabic-Indic …), the
// full-width signs and separators are taken as their ASCII forms. What the box holds decides the
// separators: a whole amount takes thousands separators (a comma, "，", "、") between groups of
// three digits and no decimal point; a decimal box (a rate, a height) takes one decimal point,
// and a comma there is the decimal point ("2,0" is 2.0). A blank inside the number, an
// exponent, a second line, a currency sign or any other character makes the text no number:
// it is never read as a smaller figure, as 0 or as missing.
namespace platform::text {

enum class NumberKind {
    Whole,    // a whole amount: yen, people, years
    Decimal,  // a figure with decimals: a rate, a height, a test value
};

struct NumberReading
{
    enum Status {
        Number,      // value holds it
        Empty,       // nothing but blanks
        NotANumber,  // anything else
    };
    Status status = Empty;
    double value = 0;
};

// The text read as a box of the kind holds it; blanks around it are dropped.
NumberReading readNumber(const QString& text, NumberKind kind);

// The message for a text in the box named `name` that is no number.
QString notANumberMessage(const QString& name);

// What a box of the kind keeps of text the user put in: digits, signs and points made ASCII, a
// whole amount's thousands separators dropped, a decimal box's comma made its point. Every
// other character is kept as it is, so the box can tell it is not a number.
QString toNumberInput(const QString& text, NumberKind kind);

// Whether a box's text on the way to a number (the input converted as above) can still become
// one: "", "-", "1." and "12" can; "1 2", "1e" and "1.2.3" cannot.
bool isNumberOnTheWay(const QString& text, NumberKind kind);

}  // namespace platform::text
