#pragma once

#include <QString>
#include <cstdint>

// The printed card: one A4 sheet in landscape for the card in view as it is stored, drawn on
// the print target the print dialog set (a printer or a PDF file): an address card with its
// picture, family block and memo, or a gift with its picture and memo.
namespace socialbook::OtukiaiPrint {

// True when the sheet was drawn whole and the document ended; false (with a message) when no
// card is shown or it cannot be read, and false when the user cancelled.
bool FncPrintCard(int16_t kind, int32_t recSeqCd);

}  // namespace socialbook::OtukiaiPrint
