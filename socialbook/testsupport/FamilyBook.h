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

// The same cards in the data root the registry store names, in the first address book of the
// book list, as the social book finds them at its start (common::cards::basStart::SubStartPaths
// has named the folders): the book is marked active and opened as the list window's address
// book selector opens it, and every connection is closed again, so the program finds the files
// as it left them. False with the reason when the book list names no book or a card is refused.
bool FncFillFamilyBook(QMap<int16_t, int32_t>& codes, QString* error);

}  // namespace socialbook::test
