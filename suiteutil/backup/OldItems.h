#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "suiteutil/backup/KakeiBackup.h"

// Older versions' backups of the areas 0 to 6: the archive unpacked into the area's work
// folder, ready for the take-over driver's backup road, and the command the driver gets.
namespace suiteutil::backup {

// Copies source + fileName into the area's emptied work folder and unpacks it there: an LZH
// into the work folder, a ZIP into its own sub-folder for "RY03.ZIP" ("rd03/"), "LIFEBMP.ZIP"
// ("lifebmp/") and "CALBMP.ZIP" ("calbmp/"), else into the work folder; "rycom.dat" and
// "planim.dat" are then copied up beside the other files. The work folder ("" on a failure,
// whose message went to ui; an archive that would write outside it is refused).
QString FncPrepareOldItems(int16_t area, const QString& source, const QString& fileName,
                           const BackupUi& ui);

// The take-over driver's function number of an area (0 social book, 1 daily log, 2 organizer,
// 4 recipe book, 5 life plan) and the command text: folder, version, file name, the
// conversion flag when there is one, and the area's suffix (the address-book number for area
// 0; ",0" for daily-log files beginning "nikka" or "calbmp" and life-plan files beginning
// "lifebmp").
struct OldHandOver
{
    uint8_t functionNo = 0;
    QString command;
};
OldHandOver FncOldDataHandOver(int16_t area, const QString& folder, const QString& version,
                               const QString& fileName, const QString& cvtFlg, int32_t addressCd);

// An older family file ("Kojin.dat" in an LZH or ZIP archive, source + fileName) added to the
// family registry: every person becomes a new member with the next code and display number
// and gets the default diary and health settings. A person whose name and birth date a member
// already has is not added again, so restoring one file twice adds nobody twice. The members
// are written in one transaction: a failure adds none. False on a failure (an archive that
// does not unpack, a registry that does not open: no message; no person in the file: the
// no-data message through ui).
bool FncRecoverOldFamily(const QString& source, const QString& fileName, const BackupUi& ui);

// The persons an older health CSV (CP932) names, each once, in the order of its first line: the
// first field of every line after the titles, between its double quotation marks. A line that
// does not begin with a quoted field names nobody. Empty for a file without data lines or one
// that cannot be read.
QStringList FncReadCsvPersons(const QString& path);

}  // namespace suiteutil::backup
