#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace common {
class clsPrint;
}

// The card sheet of a safe-keeper card: A4 landscape, the frame with the kind's title, the
// stored card's fields as labelled rows right of the picture, the picture and the memo. A card's
// PIN and account number print as "****" unless the user asked for secrets (the kinds without
// the tick print them masked always).
namespace organizer::safekeeper::sheet {

// One printed label with its value; positions in mm from the sheet's origin (20, 30).
struct SheetRow
{
    int row = 0;
    float top = 0, bottom = 0;  // the row's band; values are centred in it
    float labelX = 0, valueX = 0;
    QString label;
    QString value;      // "" prints the label alone
    int wrapLines = 0;  // 0: one line, never cut; otherwise lines of 40 bytes
};

// The rows of the kind's card record as read from its database.
std::vector<SheetRow> FncSheetRows(int16_t kind, bool printSecret);
// The frame's title: the kind's word, or the added list's title.
QString FncSheetTitle(int16_t kind);
// The word of a unit code ("円" … "億円"); "" outside 0-5.
QString SubSetTaniText(int code);

// Draws the sheet: frame, rows, then (unless cancelled) picture, then (unless cancelled) memo.
void SubPrCard(int16_t kind, bool printSecret, const QString& memo, const QString& photo,
               common::clsPrint& print, const std::function<bool()>& cancelled);

}  // namespace organizer::safekeeper::sheet
