#pragma once

#include <QString>
#include <cstdint>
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

}  // namespace recipebook::menutable
