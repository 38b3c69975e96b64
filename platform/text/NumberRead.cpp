/*
 * Turns the text of a number box first into ASCII number text and then into a double. One
 * classifier sorts each character into digit, sign, point, comma, blank or other, and both the
 * clean-up of input and the final reading go by it, so they agree on which full-width marks count.
 * The clean-up keeps what it cannot place, leaving the refusal to the on-the-way test, which knows
 * ASCII only and so must see cleaned text, and to the reading, which classifies for itself and
 * takes raw text too. Nothing is remembered between calls.
 */
#include "platform/text/NumberRead.h"

#include <QStringList>

namespace platform::text {

namespace {

enum class Sort { Digit, Plus, Minus, Point, Comma, Blank, Other };

Sort sortOf(QChar ch)
{
    if (ch.isDigit()) return Sort::Digit;  // any script's decimal digit
    switch (ch.unicode()) {
        case u'+':
        case 0xFF0B:
            return Sort::Plus;
        case u'-':
        case 0xFF0D:
        case 0x2212:  // the minus sign
        case 0x30FC:  // the long vowel mark an input method types for "-"
            return Sort::Minus;
        case u'.':
        case 0xFF0E:
        // The ideographic full stop counts as a point: "2。5" becomes "2.5".
        case 0x3002:
            return Sort::Point;
        case u',':
        case 0xFF0C:
        case 0x3001:
        case 0xFF64:
            return Sort::Comma;
        case u' ':
        case u'\t':
        case 0x3000:
            return Sort::Blank;
        default:
            return Sort::Other;
    }
}

// Call it for a Sort::Digit character only: digitValue() is -1 for others, which would give "/".
QChar asciiDigit(QChar ch) { return QChar(char16_t(u'0' + ch.digitValue())); }

// True for an empty text as well, so groupedThousands checks the group lengths itself.
bool allDigits(const QString& text)
{
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

// Groups of three after a first group of one to three digits.
bool groupedThousands(const QString& body)
{
    // Empty parts are kept: "1,,000" gives an empty middle group, which fails the length test
    // below. There is at least one part, so front() is valid.
    const QStringList groups = body.split(u',');
    if (groups.front().isEmpty() || groups.front().size() > 3) return false;
    // The address tells the first group from the later ones, which need exactly three digits.
    for (const QString& g : groups)
        if (!allDigits(g) || (&g != &groups.front() && g.size() != 3)) return false;
    return true;
}

}  // namespace

QString notANumberMessage(const QString& name)
{
    return name + QStringLiteral("は数値で入力してください。");
}

QString belowZeroMessage(const QString& name)
{
    return name + QStringLiteral("は0以上の数値で入力してください。");
}

namespace {

// Whether the comma at `at` stands as a thousands separator: a digit before it and exactly three
// digits after it up to the next non-digit.
bool separatorStands(const QString& text, qsizetype at)
{
    if (at == 0 || sortOf(text.at(at - 1)) != Sort::Digit) return false;
    qsizetype digits = 0;
    for (qsizetype i = at + 1; i < text.size() && sortOf(text.at(i)) == Sort::Digit; ++i) ++digits;
    return digits == 3;
}

// Whether every comma of a text put in at once stands, the first group of one to three digits.
bool allSeparatorsStand(const QString& text)
{
    qsizetype run = 0;  // digits just before
    bool first = true;  // no comma yet in this run of digits and commas
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Sort sort = sortOf(text.at(i));
        if (sort == Sort::Digit) {
            ++run;
            continue;
        }
        if (sort == Sort::Comma) {
            // "1234,567" fails here: three digits follow the comma, but the run before it is four
            // long.
            if (!separatorStands(text, i) || (first && run > 3)) return false;
            first = false;
        } else {
            // Any other character ends the figure, so the next comma is again a first one, as in
            // "1,000 2,000".
            first = true;
        }
        run = 0;
    }
    return true;
}

}  // namespace

QString toNumberInput(const QString& text, NumberKind kind, InputCame came, int* pos)
{
    QString out;
    out.reserve(text.size());
    // The moved position is kept apart because the loop compares indexes of the old text with the
    // old *pos.
    int movedPos = pos != nullptr ? *pos : 0;
    const bool atOnceStand = came == InputCame::AtOnce && allSeparatorsStand(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        switch (sortOf(ch)) {
            case Sort::Digit:
                out.append(asciiDigit(ch));
                break;
            case Sort::Plus:
                out.append(u'+');
                break;
            case Sort::Minus:
                out.append(u'-');
                break;
            case Sort::Point:
                out.append(u'.');
                break;
            case Sort::Comma:
                // At once, the separators go all together or not at all: "1,000,00" stays as it
                // is. Keyed, each comma is judged alone, so the same text becomes "1000,00". Only
                // a dropped comma shortens the text, so only one before the position moves it:
                // with "1,234" and position 3 the result is "1234" and 2.
                if (kind == NumberKind::Decimal)
                    out.append(u'.');
                else if (came == InputCame::AtOnce ? !atOnceStand : !separatorStands(text, i))
                    out.append(u',');
                else if (pos != nullptr && i < *pos)
                    --movedPos;
                break;
            case Sort::Blank:
                out.append(ch.unicode() == 0x3000 ? QChar(u' ') : ch);
                break;
            case Sort::Other:
                out.append(ch);
                break;
        }
    }
    if (pos != nullptr) *pos = movedPos;
    return out;
}

bool isNumberOnTheWay(const QString& text, NumberKind kind)
{
    bool point = false;
    qsizetype group = -1;  // digits since the last comma; -1 before the first
    qsizetype digits = 0;  // digits of the text
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch >= u'0' && ch <= u'9') {
            ++digits;
            // Counting starts at the first comma, so the first group may have any length here;
            // readNumber is stricter and refuses "1234,567".
            if (group >= 0 && ++group > 3) return false;
            continue;
        }
        // A sign is taken at the very start only, even before a blank would be refused.
        if ((ch == u'-' || ch == u'+') && i == 0) continue;
        if (ch == u'.' && kind == NumberKind::Decimal && !point) {
            point = true;
            continue;
        }
        // A whole amount's separator on its way: after a digit, each group before it whole.
        if (ch == u',' && kind == NumberKind::Whole && digits > 0 && (group < 0 || group == 3)) {
            group = 0;
            continue;
        }
        return false;
    }
    return true;
}

NumberReading readNumber(const QString& text, NumberKind kind)
{
    NumberReading reading;
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && sortOf(text.at(from)) == Sort::Blank) ++from;
    while (to > from && sortOf(text.at(to - 1)) == Sort::Blank) --to;
    if (from == to) return reading;  // Empty
    // Set before the checks, so that each early return from here on reports a text that is no
    // number.
    reading.status = NumberReading::NotANumber;

    QString sign;
    QString body;
    for (qsizetype i = from; i < to; ++i) {
        const QChar ch = text.at(i);
        switch (sortOf(ch)) {
            case Sort::Digit:
                body.append(asciiDigit(ch));
                break;
            case Sort::Plus:
            case Sort::Minus:
                // The sign must be the first character after the blanks: "5-" and "--5" are
                // refused.
                if (i != from) return reading;
                sign = sortOf(ch) == Sort::Minus ? QStringLiteral("-") : QString();
                break;
            case Sort::Point:
                body.append(u'.');
                break;
            case Sort::Comma:
                body.append(kind == NumberKind::Decimal ? u'.' : u',');
                break;
            case Sort::Blank:
            case Sort::Other:
                return reading;
        }
    }
    // A sign alone has no body.
    if (body.isEmpty()) return reading;
    if (kind == NumberKind::Whole) {
        if (body.contains(u'.')) return reading;
        if (body.contains(u',')) {
            if (!groupedThousands(body)) return reading;
            // The commas go only after the grouping is proved; otherwise "2,0" would be read as
            // 20.
            body.remove(u',');
        }
    } else {
        // Commas are points by now, so "1,2.3" has two and is refused.
        const qsizetype point = body.indexOf(u'.');
        if (point >= 0 && body.indexOf(u'.', point + 1) >= 0) return reading;
        if (body == QStringLiteral(".")) return reading;
    }
    bool ok = false;
    const double value = (sign + body).toDouble(&ok);
    if (!ok) return reading;
    reading.status = NumberReading::Number;
    reading.value = value;
    return reading;
}

}  // namespace platform::text
