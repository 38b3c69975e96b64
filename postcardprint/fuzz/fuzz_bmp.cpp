// The bitmap reader of stored pictures and BMP files. Properties: a picture read has the size
// and colour depth its header gives (the 40-byte header read here; the core and the two later ones'
// sizes too); for an uncompressed 40-byte header its colour table and pixel rows are the file's
// bytes after the header, byte for byte, and every pixel of a small true-colour picture is the
// colour its bytes give.
#include <cstdint>

#include "PictureChecks.h"
#include "postcardprint/images/CDib.h"

using namespace picturefuzz;

namespace {

// The 40-byte header's picture: size, depth, where its colours and rows stand in the file.
void checkInfoHeader(const QByteArray& bytes, postcardprint::CDib& dib)
{
    const qint64 width = qint32(le32(bytes, 18));
    const qint64 height = qint32(le32(bytes, 22));
    const int bits = le16(bytes, 28);
    const uint32_t compression = le32(bytes, 30);
    const uint32_t used = le32(bytes, 46);
    checkSize(dib, width, height);
    if (dib.bitCount() != bits) fail("colour depth", dib.bitCount(), bits);
    const qint64 colours = used ? used : bits <= 8 ? (qint64(1) << bits) : 0;
    if (dib.colourCount() != colours) fail("colour count", dib.colourCount(), colours);
    const QByteArray& block = dib.block();
    const qint64 table = 40 + colours * 4;
    if (block.left(table) != bytes.mid(14, table)) fail("header or colour table bytes");
    if (compression != 0) return;
    const qint64 stride = (bits * width + 31) / 32 * 4;
    const qint64 rows = stride * (height < 0 ? -height : height);
    if (block.size() < table + rows) fail("pixel rows cut short", block.size(), table + rows);
    if (block.mid(table, rows) != bytes.mid(14 + table, rows)) fail("pixel row bytes");
    // A small true-colour picture, pixel by pixel from the file's bytes (rows bottom up unless
    // the height is negative, blue green red).
    if (bits != 24 || width * qAbs(height) > 4096) return;
    const QImage image = dib.toImage();
    if (image.isNull()) return;  // the check's own decoder refused it
    const qint64 h = qAbs(height);
    for (qint64 y = 0; y < h; ++y)
        for (qint64 x = 0; x < width; ++x) {
            const qint64 row = height < 0 ? y : h - 1 - y;
            const char* p = bytes.constData() + 54 + colours * 4 + row * stride + x * 3;
            const QRgb want = qRgb(uchar(p[2]), uchar(p[1]), uchar(p[0]));
            if ((image.pixel(int(x), int(y)) & 0xFFFFFF) != (want & 0xFFFFFF))
                fail("a pixel's colour", image.pixel(int(x), int(y)) & 0xFFFFFF, want & 0xFFFFFF);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto dib = postcardprint::CDib::fromFileImage(bytes);
    if (!dib) return 0;
    dib->fileImage();
    dib->toImage();
    const uint32_t header = le32(bytes, 14);
    if (header == 40) {
        checkInfoHeader(bytes, *dib);
    } else if (header == 12) {
        // The core header: 16-bit sides, rows always bottom up.
        checkSize(*dib, le16(bytes, 18), le16(bytes, 20));
    } else if (header == 108 || header == 124) {
        checkSize(*dib, qint32(le32(bytes, 18)), qAbs(qint64(qint32(le32(bytes, 22)))));
    }
    return 0;
}
