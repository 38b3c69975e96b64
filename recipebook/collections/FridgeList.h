#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The fridge check's list: the foods whose use-by day the household accounts published in
// "PullDate.txt" (data root "Panel/"), each mapped through the shipped "KR.ORB" ("Def/Ryodef/")
// to the recipe book's food and its two neighbouring keys. No widgets.
namespace recipebook::collections {

struct FoodKey
{
    uint8_t kind = 0;
    QString code;
    int16_t shape = 0;
};

struct FridgeItem
{
    QString name;      // the food's display name
    int32_t date = 0;  // yyyymmdd
    FoodKey main, alt1, alt2;
};

// A "KR.ORB" value: kind (1 digit), code (7 characters, trailing blanks dropped), shape (2).
FoodKey FncSplitKey(const QString& value);

// Every calendar day of the published period in order; within a day the names Name1, Name2, …
// up to the first missing one. Names without a "Code" in "KR.ORB" and foods without a display
// name are left out. Empty when the period is missing or not a pair of dates in order.
std::vector<FridgeItem> FncReadFridgeList(const QString& pullDateFile, const QString& krOrbFile,
                                          common::clsDBIO& shoku);

// The two files under the data root.
QString FncPullDateFile();
QString FncKrOrbFile();

}  // namespace recipebook::collections
