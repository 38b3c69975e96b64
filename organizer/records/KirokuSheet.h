#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace common {
class clsPrint;
}

// The printed sheet of a record card: A4 landscape from the origin (20, 30) mm, the frame with
// the kind's title, the stored card's fields as labelled rows, the golf score table or the
// grades table, the picture and the memo. It reads the card records, the score rows and the
// grades rows as the last read left them.
namespace organizer::records::sheet {

// One printed label and value (a value of "" prints the label alone).
struct SheetRow
{
    float top = 0;     // row top, mm below the origin
    float bottom = 0;  // row bottom
    float labelX = 0;  // mm right of the origin; < 0 for no label
    float valueX = 0;
    QString label;
    QString value;
    int wrapBytes = 0;  // 0: one line, never cut
    int wrapLast = 0;   // last line index of a wrapped value
};
// The rows of the kind's sheet from its card record; passwords false masks the site password.
std::vector<SheetRow> FncSheetRows(int16_t kind, bool passwords);

// Draws the sheet; the memo and picture path are the card's stored ones (the free records print
// their own memo column instead). cancelled is asked after the fields and after the picture;
// once it answers true nothing more is drawn.
void SubPrCard(int16_t kind, const QString& memo, const QString& photo, bool passwords,
               common::clsPrint& print, bool (*cancelled)());

// The golf score table of the stored score rows with its top-left corner at (x + dx, y + dy).
void SubPrGolfScore(common::clsPrint& print, float x, float y, int dx, int dy);

}  // namespace organizer::records::sheet
