#pragma once

#include <QString>
#include <cstdint>

// Names of the per-person folders and files of the daily log, and the path of a family seal
// picture. The family registry itself is read through the hook of the state.
namespace dailylog::basMDBFamily {

// "Nikk" + flag digit + code with at least three digits + "/": Nikk1005/, Nikk0012/.
QString FncNikkiFolder(uint8_t flag, int32_t code);
QString FncKenkouFolder(uint8_t flag, int32_t code);
// "1005Nikk.mdb"
QString FncNikkiFileName(uint8_t flag, int32_t code);
// The seal picture file of the seal code in common folder + "FamBmp/", "" when the code is 0,
// Family.mdb cannot be read, the row has no name or the file is missing.
QString FncSealPicturePath(const QString& comFolder, int16_t sealCd);

}  // namespace dailylog::basMDBFamily
