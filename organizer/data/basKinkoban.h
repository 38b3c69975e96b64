#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Amount units of the safe-keeper cards: an amount is stored as a number and a unit code 0-5
// (円, 千円, 万円, 百万円, 千万円, 億円); the list index of a unit combo entry is its code.
namespace organizer::basKinkoban {

// The six combo entries in code order, each three characters (the unit name padded with
// ideographic spaces): "円　　", "千円　", "万円　", "百万円", "千万円", "億円　".
const QStringList& TaniEntries();
// The unit name of a code as prints show it ("" outside 0-5).
QString FncTaniName(int code);
// The unit code of a unit text as the older CSV files write it: the position of its first
// occurrence in the six entries joined, divided by 3 and rounded; 0 when the amount is 0 or
// the text is not found.
uint8_t FncTaniCode(const QString& unitText, int64_t amount);

// Fills a unit combo box (any combo with clear(), addItem(QString) and setCurrentIndex(int)):
// exactly the six entries, the first selected.
template <class Combo>
void SubSetTaniCombo(Combo& combo)
{
    combo.clear();
    for (const QString& entry : TaniEntries()) combo.addItem(entry);
    combo.setCurrentIndex(0);
}

}  // namespace organizer::basKinkoban
