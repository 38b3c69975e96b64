#pragma once

#include <QString>
#include <cstdint>

// What other windows of the recipe book need of the open menu table: a collection's "採用"
// and the pickers hand rows to it, and some refuse unless the whole family's tab is shown.
// The menu table registers itself in ryori().MenuTable while it is open.
namespace recipebook {

// One row handed to the menu table. The quantity is one person's amount: the menu table
// multiplies it by the meal's servings for the whole family's row.
struct MenuRowHandOver
{
    int meal = 0;  // 1-5
    int itemType = 0;
    int itemKind = 0;
    int32_t recipeCode = 0;
    QString foodCode;
    int subCode = 0;
    int displayType = 0;
    double quantity = 0;
    int unitCode = 0;
};

class MenuTableLink
{
public:
    virtual ~MenuTableLink() = default;

    // 0 is the whole family's tab ("全体"); members follow.
    virtual int currentPersonTab() const = 0;
    // Adds the row at the first empty row of its meal on the shown day; nothing is saved.
    virtual void acceptRow(const MenuRowHandOver& row) = 0;
};

}  // namespace recipebook
