#include "lifeplanner/data/basLife.h"

namespace lifeplanner::basLife {

int16_t FncBonusCount(int startMonth, int months, const std::array<int16_t, 2>& bonusMonths)
{
    int count = 0;
    int month = startMonth;
    for (int i = 0; i < months; ++i) {
        for (int16_t bonus : bonusMonths) {
            if (bonus > 0 && month == bonus) ++count;
        }
        month = month >= 12 ? 1 : month + 1;
    }
    return static_cast<int16_t>(count);
}

}  // namespace lifeplanner::basLife
