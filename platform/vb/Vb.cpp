/*
 * Converts between text, numbers and dates by the rules of a Basic runtime, with functions that
 * keep no state between calls and can be called in any order. All decimal rounding goes through
 * scaledParts(), which splits a scaled value into whole and fraction; halfEven() and roundHalfUp()
 * differ only in what they do with a half. The Format() for a QVariant picks the number or the
 * date overload by the value's type. The number overload chooses a pattern section by sign and
 * hands it to formatNumberSection(), while the date overload walks the pattern run by run.
 */
#include "platform/vb/Vb.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::vb {

namespace {
// Val() skips these four characters at the start, whereas LTrim() and RTrim() strip the plain
// space alone.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
}  // namespace

double Val(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    // An ampersand followed by a letter other than H or O falls through to the decimal scan, which
    // finds no digit and gives 0.
    if (i + 1 < n && text[i] == u'&') {
        const QChar kind = text[i + 1].toUpper();
        int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            int j = i + 2;
            qint64 v = 0;
            bool any = false;
            while (j < n) {
                // The position in this table is the digit's value, and a value at or above the
                // base ends the literal: "&O18" reads as 1.
                const int d = QStringLiteral("0123456789ABCDEF").indexOf(text[j].toUpper());
                if (d < 0 || d >= base) break;
                v = v * base + d;
                any = true;
                ++j;
            }
            if (!any) return 0;
            // Hex literals up to 16 bits are signed Integers, up to 32 bits signed Longs.
            if (v <= 0xFFFF && j - (i + 2) <= 4) return double(int16_t(uint16_t(v)));
            // The number of digits counts as well as the value: "&HFFFF" has four and gives -1,
            // but "&H0FFFF" has five, misses the 16-bit case and gives 65535 here.
            if (v <= 0xFFFFFFFFLL) return double(int32_t(uint32_t(v)));
            return double(v);
        }
    }
    QString num;
    int j = i;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) num += text[j++];
    bool digits = false;
    // isDigit() also accepts digits of other scripts, such as full-width ones; the limit of 128
    // keeps the scan to ASCII, so "１２" gives 0.
    while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
        num += text[j++];
        digits = true;
    }
    if (j < n && text[j] == u'.') {
        num += text[j++];
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            num += text[j++];
            digits = true;
        }
    }
    if (!digits) return 0;
    if (j < n && (text[j] == u'e' || text[j] == u'E' || text[j] == u'd' || text[j] == u'D')) {
        int k = j + 1;
        QString exp = QStringLiteral("e");
        if (k < n && (text[k] == u'+' || text[k] == u'-')) exp += text[k++];
        bool expDigits = false;
        while (k < n && text[k].isDigit() && text[k].unicode() < 128) {
            exp += text[k++];
            expDigits = true;
        }
        // An exponent mark without digits is left out instead of spoiling the number: "1e" gives
        // 1.
        if (expDigits) num += exp;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0;
}

QString Trim(const QString& text) { return RTrim(LTrim(text)); }

QString LTrim(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    return text.mid(i);
}

QString RTrim(const QString& text)
{
    int i = text.size();
    while (i > 0 && text[i - 1] == u' ') --i;
    return text.left(i);
}

namespace {

// The runtime's text of a number with the given significant digits: no leading "0" before
// the point, exponent as "E+20".
QString numberText(double value, int significant)
{
    // Zero must leave here, since it lies below the 1e-4 limit and would otherwise be written with
    // an exponent.
    if (value == 0) return QStringLiteral("0");
    const double a = std::fabs(value);
    QString s;
    if (a >= std::pow(10.0, significant) || a < 1e-4 * (significant == 7 ? 1 : 1)) {
        // The precision of 'E' counts the digits after the point, hence one less than the
        // significant digits. With 15 of them 1e20 becomes "1.00000000000000E+20", which the steps
        // below cut to "1E+20".
        s = QString::number(value, 'E', significant - 1);
        // Mantissa without trailing zeros, exponent without leading zeros.
        const int e = s.indexOf(u'E');
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        if (mant.contains(u'.')) {
            while (mant.endsWith(u'0')) mant.chop(1);
            if (mant.endsWith(u'.')) mant.chop(1);
        }
        const QChar sign = exp[0];
        exp = exp.mid(1);
        while (exp.size() > 2 && exp.startsWith(u'0')) exp.remove(0, 1);
        s = mant + u'E' + sign + exp;
    } else {
        s = QString::number(value, 'g', significant);
        // 'g' changes to an exponent when rounding carries a value just under the limit up to the
        // next power of ten; 'f' writes it out in full instead.
        if (s.contains(u'e')) s = QString::number(value, 'f', significant);
        // Zeros are cut only behind a point, so 100 keeps both of its own.
        if (s.contains(u'.')) {
            while (s.endsWith(u'0')) s.chop(1);
            if (s.endsWith(u'.')) s.chop(1);
        }
    }
    return s;
}

}  // namespace

// Fifteen digits are few enough to hide binary noise: 0.1 + 0.2 is written "0.3".
QString DoubleToString(double value) { return numberText(value, 15); }

// Widening a float exposes its binary error (60.2f becomes about 60.2000008), and seven digits
// round that away again.
QString SingleToString(float value) { return numberText(double(value), 7); }

QString Str(double value)
{
    QString s = DoubleToString(value);
    // numberText() leaves the zero before the point, so it is removed here: 0.5 becomes ".5" and
    // -0.5 becomes "-.5".
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return value >= 0 ? u' ' + s : s;
}

namespace {

// Scales and decides halves on the decimal value the caller sees: 1.005 at two decimals is a
// half, although its binary value lies a hair below.
double scaledParts(double value, int digits, double& whole, double& frac)
{
    const double p = std::pow(10.0, digits);
    const double r = value * p;
    whole = std::floor(r);
    frac = r - whole;
    // The tolerance is 1e-9 and grows with the scaled value once that passes a million, because
    // the spacing of doubles grows too. 1.005 * 100 comes out just below 100.5 and is taken as an
    // exact half.
    const double eps = std::max(1e-9, std::fabs(r) * 1e-15);
    if (std::fabs(frac - 0.5) < eps)
        frac = 0.5;
    else if (frac < eps)
        frac = 0;
    else if (1 - frac < eps) {
        // A fraction a hair below 1 is a whole number spoilt by the scaling: 0.29 * 100 comes out
        // just under 29 and has to count as 29 with nothing left over.
        whole += 1;
        frac = 0;
    }
    return p;
}

// On a half the even neighbour wins. floor() makes this work below zero too: -2.5 splits into -3
// and 0.5, -3 is odd, so the result is -2.
double halfEven(double value, int digits)
{
    double whole, frac;
    const double p = scaledParts(value, digits, whole, frac);
    double r;
    if (frac > 0.5)
        r = whole + 1;
    else if (frac < 0.5)
        r = whole;
    else
        r = std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
    return r / p;
}

}  // namespace

double Round(double value, int digits) { return halfEven(value, digits); }

// Works on the magnitude and puts the sign back at the end. Splitting -12.5 directly would give
// -13 and 0.5, and adding 1 would round towards zero instead of away from it.
double roundHalfUp(double value, int digits)
{
    const double a = std::fabs(value);
    double whole, frac;
    const double p = scaledParts(a, digits, whole, frac);
    const double r = (frac >= 0.5 ? whole + 1 : whole) / p;
    return value < 0 ? -r : r;
}

int16_t CInt(double value, bool* ok)
{
    const double r = halfEven(value, 0);
    // The range is tested after rounding, so -32768.4 still fits while 32767.5 rounds to 32768 and
    // does not. The test must precede the cast, which is undefined for a double outside the target
    // type.
    const bool inRange = std::isfinite(r) && r >= -32768 && r <= 32767;
    if (ok) *ok = inRange;
    return inRange ? int16_t(r) : 0;
}

int32_t CLng(double value, bool* ok)
{
    const double r = halfEven(value, 0);
    const bool inRange = std::isfinite(r) && r >= -2147483648.0 && r <= 2147483647.0;
    // A caller that passes no flag cannot tell an overflow from a true 0.
    if (ok) *ok = inRange;
    return inRange ? int32_t(r) : 0;
}

uint8_t CByte(double value, bool* ok)
{
    const double r = halfEven(value, 0);
    // -0.5 rounds to 0 and is accepted, while 255.5 rounds to the even 256 and is refused.
    const bool inRange = std::isfinite(r) && r >= 0 && r <= 255;
    if (ok) *ok = inRange;
    return inRange ? uint8_t(r) : 0;
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

namespace {
const QDate kEpoch(1899, 12, 30);
}

int32_t serialFromDate(const QDate& date)
{
    // An invalid date gives 0, which is also the serial of 1899-12-30, so the two cannot be told
    // apart afterwards.
    return date.isValid() ? int32_t(kEpoch.daysTo(date)) : 0;
}

QDate dateFromSerial(int32_t serial) { return kEpoch.addDays(serial); }

QDate DateSerial(int year, int month, int day)
{
    // Two-digit years turn at 30: 29 means 2029 and 30 means 1930. This happens before months and
    // days roll over.
    if (year >= 0 && year <= 29)
        year += 2000;
    else if (year >= 30 && year <= 99)
        year += 1900;
    // Counting months from year 0 lets any month number carry into the year: 2005 with month -1 is
    // 24058, that is year 2004 and month 11.
    const int64_t total = int64_t(year) * 12 + (month - 1);
    // Division rounds down for negative totals as well, which keeps the month computed below
    // between 1 and 12.
    const int64_t y = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const int m = int(total - y * 12) + 1;
    if (y < 100 || y > 9999) return QDate();
    // Days are added to the first of the month, so 31 February 2005 becomes 3 March. They can
    // carry the date past either end of the year range, which is why it is checked again
    // afterwards.
    const QDate result = QDate(int(y), m, 1).addDays(day - 1);
    if (!result.isValid() || result.year() < 100 || result.year() > 9999) return QDate();
    return result;
}

// A month outside 1 to 12 makes the date invalid, and the result is then 0.
int daysInMonth(int year, int month) { return QDate(year, month, 1).daysInMonth(); }

QDate DateAdd(const QString& interval, int number, const QDate& date)
{
    const QString i = interval.toLower();
    if (i == u"yyyy") return date.addYears(number);
    // addMonths() and addYears() hold the day to the end of a shorter month: 31 January plus one
    // month is 28 or 29 February.
    if (i == u"q") return date.addMonths(3 * number);
    if (i == u"m") return date.addMonths(number);
    // Widened before multiplying, so that a large count of weeks does not overflow an int.
    if (i == u"ww") return date.addDays(7 * qint64(number));
    if (i == u"d" || i == u"y" || i == u"w") return date.addDays(number);
    return date;  // hours, minutes and seconds never move a date by whole days here
}

namespace {
// Rounds down where C++ division cuts towards zero: -1 by 7 gives -1, not 0. The divisor must be
// positive.
int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

int64_t DateDiff(const QString& interval, const QDate& d1, const QDate& d2)
{
    const QString i = interval.toLower();
    // Years, quarters and months compare calendar fields and ignore the days between, so 31
    // December to 1 January counts as a full year.
    if (i == u"yyyy") return d2.year() - d1.year();
    if (i == u"q")
        return (d2.year() * 4 + (d2.month() - 1) / 3) - (d1.year() * 4 + (d1.month() - 1) / 3);
    if (i == u"m") return (d2.year() * 12 + d2.month()) - (d1.year() * 12 + d1.month());
    const int64_t days = d1.daysTo(d2);
    if (i == u"d" || i == u"y") return days;
    // Whole weeks elapsed, cut towards zero: six days in either direction give 0.
    if (i == u"w") return days / 7;
    if (i == u"ww") {
        // Sundays crossed: weeks counted from the Sunday on or before each date.
        const int64_t s1 = serialFromDate(d1) - (Weekday(d1) - 1);
        // Both dates are moved back to their Sunday. Saturday 2005-04-02 (38444) goes to 38438,
        // Sunday 04-03 (38445) stays, and the difference of 7 makes one week.
        const int64_t s2 = serialFromDate(d2) - (Weekday(d2) - 1);
        return floorDiv(s2 - s1, 7);
    }
    if (i == u"h") return days * 24;
    if (i == u"n") return days * 24 * 60;
    if (i == u"s") return days * 24 * 3600;
    return 0;
}

int Weekday(const QDate& date, int firstDayOfWeek)
{
    const int sundayZero = date.dayOfWeek() % 7;  // Sunday 0 … Saturday 6
    // The second "+ 7) % 7" lifts negative remainders: a Sunday in a week starting on Monday is 0
    // - 1 = -1, then 6, and so day 7.
    return ((sundayZero - (firstDayOfWeek - 1)) % 7 + 7) % 7 + 1;
}

int32_t toYmd(const QDate& date)
{
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

QDate fromYmd(int32_t ymd)
{
    if (ymd <= 0) return QDate();
    // Parts that form no real date, as in 20050230, give an invalid QDate.
    return QDate(ymd / 10000, ymd / 100 % 100, ymd % 100);
}

Era eraOf(const QDate& date)
{
    struct Start
    {
        QDate from;
        const char* name;
        const char* shortName;
    };
    // The order matters: eraOf() returns the first era that began on or before the date, so the
    // newest has to stand first.
    static const Start eras[] = {{QDate(2019, 5, 1), "令和", "R"},
                                 {QDate(1989, 1, 8), "平成", "H"},
                                 {QDate(1926, 12, 25), "昭和", "S"},
                                 {QDate(1912, 7, 30), "大正", "T"},
                                 {QDate(1868, 9, 8), "明治", "M"}};
    for (const Start& e : eras) {
        // The era year follows the calendar year, not the anniversary: 2019-04-30 is 2019 - 1989 +
        // 1 = 31, and the next day is year 1 of the following era.
        if (date >= e.from)
            return Era{QString::fromUtf8(e.name), QString::fromLatin1(e.shortName),
                       date.year() - e.from.year() + 1};
    }
    return Era{};
}

namespace {

// Both tables start with Sunday, to match dayOfWeek() % 7 as the index.
const char* const kWeekShort[] = {"日", "月", "火", "水", "木", "金", "土"};
const char* const kWeekLong[] = {"日曜日", "月曜日", "火曜日", "水曜日",
                                 "木曜日", "金曜日", "土曜日"};

QString pad(int v, int width) { return QString::number(v).rightJustified(width, u'0'); }

// One section of a numeric pattern applied to a non-negative value.
QString formatNumberSection(double value, const QString& pattern)
{
    // Split into prefix literals, the digit body and suffix literals.
    int first = -1, last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            if (first < 0) first = i;
            last = i;
        }
    }
    // Without a place for digits the section is plain text, and the value does not appear.
    if (first < 0) return pattern;
    QString prefix = pattern.left(first);
    QString body = pattern.mid(first, last - first + 1);
    QString suffix = pattern.mid(last + 1);
    const bool percent = prefix.contains(u'%') || suffix.contains(u'%');
    // Scaled before rounding, so 0.256 under "0%" is rounded as 25.6 and gives "26%".
    if (percent) value *= 100;
    const int point = body.indexOf(u'.');
    const QString intPart = point < 0 ? body : body.left(point);
    const QString decPart = point < 0 ? QString() : body.mid(point + 1);
    const bool grouping = intPart.contains(u',') && !intPart.endsWith(u',');
    int minInt = 0;
    bool seenZero = false;
    for (QChar c : intPart) {
        if (c == u'0') seenZero = true;
        // Places count from the first 0 onwards, a later # included: "#,##0" asks for one digit,
        // "0##" for three and "#,###" for none.
        if (seenZero && (c == u'0' || c == u'#')) ++minInt;
    }
    const int decimals = int(decPart.count(u'0') + decPart.count(u'#'));
    const int minDecimals = [&] {
        int k = 0;
        for (QChar c : decPart) {
            // Only the unbroken zeros right after the point are compulsory; under "0.0#" the value
            // 5 gives "5.0".
            if (c == u'0')
                ++k;
            else
                break;
        }
        return k;
    }();
    // Patterns round halves away from zero, unlike Round(): 2.5 under "0" is 3.
    const double rounded = roundHalfUp(value, decimals);
    QString digits = QString::number(rounded, 'f', decimals);
    QString whole = digits;
    QString frac;
    if (decimals > 0) {
        whole = digits.left(digits.indexOf(u'.'));
        frac = digits.mid(digits.indexOf(u'.') + 1);
        while (frac.size() > minDecimals && frac.endsWith(u'0')) frac.chop(1);
    }
    // Without a compulsory digit a zero whole part vanishes, so 0 under "#,###" is an empty text.
    if (whole == u"0" && minInt == 0) whole.clear();
    while (whole.size() < minInt) whole.prepend(u'0');
    // Grouping comes after the padding, so added zeros get commas as well: 5 under "0,000" gives
    // "0,005".
    if (grouping && whole.size() > 3) {
        QString g;
        int count = 0;
        for (int i = whole.size() - 1; i >= 0; --i) {
            g.prepend(whole[i]);
            if (++count % 3 == 0 && i > 0) g.prepend(u',');
        }
        whole = g;
    }
    QString out = whole;
    if (point >= 0) out += u'.' + frac;  // the runtime keeps the point even with no decimals left
    auto strip = [](QString s) {
        s.remove(u'"');
        s.remove(u'\\');
        return s;
    };
    return strip(prefix) + out + strip(suffix);
}

}  // namespace

QString Format(double value, const QString& pattern)
{
    if (pattern.isEmpty()) return DoubleToString(value);
    const QStringList sections = pattern.split(u';');
    if (value < 0) {
        // A section for negatives receives the magnitude and supplies its own sign: -5 under
        // "#,##0;△#,##0" gives "△5".
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return formatNumberSection(-value, sections[1]);
        const QString s = formatNumberSection(-value, sections[0]);
        // A value that rounds to zero is written without its sign.
        const bool nonZero =
            std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
        return nonZero ? u'-' + s : s;
    }
    // The third section serves an exact zero; a small value that merely rounds to zero keeps to
    // the first.
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formatNumberSection(value, sections[2]);
    return formatNumberSection(value, sections[0]);
}

QString Format(const QDate& date, const QString& pattern)
{
    if (!date.isValid()) return QString();
    QString out;
    const int n = pattern.size();
    int i = 0;
    // Measures the run of one letter from the current position, whatever its case. It is at least
    // 1 for the character standing there, so the main loop moves on.
    auto run = [&](QChar c) {
        int k = i;
        while (k < n && pattern[k].toLower() == c) ++k;
        return k - i;
    };
    const int wd = date.dayOfWeek() % 7;
    while (i < n) {
        const QChar c = pattern[i].toLower();
        if (pattern[i] == u'"') {
            // If the closing quote is missing, the rest of the pattern is copied as text.
            const int end = pattern.indexOf(u'"', i + 1);
            out += pattern.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (pattern[i] == u'\\' && i + 1 < n) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        const int len = run(c);
        if (c == u'y') {
            out += len >= 3 ? pad(date.year(), 4) : pad(date.year() % 100, 2);
        } else if (c == u'm') {
            static const char* const names[] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
            if (len >= 4)
                out += QString::fromLatin1(names[date.month() - 1]);
            else if (len == 3)
                out += QString::fromLatin1(names[date.month() - 1]).left(3);
            else
                out += len == 2 ? pad(date.month(), 2) : QString::number(date.month());
        } else if (c == u'd') {
            static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
            if (len >= 4)
                out += QString::fromLatin1(names[wd]);
            else if (len == 3)
                out += QString::fromLatin1(names[wd]).left(3);
            else
                out += len == 2 ? pad(date.day(), 2) : QString::number(date.day());
        } else if (c == u'a' && len >= 3) {
            out += QString::fromUtf8(len >= 4 ? kWeekLong[wd] : kWeekShort[wd]);
        } else if (c == u'g') {
            const Era e = eraOf(date);
            out += len >= 3 ? e.name : len == 2 ? e.name.left(1) : e.shortName;
        } else if (c == u'e') {
            const Era e = eraOf(date);
            out += len >= 2 ? pad(e.year, 2) : QString::number(e.year);
        } else if (c == u'h' || c == u'n' || c == u's') {
            // A QDate has no time of day, so time fields are written as zeros. Minutes are "n"
            // here, because "m" means the month.
            out += len >= 2 ? QStringLiteral("00") : QStringLiteral("0");
        } else {
            // Everything else is copied from the pattern itself and not from the lowered
            // character, which keeps its case. A single "a" or "aa" ends up here too.
            out += pattern.mid(i, len);
        }
        i += len;
    }
    return out;
}

QString Format(const QVariant& value, const QString& pattern)
{
    switch (value.typeId()) {
        case QMetaType::QDate:
            return Format(value.toDate(), pattern);
        case QMetaType::QDateTime:
            return Format(value.toDateTime().date(), pattern);
        case QMetaType::QString: {
            bool ok = false;
            const double d = value.toString().trimmed().toDouble(&ok);
            return ok && !pattern.isEmpty() ? Format(d, pattern) : value.toString();
        }
        case QMetaType::UnknownType:
            return QString();
        default: {
            bool ok = false;
            const double d = value.toDouble(&ok);
            return ok ? Format(d, pattern) : value.toString();
        }
    }
}

}  // namespace platform::vb
