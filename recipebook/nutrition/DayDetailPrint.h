#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace common {
class clsPrint;
}

// The printed page of a person's day (A4 portrait, millimetres, offsets 10 mm): the date, the
// person, the nutrient-balance chart, the nutrient table with standard, intake and ratio from
// the shared arrays, and the list of the day's dishes (45 at most, then "※未表示料理有り").
namespace recipebook::nutrition {

struct DayDetailPage
{
    int year = 0, month = 0, day = 0;
    QString person;                                   // the person heading as the window shows it
    std::vector<std::pair<QString, QString>> dishes;  // meal, dish name
};

// The point size of a dish name by its length in Shift-JIS bytes.
double FncDishFontSize(const QString& name);

// Draws the page on the printer the caller bound and scaled (a new drawing is started here).
// cancelled is polled between the parts; when it answers true the document is discarded and
// the result is false. Otherwise the document is ended and the result is true.
bool SubPrintDayDetail(common::clsPrint& printer, const DayDetailPage& page,
                       const std::function<bool()>& cancelled);

}  // namespace recipebook::nutrition
