#pragma once

#include <cstdint>

// The revolving-credit repayments of the cards.
namespace homeledger::basRevo {

// Sum of RevoPrice of the card's クレジットリボ rows (payment and charge rows). Mode 0: rows
// whose HikiDate, moved to the next bank business day, lies in from..to; any other mode: rows
// whose HikiDate lies in from..to as stored. 0 when no row counts; saturates at 2147483647.
int32_t FncRevoHikiSum(int16_t mode, int32_t from, int32_t to, int16_t creditCd);

}  // namespace homeledger::basRevo
