#include <QFile>

#include "common/db/PasswordHash.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/backup/OldItems.h"

// The readers of what older and present backups carry beside their databases: the start
// information of a ledger's year and the persons of an older health CSV. Apart from the jobs
// that use them, so that they can be tried alone.
namespace suiteutil::backup {

namespace {

// A field that is a whole number in decimal digits (blanks around it allowed) from low to high.
bool wholeNumberIn(const QString& field, int low, int high, int16_t& value)
{
    const QString f = field.trimmed();
    if (f.isEmpty() || f.size() > 9) return false;
    for (QChar c : f)
        if (c < u'0' || c > u'9') return false;
    const int v = f.toInt();
    if (v < low || v > high) return false;
    value = int16_t(v);
    return true;
}

}  // namespace

bool FncReadStartInfo(const QString& path, int16_t defaultYear, StartInfo& info)
{
    info = StartInfo{};
    info.year = defaultYear;
    // Through the data root's rule (the file lies in a restore's work folder): a link, a FIFO
    // or a device by its name is refused, never opened.
    QFile file;
    if (!platform::dataroot::openFile(file, platform::paths::resolve(path), QIODevice::ReadOnly))
        return false;
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    const QStringList fields = platform::text::decodeUtf8OrCp932(line).split(u',');
    const auto field = [&](int i) { return i < fields.size() ? fields.at(i) : QString(); };
    if (!field(0).trimmed().isEmpty()) info.name = field(0).trimmed();
    // Each number is taken only when it is written as one and lies in its range: the year of a
    // ledger from 1901 to 4999, a month, a day of a month.
    int16_t value = 0;
    if (wholeNumberIn(field(1), 1901, 4999, value)) info.year = value;
    if (wholeNumberIn(field(2), 1, 12, value)) info.month = value;
    if (wholeNumberIn(field(3), 1, 31, value)) info.day = value;
    if (common::PasswordHash::FncIsHashed(field(5))) info.passwordHash = field(5);
    return true;
}

QStringList FncReadCsvPersons(const QString& path)
{
    QByteArray bytes;
    if (!platform::dataroot::readFile(platform::paths::resolve(path), &bytes, qint64(256) << 20))
        return {};
    const QStringList lines = platform::text::fromCp932(bytes).split(u'\n');
    QStringList names;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(u'"')) continue;
        const int close = int(line.indexOf(u'"', 1));
        if (close < 0) continue;
        const QString name = line.mid(1, close - 1);
        if (!names.contains(name)) names << name;
    }
    return names;
}

}  // namespace suiteutil::backup
