#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/dataroot/DataRoot.h"

// Listings and walks of folders through the data root's rule (DataRoot.h): no link is
// followed at any level, nothing is opened but real folders and, for their sizes and times,
// plain files (non-blocking, so a FIFO never holds a walk). A folder outside the data root (a
// backup folder the family chose) is taken as the family named it, links on the way included;
// below it the same rule holds.
namespace platform::dataroot {

// The names in folder of entries of kind that match one of patterns (wildcards "*" and "?",
// any letter case; no patterns: every name), sorted by name. A link, a FIFO, a socket or a
// device is never listed as a file or a folder.
QStringList namesMatching(const QString& folder, const QStringList& patterns, Kind kind);

struct TreeEntry
{
    QString path;  // relative to the walked folder, "/"-separated; a folder's ends with "/"
    Kind kind = Kind::Missing;
    qint64 size = 0;   // a plain file's bytes
    qint64 mtime = 0;  // a plain file's time of last change, ms since the epoch
    qint64 links = 0;  // a plain file's number of names (more than one: a hard link)
};

// Every entry below folder, folder by folder, each real folder before what it holds. An entry
// that is neither a plain file nor a real folder is answered with Kind::Other and never entered
// or opened. Empty when folder is no real folder (one that is something else is refused).
std::vector<TreeEntry> walkTree(const QString& folder);

}  // namespace platform::dataroot
