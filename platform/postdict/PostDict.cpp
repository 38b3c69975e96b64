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

QString DefaultDictionaryPath()
{
    const QString env = QString::fromLocal8Bit(qgetenv("SUITE_POSTAL_DICT"));
    if (!env.isEmpty()) return env;
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/lumora6/postal/ken_all.csv");
}

}  // namespace platform::postdict
