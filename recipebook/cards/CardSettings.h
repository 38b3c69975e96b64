#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The recipe side's lists of the settings table that the recipe card offers (collections,
// categories), read without widgets.
namespace recipebook::cards {

struct SetItem
{
    int32_t no = 0;  // StDispNo: the collection number or the category code
    QString name;    // StNm
    QString memo;    // StMemo trimmed ("YES", "NO", ...)
};

// The rows of the list title (Stkubun 2) in StDispNo order; empty when the query fails.
std::vector<SetItem> FncLoadSetItems(common::clsDBIO& set, const QString& title);

// Writes the new names of the collections (number, name) in one transaction; false after a
// failed update (nothing is kept).
bool FncRenameCollections(common::clsDBIO& set, const std::vector<SetItem>& items);

}  // namespace recipebook::cards
