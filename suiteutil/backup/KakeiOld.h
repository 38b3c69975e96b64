#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "suiteutil/backup/KakeiBackup.h"

// Ledger backups of the suite's older versions: archives "家計" + year + "(" + name + ")" +
// ".lzh" or ".zip", one per fiscal year, collected in the data root's "Tmp/KakeiOld/" and
// rebuilt into a new ledger by the ledger program's conversion.
namespace suiteutil::backup {

QString FncOldCollectionFolder();
// The collected archives: names (upper-cased) ending in LZH or ZIP that begin with "家計" but
// not with "家計簿".
QStringList SubSetOldKakeiList();
// The data year of an older archive name (bytes 5 to 8 in CP932, the four characters after
// "家計"); 0 when they are not a number.
int16_t FncOldArchiveYear(const QString& name);
// The ledger name between the first "(" and the last ")"; "" when there is none.
QString FncOldLedgerName(const QString& name);
// Copies the file into the collection folder (made when missing), replacing one of that name.
bool FncCopyOldKakeiFile(const QString& path);

// Hands the unpacked older data to the ledger program (BackUpShow with the command text);
// true when its conversion reported success.
using OldLedgerHandOver = std::function<bool(const QString& command)>;

// Restores the collected archives into a new ledger: each year unpacked into its own folder of
// the work folder (ZIP or LZH, an archive that does not unpack fails the restore), gathered,
// converted by the ledger program, checked, then registered in the ledger list under the name
// the user confirms. Two archives of one year, or a failed conversion, change nothing; a
// failure after the conversion removes the ledger folder it made.
bool FncRecoverOldVerKakei(bool existingChosen, const BackupUi& ui,
                           const OldLedgerHandOver& handOver, int16_t* newCode = nullptr);

}  // namespace suiteutil::backup
