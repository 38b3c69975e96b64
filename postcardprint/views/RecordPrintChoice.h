#pragma once

#include "postcardprint/views/PostcardPrint.h"

class QWidget;

namespace postcardprint {

// What the record print dialog gave: the printer set up on it (a printer, or the PDF file),
// the range of records (from 1) and the copies.
struct RecordPrintChoice
{
    bool all = true;
    int from = 1;
    int to = 1;
    int copies = 1;
};

// Shows the record print dialog (form "CRecPrintDlg") offering the records minimum..maximum
// (no range choice when rangeEnabled is false); after OK the target prints on the chosen
// printer. Copies are the printer's own: a printer that cannot make them offers one copy,
// unless copiesAsPages, when the caller prints the page once for each copy. False after
// cancel or without the dialog.
bool RunRecordPrintDialog(QWidget* parent, int minimum, int maximum, bool rangeEnabled,
                          bool copiesAsPages, RecordPrintChoice& choice, PrintTarget& target);

}  // namespace postcardprint
