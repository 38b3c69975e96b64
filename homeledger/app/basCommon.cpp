/*
 * Sorts vectors of key records in place with one recursive quicksort template, which both public
 * functions call with their own record type.
 */
#include "homeledger/app/basCommon.h"

#include "platform/vb/Vb.h"

namespace homeledger::basCommon {

namespace {
template <typename Rec>
void qsortRecs(std::vector<Rec>& v, int lower, int upper)
{
    // An upper bound past the last element leaves the list unsorted instead of reading outside it.
    if (lower < 0 || upper >= int(v.size())) return;
    if (lower >= upper) return;
    if (upper == lower + 1) {
        if (v[size_t(upper)].Key < v[size_t(lower)].Key)
            std::swap(v[size_t(lower)], v[size_t(upper)]);
        return;
    }
    const int mid = platform::vb::CInt((lower + upper) / 2.0);
    // The middle element goes to the upper end as pivot. Keys 3, 1, 2 become 3, 2, 1 with pivot 1;
    // both scans meet at index 0, and the closing swap gives 1, 2, 3.
    std::swap(v[size_t(mid)], v[size_t(upper)]);
    const auto pivot = v[size_t(upper)].Key;
    int i = lower;
    int j = upper;
    do {
        i = lower;
        while (i < upper && v[size_t(i)].Key <= pivot) ++i;
        j = upper;
        while (j > i && v[size_t(j)].Key >= pivot) --j;
        if (i < j) std::swap(v[size_t(i)], v[size_t(j)]);
    } while (i < j);
    std::swap(v[size_t(i)], v[size_t(upper)]);
    qsortRecs(v, lower, i - 1);
    qsortRecs(v, i + 1, upper);
}
}  // namespace

void SubQSortInt(std::vector<IntSortRec>& list, int16_t lower, int16_t upper)
{
    qsortRecs(list, lower, upper);
}

void SubQSortRec(std::vector<LongSortRec>& list, int16_t lower, int16_t upper)
{
    qsortRecs(list, lower, upper);
}

}  // namespace homeledger::basCommon
