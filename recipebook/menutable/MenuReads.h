#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace common {
class clsDBIO;
}

// The reads of the menu table's dialogs and choices that are not the day itself.
namespace recipebook::menutable {

// One standard set of a member (KK_個人): its number (0 the member's own) and name.
struct KijunSet
{
    int16_t idNo3 = 0;
    QString name;
};

// The member's sets in the table's order; empty when none or the read fails.
std::vector<KijunSet> FncReadKijunSets(common::clsDBIO& kjnko, int32_t kazokuCd);

// The factor a recipe card opened from a menu row scales the recipe's quantities by: the
// row's servings over the recipe's (1 for a row of 0 servings). None when the recipe is shown
// as written (RySpFlg 1, or written for 0 servings); 0 when the recipe cannot be read or its
// flag is unknown.
std::optional<float> FncCardKeisu(common::clsDBIO& ryori, uint8_t kubun, int32_t cd, int16_t sub,
                                  float quantity);

}  // namespace recipebook::menutable
