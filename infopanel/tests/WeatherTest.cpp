/*
 * Feeds small forecast documents to the weather functions and checks the answers at fixed times,
 * so no result depends on the clock. Documents come from the shared test support, are parsed into
 * a data object, and that object is then asked whether it is current and what it says about now.
 * The second test spoils one good document in one way at a time and expects each spoilt copy to be
 * refused.
 */
#include <gtest/gtest.h>

#include "infopanel/data/modWeather.h"
#include "infopanel/tests/PanelTestSupport.h"

// The forecast rules: when a saved forecast is still the latest release, what the panel's icon
// shows at each part of the day, and which documents are taken at all.
namespace infopanel {
namespace {

using namespace modWeather;

const QDate kToday(2026, 12, 16);
// Days count from kToday, so at(-1, 17) is five in the afternoon on 15 December.
QDateTime at(int day, int h, int m = 0) { return QDateTime(kToday.addDays(day), QTime(h, m)); }

// The stamp serves both as the document's timestamp and as the time of parsing. A failed parse is
// recorded but does not stop the caller, which then gets whatever the object holds.
WeatherDataType forecast(const QDateTime& stamp, const QString& expire = QStringLiteral("-"))
{
    WeatherDataType w;
    EXPECT_TRUE(
        weather_parse_data(w,
                           paneltest::weatherDocument(QStringLiteral("12010"), QStringLiteral("x"),
                                                      stamp, 100, 200, expire),
                           stamp));
    return w;
}

TEST(WeatherRules, ReleasesDecideWhetherASavedForecastIsCurrent)
{
    // A release at 5, 11 or 17 counts only from an hour later: at 11:30 the latest is still 5:00,
    // at 12:00 it is 11:00. Before six in the morning the answer is 17:00 of the day before.
    const struct
    {
        QDateTime now, release;
    } releases[] = {{at(0, 11, 30), at(0, 5)},  {at(0, 12, 0), at(0, 11)},
                    {at(0, 17, 59), at(0, 11)}, {at(0, 18, 0), at(0, 17)},
                    {at(0, 5, 59), at(-1, 17)}, {at(0, 3, 0), at(-1, 17)},
                    {at(0, 6, 0), at(0, 5)}};
    for (const auto& r : releases)
        EXPECT_EQ(weather_last_release(r.now), r.release) << r.now.toString().toStdString();

    const WeatherDataType morning = forecast(at(0, 5, 10));
    const QString tokyo = QStringLiteral("12010");
    // The answers are 0 for current, 1 for a newer release being due, 2 for past its expiry and 3
    // for another area or an empty object.
    EXPECT_EQ(weather_check_data(morning, tokyo, at(0, 11, 30)), 0);
    EXPECT_EQ(weather_check_data(morning, tokyo, at(0, 12, 0)), 1);
    EXPECT_EQ(weather_check_data(morning, QStringLiteral("27010"), at(0, 11, 30)), 3);
    WeatherDataType none;
    EXPECT_EQ(weather_check_data(none, tokyo, at(0, 11, 30)), 3);
    // The expiry is nine o'clock, well before the noon change of release, so the 2 below can only
    // come from the expiry.
    WeatherDataType expiring = forecast(at(0, 5, 10), at(0, 9).toString(Qt::ISODate));
    EXPECT_EQ(weather_check_data(expiring, tokyo, at(0, 8, 59)), 0);
    EXPECT_EQ(weather_check_data(expiring, tokyo, at(0, 9, 1)), 2);

    // At three in the morning yesterday's evening release is the latest: tomorrow's forecast.
    const WeatherDataType evening = forecast(at(-1, 17, 5));
    EXPECT_EQ(weather_check_data(evening, tokyo, at(0, 3, 0)), 0);
    int32_t code = 0, rain = 0;
    // An assertion that ends the test, because the lines below read the code and rain that this
    // call fills in.
    ASSERT_TRUE(weather_current(evening, code, rain, at(0, 3, 0)));
    EXPECT_EQ(code, 200);
    EXPECT_EQ(rain, 40);
    // The name is the code padded to four digits and one more digit: 200 becomes 0200, then 1.
    EXPECT_EQ(weather_icon_file(code, true, 3), QStringLiteral("02001.gif"));
    // From six it is no one's today until it is fetched again.
    EXPECT_FALSE(weather_current(evening, code, rain, at(0, 7, 0)));
    ASSERT_TRUE(weather_current(morning, code, rain, at(0, 18, 30)));
    EXPECT_EQ(rain, 30);

    EXPECT_EQ(weather_icon_file(1000, true, 20), QStringLiteral("10001.gif"));
    EXPECT_EQ(weather_icon_file(2010, true, 20), QStringLiteral("20100.gif"));
}

TEST(WeatherRules, DocumentsAreTakenWholeOrNotAtAll)
{
    const QDateTime now = at(0, 9);
    // Builds a new document on each call, so one case's replacements never reach another.
    const auto doc = [&](const QString& expire = QStringLiteral("なし")) {
        return paneltest::weatherDocument(QStringLiteral("12010"),
                                          QString::fromUtf8("東京都東京地方"), at(0, 5, 10), 100,
                                          200, expire);
    };
    WeatherDataType w;
    ASSERT_TRUE(weather_parse_data(w, doc(), now));
    EXPECT_FALSE(w.expire.isValid()) << "an expire that is no date means none";
    EXPECT_EQ(w.code, QStringLiteral("12010"));
    EXPECT_EQ(w.areaname, QString::fromUtf8("東京都東京地方"));
    EXPECT_EQ(w.rain23, 60);
    EXPECT_EQ(w.low2, 1);

    // The replacements rely on the exact text of the support document. Where the text is not
    // found, replace changes nothing, the document stays good and the case fails.
    const struct
    {
        const char* what;
        QByteArray document;
    } refused[] = {
        {"expired", doc(at(0, 8).toString(Qt::ISODate))},
        {"no rain23", doc().replace("<rain23>60</rain23>", "")},
        {"rain23 not a number", doc().replace("<rain23>60</rain23>", "<rain23>x</rain23>")},
        {"no code", doc().replace(" code=\"12010\"", "")},
        {"no areaname", doc().replace("<areaname>", "<name>").replace("</areaname>", "</name>")},
        {"no timestamp", doc().replace("timestamp=", "stamp=")},
        {"a comment first", doc().replace("\n <area", "<!-- c --><area")},
        {"text first", doc().replace("\n <area", "x<area")},
        {"unknown entity", doc().replace("<areaname>", "<areaname>&a;")},
        {"entities declared",
         "<?xml version=\"1.0\"?><!DOCTYPE f [<!ENTITY a \"aaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;\">]>" +
             doc().mid(doc().indexOf("<forecast")).replace("<areaname>", "<areaname>&b;")},
        {"too big",
         doc().replace("</forecast>", QByteArray(kMaxDocumentBytes, ' ') + "</forecast>")},
        {"cut", doc().left(doc().size() / 2)},
    };
    for (const auto& r : refused) {
        // A new object for each case, so valid cannot be left over from an earlier parse.
        WeatherDataType x;
        EXPECT_FALSE(weather_parse_data(x, r.document, now)) << r.what;
        EXPECT_FALSE(x.valid) << r.what;
    }

    // Children in any order, fractions to the nearest whole, halves to the even one.
    QByteArray moved = doc();
    // Moves weather1 to the end of the area and makes it 99.5, which rounds to 100. Below, 12.5
    // gives 12 and not 13, and -2.5 gives -2.
    moved.replace("<weather1>100</weather1>", "")
        .replace("</area>", "<weather1>99.5</weather1></area>");
    moved.replace("<high1>12</high1>", "<high1>12.5</high1>")
        .replace("<low1>3</low1>", "<low1>-2.5</low1>");
    ASSERT_TRUE(weather_parse_data(w, moved, now));
    EXPECT_EQ(w.weather1, 100);
    EXPECT_EQ(w.high1, 12);
    EXPECT_EQ(w.low1, -2);
}

}  // namespace
}  // namespace infopanel
