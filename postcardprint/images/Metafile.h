#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <functional>

class QPainter;

// Enhanced metafiles as the metafile pictures hold them: a player that draws the records of
// lines, shapes, text and pictures into a rectangle, and the conversion of a Windows metafile
// (as read from a ".wmf" file) into an enhanced metafile. Both take outside bytes: every
// record is checked against the bytes there are, and what is not understood is passed over.
namespace postcardprint::metafile {

struct Colours
{
    // How the device shows a colour and a picture (a grey printer greys them); as they are
    // when empty.
    std::function<QColor(const QColor&)> colour;
    std::function<QImage(const QImage&)> image;
};

// True when bits begin with the header record of an enhanced metafile.
bool isEnhanced(const QByteArray& bits);

// Plays the enhanced metafile into target (in the painter's coordinates): its picture frame
// fills the whole rectangle. False when the bits are no enhanced metafile; nothing is drawn
// then.
bool play(const QByteArray& bits, QPainter& painter, const QRectF& target,
          const Colours& colours = {});

// The enhanced metafile of a Windows metafile's bits (from its 18-byte header on). frame is the
// picture's box in the metafile's own units and unitsPerInch their size (from the placeable
// header); without one (unitsPerInch 0) the metafile's window decides the frame. Empty when the
// bits are no Windows metafile.
QByteArray fromWindowsMetafile(const QByteArray& wmf, const QRect& frame, int unitsPerInch);

}  // namespace postcardprint::metafile
