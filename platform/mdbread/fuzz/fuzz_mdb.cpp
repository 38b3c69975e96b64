// Fuzz target of the older database reader: any bytes as an ".mdb" file, opened as the programs
// open it (through the helper process beside the target). Every table is listed and every row
// read. Properties: no file ends the program, however it makes the helper end; a table's rows
// each hold as many values as it has columns. An input whose first byte is 0xFF (a Jet file's is
// 0) is no file but rows: the tests' Jet writer writes them into a table of a column of each
// type (byte, integer, long, double, date and time, text), NULLs among them, and the file read
// back gives exactly those rows, value by value.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/mdbread/MdbFile.h"
#include "platform/mdbread/testsupport/JetTestFile.h"
#include "platform/testing/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // The helper stands beside the target.
    const QString self = QString::fromLocal8Bit((*argv)[0]);
    qputenv("LUMORA6_MODULE_DIR", QFileInfo(self).absolutePath().toLocal8Bit());
    return 0;
}

namespace {

namespace ts = platform::mdbread::testsupport;

// Rows of known values from the bytes: per row a byte of which columns are NULL, then the
// values (byte; 16-bit; 32-bit; a double in quarters; a date as days after 1900 and seconds
// in twos; a text of up to 20 characters from a few scripts).
std::vector<std::vector<QVariant>> rowsOf(const uint8_t* d, size_t n)
{
    static const QString kChars = QStringLiteral("aZ09 -ｶﾅかな漢字山田太郎①");
    std::vector<std::vector<QVariant>> rows;
    size_t at = 0;
    const auto take = [&](int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | (at < n ? d[at++] : 0);
        return v;
    };
    while (at < n && rows.size() < 8) {
        const quint32 nulls = take(1);
        std::vector<QVariant> row(6);
        row[0] = qint64(take(1));
        row[1] = qint64(qint16(take(2)));
        row[2] = qint64(qint32(take(4)));
        row[3] = double(qint16(take(2))) / 4;
        const QDate day = QDate(1900, 1, 1).addDays(take(2) % 73000);
        row[4] = QDateTime(day, QTime(0, 0).addSecs(int(take(2) % 43200) * 2));
        QString text;
        for (quint32 k = take(1) % 21; k > 0; --k) text += kChars[int(take(1) % kChars.size())];
        row[5] = text.isEmpty() ? QVariant() : QVariant(text);  // an empty text reads as NULL
        for (int c = 0; c < 6; ++c)
            if (nulls >> c & 1) row[size_t(c)] = QVariant();
        rows.push_back(std::move(row));
    }
    return rows;
}

bool same(const QVariant& got, const QVariant& want)
{
    if (!want.isValid() || !got.isValid()) return want.isValid() == got.isValid();
    if (want.typeId() == QMetaType::QDateTime)
        return got.typeId() == QMetaType::QDateTime && got.toDateTime() == want.toDateTime();
    if (want.typeId() == QMetaType::Double)
        return got.typeId() == QMetaType::Double && got.toDouble() == want.toDouble();
    if (want.typeId() == QMetaType::LongLong)
        return got.typeId() == QMetaType::LongLong && got.toLongLong() == want.toLongLong();
    return got.typeId() == QMetaType::QString && got.toString() == want.toString();
}

void knownRows(const uint8_t* data, size_t size)
{
    ts::JetTable table{QStringLiteral("Types"),
                       {{QStringLiteral("B"), ts::JetType::Byte},
                        {QStringLiteral("I"), ts::JetType::Integer},
                        {QStringLiteral("L"), ts::JetType::Long},
                        {QStringLiteral("D"), ts::JetType::Double},
                        {QStringLiteral("T"), ts::JetType::DateTime},
                        {QStringLiteral("S"), ts::JetType::Text, 20}},
                       rowsOf(data, size)};
    const QString path = platform::testing::scratchFolder("mdb-fuzz") + QStringLiteral("known.mdb");
    QString error;
    if (!ts::WriteJetFile(path, {table}, &error))
        platform::testing::failProperty("the rows could not be written", error);
    auto file = platform::mdbread::MdbFile::open(path, &error);
    if (!file) platform::testing::failProperty("a file of known rows not read", error);
    if (file->tables() != QStringList{table.name} ||
        file->columns(table.name) != QStringList{"B", "I", "L", "D", "T", "S"})
        platform::testing::failProperty("the table or its columns read otherwise",
                                        file->tables().join(u','));
    size_t n = 0;
    const bool read = file->forEachRow(
        table.name,
        [&](const std::vector<QVariant>& row) {
            if (n >= table.rows.size()) platform::testing::failProperty("more rows than written");
            for (size_t c = 0; c < 6; ++c)
                if (c >= row.size() || !same(row[c], table.rows[n][c]))
                    platform::testing::failProperty(
                        "a value read otherwise",
                        QStringLiteral("row %1 column %2: %3, written %4")
                            .arg(n)
                            .arg(c)
                            .arg(c < row.size() ? row[c].toString() : QString(),
                                 table.rows[n][c].toString()));
            ++n;
            return true;
        },
        &error);
    if (!read || n != table.rows.size())
        platform::testing::failProperty("fewer rows than written", error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 1 && data[0] == 0xFF) {
        knownRows(data + 1, size - 1);
        return 0;
    }
    const QString path = platform::testing::scratchFolder("mdb-fuzz") + QStringLiteral("input.mdb");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString error;
    auto file = platform::mdbread::MdbFile::open(path, &error);
    if (!file) return 0;
    for (const QString& table : file->tables()) {
        const int columns = int(file->columns(table).size());
        file->rowCount(table);
        int rows = 0;
        file->forEachRow(
            table,
            [&](const std::vector<QVariant>& row) {
                if (int(row.size()) != columns) {
                    std::fprintf(stderr, "property failed: a row of %d values in %d columns\n",
                                 int(row.size()), columns);
                    std::abort();
                }
                return ++rows < 10000;
            },
            &error);
    }
    return 0;
}
