#pragma once

#include <QString>
#include <cstdint>

#include "common/cards/basMDBFamily.h"

// Names of the per-person folders and files of the daily log. The family registry itself (and
// a member's seal picture) is read by the suite's one reader in common/cards.
namespace dailylog::basMDBFamily {

// "Nikk" + flag digit + code with at least three digits + "/": Nikk1005/, Nikk0012/.
QString FncNikkiFolder(uint8_t flag, int32_t code);
QString FncKenkouFolder(uint8_t flag, int32_t code);
// "1005Nikk.mdb"
QString FncNikkiFileName(uint8_t flag, int32_t code);
// The seal picture of a member: the family registry reader's.
using common::cards::basMDBFamily::FncSealPicturePath;

}  // namespace dailylog::basMDBFamily
