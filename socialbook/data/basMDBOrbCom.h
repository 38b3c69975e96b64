#pragma once

#include <cstdint>

namespace common {
class clsDBIO;
}

// The main row of an address card: read by column name, cleared to a new card's values, and
// the list read by position from a QAll row (the 17 main columns, then six of the home row
// and six of the work row). A Null column reads as 0 or an empty text.
namespace socialbook::basMDBOrbCom {

void SubMainRead(common::clsDBIO& db, int16_t handle);
void SubMainClear();
// The other fields of the home and work records keep what they held.
void SubListRowRead(common::clsDBIO& db, int16_t handle);

}  // namespace socialbook::basMDBOrbCom
