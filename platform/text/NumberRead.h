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
// The message for a minus in the box named `name`, which takes no figure below zero.
QString belowZeroMessage(const QString& name);

// How a text came into a box: key by key, or at once (an input-method commit, a paste, a drop).
enum class InputCame {
    Keyed,
    AtOnce,
};

// What a box of the kind keeps of text the user put in: digits, signs and points made ASCII, a
// decimal box's comma made its point, a whole amount's thousands separators dropped where each
// stands before a group of three digits and the first group has one to three ("2,000",
// "12,345,678"). Typed key by key, the first group may be longer: the box has already dropped
// the separators of "12,345" when the family types ",678". Separators standing anywhere else
// ("2,0", "20,00", ",200", "2,,000") are kept, as is every other character, so the box can tell
// it is not a number. A position in the text (`pos`) is moved with the characters it follows.
QString toNumberInput(const QString& text, NumberKind kind, InputCame came = InputCame::AtOnce,
                      int* pos = nullptr);

// Whether a box's text on the way to a number (the input converted as above) can still become
// one: "", "-", "1.", "12" and a whole amount's "2,0" (on its way to "2,000") can; "1 2", "1e",
// "1.2.3", ",2", "2,,0" and "2,0000" cannot.
bool isNumberOnTheWay(const QString& text, NumberKind kind);

}  // namespace platform::text
