#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QPalette;

// The address book's own three-dimensional look, drawn with four pens (white, black, the 3D face
// and the 3D shadow colour) and two brushes (face, shadow). Rectangles are given by their left,
// top, right and bottom, and the right and bottom lines are drawn on.
namespace addressbook::FrameDrawing {

struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The colours of the pens and brushes, from the palette of the window drawn in.
struct Pens
{
    explicit Pens(const QPalette& palette);
    QColor white;
    QColor black;
    QColor face;
    QColor shadow;
};

// A raised or sunken frame of `depth` lines inside an optional black outline; the rectangle
// ends shrunk by the depth. The painter's pen and brush are put back.
void DrawFrame3D(QPainter& p, const Pens& pens, Rect& r, int depth, bool raised, bool outline);

// A tab hanging down from the top edge with its lower corners cut by `slope`; only the current
// tab joins the area above it. The text is centred on one line and never shortened.
void DrawLowerTab(QPainter& p, const Pens& pens, const Rect& r, int depth, int slope,
                  const QString& text, bool current);

}  // namespace addressbook::FrameDrawing
