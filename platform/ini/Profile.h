#pragma once

#include <QString>
#include <QStringList>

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

// Writes the key, creating the file (and its folder) and the section. false when the file
// cannot be written.
bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value);

// Removes a key; removing the last key keeps the empty section.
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
