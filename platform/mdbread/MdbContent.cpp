/*
 * Turns the tables of a Jet database into one block of bytes and back, so that they can pass
 * between two processes. encode() and decode() walk the same sequence of fields, while put() and
 * take() do the same for a single value, through Writer and Reader. Nothing in the bytes names a
 * field, so the two sides of each pair must change together. LooksLikeJetFile() stands apart and
 * tests the first bytes of a database file.
 */
#include "platform/mdbread/MdbContent.h"

#include <QDateTime>
#include <cstring>
#include <type_traits>

#include "platform/mdbread/MdbFile.h"

namespace platform::mdbread {

namespace {

constexpr quint32 kMagic = 0x4A455431;  // "JET1"

// The value kinds a row holds: nothing, text, whole number, number, date and time.
enum Kind : quint8 { kNull = 0, kText = 1, kWhole = 2, kNumber = 3, kDate = 4 };

// Big-endian numbers and length-prefixed UTF-8 texts.
class Writer
{
public:
    QByteArray bytes;
    template <typename T>
    void number(T v)
    {
        // The shifts work on the unsigned bit pattern, so a negative number passes whole: -1 as a
        // qint64 becomes eight FF bytes.
        const auto u = static_cast<std::make_unsigned_t<T>>(v);
        for (int i = int(sizeof(T)) - 1; i >= 0; --i) bytes.append(char((u >> (8 * i)) & 0xFF));
    }
    void text(const QString& s)
    {
        const QByteArray utf8 = s.toUtf8();
        // The length counts UTF-8 bytes, not characters: "é" is written as 00 00 00 02 C3 A9.
        number(quint32(utf8.size()));
        bytes += utf8;
    }
};

// Reads what Writer wrote; every length is checked against the bytes that are left, so damaged
// content can neither read past its end nor make a large allocation.
class Reader
{
public:
    // Keeps a reference, not a copy: the byte array must outlive the reader.
    explicit Reader(const QByteArray& b) : m_bytes(b) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }
    qsizetype left() const { return m_bytes.size() - m_at; }
    template <typename T>
    T number()
    {
        // A short read consumes nothing, gives zero and clears m_ok, which no later read sets
        // again. Callers can therefore read several fields and check ok() once, before they rely
        // on them.
        if (left() < qsizetype(sizeof(T))) {
            m_ok = false;
            return T{};
        }
        std::make_unsigned_t<T> u = 0;
        for (size_t i = 0; i < sizeof(T); ++i) u = (u << 8) | quint8(m_bytes[m_at++]);
        return static_cast<T>(u);
    }
    QString text()
    {
        const quint32 n = number<quint32>();
        if (!m_ok || qsizetype(n) > left()) {
            m_ok = false;
            return {};
        }
        const QString s = QString::fromUtf8(m_bytes.constData() + m_at, qsizetype(n));
        m_at += qsizetype(n);
        return s;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// Writes a kind byte, then the value. The type must match exactly: whole numbers have to be held
// as qint64, as a plain int would fall to the default and be written as null.
void put(Writer& out, const QVariant& v)
{
    switch (v.typeId()) {
        case QMetaType::QString:
            out.number(quint8(kText));
            out.text(v.toString());
            break;
        case QMetaType::LongLong:
            out.number(quint8(kWhole));
            out.number(v.toLongLong());
            break;
        case QMetaType::Double: {
            out.number(quint8(kNumber));
            const double d = v.toDouble();
            quint64 bits = 0;
            // Writer::number() takes integers only, so the double travels as its 64 bits and comes
            // back exactly, NaN included.
            std::memcpy(&bits, &d, sizeof bits);
            out.number(bits);
            break;
        }
        case QMetaType::QDateTime:
            out.number(quint8(kDate));
            out.number(v.toDateTime().toMSecsSinceEpoch());
            break;
        default:
            out.number(quint8(kNull));
            break;
    }
}

// Reads one value written by put(). At the end of the bytes the kind reads as 0, which looks like
// kNull; the final in.ok() is what turns that into a failure.
bool take(Reader& in, QVariant& v)
{
    switch (in.number<quint8>()) {
        case kNull:
            v = QVariant();
            break;
        case kText:
            v = in.text();
            break;
        case kWhole:
            v = in.number<qint64>();
            break;
        case kNumber: {
            const quint64 bits = in.number<quint64>();
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            v = d;
            break;
        }
        case kDate:
            // The moment is stored without a time zone and comes back as local time.
            v = QDateTime::fromMSecsSinceEpoch(in.number<qint64>());
            break;
        default:
            return false;
    }
    return in.ok();
}

}  // namespace

bool LooksLikeJetFile(const QByteArray& head)
{
    // 19 is the 4 leading bytes plus the 15 characters of either name. The prefix is given its
    // length because it starts with a zero byte and would otherwise be an empty string, which any
    // file starts with.
    return head.size() >= 19 && head.startsWith(QByteArray("\x00\x01\x00\x00", 4)) &&
           (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB");
}

// No width is written per row: each row must hold exactly as many values as the table has columns,
// or decode() reads all that follows out of step.
QByteArray encode(const MdbContent& content)
{
    Writer out;
    out.number(kMagic);
    out.number(quint32(content.tables.size()));
    for (const MdbTableContent& t : content.tables) {
        out.text(t.name);
        out.number(quint8(t.readable ? 1 : 0));
        out.number(quint32(t.columns.size()));
        for (const QString& c : t.columns) out.text(c);
        out.number(qint64(t.rowCount));
        out.number(quint64(t.rows.size()));
        for (const auto& row : t.rows)
            for (const QVariant& v : row) put(out, v);
    }
    return out.bytes;
}

bool decode(const QByteArray& bytes, MdbContent& content)
{
    // Earlier content is dropped at once. After a false the tables read so far may remain in it,
    // so the caller must not use them.
    content = {};
    Reader in(bytes);
    if (in.number<quint32>() != kMagic || !in.ok()) return false;
    const quint32 tables = in.number<quint32>();
    // Every table, column and value takes at least a byte: a count past the bytes is a lie.
    if (!in.ok() || qsizetype(tables) > in.left()) return false;
    for (quint32 i = 0; i < tables; ++i) {
        MdbTableContent t;
        t.name = in.text();
        t.readable = in.number<quint8>() != 0;
        const quint32 columns = in.number<quint32>();
        if (!in.ok() || qsizetype(columns) > in.left()) return false;
        // A text that fails here gives an empty name and the loop runs on, at most as often as
        // there were bytes left; the ok() check below refuses the content.
        for (quint32 c = 0; c < columns; ++c) t.columns << in.text();
        t.rowCount = in.number<qint64>();
        const quint64 rows = in.number<quint64>();
        // With 100 bytes left and 10 columns, 11 rows need at least 110 bytes and are refused.
        // Rows are bounded first, and columns stay below 2^32, so the product fits 64 bits for
        // content under 4 GiB.
        if (!in.ok() || rows > quint64(in.left()) ||
            (columns > 0 && rows * columns > quint64(in.left())))
            return false;
        // A table without columns has rows of no values; their number is bounded as well.
        t.rows.reserve(size_t(columns > 0 ? rows : 0));
        for (quint64 r = 0; r < rows; ++r) {
            std::vector<QVariant> row(static_cast<size_t>(columns));
            for (QVariant& v : row)
                if (!take(in, v)) return false;
            t.rows.push_back(std::move(row));
        }
        content.tables.push_back(std::move(t));
    }
    // Bytes left over after the last table also make the content invalid.
    return in.ok() && in.atEnd();
}

}  // namespace platform::mdbread
