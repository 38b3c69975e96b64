/*
 * Finds the first run of digits that reads as a house number and puts a line feed behind it, so
 * that the building starts on its own line. The search works on QString. The byte version decodes
 * CP932, runs the same search, encodes the result and falls back to the unbroken address when that
 * is too long for the buffer.
 */
#include "platform/qln3abk32/Qln3Abk32.h"

#include <cstring>

#include "platform/text/Cp932.h"

namespace platform::qln3abk32 {

namespace {

bool isDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19);
}

bool isDash(QChar c)
{
    switch (c.unicode()) {
        case u'-':
        case u'－':
        case u'‐':
        case u'‑':
        case u'―':
        case u'−':
        case u'ー':
        case u'ｰ':
            return true;
        default:
            return false;
    }
}

// Characters that belong to a house number after its first digit.
bool isNumberPart(QChar c)
{
    return isDigit(c) || isDash(c) || c == u'丁' || c == u'目' || c == u'番' || c == u'地' ||
           c == u'号' || c == u'の';
}

// 丁, 目 and の extend a run but do not make it a house number, so the scan passes over a plain
// "2丁目".
bool marksHouseNumber(QChar c) { return isDash(c) || c == u'番' || c == u'地' || c == u'号'; }

}  // namespace

QString insertBuildingBreak(const QString& address)
{
    qsizetype i = 0;
    while (i < address.size()) {
        if (!isDigit(address.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        bool house = false;
        while (end < address.size() && isNumberPart(address.at(end))) {
            house = house || marksHouseNumber(address.at(end));
            ++end;
        }
        // A dash or "の" at the run's end belongs to what follows: the break goes after the
        // last digit or unit.
        while (end > i && (isDash(address.at(end - 1)) || address.at(end - 1) == u'の')) --end;
        if (house) {
            if (end >= address.size()) return address;
            return address.left(end) + QLatin1Char('\n') + address.mid(end);
        }
        // An unmarked run is skipped whole: in "北1条西2丁目3－5" the "1" is passed over and "2丁目3－5"
        // takes the break.
        i = end > i ? end : i + 1;
    }
    return address;
}

int address_ins_CRLF(const char* input, char* output, int outputSize)
{
    if (!output || outputSize <= 0) return 0;
    const QByteArray in = input ? QByteArray(input) : QByteArray();
    QByteArray out = text::toCp932(insertBuildingBreak(text::fromCp932(in)));
    // One byte stays reserved for the NUL, so a size of 300 holds 299 bytes of text.
    if (out.size() > outputSize - 1)
        out = text::toCp932(text::cutCp932(text::fromCp932(in), outputSize - 1));
    std::memcpy(output, out.constData(), size_t(out.size()));
    output[out.size()] = '\0';
    return int(out.size());
}

}  // namespace platform::qln3abk32
