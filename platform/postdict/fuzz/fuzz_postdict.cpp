// Fuzz target of the postal dictionary reader, searched by a code, by a place and by a place with
// its house number, as the address windows search. The first byte chooses what the rest is: even
// the dictionary file as it lies on disk, odd the unpacked table, which the target packs behind
// the file's mark (so that the table's own reading is reached). Properties: every hit of a code
// search is a seven-digit code that begins with what was typed; and for a table, a reading of it
// written here (prefectures, cities and rows, every count, index and length checked) gives the
// dictionary's answers: the prefectures in order, and for a code search the rows, then the
// offices, whose codes begin with the digits, each with its prefecture, city and town.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/postdict/PostDict.h"
#include "platform/testing/FuzzSupport.h"

namespace {

struct Hit
{
    QString prefecture, city, town, code7;
    bool operator==(const Hit&) const = default;
};

struct Table
{
    QStringList prefectures;
    QList<Hit> rows;          // the address rows, then the offices'
    qsizetype addresses = 0;  // how many of the rows are address rows
};

// The unpacked table, read here: little-endian counts, u16-length UTF-8 texts.
std::optional<Table> readTable(const QByteArray& b)
{
    qsizetype at = 0;
    bool ok = true;
    const auto number = [&](int n) {
        quint32 v = 0;
        if (b.size() - at < n) ok = false;
        for (int i = 0; ok && i < n; ++i) v |= quint32(uchar(b[at + i])) << (8 * i);
        if (ok) at += n;
        return v;
    };
    const auto text = [&] {
        const quint32 n = number(2);
        if (!ok || b.size() - at < qsizetype(n)) {
            ok = false;
            return QString();
        }
        at += n;
        return QString::fromUtf8(b.constData() + at - n, n);
    };
    Table t;
    const quint32 prefectures = number(4);
    for (quint32 i = 0; ok && i < prefectures; ++i) t.prefectures << text();
    struct City
    {
        QString prefecture, name;
    };
    QList<City> cities;
    const quint32 cityCount = number(4);
    for (quint32 i = 0; ok && i < cityCount; ++i) {
        const quint32 p = number(2);
        const QString name = text();
        if (p >= quint32(t.prefectures.size())) ok = false;
        if (ok) cities.append({t.prefectures[p], name});
    }
    for (int part = 0; part < 2 && ok; ++part) {
        const quint32 rows = number(4);
        for (quint32 i = 0; ok && i < rows; ++i) {
            if (b.size() - at < 7) ok = false;
            const QString code = ok ? QString::fromLatin1(b.constData() + at, 7) : QString();
            if (ok) at += 7;
            const quint32 city = number(4);
            const QString town = text();
            if (city >= quint32(cities.size())) ok = false;
            if (ok) t.rows.append({cities[city].prefecture, cities[city].name, town, code});
        }
        if (part == 0) t.addresses = t.rows.size();
    }
    if (!ok || at != b.size()) return std::nullopt;
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader keeps each dictionary it read by its path: every input has a path of its own,
    // and the file is gone before the next.
    static int run = 0;
    if (size < 1) return 0;
    const QString path = platform::testing::scratchFolder("postdict-fuzz") +
                         QStringLiteral("postdict-%1.dat").arg(++run);
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(data[0] % 2 == 0 ? rest : QByteArrayLiteral("LPDICT\x00\x02") + qCompress(rest, 1));
    }
    namespace pd = platform::postdict;
    pd::Search(path, QStringLiteral("１００"),
               [](const QString&, const QString&, const QString&, const QString&,
                  const QString& code7, int) {
                   if (code7.size() != 7 || !code7.startsWith(QStringLiteral("100")))
                       platform::testing::failProperty("a code hit", code7);
                   return 1;
               });
    const auto any = [](const QString&, const QString&, const QString&, const QString&,
                        const QString&, int) { return 1; };
    pd::Search(path, QStringLiteral("渋谷"), any);
    pd::Search(path, QStringLiteral("北海道札幌市中央区大通西１０丁目"), any);
    QStringList prefectures;
    const int count = pd::Prefectures(path, [&](const QString& p) {
        prefectures << p;
        return 1;
    });
    const std::optional<Table> table = data[0] % 2 ? readTable(rest) : std::nullopt;
    if (data[0] % 2 && table.has_value() != (count >= 0))
        platform::testing::failProperty(count >= 0 ? "a damaged table read"
                                                   : "a sound table refused");
    if (table) {
        if (prefectures != table->prefectures)
            platform::testing::failProperty("the prefectures", prefectures.join(u','));
        // Code searches by the first digits of the first address row's code and of the first
        // office's, 1 to 7 of them (typed digits "1" when the table has no rows): each finds
        // exactly the rows, then the offices, whose codes begin with them.
        QStringList codes;
        if (table->addresses > 0) codes << table->rows.first().code7;
        if (table->rows.size() > table->addresses) codes << table->rows[table->addresses].code7;
        QStringList prefixes;
        for (const QString& code : codes)
            for (qsizetype n = 1; n <= code.size(); ++n)
                if (!prefixes.contains(code.left(n))) prefixes << code.left(n);
        if (prefixes.isEmpty()) prefixes << QStringLiteral("1");
        for (const QString& digits : prefixes) {
            bool plain = true;
            for (QChar c : digits) plain = plain && c >= u'0' && c <= u'9';
            if (!plain) continue;  // digits only make a code search
            QList<Hit> got, want;
            for (const Hit& h : table->rows)
                if (h.code7.startsWith(digits)) want << h;
            const int hits = pd::Search(path, digits,
                                        [&](const QString& p, const QString& c, const QString& t,
                                            const QString&, const QString& code7, int) {
                                            got.append({p, c, t, code7});
                                            return 1;
                                        });
            if (got != want || hits != want.size())
                platform::testing::failProperty("the hits of a code search", digits);
        }
    }
    QFile::remove(path);
    return 0;
}
