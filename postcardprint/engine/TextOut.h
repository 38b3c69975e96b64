#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

#include "postcardprint/base/DrawContext.h"
#include "postcardprint/base/LogFont.h"

namespace postcardprint {

constexpr int ETO_CLIPPED = 4;

// What the engines read of a realised font, in the units of the context it was selected in.
struct TextMetrics
{
    int tmHeight = 0;
    int tmAscent = 0;
    int tmMaxCharWidth = 0;
};

// Selects a font into a context as the platform's device context does: the font's height is in
// the context's logical units at the moment of selection. A vertical font (escapement 2700)
// writes top to bottom: full-width characters upright through the font's vertical forms (the
// OpenType vert/vrt2 features, shaped with HarfBuzz) and half-width runs turned a quarter to
// the right, as the at-sign fonts of the Windows platform do.
class FontSelection
{
public:
    FontSelection(DrawContext& dc, const LOGFONT& font);
    ~FontSelection();
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    DrawContext& m_dc;
    LOGFONT m_previous;
    bool m_hadPrevious;
};

// The font selected in the context.
const LOGFONT* selectedFont(const DrawContext& dc);

// Advance of the text along its writing direction (width) and the cell height, in logical
// units of the context.
QSize GetTextExtent(DrawContext& dc, const QByteArray& text);
TextMetrics GetTextMetrics(DrawContext& dc);
// Length of the text along its writing direction in device units.
int GetTextLength(DrawContext& dc, const QByteArray& text);
// The platform reports extents of rotated fonts unrotated here: the advance is always the width.
inline bool IsRotatedExtent(DrawContext&) { return false; }
inline int AdvanceOf(bool rotated, QSize extent)
{
    return rotated ? extent.height() : extent.width();
}
// The size (n, n) from device to logical units, its height when vertical, else its width.
int DeviceToLogicalLength(DrawContext& dc, bool vertical, int n);
// bottom − top + 1 when vertical, right − left + 1 when horizontal.
inline int FrameLength(bool vertical, const QRect& frame)
{
    return vertical ? frame.height() : frame.width();
}
int CountControlChars(const QByteArray& text);

// Sets a font for the writing direction: width 0; vertical: escapement and orientation 2700
// and an "@" before a Shift-JIS face name; horizontal: 0.
void SetLogFontDirection(LOGFONT& font, bool vertical);

// Draws `length` bytes of the text with the selected font, its reference point (the top of the
// cell; for vertical fonts the right edge of the column) at (x, y). `advances` holds one entry
// per byte (null: the font's own; in the print preview a text that begins with a blank then
// takes blank widths). A font with escapement 2700 writes down the page: in its at-sign face
// full-width characters stand upright, in a plain face every character lies on its side.
// Returns nonzero on success.
int PostTextOut(DrawContext& dc, bool vertical, int x, int y, int options, const QRect& clip,
                const QByteArray& text, int length, const int* advances);

}  // namespace postcardprint
