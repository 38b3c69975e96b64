#pragma once

#include <cstdint>

namespace homeledger {

// The window that opened the search and shows a picked hit: the cash book or the passbook. It
// moves to the hit's month and marks that item's rows there.
class SuitouSearchOwner
{
public:
    virtual ~SuitouSearchOwner() = default;
    virtual void SearchResult(int32_t date, uint8_t hmkType, int32_t hmkSeqCd) = 0;
};

}  // namespace homeledger
