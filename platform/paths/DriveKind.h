#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What kind of drive holds a path, as the mount table tells it: the family's data folders are
// made on a disk of the machine (fixed or removable), never on a network share or a disc.
namespace platform::paths {

enum class DriveKind {
    Fixed,      // a local disk (anything not known to be another kind)
    Removable,  // a memory stick or card, mounted below /media or /run/media
    Network,    // NFS, SMB/CIFS, SSHFS, WebDAV and the like
    CdRom,      // a CD or DVD file system (iso9660, udf)
};

// A mounted file system as the mount table lists it: its mount point (blanks and the like
// unescaped, no trailing "/" but for the root) and its type in lower case.
struct Mount
{
    QString point;
    QByteArray type;
};
// Every mounted file system, in the mount table's order (of two on one point, the later is on
// top).
QList<Mount> mountedFileSystems();

// The kind of the file system mounted where path (or its nearest existing level) lies: the
// mount point that holds it longest wins.
DriveKind driveKindOf(const QString& path);
// Tests: read this file in place of /proc/self/mounts ("" reads the system's again).
void setMountTableForTests(const QString& file);

}  // namespace platform::paths
