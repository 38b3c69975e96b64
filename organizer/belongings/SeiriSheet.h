#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace common {
class clsPrint;
}

// The card sheet of a belongings card: A4 landscape, the frame with the kind's title, the
// stored card's fields as labelled rows right of the picture, the picture and the memo.
namespace organizer::belongings::sheet {

// The print values of the kind's card record as the rows print them, "" where a row prints
// its label alone. Exposed so the sheet's rules can be checked without a page.
struct SheetRow
{
    float top = 0;  // middle line of the row, mm below the origin
    float labelX = 0;
    float valueX = 0;
    QString label;
    QString value;
    int wrapLines = 0;  // 0: one line, never cut
    int wrapBytes = 0;
};
std::vector<SheetRow> FncSheetRows(int16_t kind);

// Draws the kind's sheet of the card record as read from its database, with the memo and
// picture path given, on print; the origin is (20, 30).
void SubPrCard(int16_t kind, const QString& memo, const QString& photo, common::clsPrint& print,
               bool (*cancelled)());

}  // namespace organizer::belongings::sheet
