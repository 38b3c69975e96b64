// The PNG reader, from the start of the bytes as a file and as a stored stream. Properties: the
// bytes consumed are those up to and including the IEND chunk as the chunks' lengths give them;
// a picture read has the size its IHDR chunk gives and the depth its colour type calls for; and
// a small opaque picture of at most 8 bits a sample has, pixel by pixel, the colours Qt's own
// PNG decoder gives (in a palette picture, the pixels whose index has a colour in the palette:
// the colour of an index past the palette is given by no rule).
#include <QImage>
#include <cstdint>

#include "PictureChecks.h"
#include "postcardprint/images/PictureReaders.h"

using namespace picturefuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qsizetype consumed = 0;
    auto dib = postcardprint::decodePng(bytes, 0, &consumed);
    if (!dib) return 0;
    dib->fileImage();
    // The chunks, walked here: IHDR first, the stream's end after IEND, a transparency chunk.
    qsizetype at = 8, end = -1;
    bool transparency = false;
    qint64 paletteColours = 0;
    while (end < 0 && bytes.size() - at >= 12) {
        const qint64 length = be32(bytes, at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "tRNS") transparency = true;
        if (type == "PLTE" && paletteColours == 0) paletteColours = length / 3;
        at += 12 + length;
        if (type == "IEND") end = at;
    }
    if (consumed != end) fail("bytes consumed", consumed, end);
    if (bytes.mid(12, 4) != "IHDR") return 0;  // the library's own refusal comes later
    checkSize(*dib, be32(bytes, 16), be32(bytes, 20));
    const int depth = uchar(bytes[24]), colourType = uchar(bytes[25]);
    const int wantBits = (colourType == 2 || colourType == 6) ? 24 : 8;
    if (dib->bitCount() != wantBits) fail("colour depth", dib->bitCount(), wantBits);
    if (depth > 8 || colourType == 4 || colourType == 6 || transparency) return 0;
    if (qint64(dib->width()) * dib->height() > 4096) return 0;
    QImage reference;
    if (!reference.loadFromData(bytes.left(end), "PNG")) return 0;
    if (colourType == 3) {
        // The picture is kept bottom up, one index a byte.
        const int height = dib->height();
        checkPixels(*dib, reference, [&](int x, int y) {
            return dib->bits()[qint64(height - 1 - y) * dib->stride() + x] < paletteColours;
        });
        return 0;
    }
    checkPixels(*dib, reference);
    return 0;
}
