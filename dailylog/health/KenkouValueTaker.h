#pragma once

#include <cstdint>

#include "dailylog/health/basNikkaKenkou.h"

// A window that shows or prints the health view's values takes copies of the view's three
// value tables when the view opens it: it then draws from what the view held at that moment,
// whatever the view does next.
namespace dailylog::health {

class KenkouValueTaker
{
public:
    virtual ~KenkouValueTaker() = default;
    // startYear: the year of row 1 of the year table.
    virtual void SubSetValues(const basNikkaKenkou::DayTableT& day,
                              const basNikkaKenkou::MonthTableT& month,
                              const basNikkaKenkou::YearTableT& year, int16_t startYear) = 0;
};

}  // namespace dailylog::health
