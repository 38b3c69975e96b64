// The TIFF reader. Property: a picture read has the width and length the first directory's
// tags give (the first of each), read here from the file's byte order, and is a true-colour
// picture.
#include <cstdint>

#include "PictureChecks.h"
#include "postcardprint/images/PictureReaders.h"

using namespace picturefuzz;

namespace {

// The first image directory's ImageWidth (256) and ImageLength (257), SHORT or LONG; false
// when the bytes hold no classic TIFF header or either tag is missing.
bool firstDirectory(const QByteArray& b, qint64& width, qint64& length)
{
    if (b.size() < 8) return false;
    const bool little = b.startsWith("II");
    if (!little && !b.startsWith("MM")) return false;
    const auto u16 = [&](qsizetype at) { return little ? le16(b, at) : be16(b, at); };
    const auto u32 = [&](qsizetype at) { return little ? le32(b, at) : be32(b, at); };
    if (u16(2) != 42) return false;
    const qint64 dir = u32(4);
    if (dir < 8 || dir > b.size() - 2) return false;
    const int count = u16(dir);
    width = length = -1;
    for (int i = 0; i < count; ++i) {
        const qint64 at = dir + 2 + qint64(i) * 12;
        if (at + 12 > b.size()) return false;
        const int tag = u16(at), type = u16(at + 2);
        if (tag != 256 && tag != 257) continue;
        if (u32(at + 4) != 1) return false;
        qint64 value = -1;
        if (type == 3)
            value = u16(at + 8);
        else if (type == 4)
            value = u32(at + 8);
        else
            return false;
        // A tag given twice counts the first time, as the library takes it.
        qint64& side = tag == 256 ? width : length;
        if (side < 0) side = value;
    }
    return width >= 0 && length >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto dib = postcardprint::decodeTiff(bytes);
    if (!dib) return 0;
    dib->fileImage();
    if (dib->bitCount() != 24) fail("colour depth", dib->bitCount(), 24);
    qint64 width = 0, length = 0;
    if (firstDirectory(bytes, width, length)) checkSize(*dib, width, length);
    return 0;
}
