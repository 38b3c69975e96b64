#pragma once

// Checks made before a print job starts.
namespace common::basPrint3 {

// True when the printer object names an installed printer (or the PDF printer). Otherwise
// false, with a message unless quiet.
bool FncPrinterCheck(bool quiet);

// Starts a job on the printer object with one empty line and throws it away at once: true
// when the line could be printed. Otherwise false, with a message unless quiet.
bool FncPrintKill(bool quiet);

}  // namespace common::basPrint3
