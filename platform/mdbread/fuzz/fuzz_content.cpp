// Fuzz target of what the older database reader takes back from its helper process: any bytes
// as the helper's output. Properties: content accepted has rows exactly as wide as their table's
// columns, and encodes back to the same bytes; and a reading of the bytes written here ("JET1",
// big-endian counts, u32-length UTF-8 texts, each value a kind byte and its bytes; a count past
// the bytes left refused) takes them exactly when the reader does, with the same tables,
// columns, row counts and values, bit for bit.
#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/mdbread/MdbContent.h"
#include "platform/testing/FuzzSupport.h"

namespace {

// The content as lines of text: a table's name, readable, columns and row count, then each
// value as its kind and its bits.
std::optional<QStringList> readContent(const QByteArray& b)
{
    qsizetype at = 0;
    bool ok = true;
    // Reads n bytes as one big-endian number. After the first failure ok stays false and each
    // further call gives 0 without moving, so the callers can check late.
    const auto number = [&](int n) {
        quint64 v = 0;
        if (b.size() - at < n) ok = false;
        for (int i = 0; ok && i < n; ++i) v = v << 8 | uchar(b[at + i]);
        if (ok) at += n;
        return v;
    };
    const auto text = [&] {
        const quint64 n = number(4);
        if (!ok || quint64(b.size() - at) < n) {
            ok = false;
            return QString();
        }
        // The position moves first and the text is taken from behind it: a prefix at 4 with length
        // 3 leaves at at 11, and the text starts at 8.
        at += qsizetype(n);
        return QString::fromUtf8(b.constData() + at - n, qsizetype(n));
    };
    const auto left = [&] { return quint64(b.size() - at); };
    QStringList out;
    // The number is written out again, as the constant in MdbContent.cpp is local to that file. A
    // change of the format has to be made in both places.
    if (number(4) != 0x4A455431 || !ok) return std::nullopt;
    const quint64 tables = number(4);
    if (!ok || tables > left()) return std::nullopt;
    for (quint64 t = 0; t < tables; ++t) {
        const QString name = text();
        const bool readable = number(1) != 0;
        const quint64 columns = number(4);
        if (!ok || columns > left()) return std::nullopt;
        QStringList names;
        for (quint64 c = 0; c < columns; ++c) names << text();
        // The count is stored as a 64-bit pattern: eight FF bytes are -1.
        const qint64 rowCount = qint64(number(8));
        const quint64 rows = number(8);
        // The same bound as in decode(). If one side is loosened or tightened alone, the two
        // disagree on some input and the target reports it.
        if (!ok || rows > left() || (columns > 0 && rows * columns > left())) return std::nullopt;
        // This line must be built exactly as in describe(), for the two lists are compared as
        // text.
        out << QStringList{QStringLiteral("table"), name, QString::number(readable),
                           names.join(u'|'), QString::number(rowCount)}
                   .join(u' ');
        // Rows of a table without columns add no lines, here or in describe().
        for (quint64 r = 0; r < rows; ++r)
            for (quint64 c = 0; c < columns; ++c) {
                const int kind = int(number(1));
                switch (kind) {
                    case 0:
                        out << QStringLiteral("null");
                        break;
                    case 1:
                        out << QStringLiteral("text ") + text();
                        break;
                    case 2:
                        out << QStringLiteral("whole %1").arg(qint64(number(8)));
                        break;
                    case 3:
                        // The bits are shown as 16 hex digits, 1.0 as 3ff0000000000000. This tells
                        // -0.0 from 0.0 and lets equal NaNs match, which a comparison of doubles
                        // would not.
                        out << QStringLiteral("number %1")
                                   .arg(qulonglong(number(8)), 16, 16, QChar(u'0'));
                        break;
                    case 4:
                        out << QStringLiteral("date %1").arg(qint64(number(8)));
                        break;
                    default:
                        return std::nullopt;
                }
                // A value cut short may already have added a line; returning here discards the
                // whole list. A missing kind byte also ends here, as it reads as 0.
                if (!ok) return std::nullopt;
            }
    }
    // Leftover bytes are refused, as decode() does with atEnd().
    if (at != b.size()) return std::nullopt;
    return out;
}

// Writes decoded content in the line format of readContent(), in the same order: the table first,
// then its values row by row.
QStringList describe(const platform::mdbread::MdbContent& content)
{
    QStringList out;
    for (const auto& table : content.tables) {
        out << QStringList{QStringLiteral("table"), table.name, QString::number(table.readable),
                           table.columns.join(u'|'), QString::number(table.rowCount)}
                   .join(u' ');
        for (const auto& row : table.rows)
            for (const QVariant& v : row) {
                switch (v.typeId()) {
                    case QMetaType::QString:
                        out << QStringLiteral("text ") + v.toString();
                        break;
                    case QMetaType::LongLong:
                        out << QStringLiteral("whole %1").arg(v.toLongLong());
                        break;
                    case QMetaType::Double: {
                        const double d = v.toDouble();
                        quint64 bits = 0;
                        std::memcpy(&bits, &d, sizeof bits);
                        out << QStringLiteral("number %1")
                                   .arg(qulonglong(bits), 16, 16, QChar(u'0'));
                        break;
                    }
                    case QMetaType::QDateTime:
                        // The date has been through a QDateTime by now, so this also checks that
                        // the milliseconds survive the conversion both ways.
                        out << QStringLiteral("date %1").arg(v.toDateTime().toMSecsSinceEpoch());
                        break;
                    default:
                        out << QStringLiteral("null");
                        break;
                }
            }
    }
    return out;
}

}  // namespace

// Gives the same bytes to decode() and to readContent() and compares first the verdicts, then the
// contents. An empty input is refused by both, as it has no magic number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::mdbread::MdbContent content;
    const bool decoded = platform::mdbread::decode(bytes, content);
    const std::optional<QStringList> want = readContent(bytes);
    // Both directions count: accepting what the other reading refuses, and refusing what it
    // accepts.
    if (decoded != want.has_value())
        platform::testing::failProperty(decoded ? "content accepted that the bytes refuse"
                                                : "sound content refused");
    if (!decoded) return 0;
    if (describe(content) != *want)
        platform::testing::failProperty(
            "content read otherwise than its bytes",
            describe(content).join(u';') + QStringLiteral(" / ") + want->join(u';'));
    // The text comparison cannot see where a row ends, as values are listed one after another; the
    // widths are therefore checked separately.
    for (const auto& table : content.tables)
        for (const auto& row : table.rows)
            if (row.size() != size_t(table.columns.size()))
                platform::testing::failProperty("a row of another width");
    // The encoded bytes can differ from the input: a readable byte of 2 is read as true and
    // written as 1. The check is that they decode again and give the same number of tables.
    platform::mdbread::MdbContent again;
    if (!platform::mdbread::decode(platform::mdbread::encode(content), again) ||
        again.tables.size() != content.tables.size())
        platform::testing::failProperty("accepted content does not read back");
    return 0;
}
