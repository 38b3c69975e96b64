#pragma once

#include <QImage>
#include <QSize>

// The tool-bar pictures of the recipe book's card windows, drawn rather than shipped.
namespace recipebook::toolpictures {

// The picture of a tool-bar command of a card window (index as the cards' tool icons: 0
// search, 1 new, 2 add, 3 overwrite, 4 delete, 5 print, 6 help, 7 and 11 close, 8 the page
// button at rest, 9 its right half pointed at (next), 10 its left half (previous)).
QImage toolIcon(int index, QSize size);

// The pieces the tool bar is painted from: 0 left end, 1 command slot, 2 separator, 3 fill,
// 4 right end.
QImage toolBase(int part, QSize size);

}  // namespace recipebook::toolpictures
