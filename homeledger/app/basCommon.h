#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The two quicksorts of the ledger windows. Both sort in place, ascending, between lower and
// upper inclusive, in the same (unstable) way, so equal keys end in the order they always did.
namespace homeledger::basCommon {

struct IntSortRec
{
    int16_t Key = 0;
    QString Text;
    int16_t Index = 0;
};

struct LongSortRec
{
    int32_t Key = 0;
    int16_t Index = 0;
};

void SubQSortInt(std::vector<IntSortRec>& list, int16_t lower, int16_t upper);
void SubQSortRec(std::vector<LongSortRec>& list, int16_t lower, int16_t upper);

}  // namespace homeledger::basCommon
