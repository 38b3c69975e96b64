#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace common {
class clsPrint;
}

// The recipe book's printed pages of recipes: one recipe as a card in layout type 1 or 2,
// the list of recipe names and the list of foods. Each draws on the current print target
// (common::currentPrintTarget) in millimetres on A4 portrait and knows no window. The caller
// passes cancelled(), which is asked between lines after window events have run; a cancelled
// print throws its document away (no page is left) and reports false.
namespace recipebook::cards {

using CancelCheck = std::function<bool()>;

// How the recipe book's A4 prints set up `pr`: on the current target, A4 in millimetres, thin
// solid lines, the gothic face.
void startA4Page(common::clsPrint& pr);

namespace basPrRyori {

// Type 1: header with the category names, photo, balance chart, ingredients, method, memo;
// picture is the apron figure (a QLabel). False when the card cannot be loaded or the print
// was cancelled.
bool FncPrRyoriCard1(uint8_t kubun, int32_t cd, int16_t sub, const QWidget* picture,
                     const CancelCheck& cancelled);
// Type 2: the decorated page; pictures are the plate, the border tile and the three captions.
bool FncPrRyoriCard2(uint8_t kubun, int32_t cd, int16_t sub,
                     const std::array<const QWidget*, 5>& pictures, const CancelCheck& cancelled);
// "\" of the older layouts is written as the yen sign (U+00A5) followed by the amount with
// thousands separators.
QString FncPriceText(int32_t price);

}  // namespace basPrRyori

namespace basPrRyM {
// "登録料理一覧": two columns of 50 names a page, the 101st name on the next page. True also
// when cancelled (then nothing is printed).
bool FncPrRyoriList(const QString& text, const QStringList& names, const CancelCheck& cancelled);
}  // namespace basPrRyM

}  // namespace recipebook::cards
