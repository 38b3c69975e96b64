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

QChar asciiDigit(QChar ch) { return QChar(char16_t(u'0' + ch.digitValue())); }

bool allDigits(const QString& text)
{
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

// Groups of three after a first group of one to three digits.
bool groupedThousands(const QString& body)
{
    const QStringList groups = body.split(u',');
    if (groups.front().isEmpty() || groups.front().size() > 3) return false;
    for (const QString& g : groups)
        if (!allDigits(g) || (&g != &groups.front() && g.size() != 3)) return false;
    return true;
}

}  // namespace

QString notANumberMessage(const QString& name)
{
    return name + QStringLiteral("は数値で入力してください。");
}

QString toNumberInput(const QString& text, NumberKind kind)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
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
                if (kind == NumberKind::Decimal) out.append(u'.');
                break;
            case Sort::Blank:
                out.append(ch.unicode() == 0x3000 ? QChar(u' ') : ch);
                break;
            case Sort::Other:
                out.append(ch);
                break;
        }
    }
    return out;
}

bool isNumberOnTheWay(const QString& text, NumberKind kind)
{
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch >= u'0' && ch <= u'9') continue;
        if ((ch == u'-' || ch == u'+') && i == 0) continue;
        if (ch == u'.' && kind == NumberKind::Decimal && !point) {
            point = true;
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
    if (body.isEmpty()) return reading;
    if (kind == NumberKind::Whole) {
        if (body.contains(u'.')) return reading;
        if (body.contains(u',')) {
            if (!groupedThousands(body)) return reading;
            body.remove(u',');
        }
    } else {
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
