// Fuzz target of a ledger year's start information ("<year>.tmp" of a ledger backup): any bytes
// as the file. Properties: the file is read; the name is the first field of the first line,
// without blanks around it; the year, month and day are those the line writes in decimal
// digits when they lie in their ranges (1901-4999, 1-12, 1-31), else the defaults (the year
// given, month 1, day 1); a password hash is the sixth field or nothing.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdint>

#include "platform/testing/FuzzSupport.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/KakeiBackup.h"

namespace backup = suiteutil::backup;

namespace {

int referenceNumber(const QString& field, int low, int high, int fallback)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString f = field.trimmed();
    if (!digits.match(f).hasMatch()) return fallback;
    const int v = f.toInt();
    return v >= low && v <= high ? v : fallback;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path =
        platform::testing::scratchFolder("startinfo-fuzz") + QStringLiteral("2008.tmp");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    const int16_t defaultYear = int16_t(1901 + size % 3000);
    backup::StartInfo info;
    if (!backup::FncReadStartInfo(path, defaultYear, info))
        platform::testing::failProperty("a start information file was not read");

    // The first line, whatever ends it, without its line end.
    QByteArray line = bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n'));
    while (line.endsWith('\r')) line.chop(1);
    const QStringList fields = platform::text::decodeUtf8OrCp932(line).split(u',');
    const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
    const QString detail = QStringLiteral("%1 %2-%3-%4 [%5]")
                               .arg(info.name)
                               .arg(info.year)
                               .arg(info.month)
                               .arg(info.day)
                               .arg(fields.join(u'|'));
    if (info.name != field(0).trimmed())
        platform::testing::failProperty("the name is not the line's", detail);
    if (info.year != referenceNumber(field(1), 1901, 4999, defaultYear))
        platform::testing::failProperty("the year is not the line's", detail);
    if (info.month != referenceNumber(field(2), 1, 12, 1))
        platform::testing::failProperty("the month is not the line's", detail);
    if (info.day != referenceNumber(field(3), 1, 31, 1))
        platform::testing::failProperty("the day is not the line's", detail);
    if (!info.passwordHash.isEmpty() && info.passwordHash != field(5))
        platform::testing::failProperty("the password hash is not the sixth field", detail);
    return 0;
}
