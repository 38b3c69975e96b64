#pragma once

class QWidget;

// Fills a list control with the remark phrases of the open ledger.
namespace homeledger::basBikou {

// Clears the list box or combo box and adds every phrase of 備考 in display order, the text as
// stored and the item data its BikouCd. No row or a failed query leaves the control empty;
// another kind of control is left alone.
void SubSetBikouCombo(QWidget* control);

}  // namespace homeledger::basBikou
