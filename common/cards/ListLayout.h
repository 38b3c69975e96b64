#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The column layout of a list in "OrbList.ini": one section per list (its list name), the item
// shown at each position ("順番" + position) and each item's caption, width in half-width
// characters and shown flag ("項目" + item). Used by the list windows and their column dialog.
namespace common::cards::ListLayout {

struct Item
{
    int16_t number = 0;  // place in the kind's caption table, from 1
    QString caption;
    int16_t width = 16;
    int16_t shown = 1;
};

// The section of the kind in view ("" for a kind without a list name).
QString FncSection();
// Every position 1..N of the kind in view in stored order, read with the defaults: the item
// number p, and the caption of position p with ",16:1".
std::vector<Item> FncLoadItems();
// Writes the shown items at positions 1..k (":1") and the hidden ones after them (":0").
bool SubSaveItems(const std::vector<Item>& shown, const std::vector<Item>& hidden);
// Writes one shown item's caption and width for grid column (= position) `position`.
bool SubSaveWidth(int16_t position, const QString& caption, int16_t width);

}  // namespace common::cards::ListLayout
