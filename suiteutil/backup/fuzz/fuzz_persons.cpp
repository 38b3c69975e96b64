// Fuzz target of the persons of an older health CSV: any bytes as the file (CP932). Properties:
// the persons are, each once and in the order they first appear, the texts between the two
// first quotation marks of every line after the title line that begins with one; no person
// holds a quotation mark or a line end.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/testing/FuzzSupport.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/OldItems.h"

namespace {

// The folder this run writes its files in, its own: two runs of the target at once (by hand,
// or a long run beside the tests) in one scratch folder would read each other's inputs. Made
// below FUZZ_SCRATCH, else the temporary folder, once per process; gone when the run ends.
QString runFolder()
{
    static const QTemporaryDir dir = [] {
        QString base = QString::fromLocal8Bit(qgetenv("FUZZ_SCRATCH"));
        if (base.isEmpty()) base = QDir::tempPath();
        QDir().mkpath(base);
        return QTemporaryDir(base + QStringLiteral("/persons-fuzz-XXXXXX"));
    }();
    if (!dir.isValid()) platform::testing::failProperty("no folder of the run's own");
    return dir.path() + u'/';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = runFolder() + QStringLiteral("kenkou.csv");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    const QStringList got = suiteutil::backup::FncReadCsvPersons(path);

    static const QRegularExpression quoted(QStringLiteral("^\"([^\"]*)\""));
    QStringList want;
    const QStringList lines = platform::text::fromCp932(bytes).split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = quoted.match(lines[i]);
        if (m.hasMatch() && !want.contains(m.captured(1))) want << m.captured(1);
    }
    if (got != want)
        platform::testing::failProperty("the persons are not the file's",
                                        got.join(u'|') + QStringLiteral(" / ") + want.join(u'|'));
    for (const QString& name : got)
        if (name.contains(u'"') || name.contains(u'\n'))
            platform::testing::failProperty("a person holds a quotation mark or a line end", name);
    return 0;
}
