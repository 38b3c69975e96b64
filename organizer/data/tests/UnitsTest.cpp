/*
 * Tests the money units of the safe-keeping cards: filling a combo box with them, and turning a
 * unit's code into its name and its text into a code.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "organizer/data/basKinkoban.h"

using namespace organizer::basKinkoban;

namespace {

// A stand-in with the combo box's three members, so the data layer needs no widget.
struct FakeCombo
{
    // Starts with an entry and no selection, so the test sees that the list is cleared and the
    // first unit selected.
    QStringList items{"old"};
    int current = -1;
    void clear() { items.clear(); }
    void addItem(const QString& s) { items << s; }
    void setCurrentIndex(int i) { current = i; }
};

TEST(Units, ComboGetsExactlySixPaddedEntries)
{
    FakeCombo combo;
    SubSetTaniCombo(combo);
    EXPECT_EQ(combo.items,
              QStringList({"円　　", "千円　", "万円　", "百万円", "千万円", "億円　"}));
    EXPECT_EQ(combo.current, 0);
    for (const QString& e : combo.items) EXPECT_EQ(e.size(), 3);
    // Names come without the padding; code 6 lies past the last unit.
    EXPECT_EQ(FncTaniName(2), "万円");
    EXPECT_EQ(FncTaniName(6), "");
}

struct CodeCase
{
    const char* unit;
    int64_t amount;
    int code;
};

TEST(Units, CodeOfAUnitText)
{
    // An amount of 0 gives code 0 whatever the unit, as do empty and unknown texts.
    const CodeCase cases[] = {{"円", 5, 0},     {"千円", 5, 1},   {"万円", 500, 2},
                              {"百万円", 5, 3}, {"千万円", 5, 4}, {"億円", 5, 5},
                              {"億円", 0, 0},   {"", 5, 0},       {"ドル", 5, 0}};
    for (const CodeCase& c : cases)
        EXPECT_EQ(FncTaniCode(QString::fromUtf8(c.unit), c.amount), c.code) << c.unit;
}

}  // namespace
