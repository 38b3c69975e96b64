#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class QTemporaryDir;

// File names as the file system holds them: bytes. Qt's listings leave out a name that is not
// UTF-8 and QFile cannot open one, yet a folder copied from an older Windows machine holds
// names in CP932. Here such a name is shown as that machine reads it, and a path written with
// the shown names is found again on disk, level by level, and opened.
namespace platform::paths {

// The name as it is shown: the bytes read as UTF-8 when they are valid UTF-8, else as CP932.
QString shownName(const QByteArray& raw);
// A path's bytes shown level by level (each level decoded alone, so a CP932 file in a UTF-8
// folder reads right).
QString shownPath(const QByteArray& raw);

struct ByteNameEntry
{
    QByteArray raw;  // the name's bytes on disk
    QString shown;   // shownName(raw)
    bool plainFile = false;
    bool folder = false;
    bool link =
        false;  // the entry itself is a symbolic link (plainFile and folder tell its target)
    qint64 size = 0;
    QDateTime modified;
};

// The entries of a folder (given with shown names), "." and ".." left out, sorted by their
// shown names. Empty when the folder cannot be read.
std::vector<ByteNameEntry> listByteNames(const QString& folder);

// The path's bytes on disk: each level that exists under its UTF-8 bytes is taken as it is,
// any other is the one entry of its folder whose shown name it is. Empty when a level is
// missing or two entries are shown alike (neither is taken for the other).
QByteArray rawPath(const QString& shownPath);

enum class OpenState {
    Opened,
    Missing,   // no such file (or its shown name is ambiguous)
    NotPlain,  // a folder, FIFO, device or link: never opened for reading
    Failed,    // there, but it could not be opened or read (rights)
};

// Opens a plain file for reading by the path's bytes (no link followed at the last level, no
// wait on a FIFO); the descriptor (close it), or -1 with the state told.
int openPlainFile(const QString& shownPath, OpenState* state = nullptr);
// Reads at most maxBytes (all when negative) of a plain file; false with the state told.
bool readPlainFile(const QString& shownPath, QByteArray* bytes, qint64 maxBytes = -1,
                   OpenState* state = nullptr);

// A plain file that Qt takes for missing (nothing has its name as Qt spells it) while the bytes
// of its shown name on disk hold one: a name in CP932 bytes, given as the older machine shows it.
bool onlyItsBytesName(const QString& path);

// The bytes to hand the system for a path: Qt's own when something stands there under them or
// nothing stands under the shown names either (a file yet to be made), else the bytes of the
// entries the shown names find (rawPath).
QByteArray diskPath(const QString& path);

// A private copy of a file only its bytes name holds (onlyItsBytesName), for a reader that takes
// Qt's names (the database engine): made under the file's shown name in a new folder of its
// own, which goes with the object.
class ReadableCopy
{
public:
    explicit ReadableCopy(const QString& shownPath);
    ~ReadableCopy();
    ReadableCopy(const ReadableCopy&) = delete;
    ReadableCopy& operator=(const ReadableCopy&) = delete;
    // The copy, or empty when the path is no such file or it could not be copied whole.
    QString path() const { return m_path; }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

// A file the family chose or handed over, read (at most maxBytes, all when negative) by its name
// as Qt spells it, or, when nothing has that name, by readPlainFile. false when it cannot be.
bool readChosenFile(const QString& path, QByteArray* bytes, qint64 maxBytes = -1);

}  // namespace platform::paths
