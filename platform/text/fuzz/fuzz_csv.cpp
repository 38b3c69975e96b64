// Fuzz target of the CSV reader both books share. The first byte chooses the quoting (even: the
// suite's own files, odd: a spreadsheet's), the rest is the file. Properties: a refused file
// gives no rows; every row read, written back in the same quoting (the suite's own writer for
// its files, RFC 4180 for a spreadsheet's) reads back with the same fields; an error names a
// line of the file; where no quote spans lines, each row's fields are those of a split of the
// lines written here for the property.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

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

// The separator of a line whose quoted fields close on it: the tab when the line has a tab and
// no comma outside its quoted fields (a quoted field opens at a field's start, after the
// blanks an own file skips there), else the comma. Absent when such a quote does not close on
// the line: the reader then tells the separator from the lines the quote spans.
struct LineSeparators
{
    bool tabs = false;
    bool commas = false;
};

std::optional<LineSeparators> lineSeparators(const QString& line, bool book)
{
    bool tabs = false, commas = false, fieldStart = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (fieldStart && book && c == u' ') continue;
        if (fieldStart && c == u'"') {
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
                if (line[i] == u'"' && next == u'"') {
                    ++i;
                } else if (line[i] == u'"') {
                    closed = true;
                    break;
                } else if (book && line[i] == u'\\' && (next == u'"' || next == u'\\')) {
                    ++i;
                }
            }
            if (!closed) return std::nullopt;
            fieldStart = false;
            continue;
        }
        if (c == u'\t' || c == u',') {
            (c == u'\t' ? tabs : commas) = true;
            fieldStart = true;
        } else {
            fieldStart = false;
        }
    }
    return LineSeparators{tabs, commas};
}

// The rows of a text whose quoted fields all close on their own line, split here by the two
// quoting rules: a record is a non-empty line; one separator for the whole text, the tab when
// some line holds a tab outside its quotes and every line holding a comma there holds a tab; a
// field in quotes ends at its closing quote (a doubled quote is one; in the suite's own files a
// backslash before a quote or a backslash stands for it), and what follows up to the separator is
// dropped (own files) or kept (spreadsheets); a plain field is the text up to the separator; own
// files skip blanks before a field in the comma form. Absent when a quote does not close on its
// line.
std::optional<std::vector<QStringList>> referenceRows(const QString& text, bool book)
{
    std::vector<QStringList> rows;
    QString all = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(u'\r', u'\n');
    const QStringList lines = all.split(u'\n');
    bool anyTabs = false, commasOnly = false;
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        const std::optional<LineSeparators> s = lineSeparators(line, book);
        if (!s) return std::nullopt;
        anyTabs = anyTabs || s->tabs;
        commasOnly = commasOnly || (s->commas && !s->tabs);
    }
    const QChar sep = anyTabs && !commasOnly ? u'\t' : u',';
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        QStringList fields;
        qsizetype i = 0;
        for (;;) {
            if (book && sep == u',')
                while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
            QString field;
            if (i < line.size() && line[i] == u'"') {
                bool closed = false;
                for (++i; i < line.size() && !closed; ++i) {
                    const QChar c = line[i];
                    const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
                    if (c == u'"' && next == u'"') {
                        field += c;
                        ++i;
                    } else if (c == u'"') {
                        closed = true;
                        break;
                    } else if (book && c == u'\\' && (next == u'"' || next == u'\\')) {
                        field += next;
                        ++i;
                    } else {
                        field += c;
                    }
                }
                if (!closed) return std::nullopt;
                ++i;  // the closing quote
                const qsizetype end = line.indexOf(sep, i);
                const QString after = line.mid(i, end < 0 ? -1 : end - i);
                if (!book) field += after;
                i = end < 0 ? line.size() : end;
            } else {
                const qsizetype end = line.indexOf(sep, i);
                field = line.mid(i, end < 0 ? -1 : end - i);
                i = end < 0 ? line.size() : end;
            }
            if (fields.size() < 256) fields << field;
            if (i < line.size()) {
                ++i;  // the separator
                continue;
            }
            break;
        }
        rows.push_back(fields);
    }
    return rows;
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
    // Each field's text against the split above, where no quote spans lines and no row is in
    // error.
    if (table.refusal.isEmpty() && table.errors.empty()) {
        QString refusal;
        const QString text = t::DecodeCsvBytes(bytes, &refusal);
        const auto want = referenceRows(text, quoting == t::CsvQuoting::Book);
        if (want) {
            std::vector<QStringList> got;
            for (const t::CsvRow& row : table.rows) got.push_back(row.fields);
            if (got.size() != want->size()) fail("another number of rows than the lines", {});
            for (size_t r = 0; r < got.size(); ++r)
                if (got[r] != (*want)[r])
                    fail("a row's fields are not the line's",
                         got[r] + QStringList{"/"} + (*want)[r]);
        }
    }
    for (const t::CsvRow& row : table.rows) {
        // A row of one empty field is an empty line when written back: no row at all.
        if (row.fields.size() == 1 && row.fields[0].isEmpty()) continue;
        QStringList written;
        for (const QString& f : row.fields)
            written << (quoting == t::CsvQuoting::Book ? t::CsvQuoteBook(f) : rfc4180(f));
        // Written alone the row's separator is decided by the row itself, which may differ from
        // the file's (a comma file's field holding a tab): the row is written with either.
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
