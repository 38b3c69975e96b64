#pragma once

#include <QMap>
#include <QString>
#include <cstdint>

// The suite's fixture family's cards (tests/fixtures/family/FamilyCards.h) in the organizer's
// own card databases, each written as its card window stores a new card: the main row, the
// grades lines of a report card, and the memo.
namespace organizer::orbtest {

// Adds every card of the fixture to the kind's database in the organizer folder the card
// services name (common::cards::orbFolder(), a missing file made from its template), each
// kind's connection closed again so the program finds the files as a window left them. codes
// gets each kind's new card number. False with the reason at the first card not stored.
bool FncAddFamilyCards(QMap<int16_t, int32_t>& codes, QString* error);

}  // namespace organizer::orbtest
