#include "platform/postdict/PostDict.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <vector>

namespace platform::postdict {
namespace {

struct Row
{
    QString code7, prefecture, city, town, joined;
    qsizetype placeLength = 0;  // of prefecture and city in joined
};

struct Table
{
    std::vector<Row> rows;
    // The large offices' own codes, found by their code only: an address search would
    // otherwise give a building's code for its town.
    std::vector<Row> offices;
    QStringList prefectures;
};

// "postdict.dat": an eight-byte mark, then one zlib stream (Qt's compressed form) of
//   u32 prefecture count, each: u16 byte length, UTF-8 name
//   u32 city count, each: u16 prefecture index, u16 byte length, UTF-8 name
//   u32 row count, each: 7 ASCII digits, u32 city index, u16 byte length, UTF-8 town
//   u32 office row count, each as a row, the town followed by the office's street
// in the order of the postal-code tables. Numbers are little-endian.
const QByteArray kMark = QByteArrayLiteral("LPDICT\x00\x02");
constexpr quint32 kMaxPayloadBytes = 64u * 1024 * 1024;

class Writer
{
public:
    void u16(quint32 v)
    {
        m_out.append(char(v & 0xFF));
        m_out.append(char((v >> 8) & 0xFF));
    }
    void u32(quint32 v)
    {
        for (int i = 0; i < 4; ++i) m_out.append(char((v >> (8 * i)) & 0xFF));
    }
    bool text(const QString& t)
    {
        const QByteArray utf8 = t.toUtf8();
        if (utf8.size() > 0xFFFF) return false;
        u16(quint32(utf8.size()));
        m_out.append(utf8);
        return true;
    }
    void raw(const QByteArray& b) { m_out.append(b); }
    const QByteArray& bytes() const { return m_out; }

private:
    QByteArray m_out;
};

// Reads the unpacked payload; every read is checked against its end, so a damaged file is
// refused instead of read past.
class Reader
{
public:
    explicit Reader(const QByteArray& b) : m_p(b.constData()), m_end(b.constData() + b.size()) {}
    bool u16(quint32& v)
    {
        if (m_end - m_p < 2) return false;
        v = quint32(quint8(m_p[0])) | quint32(quint8(m_p[1])) << 8;
        m_p += 2;
        return true;
    }
    bool u32(quint32& v)
    {
        if (m_end - m_p < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= quint32(quint8(m_p[i])) << (8 * i);
        m_p += 4;
        return true;
    }
    bool text(QString& t)
    {
        quint32 n = 0;
        if (!u16(n) || m_end - m_p < qsizetype(n)) return false;
        t = QString::fromUtf8(m_p, qsizetype(n));
        m_p += n;
        return true;
    }
    bool latin1(QString& t, int n)
    {
        if (m_end - m_p < n) return false;
        t = QString::fromLatin1(m_p, n);
        m_p += n;
        return true;
    }
    // A count of entries of at least minBytes each: one the rest of the payload cannot hold is
    // damage, refused before anything is made room for.
    bool count(quint32& v, qsizetype minBytes)
    {
        return u32(v) && qsizetype(v) <= (m_end - m_p) / minBytes;
    }
    bool atEnd() const { return m_p == m_end; }

private:
    const char* m_p;
    const char* m_end;
};

std::shared_ptr<Table> parse(const QByteArray& payload)
{
    Reader in(payload);
    auto table = std::make_shared<Table>();
    quint32 count = 0;
    if (!in.count(count, 2)) return nullptr;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        if (!in.text(name)) return nullptr;
        table->prefectures << name;
    }
    struct City
    {
        QString prefecture, name, joined;
    };
    std::vector<City> cities;
    if (!in.count(count, 4)) return nullptr;
    cities.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        quint32 pref = 0;
        QString name;
        if (!in.u16(pref) || !in.text(name) || pref >= quint32(table->prefectures.size()))
            return nullptr;
        const QString& p = table->prefectures.at(qsizetype(pref));
        cities.push_back({p, name, p + name});
    }
    for (std::vector<Row>* rows : {&table->rows, &table->offices}) {
        if (!in.count(count, 13)) return nullptr;
        rows->reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            Row r;
            quint32 city = 0;
            if (!in.latin1(r.code7, 7) || !in.u32(city) || !in.text(r.town) ||
                city >= cities.size())
                return nullptr;
            const City& c = cities[city];
            r.prefecture = c.prefecture;
            r.city = c.name;
            r.joined = c.joined + r.town;
            r.placeLength = c.joined.size();
            rows->push_back(std::move(r));
        }
    }
    if (!in.atEnd()) return nullptr;
    return table;
}

// The dictionary is read once per path and kept: a search then costs one pass in memory.
std::shared_ptr<const Table> load(const QString& path)
{
    static QHash<QString, std::shared_ptr<const Table>> cache;
    const QString key = QFileInfo(path).absoluteFilePath();
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray file = f.readAll();
    if (!file.startsWith(kMark) || file.size() < kMark.size() + 4) return nullptr;
    // The unpacked size the file declares is what the unpacking makes room for: a damaged one
    // could ask for gigabytes. The whole country's table unpacks to a few megabytes.
    const quint32 declared = qFromBigEndian<quint32>(file.constData() + kMark.size());
    if (declared > kMaxPayloadBytes) return nullptr;
    const QByteArray payload = qUncompress(file.mid(kMark.size()));
    if (payload.isEmpty()) return nullptr;
    auto table = parse(payload);
    if (!table) return nullptr;
    cache.insert(key, table);
    return table;
}

// What an address may hold between its city and its town that the post's table leaves out:
// "大字" or "字" before the town, and in Kyoto the way there from the nearest crossing
// ("寺町通御池下ル", "烏丸通三条上ル", "西洞院通四条東入"). The variants of what follows the city
// to match a town against, the text as written first.
QStringList townTexts(const QString& rest)
{
    QStringList texts{rest};
    static const QString kDirections[] = {
        QStringLiteral("上ル"),   QStringLiteral("下ル"),   QStringLiteral("西入ル"),
        QStringLiteral("東入ル"), QStringLiteral("西入"),   QStringLiteral("東入"),
        QStringLiteral("上る"),   QStringLiteral("下る"),   QStringLiteral("上がる"),
        QStringLiteral("下がる"), QStringLiteral("西入る"), QStringLiteral("東入る"),
    };
    qsizetype after = -1;
    for (const QString& d : kDirections) {
        const qsizetype at = rest.lastIndexOf(d);
        if (at > 0 && at + d.size() > after) after = at + d.size();
    }
    if (after > 0 && after < rest.size()) texts << rest.mid(after);
    for (qsizetype i = 0, n = texts.size(); i < n; ++i) {
        const QString& t = texts.at(i);
        for (const QString& mark : {QStringLiteral("大字"), QStringLiteral("字")})
            if (t.startsWith(mark) && t.size() > mark.size()) {
                texts << t.mid(mark.size());
                break;
            }
    }
    return texts;
}

// How much of the address a row's place takes: its prefecture (which may be left out) and
// city, then its town read over what townTexts passes over. 0 when the row's place does not
// begin the address; an empty town (the city's catch-all row) takes only the city.
qsizetype placeMatch(const Row& r, const QString& wanted)
{
    qsizetype rest = -1;
    const QString place = r.joined.left(r.placeLength);
    if (wanted.startsWith(place))
        rest = place.size();
    else if (wanted.startsWith(r.city))
        rest = r.city.size();
    if (rest <= 0) return 0;
    if (r.town.isEmpty()) return rest;
    for (const QString& t : townTexts(wanted.mid(rest)))
        if (t.startsWith(r.town)) return rest + r.town.size() + 1;  // a town above the catch-all
    return 0;
}

}  // namespace

int Search(const QString& dictionaryPath, const QString& text, const HitCallback& callback)
{
    const auto table = load(dictionaryPath);
    if (!table) return -1;
    QString wanted;
    for (QChar c : text)
        if (!c.isSpace()) wanted += c;
    // The postal mark before a code, as on an envelope ("〒100-0001").
    while (wanted.startsWith(QChar(0x3012)) || wanted.startsWith(QChar(0x3020)))
        wanted.remove(0, 1);
    if (wanted.isEmpty()) return 0;
    // A code typed in full-width digits (and hyphens) is the same code.
    QString digits;
    bool isCode = true;
    for (QChar c : wanted) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19)) c = QChar(c.unicode() - 0xFF10 + u'0');
        if (c == QLatin1Char('-') || c == QChar(0xFF0D) || c == QChar(0x2010) ||
            c == QChar(0x2212) || c == QChar(0x30FC) || c == QChar(0x2015) || c == QChar(0x2013))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) isCode = false;
        digits += c;
    }
    isCode = isCode && !digits.isEmpty();
    int hits = 0;
    if (isCode) {
        for (const std::vector<Row>* rows : {&table->rows, &table->offices})
            for (const Row& r : *rows) {
                if (!r.code7.startsWith(digits)) continue;
                ++hits;
                if (callback && callback(r.prefecture, r.city, r.town, QString(), r.code7, 0) == 0)
                    return hits;
            }
        return hits;
    }
    for (const Row& r : table->rows) {
        if (!r.joined.contains(wanted)) continue;
        ++hits;
        if (callback && callback(r.prefecture, r.city, r.town, QString(), r.code7, 0) == 0) break;
    }
    if (hits > 0) return hits;
    // An address with a house number or a building behind the place: the rows whose whole
    // place begins the text, the longest place only (a town before its city's catch-all row).
    // "大字", "字" and Kyoto's way from a crossing before the town are passed over.
    qsizetype longest = 0;
    std::vector<qsizetype> taken(table->rows.size(), 0);
    for (size_t i = 0; i < table->rows.size(); ++i) {
        taken[i] = placeMatch(table->rows[i], wanted);
        longest = std::max(longest, taken[i]);
    }
    if (longest == 0) return 0;
    for (size_t i = 0; i < table->rows.size(); ++i) {
        if (taken[i] != longest) continue;
        const Row& r = table->rows[i];
        ++hits;
        if (callback && callback(r.prefecture, r.city, r.town, QString(), r.code7, 0) == 0) break;
    }
    return hits;
}

int Prefectures(const QString& dictionaryPath, const PrefectureCallback& callback)
{
    const auto table = load(dictionaryPath);
    if (!table) return -1;
    int n = 0;
    for (const QString& p : table->prefectures) {
        ++n;
        if (callback && callback(p) == 0) break;
    }
    return n;
}

bool BuildDictionary(const QString& csvPath, const QString& dictionaryPath, QString* error)
{
    return BuildDictionary(QStringList{csvPath}, dictionaryPath, error);
}

bool BuildDictionary(const QStringList& csvPaths, const QString& dictionaryPath, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QStringList prefectures;
    QHash<QString, quint32> prefectureIndex;
    QHash<QString, quint32> cityIndex;  // prefecture index and city name
    Writer cities;
    Writer rows[2];  // the address rows, the office rows
    quint32 cityCount = 0;
    quint32 rowCount[2] = {0, 0};
    for (const QString& csvPath : csvPaths) {
        QFile in(csvPath);
        if (!in.open(QIODevice::ReadOnly))
            return fail(csvPath + QStringLiteral(": ") + in.errorString());
        bool header = true;
        bool offices = false;  // a table of office codes has the office's street behind the town
        int lineNo = 0;
        while (!in.atEnd()) {
            ++lineNo;
            const QString line = QString::fromUtf8(in.readLine()).trimmed();
            if (header) {
                header = false;
                if (line.startsWith(QLatin1String("postal_code"))) {
                    offices = line.split(QLatin1Char(',')).value(4) == QLatin1String("street");
                    continue;
                }
            }
            if (line.isEmpty()) continue;
            const QStringList cols = line.split(QLatin1Char(','));
            if (cols.size() < (offices ? 5 : 4) || cols[0].size() != 7)
                return fail(
                    QStringLiteral("%1:%2: not a postal-code row").arg(csvPath).arg(lineNo));
            for (QChar c : cols[0])
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    return fail(
                        QStringLiteral("%1:%2: not a postal code").arg(csvPath).arg(lineNo));
            auto p = prefectureIndex.constFind(cols[1]);
            if (p == prefectureIndex.constEnd()) {
                p = prefectureIndex.insert(cols[1], quint32(prefectures.size()));
                prefectures << cols[1];
            }
            const QString cityKey = QString::number(*p) + QLatin1Char('\t') + cols[2];
            auto c = cityIndex.constFind(cityKey);
            if (c == cityIndex.constEnd()) {
                c = cityIndex.insert(cityKey, cityCount++);
                cities.u16(*p);
                if (!cities.text(cols[2]))
                    return fail(QStringLiteral("line %1 too long").arg(lineNo));
            }
            Writer& out = rows[offices ? 1 : 0];
            out.raw(cols[0].toLatin1());
            out.u32(*c);
            if (!out.text(offices ? cols[3] + cols[4] : cols[3]))
                return fail(QStringLiteral("line %1 too long").arg(lineNo));
            ++rowCount[offices ? 1 : 0];
        }
    }
    if (prefectures.size() > 0xFFFF) return fail(QStringLiteral("too many prefectures"));
    Writer payload;
    payload.u32(quint32(prefectures.size()));
    for (const QString& name : prefectures)
        if (!payload.text(name)) return fail(QStringLiteral("a prefecture name is too long"));
    payload.u32(cityCount);
    payload.raw(cities.bytes());
    for (int k = 0; k < 2; ++k) {
        payload.u32(rowCount[k]);
        payload.raw(rows[k].bytes());
    }
    // Written under a temporary name and renamed: an interrupted build leaves no half file.
    QSaveFile out(dictionaryPath);
    if (!out.open(QIODevice::WriteOnly))
        return fail(dictionaryPath + QStringLiteral(": ") + out.errorString());
    out.write(kMark);
    out.write(qCompress(payload.bytes(), 9));
    if (!out.commit()) return fail(dictionaryPath + QStringLiteral(": ") + out.errorString());
    return true;
}

namespace {

struct Session
{
    struct Hit
    {
        QString prefecture, city, town, code7;
    };
    std::vector<Hit> hits;
    size_t next = 0;
};

Session& session()
{
    static Session s;
    return s;
}

// The longest beginning of at most maxBytes CP932 bytes (half-width characters 1, others 2).
QString cutBytes(const QString& text, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const int n = (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
        if (bytes + n > maxBytes) break;
        bytes += n;
    }
    return text.left(i);
}

}  // namespace

long BeginPostdictSearch(const QString& keyword, const QString& dictionaryPath)
{
    Session& s = session();
    s = Session{};
    const int n = Search(dictionaryPath, keyword,
                         [&s](const QString& p, const QString& c, const QString& t, const QString&,
                              const QString& code7, int) {
                             s.hits.push_back({p, c, t, code7});
                             return 1;
                         });
    return n < 0 ? -1 : 0;
}

long GetPostdictTotal() { return long(session().hits.size()); }

long GetPostdictData(QString& part1, QString& part2, QString& part3, QString& code5, QString& code7)
{
    Session& s = session();
    if (s.next >= s.hits.size()) return 0;
    const Session::Hit& h = s.hits[s.next++];
    part1 = cutBytes(h.prefecture, 10);
    part2 = cutBytes(h.city, 30);
    part3 = h.town;  // whole: a building's floor row runs past 50 bytes
    code7 = cutBytes(h.code7, 7);
    // The post's table carries no older 5-digit codes; the first five digits of the 7-digit
    // code are no such code ("45209" for 4520961 is no code the post ever gave).
    code5.clear();
    return long(s.next);
}

void EndPostdictSearch() { session() = Session{}; }

QString DefaultDictionaryPath()
{
    const QString env = QString::fromLocal8Bit(qgetenv("SUITE_POSTAL_DICT"));
    if (!env.isEmpty()) return env;
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/lumora6/postal/postdict.dat");
}

QString TypedCodeDigits(const QString& typed)
{
    QString digits;
    for (QChar c : typed) {
        if (c >= QChar(u'０') && c <= QChar(u'９')) c = QChar(u'0' + (c.unicode() - u'０'));
        if (c >= u'0' && c <= u'9') digits += c;
    }
    return digits;
}

bool FoundCodeCompletes(const QString& typed, const QString& found)
{
    const QString digits = TypedCodeDigits(typed);
    return digits.isEmpty() || found.startsWith(digits);
}

}  // namespace platform::postdict
