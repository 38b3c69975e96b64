#pragma once

#include <QString>

#include "homeledger/data/basIOJidou.h"

// The printed list of automatic entries: day, start month, item, quantity, unit, amount and
// account of every entry in number order, 47 a page on A4 portrait. Drawn in millimetres on
// the suite's print object: on PrnTarget (the preview or a PDF) or else the printer.
namespace homeledger::JidouListPrint {

// False when nothing was drawn (no entry, after telling the user, or cancelled in the
// progress window); the document is then discarded.
bool FncJidouListPrint();

// The texts of one entry's row, in column order.
struct RowTexts
{
    QString day, month, item, quantity, unit, amount, account;
};
RowTexts FncRowTexts(const JidouRecord& entry);

}  // namespace homeledger::JidouListPrint
