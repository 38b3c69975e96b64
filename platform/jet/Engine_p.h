#pragma once

// Inside the engine only: the SQLCipher header with its codec switched on.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform::jet::detail {

// Registers the Jet functions, Jet's LIKE and the JETTEXT and KANA collations on a connection.
bool registerFunctions(sqlite3* db);

// The key texts for sqlite3_key / ATTACH … KEY: the raw key derived once per process (with the
// suite's fixed salt, so a file made here opens with the password in the sqlcipher tool), and
// the password itself for files keyed elsewhere.
const QByteArray& rawKey();
QByteArray passphraseKey();
// The keys to try for a file, in order: its own key when the file is covered and one is given,
// then the suite's raw key and its password.
std::vector<QByteArray> keysFor(const QString& path);
// The own key's text (empty when none is given).
QByteArray ownKeyText();

// Dates are kept as "yyyy-mm-dd hh:mm:ss" texts; day serials count from 1899-12-30.
QString dateText(const QDateTime& dt);
std::optional<QDateTime> parseDateText(const QString& text);
std::optional<QDateTime> dateFromValue(sqlite3_value* v);

// Result types of a column by its declared (Jet) type.
enum class ColumnType { Unknown, Integer, YesNo, Single, Double, DateTime, Text, Blob };
ColumnType columnTypeOf(const char* declType);
QVariant columnValue(sqlite3_stmt* stmt, int col, ColumnType type);

// Compares two texts as the JETTEXT collation does (letter case ignored).
int compareJetText(const QString& a, const QString& b);
// Key of a reading for the KANA collation.
QString kanaKey(const QString& text, QString* secondary);

}  // namespace platform::jet::detail
