#include "recipebook/data/basApi.h"

#include <QFile>
#include <algorithm>

#include "recipebook/data/RyoriState.h"

namespace recipebook::basApi {
namespace {
QString& mountTable()
{
    static QString path;
    return path;
}

// Mount points escape blanks and a few other characters as "\ooo".
QString unescape(const QByteArray& field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int v = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(v));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}
}  // namespace

void SetMountTable(const QString& path) { mountTable() = path; }

QStringList FncCdRoots()
{
    QFile f(mountTable().isEmpty() ? QStringLiteral("/proc/self/mounts") : mountTable());
    QStringList roots;
    if (!f.open(QIODevice::ReadOnly)) return roots;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) continue;
        const QByteArray type = fields[2].toLower();
        if (type != "iso9660" && type != "udf") continue;
        QString root = unescape(fields[1]);
        if (!root.endsWith(u'/')) root += u'/';
        if (!roots.contains(root)) roots << root;
    }
    roots.sort();
    return roots.mid(0, 26);
}

QString FncGetDriveByType(int16_t startIndex, int32_t driveType, int16_t& foundIndex)
{
    const QStringList roots = driveType == kDriveCdRom ? FncCdRoots() : QStringList();
    for (int i = std::max<int>(startIndex, 1); i <= 26; ++i) {
        if (i <= roots.size()) {
            foundIndex = int16_t(i);
            return roots[i - 1];
        }
    }
    foundIndex = int16_t(std::max<int>(startIndex, 27));
    return QString();
}

void SubGetDriveList()
{
    QStringList list;
    int16_t start = 1, found = 0;
    while (found < 26) {
        const QString root = FncGetDriveByType(start, kDriveCdRom, found);
        if (root.trimmed().isEmpty()) break;
        list << root;
        start = int16_t(found + 1);
    }
    if (list.isEmpty()) list << QString();
    ryori().CdDriveList = list;
}

}  // namespace recipebook::basApi
