#pragma once

#include <QPixmap>

// The six result pictures of the ledger control, 118 x 95 pixels, drawn here: 1 plain white
// (the background of a text), 2 Excellent, 3 Very Good, 4 Good, 5 No Good, 6 Bad, each with a
// banner carrying the grade word and a face, and four short lines below.
namespace panelctl::ledger::KakeiPictures {

inline constexpr int kWidth = 118;
inline constexpr int kHeight = 95;

// The picture of index 1-6; any other index gives the white one.
QPixmap picture(int index);

}  // namespace panelctl::ledger::KakeiPictures
