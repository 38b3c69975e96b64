/*
 * Finds mounted CD and DVD file systems and numbers them from 1. FncGetDriveByType reads the mount
 * table again on each CD-ROM lookup, and SubGetDriveList steps through those lookups to fill the
 * shared ryori().CdDriveList.
 */
#include "recipebook/data/basApi.h"

#include <QFile>
#include <algorithm>

#include "platform/paths/DriveKind.h"
#include "recipebook/data/RyoriState.h"

namespace recipebook::basApi {

void SetMountTable(const QString& path) { platform::paths::setMountTableForTests(path); }

QStringList FncCdRoots()
{
    QStringList roots;
    for (const platform::paths::Mount& m : platform::paths::mountedFileSystems()) {
        if (m.type != "iso9660" && m.type != "udf") continue;
        QString root = m.point;
        if (!root.endsWith(u'/')) root += u'/';
        if (!roots.contains(root)) roots << root;
    }
    // Sorting comes before the cut, so with more than 26 roots the first 26 by name stay.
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
    // With two roots the lookups find 1, then 2; the third starts at 3, answers "" and ends the
    // loop.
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
