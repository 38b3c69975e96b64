// Fuzz target of the weather document reader: any bytes as a downloaded forecast. Properties: a
// document is read only when the checks before reading pass it (the size limit, no document type
// declaration), and a forecast taken is valid with its time stamp. What a forecast taken holds
// is held against the same document read here as a tree (the area is the root's first element,
// each child's first occurrence counts): its code and area name are the document's texts, and
// each of its twelve numbers is its element's text written as a decimal number, rounded half to
// even, and within the range of the panel's whole numbers. (Numbers out of the forecast's own
// ranges are kept as read; the panel shows them as no value.) Each forecast taken is read again
// with one of its numbers at an edge of that range or of the rounding.
#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    // Within the life of the seeds' forecast, so that mutations of a forecast taken are read.
    const QDateTime now(QDate(2026, 12, 16), QTime(6, 0));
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
