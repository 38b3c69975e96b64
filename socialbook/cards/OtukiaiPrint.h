#pragma once

#include <QString>
#include <cstdint>

// The printed card: one A4 sheet in landscape for the card in view, drawn on the print target
// the print dialog set (a printer or a PDF file).
namespace socialbook::OtukiaiPrint {

bool FncPrintCard(int16_t kind, const QString& title);

}  // namespace socialbook::OtukiaiPrint
