#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// INI files with the Windows profile semantics the suite relies on: case-insensitive sections
// and keys, defaults for missing files and keys, values cut at bufferSize - 1 bytes counted in
// CP932, one pair of enclosing quotes stripped, integers read from their leading digits, files
// and sections created on write. Files are written in UTF-8 with CRLF and replaced atomically
// (temporary file and rename), so a crash never leaves half a file; they are read as UTF-8 or,
// when not valid UTF-8, as CP932. Malformed lines are skipped, never fatal.
namespace platform::ini {

// The value, or the default when the file, section or key is missing. An empty section or key
// is allowed and names the entry with the empty name.
QString getString(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue = QString(), int bufferSize = 256);

// Leading digits (with a sign) of the value as a number; default when missing; a value with no
// leading digits gives 0.
int getInt(const QString& file, const QString& section, const QString& key, int defaultValue);

// While a ReadBatch lives, the reads of its thread parse each file once: a routine that reads
// many keys of one file in a row sees the file as it stood at its first read. The thread's own
// writes to a file are read back at once; another process's writes are seen after the batch, so
// keep a batch to one run of reads, never across waits. Batches nest; the outermost ends them.
class ReadBatch
{
public:
    ReadBatch();
    ~ReadBatch();
    ReadBatch(const ReadBatch&) = delete;
    ReadBatch& operator=(const ReadBatch&) = delete;
};

// What a write accepts. A section name holds no line break and no "]"; a key holds no line
// break and no "=", and does not begin with "[" or ";" (it would read back as a section or a
// comment); a value holds no line break. Anything else would change the file's structure
// (inject sections or keys) or not read back as written.
bool validSection(const QString& section);

// How long a writer waits for another process's lock on the folder's INI files.
constexpr int kLockWaitMs = 3000;
bool validKey(const QString& key);
bool validValue(const QString& value);

// Writes the key, creating the file (and its folder) and the section. false when an entry is
// refused (above), when the file exists but cannot be read (it is left as it is, never
// rewritten from nothing), or when it cannot be written. Writers in every process of the
// suite take turns through an advisory lock (the file ".inilock" in the same folder, readable
// and writable only by its owner, or also by the group in a set-group-ID folder), so
// concurrent writes of different keys all arrive. A writer waits at most kLockWaitMs for the
// lock; a lock held longer makes the write fail (false) and leaves the file as it was.
bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value);

// Writes several keys of one section in one read-change-replace (one lock, one replacement of
// the file), leaving the file exactly as writeString called for each entry in order would. A
// refused entry is skipped and the others are written; the result is false when any entry was
// refused or the file could not be written.
bool writeStrings(const QString& file, const QString& section,
                  const QList<std::pair<QString, QString>>& entries);

// Removes a key; removing the last key keeps the empty section. Refusals and failures as for
// writeString; a missing key or section is success.
bool deleteKey(const QString& file, const QString& section, const QString& key);
// Removes a whole section.
bool deleteSection(const QString& file, const QString& section);

// Creates the section (and the file) when it is missing; true when it exists afterwards.
bool ensureSection(const QString& file, const QString& section);
bool sectionExists(const QString& file, const QString& section);

// Section names in file order; keys of a section in file order.
QStringList sectionNames(const QString& file);
QStringList keyNames(const QString& file, const QString& section);

}  // namespace platform::ini
