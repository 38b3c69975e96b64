#pragma once

#include <QMap>
#include <QString>
#include <cstdint>

// The suite's fixture family's social book cards (tests/fixtures/family/FamilyCards.h) in the
// social book's own databases, each stored as the book's card window stores a new card.
namespace socialbook::test {

// Stores the fixture's address card in the active book and its gifts in the gift databases.
// codes gets each kind's new card number. False with the kind at the first card not stored.
bool FncAddFamilyBookCards(QMap<int16_t, int32_t>& codes, QString* error);

}  // namespace socialbook::test
