#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "platform/testing/NumberInput.h"

// Dates a family pastes or commits into a card's year, month and day boxes, with what the card
// stores, for every card of the suite that takes a date in three boxes: a date the calendar does
// not have (month 13, 31 April, 29 February of a common year, day 0 or 32) is refused naming the
// date, never stored as another date (the next year's January, 1 May); a date that can be is
// stored as before, an era year as its Western year.
namespace platform::testing {

struct SuiteCardDate
{
    const char* era;
    const char* year;
    const char* month;
    const char* day;
    int stored;  // yyyymmdd; 0: refused naming the date
};

inline const std::vector<SuiteCardDate>& suiteCardDates()
{
    static const std::vector<SuiteCardDate> cases = {
        {"西暦", "2004", "13", "5", 0},        {"西暦", "2004", "4", "31", 0},
        {"西暦", "2003", "2", "29", 0},        {"平成", "15", "2", "29", 0},
        {"西暦", "2004", "5", "0", 0},         {"西暦", "2004", "5", "32", 0},
        {"西暦", "2004", "2", "29", 20040229}, {"平成", "16", "2", "29", 20040229},
    };
    return cases;
}

// Era years beyond their era (昭和 from 65, 平成 from 32), full-width ones among them, with a
// month and a day the calendar has or none, for every card box of the suite that takes an era
// year: each is refused naming the date, never cut to its first digit (another year), however it
// came (typed too); an era's last years are stored as their dates.
inline const std::vector<SuiteCardDate>& suiteEraYears()
{
    static const std::vector<SuiteCardDate> cases = {
        {"昭和", "70", "1", "1", 0},         {"昭和", "65", "1", "1", 0},
        {"平成", "35", "4", "1", 0},         {"平成", "32", "1", "1", 0},
        {"平成", "３５", "4", "1", 0},       {"大正", "16", "1", "1", 0},
        {"昭和", "70", "", "", 0},           {"昭和", "64", "1", "7", 19890107},
        {"平成", "31", "4", "30", 20190430}, {"平成", "１５", "5", "3", 20030503},
    };
    return cases;
}

// Chooses the date's era in the card's era list as a person does (the list's own activation
// follows) and puts the date's year, month and day into the three boxes the way given.
inline void putSuiteCardDate(QComboBox* era, QLineEdit* year, QLineEdit* month, QLineEdit* day,
                             InputWay way, const SuiteCardDate& c)
{
    const int i = era->findText(QString::fromUtf8(c.era));
    ASSERT_GE(i, 0) << c.era;
    era->setCurrentIndex(i);
    emit era->activated(i);
    putInto(year, way, QString::fromUtf8(c.year));
    putInto(month, way, QString::fromUtf8(c.month));
    putInto(day, way, QString::fromUtf8(c.day));
}

}  // namespace platform::testing
