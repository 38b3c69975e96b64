#pragma once

#include <cstdint>
#include <vector>

#include "common/db/basOrb.h"

// The deposit and card rows of the safe-keeper register (tables 預金メイン and カードメイン of
// common::basOrb), as the ledger's account and card settings take them over. Each call opens
// the register and closes it again.
namespace homeledger::basIOKinko {

// Every row in RecSeqCd order; empty when the register cannot be read.
std::vector<common::KinkoYokinRecord> FncYokinList();
std::vector<common::KinkoCardRecord> FncCardList();
// The row of the code into common::basOrb::KinkoYokinRec or KinkoCardRec; false when there
// is none (the record is then as it was).
bool FncYokinRead(int32_t recSeqCd);
bool FncCardRead(int32_t recSeqCd);

}  // namespace homeledger::basIOKinko
