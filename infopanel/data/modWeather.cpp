#include "infopanel/data/modWeather.h"

#include <QComboBox>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>
#include <array>
#include <cmath>

namespace infopanel::modWeather {

namespace {

struct Prefecture
{
    const char* name;
    int number;
    const char* areas;  // in the order of their sub codes 10, 20, ..., separated by '|'
};

// The list order is the one the settings offer; the numbers are the prefectures' own.
// clang-format off
constexpr std::array<Prefecture, 47> kTable{{
    {"北海道", 1, "宗谷|上川|留萌|石狩|空知|後志|網走|北見|紋別|釧路|根室|十勝|胆振|日高|渡島|桧山"},
    {"青森県", 2, "津軽|下北|三八上北"},
    {"岩手県", 4, "内陸|沿岸北部|沿岸南部"},
    {"宮城県", 5, "平野|山沿"},
    {"秋田県", 3, "沿岸|内陸"},
    {"山形県", 6, "村山|置賜|庄内|最上"},
    {"福島県", 7, "中通り|浜通り|会津"},
    {"茨城県", 8, "北部|南部"},
    {"栃木県", 9, "北部|南部"},
    {"群馬県", 10, "北部|南部"},
    {"埼玉県", 11, "南部|北部|秩父地方"},
    {"千葉県", 13, "北西部|北東部|南部"},
    {"東京都", 12, "東京地方|伊豆諸島北部|伊豆諸島南部|小笠原諸島"},
    {"神奈川県", 14, "東部|西部"},
    {"新潟県", 21, "下越|中越|上越|佐渡"},
    {"富山県", 22, "東部|西部"},
    {"石川県", 23, "加賀|能登"},
    {"福井県", 24, "嶺北|嶺南"},
    {"山梨県", 16, "中・西部|東部・富士五湖"},
    {"長野県", 15, "北部|中部|南部"},
    {"岐阜県", 19, "美濃地方|飛騨地方"},
    {"静岡県", 17, "中部|西部|東部|伊豆"},
    {"愛知県", 18, "西部|東部"},
    {"三重県", 20, "北中部|南部"},
    {"滋賀県", 25, "北部|南部"},
    {"京都府", 26, "南部|北部"},
    {"大阪府", 27, "大阪府"},
    {"兵庫県", 28, "南部|北部"},
    {"奈良県", 29, "北部|南部"},
    {"和歌山県", 30, "北部|南部"},
    {"鳥取県", 34, "東部|西部"},
    {"島根県", 33, "東部|西部|隠岐"},
    {"岡山県", 31, "南部|北部"},
    {"広島県", 32, "南部|北部"},
    {"山口県", 39, "西部|中部|東部|北部"},
    {"徳島県", 35, "北部|南部"},
    {"香川県", 36, "香川県"},
    {"愛媛県", 37, "中予|東予|南予"},
    {"高知県", 38, "中部|東部|西部"},
    {"福岡県", 40, "福岡地方|北九州地方|筑豊地方|筑後地方"},
    {"佐賀県", 43, "南部|北部"},
    {"長崎県", 42, "南部|北部|壱岐・対馬|五島"},
    {"熊本県", 44, "熊本地方|阿蘇地方|天草・芦北地方|球磨地方"},
    {"大分県", 41, "中部|北部|西部|南部"},
    {"宮崎県", 45, "南部平野部|北部平野部|南部山沿い|北部山沿い"},
    {"鹿児島県", 46, "薩摩地方|大隅地方|種子島・屋久島地方|奄美地方"},
    {"沖縄県", 47, "本島中南部|本島北部|久米島|大東島地方|宮古島地方|石垣島地方|与那国島地方"},
}};
// clang-format on

const Prefecture* byNumber(int number)
{
    for (const Prefecture& p : kTable)
        if (p.number == number) return &p;
    return nullptr;
}

QStringList areasOf(int number)
{
    const Prefecture* p = byNumber(number);
    return p ? QString::fromUtf8(p->areas).split(u'|') : QStringList();
}

}  // namespace

QStringList prefectureNames()
{
    QStringList names;
    for (const Prefecture& p : kTable) names << QString::fromUtf8(p.name);
    return names;
}

int GetAreaCode(const QString& prefectureName)
{
    for (const Prefecture& p : kTable)
        if (prefectureName == QString::fromUtf8(p.name)) return p.number;
    return -2;
}

QString GetPrefName(int number)
{
    if (number < 1 || number > 47) return {};
    const Prefecture* p = byNumber(number);
    return p ? QString::fromUtf8(p->name) : QString();
}

QString MakeAreaCode(int number, const QString& areaName)
{
    if (number < 1 || number > 47 || areaName.isEmpty()) return {};
    const int k = int(areasOf(number).indexOf(areaName));
    if (k < 0) return {};
    return QStringLiteral("%1%2")
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(10 * (k + 1), 3, 10, QLatin1Char('0'));
}

QString GetAreaName(const QString& code)
{
    if (!isAreaCode(code)) return {};
    const int number = code.left(2).toInt();
    const int sub = code.mid(2).toInt();
    const QStringList areas = areasOf(number);
    if (sub % 10 != 0 || sub < 10 || sub / 10 > areas.size()) return {};
    return GetPrefName(number) + areas.at(sub / 10 - 1);
}

void FillPrefCombo(QComboBox* combo, int number)
{
    if (!combo) return;
    combo->clear();
    combo->addItems(prefectureNames());
    int row = -1;
    for (size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].number == number) row = int(i);
    combo->setCurrentIndex(row);
}

void FillSubAreaCombo(QComboBox* combo, int number, int subCode)
{
    if (!combo || number < 1 || number > 47) return;
    combo->clear();
    const QStringList areas = areasOf(number);
    combo->addItems(areas);
    const int k = subCode % 10 == 0 ? subCode / 10 : 0;
    combo->setCurrentIndex(k >= 1 && k <= areas.size() ? k - 1 : 0);
}

bool isAreaCode(const QString& code)
{
    if (code.size() != 5) return false;
    for (QChar c : code)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// ---- Forecast documents ---------------------------------------------------------------------

bool weather_document_ok(const QByteArray& document)
{
    if (document.size() > kMaxDocumentBytes) return false;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD) return false;
    }
    return !xml.hasError();
}

bool weather_read_number(const QString& text, int32_t& value)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return false;
    const double r = std::nearbyint(d);  // the default rounding: halves to the even one
    if (r < -2147483648.0 || r > 2147483647.0) return false;
    value = int32_t(r);
    return true;
}

QDateTime weather_read_datetime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    QDateTime d = QDateTime::fromString(t, Qt::ISODate);
    if (d.isValid()) return d.toLocalTime();
    for (const char* format : {"yyyy/M/d H:mm:ss", "yyyy/M/d H:mm", "yyyy-M-d H:mm:ss",
                               "yyyy-M-d H:mm", "yyyy/M/d", "yyyy-M-d"}) {
        d = QDateTime::fromString(t, QString::fromLatin1(format));
        if (d.isValid()) return d;
    }
    return {};
}

namespace {

// Fills the record from a document already found well-formed and without a type declaration.
bool parseCheckedDocument(WeatherDataType& w, const QByteArray& document, const QDateTime& now)
{
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement()) return false;
    w.timestamp =
        weather_read_datetime(xml.attributes().value(QLatin1String("timestamp")).toString());
    if (!w.timestamp.isValid()) return false;

    // The root's first child node must be the area's element; blank text does not count.
    for (;;) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) break;
        if (token == QXmlStreamReader::Characters && xml.isWhitespace()) continue;
        return false;
    }
    if (!xml.attributes().hasAttribute(QLatin1String("code"))) return false;
    w.code = xml.attributes().value(QLatin1String("code")).toString();

    // The area's children, each taken once by name, in any order.
    QHash<QString, QString> children;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (xml.hasError()) return false;
        if (!children.contains(name)) children.insert(name, text);
    }
    if (xml.hasError()) return false;

    if (!children.contains(QStringLiteral("expire"))) return false;
    w.expire = weather_read_datetime(children.value(QStringLiteral("expire")));
    if (w.expire.isValid() && w.expire < now) return false;
    if (!children.contains(QStringLiteral("areaname"))) return false;
    w.areaname = children.value(QStringLiteral("areaname"));

    const std::pair<const char*, int32_t*> numbers[] = {
        {"weather1", &w.weather1}, {"rain11", &w.rain11}, {"rain12", &w.rain12},
        {"rain13", &w.rain13},     {"high1", &w.high1},   {"low1", &w.low1},
        {"weather2", &w.weather2}, {"rain21", &w.rain21}, {"rain22", &w.rain22},
        {"rain23", &w.rain23},     {"high2", &w.high2},   {"low2", &w.low2},
    };
    for (const auto& [name, field] : numbers) {
        const QString key = QString::fromLatin1(name);
        if (!children.contains(key) || !weather_read_number(children.value(key), *field))
            return false;
    }
    w.valid = true;
    return true;
}

}  // namespace

bool weather_parse_data(WeatherDataType& w, const QByteArray& document, const QDateTime& now)
{
    w.valid = false;
    return weather_document_ok(document) && parseCheckedDocument(w, document, now);
}

bool weather_parse_checked_data(WeatherDataType& w, const QByteArray& document,
                                const QDateTime& now)
{
    w.valid = false;
    return parseCheckedDocument(w, document, now);
}

QDateTime weather_last_release(const QDateTime& now)
{
    const int hour = now.time().hour();
    const QDate today = now.date();
    if (hour >= 18) return QDateTime(today, QTime(17, 0));
    if (hour >= 12) return QDateTime(today, QTime(11, 0));
    if (hour >= 6) return QDateTime(today, QTime(5, 0));
    return QDateTime(today.addDays(-1), QTime(17, 0));
}

int weather_check_data(const WeatherDataType& w, const QString& code, const QDateTime& now)
{
    if (!w.valid || w.code != code) return 3;
    if (w.expire.isValid() && w.expire < now) return 2;
    if (w.timestamp < weather_last_release(now)) return 1;
    return 0;
}

bool weather_current(const WeatherDataType& w, int32_t& code, int32_t& rain, const QDateTime& now)
{
    if (!w.valid) return false;
    const QDate day = w.timestamp.date();
    const QDate today = now.date();
    const int hour = now.time().hour();
    if (hour >= 6) {
        if (day != today) return false;
        code = w.weather1;
        rain = hour >= 18 ? w.rain13 : hour >= 12 ? w.rain12 : w.rain11;
        return true;
    }
    if (day == today) {
        code = w.weather1;
        rain = w.rain11;
        return true;
    }
    if (day == today.addDays(-1)) {
        code = w.weather2;
        rain = w.rain21;
        return true;
    }
    return false;
}

QString weather_icon_file(int32_t code, bool night, int hour)
{
    if (hour < 0) hour = QTime::currentTime().hour();
    static const int32_t kNightCodes[] = {2020, 2050, 3020, 3050, 4020, 4050};
    const bool nightCode = code < 2000 || std::find(std::begin(kNightCodes), std::end(kNightCodes),
                                                    code) != std::end(kNightCodes);
    const bool dark = hour >= 18 || hour < 6;
    return QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0')) +
           (night && dark && nightCode ? QStringLiteral("1.gif") : QStringLiteral("0.gif"));
}

}  // namespace infopanel::modWeather
