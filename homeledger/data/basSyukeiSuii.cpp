/*
 * Replaces the yearly-trend table in the shared state with the given rows.
 */
#include "homeledger/data/basSyukeiSuii.h"

#include "homeledger/data/KakeiState.h"

namespace homeledger {

namespace basSyukeiSuii {

void SubSetSuiiTbl(const std::vector<SuiiRec>& rows) { kakei().SuiiTbl = rows; }

}  // namespace basSyukeiSuii
}  // namespace homeledger
