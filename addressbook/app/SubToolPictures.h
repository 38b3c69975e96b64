#pragma once

#include <QPixmap>

// The pictures of the main view's small tool bar (切り取り, コピー, 貼り付け, 削除), drawn here:
// one strip of square cells in that order, one for the buttons that can be pressed and one for
// those that cannot.
namespace addressbook::SubToolPictures {

inline constexpr int kCell = 16;
inline constexpr int kButtons = 4;

// Cut, copy, paste and delete, kCell pixels each, on a transparent ground; the strip for
// buttons that cannot be pressed is drawn in greys only.
QPixmap Strip(bool enabled);

}  // namespace addressbook::SubToolPictures
