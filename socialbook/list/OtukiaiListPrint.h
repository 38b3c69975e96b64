#pragma once

#include "common/cardlist/ListPrintJob.h"

// The social book's side of the card-list print dialog: the address book (kind 101) as home
// and office blocks, the gifts given (102) and received (103) as a ruled table of eight
// columns, and the cells of all three in the order of the list. The values come from the card
// records the dialog's card read filled.
namespace socialbook {

class OtukiaiListPrint : public common::cardlist::ListPrintProvider
{
public:
    bool SubSetKindCaptions(common::cardlist::ListPrintJob& job) override;
    bool SubSetFixedValues(common::cardlist::ListPrintJob& job) override;
    void SubSetAddressPart(common::cardlist::ListPrintJob& job, int part) override;
    bool SubSetListValues(common::cardlist::ListPrintJob& job) override;
    bool FncMemoCancelKeepsDialog() const override { return true; }
};

}  // namespace socialbook
