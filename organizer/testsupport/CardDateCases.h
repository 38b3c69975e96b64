#pragma once

#include <vector>

// Dates a family pastes or commits into a card's year, month and day boxes, with what the card
// stores: a date the calendar does not have (month 13, 31 April, 29 February of a common year,
// day 0) is refused naming the date, never stored as another date (the next year's January,
// 1 May); a date that can be is stored as before, an era year as its Western year.
namespace organizer::orbtest {

struct CardDateCase
{
    const char* era;
    const char* year;
    const char* month;
    const char* day;
    int stored;  // yyyymmdd; 0: refused naming the date
};

inline const std::vector<CardDateCase>& cardDateCases()
{
    static const std::vector<CardDateCase> cases = {
        {"西暦", "2004", "13", "5", 0},         {"西暦", "2004", "13", "", 0},
        {"西暦", "2004", "4", "31", 0},         {"西暦", "", "4", "31", 0},
        {"西暦", "2003", "2", "29", 0},         {"平成", "15", "2", "29", 0},
        {"西暦", "2004", "5", "0", 0},          {"西暦", "2004", "0", "5", 0},
        {"西暦", "2004", "5", "32", 0},         {"西暦", "2004", "2", "29", 20040229},
        {"平成", "16", "2", "29", 20040229},    {"西暦", "2004", "5", "15", 20040515},
        {"西暦", "2004", "12", "31", 20041231},
    };
    return cases;
}

}  // namespace organizer::orbtest
