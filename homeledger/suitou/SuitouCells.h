#pragma once

#include <QString>
#include <vector>

#include "homeledger/suitou/SuitouTypes.h"

// What the books' grid-cell editors share: finding a column by what it holds, and the keys a
// number cell (month, day, amounts, quantities) takes while it is typed into.
namespace homeledger::suitou {

// The grid column holding kind (0 when the book does not show it).
int FncColOf(const std::vector<SuitouColumn>& cols, SuitouCol kind);
// The width of the grid column holding kind (0 when the book does not show it).
int FncColWidth(const std::vector<SuitouColumn>& cols, SuitouCol kind);
// What grid column col holds (None for the selection column and unknown columns).
SuitouCol FncKindOf(const std::vector<SuitouColumn>& cols, int col);
// The input limit of grid column col in bytes (0 when it has none).
int FncColLen(const std::vector<SuitouColumn>& cols, int col);

// Whether the cells of kind are typed as numbers.
bool FncIsNumberCol(SuitouCol kind);
// A key typed into a number cell whose text, without what the key replaces, is rest: Enter,
// Backspace and digits pass, a minus only into an empty cell; any other key becomes 0.
int FncNumberKey(int key, const QString& rest);

}  // namespace homeledger::suitou
