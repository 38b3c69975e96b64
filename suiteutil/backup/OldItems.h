#pragma once

#include <QString>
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

}  // namespace suiteutil::backup
