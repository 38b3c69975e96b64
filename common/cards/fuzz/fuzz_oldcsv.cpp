// Fuzz target of the older CSV files' reading: any bytes as a backup file, each line split whole
// and in parts as the imports do (a fixed number of parts a line). Properties: the lines are the
// file's lines after its title, whatever ends them; each field's text, and what a part leaves
// of the line, are those of a split written here for the property from the older versions'
// rules (the first character decides whether fields are quoted; quoted fields are what lies
// between a pair of quotes, everything else skipped; plain fields end at every comma, a leading
// quote and the last character dropped; blanks off both ends; at most 26 fields); a line the
// reader refuses is one that split refuses.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/cards/basDBCvtCsv.h"
#include "platform/testing/FuzzSupport.h"
#include "platform/text/Cp932.h"

namespace csv = common::cards::basDBCvtCsv;

namespace {

[[noreturn]] void fail(const char* what, const QString& line, const QString& detail = QString())
{
    std::fprintf(stderr, "property failed: %s: [%s] %s\n", what, line.toUtf8().constData(),
                 detail.toUtf8().constData());
    std::abort();
}

QString blanksOff(QString s)
{
    while (s.startsWith(u' ')) s.remove(0, 1);
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// One split of what is left of a line: up to `limit` fields; the rest of the line after them.
struct Split
{
    bool ok = true;
    QStringList fields;
    QString rest;
};

Split referenceSplit(const QString& line, int limit, bool consumeRest)
{
    Split out;
    out.rest = line;
    if (line.isEmpty()) return out;
    if (line.front() == u'"') {
        // Quote pairs, in order; whatever lies between them is skipped.
        qsizetype pos = 0;
        while (int(out.fields.size()) < limit) {
            const qsizetype open = line.indexOf(u'"', pos);
            const qsizetype close = open < 0 ? -1 : line.indexOf(u'"', open + 1);
            if (close < 0) {
                out.rest = consumeRest ? QString() : line.mid(pos);
                return out;
            }
            out.fields << blanksOff(line.mid(open + 1, close - open - 1));
            pos = close + 1;
            if (pos >= line.size()) {
                out.rest.clear();
                return out;
            }
        }
        out.rest = consumeRest ? QString() : line.mid(pos);
    } else {
        const QStringList parts = line.split(u',');
        qsizetype used = 0;  // characters of the line taken, commas included
        for (qsizetype i = 0; i < parts.size() && out.fields.size() < limit; ++i) {
            QString f = parts[i];
            const bool lastPart = i == parts.size() - 1;
            used += f.size() + (lastPart ? 0 : 1);
            // The empty part after a line's last comma is no field.
            if (lastPart && f.isEmpty() && i > 0) break;
            if (f.startsWith(u'"')) {
                if (f.size() < 2) {
                    out.ok = false;
                    return out;
                }
                f = f.mid(1, f.size() - 2);
            }
            out.fields << blanksOff(f);
        }
        out.rest = consumeRest ? QString() : line.mid(used);
    }
    // One comma after a part is dropped.
    if (!consumeRest && out.rest.startsWith(u',')) out.rest.remove(0, 1);
    return out;
}

void compare(const QStringList& got, const Split& want, const QString& line)
{
    for (qsizetype i = 0; i < got.size(); ++i) {
        const QString expected = i < want.fields.size() ? want.fields[i] : QString();
        if (got[i] != expected)
            fail("a field is not the line's", line,
                 QStringLiteral("field %1: [%2], not [%3]").arg(i).arg(got[i], expected));
    }
}

// The lines after the title line, as CR LF, CR and LF end them.
QStringList referenceLines(const QByteArray& all)
{
    QByteArray text = all;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> raw = text.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty()) raw.removeLast();
    QStringList out;
    for (qsizetype i = 1; i < raw.size(); ++i) out << platform::text::fromCp932(raw[i]);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        platform::testing::scratchFolder("oldcsv-fuzz") + QStringLiteral("BOOK.CSV");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    QStringList lines;
    if (!csv::FncReadLines(path, lines)) {
        if (!bytes.isEmpty()) fail("a file with bytes was not read", QString());
        return 0;
    }
    if (lines != referenceLines(bytes)) fail("the lines are not the file's", QString());
    for (const QString& text : lines) {
        csv::CsvLine whole;
        whole.gCsvLine = text;
        whole.SubRedim(26);
        const Split want = referenceSplit(text, 26, true);
        if (whole.SubSplitCsvLine() != want.ok) fail("refused other than its rules say", text);
        if (want.ok) {
            if (whole.gCsvItem.size() != 26) fail("not 26 slots", text);
            compare(whole.gCsvItem, want, text);
        }
        // In parts of three fields, as the multi-part lines are read.
        csv::CsvLine parts;
        parts.gCsvLine = text;
        for (int part = 0; part < 5; ++part) {
            const Split next = referenceSplit(parts.gCsvLine, 3, false);
            parts.SubRedim(3);
            const bool ok = parts.SubSplitCsvFields(3);
            if (ok != next.ok) fail("a part refused other than its rules say", text);
            if (!ok) break;
            compare(parts.gCsvItem, next, text);
            if (parts.gCsvLine != next.rest)
                fail("a part leaves another rest", text,
                     QStringLiteral("[%1], not [%2]").arg(parts.gCsvLine, next.rest));
        }
    }
    return 0;
}
