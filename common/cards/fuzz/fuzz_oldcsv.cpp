// Fuzz target of the older CSV files' reading: any bytes as a backup file, each line split whole
// and in parts as the imports do (a fixed number of parts a line). Properties: a whole line
// gives at most 26 fields; no field keeps a blank at either end; a part never grows the line.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/cards/basDBCvtCsv.h"
#include "platform/testing/FuzzSupport.h"

namespace csv = common::cards::basDBCvtCsv;

namespace {

[[noreturn]] void fail(const char* what, const QString& line)
{
    std::fprintf(stderr, "property failed: %s: %s\n", what, line.toUtf8().constData());
    std::abort();
}

void checkFields(const QStringList& fields, const QString& line)
{
    for (const QString& f : fields)
        if (f.startsWith(u' ') || f.endsWith(u' ')) fail("a field keeps a blank", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzsupport::scratchFolder("oldcsv-fuzz") + QStringLiteral("BOOK.CSV");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QStringList lines;
    if (!csv::FncReadLines(path, lines)) return 0;
    for (const QString& text : lines) {
        csv::CsvLine whole;
        whole.gCsvLine = text;
        whole.SubRedim(26);
        if (whole.SubSplitCsvLine()) {
            if (whole.gCsvItem.size() > 26) fail("more than 26 fields", text);
            checkFields(whole.gCsvItem, text);
        }
        // In parts of three fields, as the multi-part lines are read.
        csv::CsvLine parts;
        parts.gCsvLine = text;
        for (int part = 0; part < 5; ++part) {
            const qsizetype before = parts.gCsvLine.size();
            parts.SubRedim(3);
            if (!parts.SubSplitCsvFields(3)) break;
            checkFields(parts.gCsvItem, text);
            if (parts.gCsvLine.size() > before) fail("a part grew the line", text);
        }
    }
    return 0;
}
