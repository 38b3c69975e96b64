#pragma once

#include <QList>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The days the date picker marks.
namespace recipebook::basCalMark {

// The days of the month that have rows in the menu table (group 1 of "K_献立材料"; the menu
// collections keep theirs under group 2). Empty when the connection is not open or the query
// fails.
QList<int> FncMenuDays(common::clsDBIO& kondt, int year, int month);

}  // namespace recipebook::basCalMark
