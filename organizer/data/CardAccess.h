#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

// The organizer's card records reached by kind code, for the card services that work on any
// kind (reading the card in view, the list cells) and for the hooks those services take from
// the application (common::cards::CardData).
namespace organizer::CardAccess {

// Reads card `code` of the kind through its open connection into the kind's card record: the
// main row, and for golf its five score lines, for grades its 23 grade lines (lines without a
// row are left empty). true when the main row was found; otherwise the record keeps what it
// held. false too when the kind is not open.
bool FncReadCard(int16_t kind, int32_t code);

// A field of the kind's card record by its column name (letter case ignored): a text as a
// QString, a number as an int, a date column as its yyyymmdd number. Invalid for a column or
// kind the organizer does not have.
QVariant FncCardField(int16_t kind, const QString& column);

// A field of a grades card's line by "column#line" (line 1-23: SubjectNm, Score,
// AverageScore, ClassCurve, Ranking); invalid for anything else.
QVariant FncSeisekiLineField(const QString& name);

// The memo and picture path of a card of the open kind; empty texts when it has none. The free
// kind keeps its text in the card itself, so its memo is always empty.
void SubReadMemoPhoto(int16_t kind, int32_t code, QString& memo, QString& photo);

// Hands the organizer's data layer to the card services: the card, field, memo and picture
// readers above, the kinds' connections, closing a kind and the end step of the operation
// check.
void SubInstallCardData();

}  // namespace organizer::CardAccess
