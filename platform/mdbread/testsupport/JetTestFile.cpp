/*
 * Builds a small Jet 4 database as a list of 4096-byte pages in memory and writes them to disk
 * once the whole list is complete. The catalog is handled as table 0, so its rows and those of the
 * caller's tables take the same path: rows are encoded, packed into data pages, then tied to a
 * definition page and a map page. Page numbers follow from a table's index, which lets the catalog
 * name definition pages before they exist. Row encoding and table definition work out column
 * positions separately and must stay in step.
 */
#include "platform/mdbread/testsupport/JetTestFile.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QtEndian>
#include <cstring>

namespace platform::mdbread::testsupport {

namespace {

constexpr int kPage = 4096;
constexpr int kDataHeader = 14;  // type, flag, free space, owner, unused, row count

void put16(QByteArray& b, int at, int v) { qToLittleEndian<quint16>(quint16(v), b.data() + at); }
void put32(QByteArray& b, int at, qint64 v) { qToLittleEndian<quint32>(quint32(v), b.data() + at); }
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    put16(b, 0, v);
    return b;
}

// Two bytes per UTF-16 unit, copied out of the string. A character outside the basic plane is two
// units and so uses up two of a column's chars.
QByteArray ucs2(const QString& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// Decides where a value lives in a row. encodeRow and tdefPage both ask here, so the definition
// matches the rows.
bool isFixed(JetType t) { return t != JetType::Text; }

// The default covers Double and DateTime, but would also answer 8 for Text; callers check isFixed
// first.
int fixedSize(JetType t)
{
    switch (t) {
        case JetType::Byte:
            return 1;
        case JetType::Integer:
            return 2;
        case JetType::Long:
            return 4;
        default:
            return 8;
    }
}

// The stream cipher that hides part of the first page: the key is the format's constant.
void rc4(QByteArray& data, int from, int length)
{
    const unsigned char key[4] = {0xc7, 0xda, 0x39, 0x6b};
    unsigned char s[256];
    // The state is rebuilt on every call, and the data is only XORed with the stream, so a second
    // call over the same range restores the plain bytes.
    for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % 4]) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        data[from + n] = char(uchar(data[from + n]) ^ s[(s[i] + s[j]) & 0xff]);
    }
}

// Days since 1899-12-30 with the time as a fraction: 2004-02-29 12:30 gives about 38046.5208. A
// plain QDate counts as the start of its day.
double daySerial(const QVariant& v)
{
    const QDateTime t = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    return double(base.msecsTo(t)) / 86400000.0;
}

// One row in the Jet 4 layout: column count, fixed part, variable part, then from the end
// the null mask, the variable count and the variable offsets (last first) after the end
// offset.
bool encodeRow(const JetTable& t, const std::vector<QVariant>& values, QByteArray* out,
               QString* error)
{
    const int n = int(t.columns.size());
    int fixedBytes = 0;
    for (const JetColumn& c : t.columns)
        if (isFixed(c.type)) fixedBytes += fixedSize(c.type);
    // Worked example: Byte, Integer, Long, Double, DateTime and a Text of four characters. The
    // fixed part is 23 bytes, so the text starts at 25 and ends at 33; the tail holds 33, 25 and
    // the count 1, the mask is one byte 0x3f, and the row is 40 bytes long.
    QByteArray row = le16(n) + QByteArray(fixedBytes, '\0');
    QByteArray mask((n + 7) / 8, '\0');
    std::vector<int> varOffsets;
    int fixedAt = 2;
    for (int i = 0; i < n; ++i) {
        const JetColumn& c = t.columns[size_t(i)];
        const QVariant v = size_t(i) < values.size() ? values[size_t(i)] : QVariant();
        const bool present = v.isValid() && !v.isNull();
        // A set bit means the column has a value. Column 9 is bit 1 of mask byte 1.
        if (present) mask[i / 8] = char(uchar(mask[i / 8]) | (1 << (i % 8)));
        if (!isFixed(c.type)) {
            // Recorded even for a NULL, which then has the same start as whatever follows it, so
            // the offsets still line up with the variable column numbers in the definition.
            varOffsets.push_back(int(row.size()));
            if (!present) continue;
            const QByteArray text = ucs2(v.toString());
            if (text.size() > c.chars * 2) {
                *error = QStringLiteral("%1 does not fit column %2").arg(v.toString(), c.name);
                return false;
            }
            row += text;
            continue;
        }
        if (present) {
            char* at = row.data() + fixedAt;
            switch (c.type) {
                case JetType::Byte:
                    *at = char(v.toInt());
                    break;
                case JetType::Integer:
                    qToLittleEndian<qint16>(qint16(v.toInt()), at);
                    break;
                case JetType::Long:
                    // Narrowed from 64 bits so that the catalog's flag value 0x80000002, too large
                    // for a signed int, keeps its bit pattern.
                    qToLittleEndian<qint32>(qint32(v.toLongLong()), at);
                    break;
                case JetType::Double: {
                    const double d = v.toDouble();
                    std::memcpy(at, &d, 8);
                    break;
                }
                case JetType::DateTime: {
                    const double d = daySerial(v);
                    std::memcpy(at, &d, 8);
                    break;
                }
                default:
                    break;
            }
        }
        // Moves on for a NULL too: its slot stays zero and later columns keep the offsets that
        // tdefPage gives them.
        fixedAt += fixedSize(c.type);
    }
    if (!varOffsets.empty()) {
        QByteArray tail = le16(int(row.size()));  // where the variable part ends
        for (auto it = varOffsets.rbegin(); it != varOffsets.rend(); ++it) tail += le16(*it);
        tail += le16(int(varOffsets.size()));
        row += tail;
    }
    row += mask;
    *out = row;
    return true;
}

// A page of rows packed from the page's end towards its header.
struct DataPage
{
    std::vector<QByteArray> rows;
    // Header, plus two bytes of offset table and the row's own bytes for each row added.
    int used = kDataHeader;
    bool fits(const QByteArray& row) const { return used + 2 + row.size() <= kPage; }
    void add(const QByteArray& row)
    {
        rows.push_back(row);
        used += 2 + int(row.size());
    }
    // Rows keep the order they were added in, and that index is their row number. A single 40-byte
    // row starts at 4056, has that offset stored at byte 14, and leaves 4040 bytes free.
    QByteArray bytes(qint32 owner) const
    {
        QByteArray p(kPage, '\0');
        p[0] = 0x01;
        p[1] = 0x01;
        put16(p, 2, kPage - used);
        put32(p, 4, owner);
        put16(p, 12, int(rows.size()));
        int end = kPage;
        for (size_t i = 0; i < rows.size(); ++i) {
            end -= int(rows[i].size());
            std::memcpy(p.data() + end, rows[i].constData(), size_t(rows[i].size()));
            put16(p, kDataHeader + 2 * int(i), end);
        }
        return p;
    }
};

// The table definition page: header block, column entries, column names.
bool tdefPage(const JetTable& t, bool system, qint64 rows, qint32 mapPage, QByteArray* out,
              QString* error)
{
    QByteArray d(63, '\0');
    d[0] = 0x02;
    d[1] = 0x01;
    put32(d, 16, rows);
    d[40] = char(system ? 0x53 : 0x4e);
    const int n = int(t.columns.size());
    int vars = 0;
    for (const JetColumn& c : t.columns)
        if (!isFixed(c.type)) ++vars;
    put16(d, 41, n);
    put16(d, 43, vars);
    put16(d, 45, n);
    put32(d, 55, qint64(mapPage) << 8);        // row 0 of the map page: pages in use
    put32(d, 59, (qint64(mapPage) << 8) | 1);  // row 1: pages with free space
    // Both counters run in column order. Fixed offsets start at 0 here but at 2 in encodeRow,
    // which counts the column count in front. In the catalog Id, ParentId, Type and Flags get 0,
    // 4, 8 and 10, while Name and LvProp are variable columns 0 and 1.
    int var = 0, fixedAt = 0;
    for (int i = 0; i < n; ++i) {
        const JetColumn& c = t.columns[size_t(i)];
        QByteArray e(25, '\0');
        e[0] = char(c.type);
        put16(e, 5, i);
        put16(e, 9, i);
        if (isFixed(c.type)) {
            e[15] = 0x03;
            put16(e, 21, fixedAt);
            put16(e, 23, fixedSize(c.type));
            fixedAt += fixedSize(c.type);
        } else {
            put16(e, 7, var++);
            put16(e, 11, 0x0411);  // Japanese sort order
            e[15] = 0x02;
            put16(e, 23, c.chars * 2);
        }
        d += e;
    }
    for (const JetColumn& c : t.columns) d += le16(int(ucs2(c.name).size())) + ucs2(c.name);
    d += QByteArray(2, '\xff');
    if (d.size() > kPage) {
        *error = QStringLiteral("the definition of %1 needs more than one page").arg(t.name);
        return false;
    }
    // Both sizes are taken before the padding below, which would make every definition look a full
    // page long. A definition of 94 bytes stores 86 here and 3994 as free space.
    put32(d, 8, d.size() - 8);
    put16(d, 2, kPage - int(d.size()) - 8);
    d.append(QByteArray(kPage - d.size(), '\0'));
    *out = d;
    return true;
}

JetTable catalogTable()
{
    JetTable t;
    t.name = QStringLiteral("MSysObjects");
    // WriteJetFile fills the catalog rows by position, so this column order must match the values
    // pushed there.
    t.columns = {{QStringLiteral("Id"), JetType::Long},
                 {QStringLiteral("ParentId"), JetType::Long},
                 {QStringLiteral("Name"), JetType::Text, 128},
                 {QStringLiteral("Type"), JetType::Integer},
                 {QStringLiteral("Flags"), JetType::Long},
                 {QStringLiteral("LvProp"), JetType::Text, 255}};
    return t;
}

bool packRows(const JetTable& t, std::vector<DataPage>* pages, QString* error)
{
    pages->clear();
    for (const auto& values : t.rows) {
        QByteArray row;
        if (!encodeRow(t, values, &row, error)) return false;
        // A row this large would not fit even a new page, and DataPage::bytes would copy it over
        // the header or before the buffer. The largest row accepted is 4080 bytes.
        if (kDataHeader + 2 + row.size() > kPage) {
            *error = QStringLiteral("a row of %1 is larger than a page").arg(t.name);
            return false;
        }
        // Only the last page is tried, which keeps rows in their given order. A table without rows
        // gets no data page.
        if (pages->empty() || !pages->back().fits(row)) pages->emplace_back();
        pages->back().add(row);
    }
    return true;
}

}  // namespace

// Names must match exactly, case included; a name that matches no column has no effect. If a name
// is given twice, the later value wins.
void JetTable::addRow(const std::vector<std::pair<QString, QVariant>>& values)
{
    std::vector<QVariant> row(columns.size());
    for (const auto& [column, value] : values)
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == column) row[i] = value;
    rows.push_back(row);
}

bool WriteJetFile(const QString& path, const std::vector<JetTable>& tables, QString* error)
{
    QString dummy;
    // The helpers write to error without checking it, so a null from the caller is replaced here.
    if (!error) error = &dummy;
    // Pages: 0 the database page, 1 unused, 2 and 3 the catalog's definition and maps, then
    // each table's definition and maps, then the catalog's rows, then each table's rows.
    std::vector<JetTable> all;
    all.push_back(catalogTable());
    for (const JetTable& t : tables) all.push_back(t);
    // The catalog's rows must be complete before packing, since its page count and stored row
    // count come from them. Table i has its definition on page 2 + 2i and its maps on the page
    // after: 2 and 3 for the catalog, 4 and 5 for the first table.
    for (size_t i = 0; i < all.size(); ++i) {
        const qint32 tdef = 2 + 2 * qint32(i);
        if (i == 0) {
            all[0].rows.push_back(
                {tdef, 0, QStringLiteral("MSysObjects"), 1, qint64(0x80000002u), QVariant()});
            continue;
        }
        all[0].rows.push_back({tdef, 0, all[i].name, 1, 0, QVariant()});
    }
    std::vector<std::vector<DataPage>> data(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        if (!packRows(all[i], &data[i], error)) return false;
    std::vector<QByteArray> pages(2 + 2 * all.size());
    // Number of the next data page, equal to pages.size() throughout the loop. With the catalog
    // and two tables, data starts at page 8.
    qint32 next = qint32(pages.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const qint32 tdef = 2 + 2 * qint32(i);
        QByteArray def;
        if (!tdefPage(all[i], i == 0, qint64(all[i].rows.size()), tdef + 1, &def, error))
            return false;
        pages[size_t(tdef)] = def;
        // The map of pages in use: type 0, first page 0, one bit a page.
        QByteArray used(5 + (next + qint32(data[i].size())) / 8 + 1, '\0');
        for (const DataPage& p : data[i]) {
            pages.push_back(p.bytes(tdef));
            // The five bytes in front are the map's type and first page. Page 8 sets bit 0 of byte
            // 6.
            used[5 + next / 8] = char(uchar(used[5 + next / 8]) | (1 << (next % 8)));
            ++next;
        }
        // Page header, two row offsets, this map and the six-byte empty one must share a single
        // page.
        if (kDataHeader + 4 + used.size() + 6 > kPage) {
            *error = QStringLiteral("%1 needs more pages than one map holds").arg(all[i].name);
            return false;
        }
        DataPage maps;
        // The order matters: the definition points to row 0 for pages in use and row 1 for pages
        // with free space.
        maps.add(used);
        maps.add(QByteArray(6, '\0'));
        pages[size_t(tdef + 1)] = maps.bytes(0);
    }
    QByteArray head(kPage, '\0');
    // The length is given because the text begins with a zero byte.
    std::memcpy(head.data(), "\x00\x01\x00\x00Standard Jet DB", 19);
    put32(head, 0x14, 1);  // Jet 4
    put16(head, 0x3c, 932);
    put16(head, 0x6e, 0x0411);
    // Runs after the fields at 0x3c and 0x6e are set, as both lie in the hidden range 0x18 to
    // 0x97. The version at 0x14 stays readable.
    rc4(head, 0x18, 128);
    pages[0] = head;
    QByteArray unused(kPage, '\0');
    unused[0] = 0x01;
    unused[1] = 0x01;
    pages[1] = unused;
    // Opened only now, so a value or table refused above leaves an existing file at this path
    // untouched.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = f.errorString();
        return false;
    }
    for (const QByteArray& p : pages)
        if (f.write(p) != p.size()) {
            *error = f.errorString();
            return false;
        }
    return f.flush();
}

}  // namespace platform::mdbread::testsupport
