#pragma once

#include <QByteArray>
#include <memory>

#include "postcardprint/images/CDib.h"

namespace postcardprint {

// The decoders behind the picture classes, working on bytes in memory so that they can be
// fed by a file, a layout file's payload or a fuzzer alike. Each gives null (or false) for
// anything it cannot decode; none shows a message or throws.

// First image of a TIFF file as a 24-bit DIB.
std::unique_ptr<CDib> decodeTiff(const QByteArray& bytes);

// A JPEG as an 8-bit DIB: 256 grey levels for greyscale, at most 128 quantised colours
// otherwise (entries after the last colour black).
std::unique_ptr<CDib> decodeJpeg(const QByteArray& bytes);

// A PNG stream starting at `offset`: palette pictures give 8-bit DIBs, RGB 24-bit DIBs,
// greyscale 8-bit DIBs with a grey ramp. On success `consumed` holds the bytes of the stream
// up to and including IEND.
std::unique_ptr<CDib> decodePng(const QByteArray& bytes, qsizetype offset, qsizetype* consumed);

// The 24-byte head block and the metafile bits of a Windows metafile file.
struct WmfData
{
    QByteArray headerBlock;  // 24 bytes: the placeable header (or zeros) and two zero bytes
    QByteArray bits;         // the metafile proper, from its 18-byte header on
};
bool parseWmf(const QByteArray& bytes, WmfData& out);

}  // namespace postcardprint
