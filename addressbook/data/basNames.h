#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// Names the user gives the book (classifications, item labels), its extraction conditions, the
// print side of many records at once, and the country codes the card offers. Results only.
namespace addressbook {

class recstore_c;

// The stored text of a classification name the user cleared: shown empty, never the default.
inline const QString kClearedName = QStringLiteral("~~NULL");

// The names a classification shows while the book stores none for it (classification 1 to 32).
const QStringList& DefaultClassificationNames();
// The display name of classification i (0-31): the stored text, the default name when none
// is stored, empty for a cleared name.
QString GetClassificationName(const recstore_c& store, int i);
// What is stored for a typed name: an empty text becomes the cleared marker.
QString StoreClassificationName(const QString& text);
// Stores the names that differ from the shown ones. 0 when one changed, -1 otherwise.
int ApplyClassificationNames(recstore_c& store, const QStringList& edited);

// One row of the item-name dialog: its label and the item it renames (-1: the row is unused).
struct ItemNameSlot
{
    const char16_t* label;
    int item;
};
const std::array<ItemNameSlot, 26>& ItemNameSlots();
// Stores the names (one per slot) that differ from the current ones. Renaming a joint-name
// label (items 17-20) also names its five numbered items "<name>1" to "<name>5". 0 when one
// changed, -1 otherwise.
int ApplyItemNames(recstore_c& store, const std::array<QString, 26>& edited);

// One extraction condition as the condition dialog ends.
struct ConditionEdit
{
    QString name;
    std::uint32_t mask = 0;
    std::uint32_t checked = 0;
    bool all = false;
    bool temporary = false;
    bool remove = false;
};
// Entry 0 adds a condition, entry k edits condition k-1 (or removes it). The combo entry to
// select afterwards: 0 after a removal, else the condition's entry (k, or the new last one).
// A registered condition marks the book modified; a temporary one leaves the modified state.
int ApplyConditionEdit(recstore_c& store, int entry, const ConditionEdit& edit);

// The print side (0 home, 1 company) of the record at a 1-based list position; 0 / -1.
int SetPrintSide(recstore_c& store, int position, int side);
// The same for every record of the list; the number of records set, -1 on a failed write.
int SetPrintSideAll(recstore_c& store, int side);

struct CountryCode
{
    int code;
    const char16_t* name;
};
// The 207 country codes in the card's order (by code; 53 twice).
const std::vector<CountryCode>& CountryCodes();
// The list index of a stored country code text, -1 for 0, an empty or unknown code.
int CountryIndexOf(const QString& storedCode);

}  // namespace addressbook
