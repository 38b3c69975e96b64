#pragma once

#include <QString>
#include <cstdint>

// The daily log's default settings of a new family member: a diary row and a health row with
// the member's code, and the member's diary and health folders, all in the organizer folder.
// Nothing is reported: a settings database that does not open or a row that cannot be
// inserted leaves the member without that row and without its folder.
namespace platform::familyctl {

// "SetNikki.mdb", table 日記設定: the default row under the next NikkiSeqCd, then the folder
// "Nikk1" + the code in three digits. Always 0.
int16_t FncAddNikkiSet(const QString& orbFolder, int32_t kazokuCd);
// "SetKenko.mdb", table 健康設定: the default row under the next KenkouSeqCd, then the folder
// "Kenk1" + the code in three digits. Always 0.
int16_t FncAddKenkouSet(const QString& orbFolder, int32_t kazokuCd);

// The organizer folder beside a common folder of a data root (its parent + "orb/").
QString FncOrbFolderBeside(const QString& comFolder);
// The organizer folder of the data root that holds comFolder: its parent + the organizer
// folder's name of "DirName.ini" in the install folder (section "DirName", key "orbPath",
// default "orb"), as every application names it.
QString FncOrbFolderOf(const QString& comFolder);

}  // namespace platform::familyctl
