// Fuzz target of the weather document reader: any bytes as a downloaded forecast. Properties: a
// document is read only when the checks before reading pass it (the size limit, no document type
// declaration), and a forecast taken is valid with its time stamp. What a forecast taken holds
// is held against the same document read here as a tree (the area is the root's first element,
// each child's first occurrence counts): its code and area name are the document's texts, and
// each of its twelve numbers is its element's text written as a decimal number, rounded half to
// even, and within the range of the panel's whole numbers. (Numbers out of the forecast's own
// ranges are kept as read; the panel shows them as no value.) Each forecast taken is read again
// with one of its numbers at an edge of that range or of the rounding.
//
// An input whose first byte is 0x01 is taken instead as choices from which a forecast is written
// here: its twelve numbers in any order, each near an edge of the panel's whole numbers (±2^31,
// ±2^32, powers of ten, zero) or of the rounding (a half, just under or over it), in plain,
// signed, zero-led, blank-padded or exponent form, now and then one missing or given twice. The
// forecast is taken exactly when every number lies within -2^31 .. 2^31 - 1 once rounded, and
// each number kept is the one it was written with, known before it became text.
#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "infopanel/data/modWeather.h"
#include "platform/testing/FuzzSupport.h"

namespace w = infopanel::modWeather;

namespace {

// A number as the document writes it: optional blanks, a sign, digits with at most one point,
// an exponent; rounded half to even; absent when not one or beyond a 32-bit whole number.
bool referenceNumber(const QString& text, int64_t& value)
{
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = text.trimmed();
    if (!decimal.match(t).hasMatch()) return false;
    const double d = std::strtod(t.toLatin1().constData(), nullptr);
    if (!std::isfinite(d)) return false;
    const double r = std::nearbyint(d);
    if (r < double(INT32_MIN) || r > double(INT32_MAX)) return false;
    value = int64_t(r);
    return true;
}

QString withoutBlanks(QString s)
{
    s.removeIf([](QChar c) { return c.isSpace(); });
    return s;
}

void checkAgainstTree(const w::WeatherDataType& record, const QByteArray& document)
{
    QDomDocument dom;
    if (!dom.setContent(document))
        platform::testing::failProperty("a document taken is not a tree");
    const QDomElement area = dom.documentElement().firstChildElement();
    if (area.isNull()) platform::testing::failProperty("a forecast taken without an area");
    if (record.code != area.attribute(QStringLiteral("code")))
        platform::testing::failProperty("the area code is not the document's", record.code);
    // The tree drops text that is only blanks between elements; the reader keeps it.
    const QDomElement name = area.firstChildElement(QStringLiteral("areaname"));
    const bool plain = name.firstChildElement().isNull();
    if (plain ? record.areaname != name.text()
              : withoutBlanks(record.areaname) != withoutBlanks(name.text()))
        platform::testing::failProperty("the area name is not the document's", record.areaname);
    const std::pair<const char*, int32_t> numbers[] = {
        {"weather1", record.weather1}, {"rain11", record.rain11}, {"rain12", record.rain12},
        {"rain13", record.rain13},     {"high1", record.high1},   {"low1", record.low1},
        {"weather2", record.weather2}, {"rain21", record.rain21}, {"rain22", record.rain22},
        {"rain23", record.rain23},     {"high2", record.high2},   {"low2", record.low2},
    };
    for (const auto& [name, got] : numbers) {
        const QString text = area.firstChildElement(QString::fromLatin1(name)).text();
        int64_t want = 0;
        if (!referenceNumber(text, want))
            platform::testing::failProperty("a number taken that is no whole number of the panel's",
                                            QString::fromLatin1(name) + u'=' + text);
        if (want != got)
            platform::testing::failProperty("a number is not the document's",
                                            QString::fromLatin1(name) + u'=' + text +
                                                QStringLiteral(" read as ") + QString::number(got));
    }
}

// The same forecast with one number at an edge of the panel's whole numbers or of rounding:
// taken, it holds exactly that number; beyond the range, it is refused. And with the number
// given twice.
void checkEdges(const QByteArray& document, const QDateTime& now)
{
    static const char* const kEdges[] = {"2147483647",  "2147483648", "-2147483648",
                                         "-2147483649", "2.5",        "-0.5"};
    static const char* const kNames[] = {"weather1", "rain11", "rain12", "rain13", "high1", "low1",
                                         "weather2", "rain21", "rain22", "rain23", "high2", "low2"};
    QDomDocument dom;
    if (!dom.setContent(document)) return;
    const QDomElement area = dom.documentElement().firstChildElement();
    const QString name = QString::fromLatin1(kNames[document.size() % 12]);
    QDomElement number = area.firstChildElement(name);
    if (number.isNull() || !number.firstChildElement().isNull()) return;
    for (const char* edge : kEdges) {
        while (number.hasChildNodes()) number.removeChild(number.firstChild());
        number.appendChild(dom.createTextNode(QString::fromLatin1(edge)));
        const QByteArray variant = dom.toByteArray(-1);
        w::WeatherDataType record;
        if (w::weather_parse_data(record, variant, now)) checkAgainstTree(record, variant);
    }
    // A second element of the same name after the first changes nothing: the first counts.
    QDomElement again = dom.createElement(name);
    again.appendChild(dom.createTextNode(QStringLiteral("77")));
    number.parentNode().appendChild(again);
    const QByteArray doubled = dom.toByteArray(-1);
    w::WeatherDataType record;
    if (w::weather_parse_data(record, doubled, now)) checkAgainstTree(record, doubled);
}

using Choices = platform::testing::FuzzChoices;

// One number as written: its text, and its value once rounded half to even (none when the text
// is no number or the value lies beyond a 32-bit whole number).
struct WrittenNumber
{
    QByteArray text;
    bool inRange = false;
    int64_t value = 0;
};

WrittenNumber writeNumber(Choices& in)
{
    // The magnitude: near 2^31, 2^32, a power of ten up to 10^12, or zero, a few either side.
    static const int64_t kBases[] = {int64_t(1) << 31,
                                     int64_t(1) << 31,
                                     int64_t(1) << 31,
                                     int64_t(1) << 32,
                                     0,
                                     1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     1000000000000};
    int64_t magnitude = kBases[in.pick(17)] + (in.pick(9) - 4);
    if (magnitude < 0) magnitude = 0;
    const bool negative = in.pick(2) != 0;
    // The fraction: none, .0, a quarter, a half, three quarters, or just under or over a half.
    static const char* const kFractions[] = {"",   "",    "",      ".0",   ".25",
                                             ".5", ".75", ".4999", ".5001"};
    const int fraction = in.pick(9);
    int64_t rounded = magnitude;
    switch (fraction) {
        case 5:
            rounded += magnitude % 2;  // a half goes to the even one
            break;
        case 6:
        case 8:
            rounded += 1;
            break;
        default:
            break;
    }
    WrittenNumber n;
    const int64_t value = negative ? -rounded : rounded;
    n.inRange = value >= INT32_MIN && value <= INT32_MAX;
    n.value = value;

    QByteArray digits = QByteArray::number(qlonglong(magnitude));
    const int form = in.pick(8);
    if (form == 0 && fraction < 3 && digits.size() > 1) {
        // Exponent form: the point moved left, the exponent brings it back (exact in a double).
        const int shift = 1 + in.pick(int(digits.size()) - 1);
        digits = digits.left(digits.size() - shift) + '.' + digits.right(shift) + 'e' +
                 QByteArray::number(shift);
    } else {
        digits += kFractions[fraction];
        if (form == 1) digits.prepend(QByteArray(1 + in.pick(3), '0'));
        if (form == 2 && fraction < 3) digits += "e0";
    }
    QByteArray text = negative ? "-" : (form == 3 ? "+" : "");
    text += digits;
    if (form == 4) text = " " + text + "\n";
    if (form == 5) text = "\t" + text + " ";
    n.text = text;
    return n;
}

// A forecast written from choices: the twelve numbers in an order of the choices, and whether
// the panel must take it. The rest of the forecast is as the seeds' own.
void checkWritten(Choices& in, const QDateTime& now)
{
    static const char* const kNames[] = {"weather1", "rain11", "rain12", "rain13", "high1", "low1",
                                         "weather2", "rain21", "rain22", "rain23", "high2", "low2"};
    WrittenNumber numbers[12];
    bool takeable = true;
    for (WrittenNumber& n : numbers) {
        n = writeNumber(in);
        takeable = takeable && n.inRange;
    }
    int order[12];
    for (int k = 0; k < 12; ++k) order[k] = k;
    for (int k = 11; k > 0; --k) std::swap(order[k], order[in.pick(k + 1)]);
    // Now and then a number missing (the forecast is refused) or given twice (the first counts).
    const int missing = in.pick(16) == 0 ? in.pick(12) : -1;
    const int twice = in.pick(8) == 0 ? in.pick(12) : -1;
    if (missing >= 0) takeable = false;

    QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<forecast timestamp=\"2026-12-16T05:10:00\">\n <area code=\"12010\">"
        "<expire>2026-12-16T08:10:00</expire><areaname>東京都東京地方</areaname>";
    for (int k : order) {
        if (k == missing) continue;
        const QByteArray name(kNames[k]);
        document += '<' + name + '>' + numbers[k].text + "</" + name + '>';
        if (k == twice) document += '<' + name + ">77</" + name + '>';
    }
    document += "</area>\n</forecast>\n";

    w::WeatherDataType record;
    const bool taken = w::weather_parse_data(record, document, now);
    if (taken != takeable)
        platform::testing::failProperty(
            taken ? "a forecast taken with a number past the range" : "a sound forecast refused",
            QString::fromUtf8(document));
    if (!taken) return;
    const int32_t got[] = {record.weather1, record.rain11, record.rain12,   record.rain13,
                           record.high1,    record.low1,   record.weather2, record.rain21,
                           record.rain22,   record.rain23, record.high2,    record.low2};
    for (int k = 0; k < 12; ++k)
        if (got[k] != numbers[k].value)
            platform::testing::failProperty(
                "a number is not the one written",
                QString::fromLatin1(kNames[k]) + u'=' + QString::fromLatin1(numbers[k].text) +
                    QStringLiteral(" read as ") + QString::number(got[k]));
    checkAgainstTree(record, document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Within the life of the seeds' forecast, so that mutations of a forecast taken are read.
    const QDateTime now(QDate(2026, 12, 16), QTime(6, 0));
    if (size > 0 && data[0] == 0x01) {
        Choices in(data + 1, size - 1);
        checkWritten(in, now);
        return 0;
    }
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    w::WeatherDataType record;
    const bool taken = w::weather_parse_data(record, document, now);
    if (taken && !w::weather_document_ok(document))
        platform::testing::failProperty("a document the checks refuse was read");
    if (taken && !record.valid) platform::testing::failProperty("a forecast taken but not valid");
    if (taken) {
        checkAgainstTree(record, document);
        checkEdges(document, now);
        int32_t code = 0, rain = 0;
        w::weather_current(record, code, rain, now);
        if (!record.timestamp.isValid())
            platform::testing::failProperty("a forecast taken without its time stamp");
        w::weather_check_data(record, record.code, now);
        w::weather_icon_file(code, true, 20);
    }
    return 0;
}
