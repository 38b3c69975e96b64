#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "homeledger/suitou/SuitouTypes.h"

namespace common {
class clsPrint;
}

// The printed pages of the ledger's books (cash book and passbook): one printer set-up, one
// fitting of the columns and one end of a run for both.
namespace homeledger::SuitouPrintColumns {

// The faces the books print in.
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");

// What a book says instead of printing a period without rows.
inline const QString kNoRows =
    QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした");

// A printed column: its heading and the grid column behind it (None for a column without one),
// whose width in the grid decides whether it is printed.
struct PrColumn
{
    const char* heading;
    SuitouCol kind;
};

// A print on the current target, set up for the books' pages: A4 (a target that refuses the
// paper still prints at the layout's own scale), solid lines one unit wide, the Mincho face.
std::unique_ptr<common::clsPrint> FncOpenPrint();

// Ends the run on print: a cancelled run is thrown away. Leaves the cancel box's flag at 0.
// Returns 1 when the run was cancelled, else 0.
int16_t FncClosePrint(common::clsPrint& print, bool cancelled);

// From the base positions of columns 0 … last, each column's width, and its position once the
// columns the grid hides are left out: when shownOnly, columns from firstOptional on that
// shownInGrid answers false for print 0 wide and the rest widen to the same whole width.
// Without shownOnly the positions are the base ones.
void SubFitColumns(std::span<const float> base, std::span<float> pos, std::span<float> width,
                   int last, bool shownOnly, int firstOptional,
                   const std::function<bool(int)>& shownInGrid);

}  // namespace homeledger::SuitouPrintColumns
