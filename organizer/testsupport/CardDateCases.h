#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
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

// How the card date tests put each date in: every case of cardDateCases committed and pasted
// (a typed month or day above what can be is cut as it is typed), every era year of the suite
// (platform::testing::suiteEraYears) typed, committed and pasted.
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
        for (const CardDateCase& c : platform::testing::suiteEraYears()) runs.push_back({way, c});
    return runs;
}

// The text a date box holds once the part is put in: the part itself, its digits made ASCII.
inline QString datePartAsPut(const char* part)
{
    return platform::testing::keptAsPut(QString::fromUtf8(part), platform::text::NumberKind::Whole);
}

// Puts the run's date into the card's three boxes the way the run says, and checks that each
// box keeps what was put whole (never cut to its first digit, another date).
inline void putCardDate(QLineEdit* year, QLineEdit* month, QLineEdit* day, const CardDateRun& run)
{
    const CardDateCase& c = run.date;
    platform::testing::putInto(year, run.way, QString::fromUtf8(c.year));
    platform::testing::putInto(month, run.way, QString::fromUtf8(c.month));
    platform::testing::putInto(day, run.way, QString::fromUtf8(c.day));
    EXPECT_EQ(year->text(), datePartAsPut(c.year));
    EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
    EXPECT_EQ(day->text(), QString::fromUtf8(c.day));
}

}  // namespace organizer::orbtest
