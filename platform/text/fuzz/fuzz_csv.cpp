// Fuzz target of the CSV reader both books share. The first byte chooses the quoting (even: the
// suite's own files, odd: a spreadsheet's), the rest is the file. Properties: a refused file
// gives no rows; every row read, written back in the same quoting (the suite's own writer for
// its files, RFC 4180 for a spreadsheet's) reads back with the same fields; an error names a
// line of the file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/text/CsvText.h"

namespace t = platform::text;

namespace {

[[noreturn]] void fail(const char* what, const QStringList& fields)
{
    std::fprintf(stderr, "property failed: %s: [%s]\n", what,
                 fields.join(QStringLiteral("|")).toUtf8().constData());
    std::abort();
}

QString rfc4180(const QString& field)
{
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const t::CsvQuoting quoting =
        data[0] % 2 == 0 ? t::CsvQuoting::Book : t::CsvQuoting::Spreadsheet;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const t::CsvTable table = t::ReadCsv(bytes, quoting);
    if (!table.refusal.isEmpty() && !table.rows.empty()) fail("a refused file gave rows", {});
    const int lines = int(bytes.count('\n') + bytes.count('\r')) + 1;
    for (const t::CsvRowError& e : table.errors)
        if (e.line < 1 || e.line > lines || e.reason.isEmpty()) fail("an error names no line", {});
    for (const t::CsvRow& row : table.rows) {
        // A row of one empty field is an empty line when written back: no row at all.
        if (row.fields.size() == 1 && row.fields[0].isEmpty()) continue;
        QStringList written;
        for (const QString& f : row.fields)
            written << (quoting == t::CsvQuoting::Book ? t::CsvQuoteBook(f) : rfc4180(f));
        // The separator is told from the record's first line: a field holding a tab before its
        // line break makes the reader take the tab, so the row is written with either.
        const auto readsBack = [&](QChar separator) {
            const t::CsvTable back =
                t::ReadCsvText(written.join(separator) + QStringLiteral("\r\n"), quoting);
            return back.rows.size() == 1 && back.errors.empty() &&
                   back.rows[0].fields == row.fields;
        };
        if (!readsBack(u',') && !readsBack(u'\t'))
            fail("a row written back reads otherwise", row.fields);
    }
    return 0;
}
