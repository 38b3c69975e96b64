#pragma once

#include <cstdint>
#include <vector>

// The totals window's yearly-trend rows, handed to the trend line graph.
namespace homeledger {

// The values of one accounting month, or of the whole year.
struct SuiiRec
{
    std::vector<int32_t> InTbl;   // 1..count of HimokuInTbl
    std::vector<int32_t> OutTbl;  // 1..count of HimokuOutTbl
    std::vector<int32_t> ZanTbl;  // 0..count of KouzaTbl - 1
    int32_t InSum = 0;
    int32_t OutSum = 0;
    int32_t ZanSum = 0;
};

namespace basSyukeiSuii {

void SubSetSuiiTbl(const std::vector<SuiiRec>& rows);

}  // namespace basSyukeiSuii
}  // namespace homeledger
