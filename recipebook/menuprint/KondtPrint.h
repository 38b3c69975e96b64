#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace common {
class clsPrint;
}

// The printed menu table on A4 landscape: a block of rows per day with rows (date and weekday
// in the first column), a column per meal ticked, the family's menu rows named from the food,
// recipe or eating-out masters, and the title, the print date and the meal heads on every
// page. A day that does not fit the rest of a page starts the next one; a day longer than a
// page is broken inside and goes on without its date.
namespace recipebook::menuprint::KondtPrint {

// The column edges X(0) to X(n + 1) in millimetres for n meals (1-5).
std::vector<float> FncColumnEdges(int meals);

enum class Result {
    Printed,    // every day drawn; the caller ends the document
    NoMeal,     // no meal ticked
    NoRows,     // no menu row of a ticked meal in the period
    FileError,  // a database did not open (failedFile names it); nothing printed
    Cancelled,  // the document is discarded
};

struct Request
{
    QString folder;  // the recipe data folder
    int32_t startDate = 0, endDate = 0;
    std::array<bool, 6> meals{};  // 1-5: 朝食, 昼食, 夕食, 間食, 弁当
    QDate today;                  // the print date of the header
    // Lets window events through and answers whether the user cancelled.
    std::function<bool()> cancelled;
};

// Draws the period on pr, which the caller has bound to its target, scaled and reset.
Result FncPrintKondt(common::clsPrint& pr, const Request& request, QString* failedFile = nullptr);

}  // namespace recipebook::menuprint::KondtPrint
