#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "postcardprint/images/CDib.h"

// What the picture targets share: an independent account of a picture's bytes (its header
// read here, not by the reader) and the end of a run whose property failed.
namespace picturefuzz {

[[noreturn]] inline void fail(const char* what, qint64 got = 0, qint64 want = 0)
{
    std::fprintf(stderr, "property failed: %s (read %lld, the bytes say %lld)\n", what,
                 static_cast<long long>(got), static_cast<long long>(want));
    std::abort();
}

inline uint32_t le32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}
inline uint16_t le16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}
inline uint32_t be32(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<uint32_t>(b.constData() + at);
}
inline uint16_t be16(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<uint16_t>(b.constData() + at);
}

// The decoded picture's size against the one its header gives.
inline void checkSize(const postcardprint::CDib& dib, qint64 width, qint64 height)
{
    if (dib.width() != width) fail("width", dib.width(), width);
    if (dib.height() != height) fail("height", dib.height(), height);
}

// The pixels of the decoded picture against another decoder's, colour by colour, those that
// `counts` takes. Small pictures only, so that a run stays fast.
inline void checkPixels(const postcardprint::CDib& dib, const QImage& reference,
                        const std::function<bool(int, int)>& counts = {})
{
    if (reference.isNull()) return;
    const QImage got = dib.toImage().convertToFormat(QImage::Format_RGB888);
    const QImage want = reference.convertToFormat(QImage::Format_RGB888);
    if (got.size() != want.size())
        fail("picture size against the other decoder", got.width(), want.width());
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if ((!counts || counts(x, y)) && got.pixel(x, y) != want.pixel(x, y))
                fail("a pixel's colour", qint64(got.pixel(x, y) & 0xFFFFFF),
                     qint64(want.pixel(x, y) & 0xFFFFFF));
}

}  // namespace picturefuzz
