// Fuzz target of the persons of an older health CSV: any bytes as the file (CP932). Properties:
// the persons are, each once and in the order they first appear, the texts between the two
// first quotation marks of every line after the title line that begins with one; no person
// holds a quotation mark or a line end.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdint>

#include "platform/testing/FuzzSupport.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/OldItems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path =
        platform::testing::scratchFolder("persons-fuzz") + QStringLiteral("kenkou.csv");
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
