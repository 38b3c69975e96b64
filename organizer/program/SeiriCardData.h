#pragma once

// The card services reach the organizer's data layer through the hooks of the card state: the
// card of a kind read with its lines, its memo and picture, a field of its record by column
// name, the kind's connection and its closing.
namespace organizer {

void SubConnectCardData();

}  // namespace organizer
