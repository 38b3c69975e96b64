// The JPEG reader. Properties: a picture read has the size its frame header (the first SOFn
// marker, found here by walking the markers) gives; a greyscale picture has the grey ramp for
// its colours, and a colour one uses only the 128 colours it keeps.
#include <cstdint>

#include "PictureChecks.h"
#include "postcardprint/images/PictureReaders.h"

using namespace picturefuzz;

namespace {

// The frame header's height, width and component count, walking the markers from SOI; false
// when the bytes hold none before the first scan.
bool frameHeader(const QByteArray& b, int& height, int& width, int& components)
{
    if (b.size() < 4 || uchar(b[0]) != 0xFF || uchar(b[1]) != 0xD8) return false;
    qsizetype at = 2;
    for (;;) {
        // The next marker: bytes that are none are passed over, as are fill bytes and a
        // stuffed zero after 0xFF.
        while (at < b.size() && uchar(b[at]) != 0xFF) ++at;
        while (at < b.size() && uchar(b[at]) == 0xFF) ++at;
        if (at >= b.size()) return false;
        const int marker = uchar(b[at++]);
        if (marker == 0x00) continue;
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xDA || marker == 0xD9 || b.size() - at < 2) return false;
        const int length = be16(b, at);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (b.size() - at < 8) return false;
            height = be16(b, at + 3);
            width = be16(b, at + 5);
            components = uchar(b[at + 7]);
            return true;
        }
        at += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto dib = postcardprint::decodeJpeg(bytes);
    if (!dib) return 0;
    dib->fileImage();
    int height = 0, width = 0, components = 0;
    if (frameHeader(bytes, height, width, components)) {
        // A height of 0 in the frame is given later by a DNL marker.
        if (height != 0)
            checkSize(*dib, width, height);
        else if (dib->width() != width)
            fail("width", dib->width(), width);
    }
    if (dib->bitCount() != 8) fail("colour depth", dib->bitCount(), 8);
    const QByteArray& block = dib->block();
    const auto* colours = reinterpret_cast<const uchar*>(block.constData()) + 40;
    const bool grey = components == 1;
    if (grey)
        for (int i = 0; i < 256; ++i)
            if (colours[i * 4] != i || colours[i * 4 + 1] != i || colours[i * 4 + 2] != i)
                fail("a grey level's colour", colours[i * 4], i);
    if (grey || components == 0 || qint64(dib->width()) * dib->height() > 65536) return 0;
    const uchar* bits = dib->bits();
    for (int y = 0; y < dib->height(); ++y)
        for (int x = 0; x < dib->width(); ++x) {
            const uchar index = bits[qint64(y) * dib->stride() + x];
            if (index >= 128) fail("a colour past the 128 kept", index, 127);
        }
    return 0;
}
