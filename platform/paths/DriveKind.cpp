/*
 * Tells what kind of drive a path would be stored on by matching it against the mount table.
 * driveKindOf() reduces the path to its nearest existing, link-free form, picks the deepest mount
 * point above it, and judges by that mount's type or by its place below /media. The table is read
 * again at each call, so a drive mounted in between is seen; the one thing kept is the file name
 * that tests may set.
 */
#include "platform/paths/DriveKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace platform::paths {
namespace {

QString& mountTable()
{
    static QString file;
    return file;
}

// The mount table writes a blank, a tab, a line break and a backslash as three octal digits.
QString unescape(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // For "\040" the base 8 conversion gives 32, a blank; the 3 added here and the loop's own
        // step pass all four characters. If the conversion fails, the backslash is kept as it
        // stands.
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
    // Decoded after the loop, since one letter may be spread over several bytes.
    return QString::fromUtf8(out);
}

bool isNetworkType(const QByteArray& type)
{
    static const QList<QByteArray> network = {
        "nfs",         "nfs4",        "cifs",          "smb3",
        "smbfs",       "ncpfs",       "afs",           "ceph",
        "glusterfs",   "9p",          "davfs",         "fuse.sshfs",
        "sshfs",       "fuse.davfs2", "fuse.smbnetfs", "fuse.glusterfs",
        "fuse.rclone", "lustre"};
    return network.contains(type);
}

// The nearest level of path that exists, resolved (a link on the way is followed: the drive
// is where the data would really go).
QString nearestExisting(const QString& path)
{
    QString p = QDir::cleanPath(path);
    while (!p.isEmpty() && !QFileInfo::exists(p)) {
        const qsizetype cut = p.lastIndexOf(u'/');
        p = cut <= 0 ? QStringLiteral("/") : p.left(cut);
    }
    const QString real = QFileInfo(p.isEmpty() ? QStringLiteral("/") : p).canonicalFilePath();
    return real.isEmpty() ? QStringLiteral("/") : real;
}

bool holds(const QString& mountPoint, const QString& path)
{
    // The "/" added below would turn the root into "//", which no cleaned path starts with. For
    // other points it keeps /media/usb from holding /media/usb2.
    if (mountPoint == u'/') return true;
    return path == mountPoint || path.startsWith(mountPoint + u'/');
}

}  // namespace

void setMountTableForTests(const QString& file) { mountTable() = file; }

QList<Mount> mountedFileSystems()
{
    QList<Mount> out;
    QFile f(mountTable().isEmpty() ? QStringLiteral("/proc/self/mounts") : mountTable());
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) continue;
        // Unescaped after the split, or a mount point with a blank in it would fall into two
        // fields.
        out.append({QDir::cleanPath(unescape(fields[1])), fields[2].toLower()});
    }
    return out;
}

DriveKind driveKindOf(const QString& path)
{
    const QString where = nearestExisting(path);
    QString best;
    QByteArray bestType;
    for (const Mount& m : mountedFileSystems()) {
        // An equal length is let through, so the later of two mounts on one point wins.
        if (!holds(m.point, where) || m.point.size() < best.size()) continue;
        best = m.point;
        bestType = m.type;
    }
    if (bestType == "iso9660" || bestType == "udf") return DriveKind::CdRom;
    if (isNetworkType(bestType)) return DriveKind::Network;
    // Tested after the types, so a share mounted below /media is still Network. With an unreadable
    // table, best is empty and the answer is Fixed.
    if (best.startsWith(QLatin1String("/media/")) || best.startsWith(QLatin1String("/run/media/")))
        return DriveKind::Removable;
    return DriveKind::Fixed;
}

}  // namespace platform::paths
