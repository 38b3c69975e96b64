#pragma once

#include <vector>

#include "platform/testing/SuiteCardDates.h"

// The suite's card dates (platform/testing/SuiteCardDates.h) and the organizer cards' own few
// more: a month without a day, a date without a year, month 0, and two plain dates.
namespace organizer::orbtest {

using CardDateCase = platform::testing::SuiteCardDate;

inline const std::vector<CardDateCase>& cardDateCases()
{
    static const std::vector<CardDateCase> cases = [] {
        std::vector<CardDateCase> all = platform::testing::suiteCardDates();
        all.insert(all.end(), {{"西暦", "2004", "13", "", 0},
                               {"西暦", "", "4", "31", 0},
                               {"西暦", "2004", "0", "5", 0},
                               {"西暦", "2004", "5", "15", 20040515},
                               {"西暦", "2004", "12", "31", 20041231}});
        return all;
    }();
    return cases;
}

}  // namespace organizer::orbtest
