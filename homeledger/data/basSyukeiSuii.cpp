#include "homeledger/data/basSyukeiSuii.h"

namespace homeledger {

std::vector<SuiiRec> SuiiTbl;

namespace basSyukeiSuii {

void SubSetSuiiTbl(const std::vector<SuiiRec>& rows) { SuiiTbl = rows; }

}  // namespace basSyukeiSuii
}  // namespace homeledger
