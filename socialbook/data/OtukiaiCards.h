#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The social book's cards as the shared card services see them: the address book (kind 101),
// the gifts given (102) and received (103). Reading fills the kind's records and the memo and
// picture path; storing and deleting write every row of a card - its address rows, its own
// person as first family member, its memo and picture, or its family rows on delete - in one
// workspace transaction, so a card is whole or unchanged and the caller learns of a failure.
// SubInstallCardData() plugs these into common::cards (read, list fields, connection, close),
// the way each application carrying the card services does at start.
namespace socialbook::OtukiaiCards {

// Reads card `code` of `kind` into its records (the address rows missing for a card are
// cleared to a new card's values); true when its main row exists. The memo and picture path
// are handed back when asked for.
bool FncCardRead(int16_t kind, int32_t code, QString* memo = nullptr, QString* photo = nullptr);
// The number a new card of the kind gets: the largest plus 1, 1 in an empty table.
int32_t FncNextCardCode(int16_t kind);
// Stores the card in hand. A new card (stored false) takes the number in its records (the
// caller set it from FncNextCardCode) and, for the address book, gets its own person as member
// 1 when it has none; a stored card is overwritten (address rows missing so far are added).
bool FncCardStore(int16_t kind, bool stored, const QString& memo, const QString& photo);
// Deletes card `code` with every row that carries its number.
bool FncCardRemove(int16_t kind, int32_t code);
// Whether another card of the open book bears the name (checkMode 1 any card, 2 any card but
// the one in hand); false for other modes or when the book cannot be read.
bool FncSameNameExists(const QString& name, int16_t checkMode);

// The list's columns of a kind: captions of item codes 1-23 (101) or 1-8 (102, 103), element 0
// unused; empty for any other kind. The name of a kind ("住所録", "おくり物", "いただき物").
QStringList FncColumnCaptions(int16_t kind);
QString FncCardKindName(int16_t kind);
// The cell text of item code `item` for the card in hand.
QString FncCellText(int16_t kind, int16_t item);

void SubInstallCardData();

}  // namespace socialbook::OtukiaiCards
