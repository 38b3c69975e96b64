#pragma once

#include <QString>
#include <cstdint>

// Compaction of one database and the split of a file path.
namespace common::basDBPack {

// Splits a file path into drive ("C:" or empty), folder (first to last separator, both
// included; "/" and "\" both separate), base name (up to the first "." of the file name) and
// extension (from that "." on). drive + folder + baseName + extension gives a full path back.
void SubSplitPath(const QString& path, QString& drive, QString& folder, QString& baseName,
                  QString& extension);

// Compacts one closed database in place. The compacted copy is written completely as
// drive + folder + "tmp" + base name + extension (a leftover one is deleted first), checked,
// and only then renamed over the original, so the original is never missing. A file that
// another process has open is not compacted (false). password must be
// the suite's database password. On failure shows "<path>の最適化に失敗しました" and returns
// false; the original is untouched.
bool FncDbPack(const QString& mdbPath, const QString& password);

// Mode 1 and 2 stood for removing the database password before another connection reaches
// the file through "IN 'file'" and putting it back afterwards. The engine reaches such files
// with the key itself, so the file stays encrypted throughout: both modes only check that the
// file opens with the suite's password (true) and any other mode is false.
bool FncDbPassword(int16_t mode, const QString& mdbPath);

}  // namespace common::basDBPack
