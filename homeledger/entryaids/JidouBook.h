#pragma once

#include <cstdint>
#include <vector>

#include "homeledger/data/basIOJidou.h"

// The automatic entries' work without widgets. Every action runs in one workspace transaction
// over the ledger's master database and the open year's database: an entry and its posted
// cash-book rows change together or not at all.
namespace homeledger {

class JidouBook
{
public:
    enum class Result {
        Done,
        Missing,  // the entry no longer exists: nothing written
        TooMany,  // no entry number left (16 bits): nothing written
        Failed    // a write failed: everything rolled back
    };

    static std::vector<JidouRecord> FncList();
    static bool FncRead(int32_t seqNo, JidouRecord& entry);
    // A new entry from the year's start; a transfer (account item 5 or 6) also gets its other
    // leg, number seqNo + 1 on secondBank, both naming each other. seqNo receives the number.
    static Result FncRegister(const JidouRecord& entry, int16_t secondBank, int32_t& seqNo);
    // Replaces the entry's values (its partner, JidouDate and TenkiFlg stay), deletes its rows
    // from its new start date on and posts it again from there; rows before that date stay.
    static Result FncChange(int32_t seqNo, const JidouRecord& entry);
    // Deletes the entry, a transfer's other leg, and their rows from their start dates on.
    static Result FncDelete(int32_t seqNo);
};

}  // namespace homeledger
