#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/SuitouRecord.h"

class QWidget;

namespace platform::flexgrid {
class FlexGrid;
}

// What every place that enters cash-book rows shares: the entry lists read once from the open
// ledger's "kakeiset.mdb" and handed out as copies, the one-row hand-over store between a
// ledger window and the card-style entry dialog, and small aids (empty-row test, the cell
// highlight and cell button, registering a remark phrase, the amount formats). The lists and
// the store live in kakei(), so resetKakei() empties them.
namespace homeledger::basSuitouInput {

// Each loader empties its list (or both account lists) and fills it again. A query that finds
// no row or fails leaves the list empty; the failure stays in the connection's DBErrMsg.
// Accounts: cancelled ones and FeliCa cards are in no list.
void SubLoadKouzaList();
void SubLoadCreditList();
void SubLoadTaniList();
void SubLoadPackList();
void SubLoadBikouList();

// Copies of the lists; later loads do not change a copy already taken.
void SubGetKouzaList(std::vector<ListItemRec>& kouza, int32_t& kouzaCount,
                     std::vector<ListItemRec>& shisan, int32_t& shisanCount);
void SubGetCreditList(std::vector<ListItemRec>& list, int32_t& count);
void SubGetTaniList(std::vector<ListItemRec>& list, int32_t& count);
void SubGetPackList(std::vector<ListItemRec>& list, int32_t& count);
void SubGetBikouList(std::vector<ListItemRec>& list, int32_t& count);

// The hand-over store: all zeros until the first store; reading it does not clear it.
void SubSetSuitouRec(const SuitouRecord& row);
void SubGetSuitouRec(SuitouRecord& row);

// True exactly when date, item code, amount, card, account, use-by date, quantity, packaging
// and pack count are 0 and remark and unit are exactly empty (HmkType is not looked at).
bool FncRowEmpty(const SuitouRecord& row);

// Places the highlight over the grid's current cell, on the cell's own rectangle as the grid
// draws it (the shape is a child of the grid). Nothing happens while the grid is disabled or
// no data row is current; the shape is hidden when the cell lies outside the visible part.
void SubCellShapeSet(platform::flexgrid::FlexGrid* grid, QWidget* shape);
// Places the small button (the outside-tax button "外税") beside the current cell: at the
// cell's right edge, or against its left edge when the cell is the last column shown or the
// button would not fit on its right. Size and visibility stay the caller's.
void SubCellButtonSet(platform::flexgrid::FlexGrid* grid, QWidget* button);

// Registers the text as a new remark phrase (largest code + 1, listed last). Returns the new
// BikouCd, or 0 when no code could be found or the insert failed.
int16_t FncBikouAdd(const QString& text);

// Mode 0 "###,###,##0", mode 1 "########0"; any other mode (or a text that is no whole
// number) gives an empty text.
QString FncKingakuFormat(const QString& text, int16_t mode);

}  // namespace homeledger::basSuitouInput
