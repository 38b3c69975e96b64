#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// Simple seasonal patterns drawn by the template maker: the printed backgrounds of the postcard
// kinds and the pictures of the picture-side templates and samples.
namespace postcardprint::designs {

enum class Motif {
    Plain,
    Dots,
    Waves,
    Snow,
    Petals,
    Hearts,
    Stars,
    Stripes,
    Border,
    Trees,
    Grid,
    Confetti,
    Leaves,
};

// A pattern of the motif in the colour, filling an image of the size in pixels.
QImage Draw(Motif motif, QColor colour, QSize pixels);

// The printed background of a postcard kind (454-469, base plus 1 for landscape): the stamp's
// place, the postal-code boxes and a border in the kind's motif.
QImage DrawKindBackground(int kind, QSize pixels);

}  // namespace postcardprint::designs
