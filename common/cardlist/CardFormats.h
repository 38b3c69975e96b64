#pragma once

#include <QString>
#include <cstdint>

#include "common/cardlist/ListPrintJob.h"

// The kinds that print as cards or sheets instead of a ruled table: golf lists with score
// sheets and graphs, grades sheets, free-record cards and the address rows of the social book.
// All run inside one job of the print dialog and stop at the cancel window's flag.
namespace common::cardlist {

// ---- golf (kind 401): list pages of 11 rounds, then score pages of 10 rounds with a graph ----

// Slot values 1-17 of the golf card just read.
void SubSetGolfValues(ListPrintJob& job);
void SubPrGolfSheets(ListPrintJob& job, const ListRows& rows, int selCount);

// ---- grades (kind 404): four cards a page ----

// The number text of an average or a deviation score: "72.0", "72.5", "12345".
QString FncSeisekiNumber(float value);
void SubSetSeisekiValues(ListPrintJob& job);
void SubPrSeisekiCards(ListPrintJob& job, const ListRows& rows, int selCount);

// ---- free records (kind 406): three cards a page ----

void SubSetFreeValues(ListPrintJob& job);
void SubPrFreeCards(ListPrintJob& job, const ListRows& rows, int selCount);

// ---- address rows (kind 101 of the social book) ----

// The part in CellValue with its first line at line `line` of the page.
void SubPrAddressPart(ListPrintJob& job, int line);
// Every taken entry as a home part and, when it has an office, a work part; the provider fills
// the parts.
void SubPrAddressList(ListPrintJob& job, const ListRows& rows, int selCount,
                      ListPrintProvider& provider);

// The social book's side of the gift lists (kinds 102 おくり物 and 103 いただき物): title,
// captions and values of the gift just read. The address parts stay with the program that
// keeps the address book.
class SocialBookListPrint : public ListPrintProvider
{
public:
    bool SubSetKindCaptions(ListPrintJob& job) override;
    bool SubSetFixedValues(ListPrintJob& job) override;
};

}  // namespace common::cardlist
