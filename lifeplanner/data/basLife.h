#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}
namespace common::cards {
struct KazokuMember;
}

namespace lifeplanner::basLife {

// 0 when the file can be opened for reading (it is opened and closed again at once), 1 on any
// error: a missing file, an empty or bad path, a folder.
int16_t FncFileOpenChk(const QString& path);

// How many of `months` consecutive months, beginning with `startMonth` (after 12 comes 1), fall
// on one of the two bonus months. A bonus month of 0 or less counts nothing; a run of 0 months
// counts 0.
int16_t FncBonusCount(int startMonth, int months, const std::array<int16_t, 2>& bonusMonths);

// Brings the plan persons linked to the family registry (OrbwideFlg 1) in line with the
// registry's members: name, sex and birth date of every linked row, in every plan. A person
// whose sex changed gets, on the rows of the sheet, the education stickers of the other sex at
// the same stage (13, 15, 17, 19 for sex 1; 12, 14, 16, 18 for sex 2). All of it is one
// transaction: false, and nothing changed, when a statement fails.
bool SubSyncFamily(common::clsDBIO& db, const std::vector<common::cards::KazokuMember>& members);
// The same with the registry of the data root's common folder and the planner's connection.
bool SubSyncFamily();

}  // namespace lifeplanner::basLife
