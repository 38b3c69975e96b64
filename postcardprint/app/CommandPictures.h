#pragma once

#include <QPixmap>
#include <vector>

// The pictures of the side frames' bars, drawn by code for the project: one glyph per command
// (new, open, save, print, frames, paging, font styles, writing direction, order, clipboard,
// zoom), the faces and the background of the small icon window.
namespace postcardprint::pictures {

// The glyph of a command in a square cell of `size` pixels; a disabled glyph is a light grey
// shape. Unknown ids give an empty (transparent) cell.
QPixmap CommandGlyph(int id, int size, bool enabled);
// The glyphs of the commands side by side, gaps (0) left out: the pictures of a bar.
QPixmap CommandStrip(const std::vector<int>& ids, int size, bool enabled);
// The glyph picture of the small icon window: one column per command (gaps left out), row 0
// enabled, row 1 disabled.
QPixmap IconGlyphs(const std::vector<int>& ids, int size);
// The button faces of the small icon window: normal, pushed and disabled, side by side.
QPixmap IconFaces(int size);
// The background of the small icon window, one tile of `height` pixels.
QPixmap IconBackground(int height);

}  // namespace postcardprint::pictures
