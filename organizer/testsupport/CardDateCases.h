#pragma once

#include <vector>

#include "platform/testing/NumberInput.h"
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

// Era years beyond their era (昭和 from 65, 平成 from 32), full-width ones among them, with a
// month and a day the calendar has or none: each is refused naming the date, never cut to its
// first digit, however it came (typed too); an era's last years are stored as their dates.
inline const std::vector<CardDateCase>& eraYearCases()
{
    static const std::vector<CardDateCase> cases = {
        {"昭和", "70", "1", "1", 0},         {"昭和", "65", "1", "1", 0},
        {"平成", "35", "4", "1", 0},         {"平成", "32", "1", "1", 0},
        {"平成", "３５", "4", "1", 0},       {"大正", "16", "1", "1", 0},
        {"昭和", "70", "", "", 0},           {"昭和", "64", "1", "7", 19890107},
        {"平成", "31", "4", "30", 20190430}, {"平成", "１５", "5", "3", 20030503},
    };
    return cases;
}

// How the card date tests put each date in: every case of cardDateCases committed and pasted
// (a typed month or day above what can be is cut as it is typed), every era year typed,
// committed and pasted.
struct CardDateRun
{
    platform::testing::InputWay way;
    CardDateCase date;
};

inline std::vector<CardDateRun> cardDateRuns()
{
    using platform::testing::InputWay;
    std::vector<CardDateRun> runs;
    for (const InputWay way : {InputWay::Commit, InputWay::Paste})
        for (const CardDateCase& c : cardDateCases()) runs.push_back({way, c});
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste})
        for (const CardDateCase& c : eraYearCases()) runs.push_back({way, c});
    return runs;
}

// The text a date box holds once the part is put in: the part itself, its digits made ASCII.
inline QString datePartAsPut(const char* part)
{
    return platform::testing::keptAsPut(QString::fromUtf8(part), platform::text::NumberKind::Whole);
}

}  // namespace organizer::orbtest
