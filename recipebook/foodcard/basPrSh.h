#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The list of foods of the food search, A4 portrait: 51 rows of 5 mm a page under a head with
// the title, the number of foods and the page, each row with the high-priority name, the shape,
// the low-priority name and the unit conversions, and the source of the food values under the
// table. Drawn on the current print target; foods are read from "Shoku.mdb".
namespace recipebook::foodcard::basPrSh {

using CancelCheck = std::function<bool()>;

// Begins the document and draws the head of page 1; false when cancelled at once.
bool SubPrintStart(const QString& title, int16_t lastIndex, const CancelCheck& cancelled);
// The food as the next row; false when the run was cancelled (the document is dropped). The
// document ends after the food of the last index.
bool FncPrintShokuhin(int16_t index, uint8_t kubun, const QString& cd, int16_t keijyo);
// Drops a run that was not ended (the caller went away).
void SubAbandon();

// The left edges (mm) and font size of n conversions: up to three 23 mm apart at 9 pt, four or
// five 16.6 mm apart at 7 pt, more spread over the 83 mm of the column at 7 pt so that none runs
// into the margin.
void FncConversionPlaces(int n, float* left, float* step, int* size);

}  // namespace recipebook::foodcard::basPrSh
