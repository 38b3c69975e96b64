#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The answer to the daily log's diet navigator: the question "DNavi1.ini" of the data root
// names a member and dates; the answer "DNavi2.ini" gives the member's standard energy and the
// energy eaten on each date that has counted menu rows. Any old answer is deleted first; a
// member that is not in the family registry, a database that does not open, or a standard
// that is still missing after one registration attempt leaves no answer.
namespace recipebook::nutrition::basDNavi {

void SubDNaviMain();

// The energy of the member's counted rows on one date added to the day total; true when at
// least one family row or eating-out row of the member exists on that date. The databases
// must be open (the export opens them; tests call it through the export).
bool FncDayKcal(int32_t kazokuCd, int32_t date, float& total, common::clsDBIO& kondt,
                common::clsDBIO& shoku2);

}  // namespace recipebook::nutrition::basDNavi
