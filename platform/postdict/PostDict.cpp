#include "platform/postdict/PostDict.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <vector>

namespace platform::postdict {
namespace {

struct Row
{
    QString code7, prefecture, city, town, joined;
};

struct Table
{
    std::vector<Row> rows;
    QStringList prefectures;
};

// The table is read once per path and kept: a search then costs one pass in memory.
std::shared_ptr<const Table> load(const QString& path)
{
    static QHash<QString, std::shared_ptr<const Table>> cache;
    const QString key = QFileInfo(path).absoluteFilePath();
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    auto table = std::make_shared<Table>();
    bool header = true;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (header) {
            header = false;
            if (line.startsWith(QLatin1String("postal_code"))) continue;
        }
        if (line.isEmpty()) continue;
        const QStringList cols = line.split(QLatin1Char(','));
        if (cols.size() < 4) continue;
        Row r{cols[0], cols[1], cols[2], cols[3], cols[1] + cols[2] + cols[3]};
        if (table->prefectures.isEmpty() || table->prefectures.last() != r.prefecture)
            if (!table->prefectures.contains(r.prefecture)) table->prefectures << r.prefecture;
        table->rows.push_back(std::move(r));
    }
    cache.insert(key, table);
    return table;
}

}  // namespace

int Search(const QString& dictionaryPath, const QString& text, const HitCallback& callback)
{
    const auto table = load(dictionaryPath);
    if (!table) return -1;
    QString wanted;
    for (QChar c : text)
        if (!c.isSpace()) wanted += c;
    if (wanted.isEmpty()) return 0;
    QString digits = wanted;
    digits.remove(QLatin1Char('-'));
    bool isCode = !digits.isEmpty();
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) isCode = false;
    int hits = 0;
    for (const Row& r : table->rows) {
        const bool hit = isCode ? r.code7.startsWith(digits) : r.joined.contains(wanted);
        if (!hit) continue;
        ++hits;
        if (callback && callback(r.prefecture, r.city, r.town, QString(), r.code7, 0) == 0) break;
    }
    if (hits > 0 || isCode) return hits;
    // An address with a house number or a building behind the place: the rows whose whole
    // place begins the text, the longest place only (a town before its city's catch-all row).
    qsizetype longest = 0;
    for (const Row& r : table->rows)
        if (r.joined.size() > longest && wanted.startsWith(r.joined)) longest = r.joined.size();
    if (longest == 0) return 0;
    for (const Row& r : table->rows) {
        if (r.joined.size() != longest || !wanted.startsWith(r.joined)) continue;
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
    part3 = cutBytes(h.town, 50);
    code7 = cutBytes(h.code7, 7);
    code5 = cutBytes(h.code7, 5);
    return long(s.next);
}

void EndPostdictSearch() { session() = Session{}; }

QString DefaultDictionaryPath()
{
    const QString env = QString::fromLocal8Bit(qgetenv("SUITE_POSTAL_DICT"));
    if (!env.isEmpty()) return env;
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/lumora6/postal/ken_all.csv");
}

}  // namespace platform::postdict
