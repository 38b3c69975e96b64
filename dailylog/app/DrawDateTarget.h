#pragma once

#include <QDate>

// A window that can be told to show one day: the diary view (its DrawDate) and the day memo
// window take a day found by the calendar's memo search this way, without the search knowing
// their classes.
namespace dailylog {

class DrawDateTarget
{
public:
    virtual ~DrawDateTarget() = default;
    virtual void DrawDate(const QDate& date) = 0;
};

}  // namespace dailylog
