#pragma once

#include <QString>
#include <cstdint>

#include "common/cardlist/ListPrintJob.h"

// The list order: the cards as a table in the list window's own columns ("OrbList.ini"), lines
// cut by Shift-JIS bytes, a row too tall for a page continued on the next.
namespace common::cardlist {

// Takes the next printed line from the front of rest (width in bytes); rest keeps the remainder.
QString SubTakeLine(QString& rest, int width);

// Values of items 1..N of the card just read; false for a kind without a list-order table.
bool SubSetListValues(ListPrintJob& job);

// The whole job at the chosen font size.
void SubPrListOrder(ListPrintJob& job, const ListRows& rows, int selCount, float fontSize,
                    ListPrintProvider* provider = nullptr);

}  // namespace common::cardlist
