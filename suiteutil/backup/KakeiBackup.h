#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Household ledgers in the backup window: the ledger list, a ledger's fiscal years, the
// start-information file "<year>.tmp" that travels in a ledger archive, the backup of one
// ledger year and its restore into an existing or a new ledger. Nothing here shows a widget:
// messages and the name and start-date question go through the callbacks the caller gives.
namespace suiteutil::backup {

struct LedgerRow
{
    uint8_t ActiveFlg = 0;
    int16_t KakeiCd = 0;
    QString KakeiNm;
    uint8_t PasswordFlg = 0;
    QString KakeiPass;  // a stored hash ("" for none)
};

// The rows of 家計簿設定 of data root + kakeiPath + "kakeibo.mdb" in code order; empty when
// the list cannot be read.
QList<LedgerRow> FncReadLedgers();
// The ledger folder of a code: data root + kakeiPath + "kakeibo" + code + "/".
QString FncKakeiFolder(int16_t code);
// The largest code of the list plus 1 (1 for an empty list); -1 when the list cannot be read.
int16_t FncGetNewKakeiCd();

// The four-digit years of folder's files prefix + "??.mdb" in ascending order: two digits
// below "90" are 20xx, the others 19xx.
QStringList SubSetNendoList(const QString& folder, const QString& prefix);

// The start-information file: name, start year, month, day of the fiscal year and its data
// year, one CP932 line ended by CRLF. A comma in the name is written "，" so the fields keep
// their places; a ledger with a password adds its stored hash as a sixth field (a password kept
// in the clear is hashed first), so that a new ledger made from the archive keeps it.
bool FncWriteStartInfo(const QString& path, const QString& name, int startYear, int startMonth,
                       int startDay, int dataYear, const QString& passwordHash);
struct StartInfo
{
    QString name;
    int16_t year = 0;
    int16_t month = 1;
    int16_t day = 1;
    QString passwordHash;  // "" when the file carries none
};
// Reads the first line of path; each field out of its range keeps its default (the default
// year, month 1, day 1, the empty name). False when the file is missing.
bool FncReadStartInfo(const QString& path, int16_t defaultYear, StartInfo& info);

// The last day of the fiscal year that begins on first (yyyymmdd): the day before the same
// date a year later.
int32_t FncFiscalYearEnd(int32_t first);

// The question of the name and the first day of a restored fiscal year (the dialog
// frmRecovKakeiName): filled by the restore, answered by the window.
struct RecovNameRequest
{
    int16_t nendo = 0;
    int32_t sdate = 0;  // yyyymmdd
    QString name;
    int16_t nameEdit = 0;  // 1: the name may be typed
    int16_t dateEdit = 1;  // 0 shown only, 2 not shown, other: may be changed
};

struct BackupUi
{
    // A message box (OK, Yes/No, …) with the code of the button pressed.
    std::function<int16_t(const QString& prompt, int32_t buttons)> msgBox;
    // Shows the name and start-date dialog; the request carries the answer back.
    std::function<void(RecovNameRequest& request)> askRecovName;
};

// Backs up the year of the ledger (code, name as listed) into destination + "家計簿" + year +
// "(" + safe name + ").lzh": the ledger's "kakeiset.mdb", the year's database and "<year>.tmp".
// The ledger's files are only read. Asks before an existing backup file is replaced.
bool FncBackupKakei(const QString& destination, int16_t code, const QString& listName,
                    const QString& year, const BackupUi& ui);

// Restores the archive source + archiveName into the ledger of code (existing) or into a new
// ledger (existingCode < 1). The archive is unpacked into the work folder and every database
// in it is checked before anything of the ledger changes; the files then replace the ledger's
// by rename, all or none. A new ledger gets its folder and its row only after its data passed,
// and a failure removes what the restore made. newCode receives the code restored into.
bool FncRecoverKakei(const QString& source, const QString& archiveName, int16_t existingCode,
                     const QString& existingName, const BackupUi& ui, int16_t* newCode = nullptr);

// The data year an archive name carries: the four characters after "家計簿" (bytes 7 to 10 in
// CP932); 0 when they are not a number.
int16_t FncArchiveYear(const QString& archiveName);

}  // namespace suiteutil::backup
