#pragma once

#include <QString>
#include <cstdint>

// Item lookups over 費目 beyond plain reading.
namespace homeledger::basHimoku {

// True when the item exists; its whole row is then in HimokuRec. HmkType and HmkSeqCd of the
// buffer are left set to the arguments either way.
bool FncHimokuGet(uint8_t hmkType, int32_t hmkSeqCd);
// The item's HmkCd1; 0 when the item does not exist.
int32_t FncGetHmkCd1(uint8_t hmkType, int32_t hmkSeqCd);

}  // namespace homeledger::basHimoku
