#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The rows of the list window: the list name and box word of each kind, the row data that ties
// a grid row to its card, the parse of one column setting, the cell texts of each kind's
// columns and the writing and appending of rows. List row r is grid row r + 1 (grid row 0 holds
// the captions).
namespace common::cards::basList {

// The list name of CardType (its section of "OrbList.ini"); returns CardType. name is left as
// it was for a kind without one.
int16_t FncCardKindName(QString& name);
// "Otukiai", "Dozuzaroz", "Kiroku" or "Kinkoban" for the kind groups that have a box word;
// word is left as it was for every other kind.
void FncListSection(QString& word);

void SubSetRowRecSeqCd(int16_t row, int32_t code);
int32_t FncGetRowRecSeqCd(int16_t row);

// One column setting: caption, ",", width, ":", 1 shown or 0 hidden (counted in CP932 bytes).
// Defaults width 16 and shown 1; a width of 0 becomes 1; a part that is no number ends the
// parse there with what was read before standing. setting is trimmed in place.
void SubSplitColumnSpec(QString& setting, QString& caption, int16_t& width, int16_t& shown);

// Writes the kind's card record into list row ListWriteRow, one cell per shown column.
void SubSetListRow();
// Puts text into grid column `column` of row ListWriteRow + 1 and moves column on by one.
void SubSetCell(int16_t& column, const QString& text);
// The amount as a cell shows it, in yen (or shares): the unit's zeros appended, grouped by
// threes. While the first list row is written the column is right-aligned.
QString FncKingakuText(int16_t column, QString& amount, const QString& unit);
// Appends a row for the card in view (row data RecSeqCd) and refreshes the list counters.
void SubAddListRow();

// The text of item `item` (1-based, the caption table's numbering) of the kind's card record.
QString FncCellText(int16_t kind, int16_t item);

// Whether the kind's list has a column that is masked unless secrets are shown (a PIN, a
// password or an account number).
bool FncKindHasSecretCell(int16_t kind);

}  // namespace common::cards::basList

namespace common::cards::basCard {
// The default list captions of a kind (each fixed caption begins with one blank; the added
// lists take their item names), entries 1 to count; nothing for a kind without a table.
void SubGetColumnCaptions(int16_t kind, QStringList& captions, int16_t& count);
}  // namespace common::cards::basCard

namespace common::cards::basMenu {
// The display name of a kind ("書籍", …; the added lists the titles of the box in view); ""
// for a kind not in the table.
QString FncKindName(int16_t kind);
}  // namespace common::cards::basMenu
