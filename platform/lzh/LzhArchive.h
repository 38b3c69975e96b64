#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// LZH archives of the backups. Reading and extracting go through liblhasa; writing is our own
// ("-lh5-" compression, level-1 headers, "-lh0-" where compression gains nothing), and every
// archive written here lists and extracts byte for byte with Debian's lha command.
//
// Member names are stored as given, in CP932 (the code page that older archives of the suite
// use); extraction accepts only plain relative member paths, so no member can land outside
// the destination folder.
namespace platform::lzh {

// The most an extraction writes, all members together; an archive declaring more is refused
// before anything is written (an archive of a few kilobytes can declare gigabytes).
constexpr qint64 kMaxUnpackedBytes = qint64(1) << 30;

struct Member
{
    QString name;        // stored name, "/"-separated, relative
    QString sourcePath;  // the file whose bytes are stored
};

// Level 1 keeps the whole path in the name field (at most 200 bytes); level 2 stores the file
// name and its folders in extended headers (folders as their own field, names of any length
// up to the header's 64 KiB), the form the backups write.
enum class HeaderLevel { One, Two };

// Writes the archive anew from the members, each read and compressed block by block (all or
// nothing: the file grows under a hidden name beside the target, is flushed to the disk and
// only then renamed over it, so a kill or a full medium leaves an earlier archive as it was). false
// with a Japanese message in error when a source cannot be read, a name is not a plain relative
// path, or the archive cannot be written.
bool writeArchive(const QString& archivePath, const QList<Member>& members, QString* error,
                  HeaderLevel level = HeaderLevel::One);

// Adds the members to the archive as the archivers' "a" command does: an existing archive keeps
// every member whose name (letter case ignored) is not among the new ones, in its order, and
// the new members follow; a missing archive is written anew. false, with the archive left as it
// was, when the existing file is not an LZH archive or cannot be read whole.
bool addToArchive(const QString& archivePath, const QList<Member>& members, QString* error);

struct Entry
{
    QString path;  // as stored, "/"-separated
    qint64 length = 0;
    QString method;  // "-lh5-", "-lh0-", …
};

// The members in archive order, under the names the extraction gives them. false for a file
// that is not an LZH archive, a damaged header or an archive without any member; every header
// is walked here as it stands and must read alike, member for member (name, length, method),
// through the reading library, so no member is left out of the list unsaid.
bool listArchive(const QString& archivePath, QList<Entry>* entries, QString* error);

// Extracts every member into the destination folder (created when missing), replacing files
// of the same name. Every header is checked before anything is written: a member whose path
// is absolute, climbs out with "..", names a symbolic link or a device fails the whole
// extraction and nothing is written. The members are first unpacked into a hidden folder
// inside the destination and moved into place only when every one matched its CRC, so a
// damaged member leaves the destination as it was too. Members are streamed to the disk; an
// archive whose members together declare more than kMaxUnpackedBytes, or more than the free
// space of the destination, is refused before anything is written, and a member that gives
// more bytes than it declares fails the extraction. Where a header does not read, or reads
// otherwise through the reading library than as it stands (another name, length or method, a
// member passed over), the whole archive is refused before anything is written: a member's
// bytes never go under another member's name, and no member is left out of a restore unsaid.
// So is an archive that gives one name both to a file and to a folder.
bool extractArchive(const QString& archivePath, const QString& destinationFolder, QString* error);

}  // namespace platform::lzh
