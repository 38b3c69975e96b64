#pragma once

// The card services reach the organizer's data layer through the hooks of the card state: the
// card of a kind read with its lines, its memo and picture, a field of its record by column
// name, the kind's connection and its closing.
#include <cstdint>

namespace common {
class clsDBIO;
}

namespace organizer {

void SubConnectCardData();
// The current row of an open result of the kind's main table into the kind's card record;
// false for a kind without a main table.
bool FncReadCardRow(int16_t kind, common::clsDBIO& db, int16_t handle);

}  // namespace organizer
