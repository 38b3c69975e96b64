/*
 * Builds bitmaps from a size, from packed or BMP file bytes and from Qt images, and turns them
 * back into BMP bytes or a QImage. Header, colour table and rows lie in one block, and depth,
 * colour count and stride are worked out from its header on each call; only width and height are
 * cached. Foreign packed bytes pass through layoutOf before they become a block, so the later
 * arithmetic can rely on its limits. Drawing goes the other way, through fileImage and Qt's BMP
 * decoder.
 */
#include "postcardprint/images/CDib.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <cstring>

namespace postcardprint {
namespace {

// Red, green, blue here; Create turns each entry round, since a DIB colour table holds blue,
// green, red and a zero byte.
const uint8_t kStandardColours[16][3] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};

// Reads at any alignment and checks no bounds: the caller must know that off + 4 bytes are there.
uint32_t u32(const QByteArray& b, int off)
{
    return qFromLittleEndian<uint32_t>(b.constData() + off);
}
int32_t s32(const QByteArray& b, int off) { return static_cast<int32_t>(u32(b, off)); }
uint16_t u16(const QByteArray& b, int off)
{
    return qFromLittleEndian<uint16_t>(b.constData() + off);
}

struct Layout
{
    // The number of table entries, at four bytes each; the other three fields are byte counts.
    qint64 colours = 0;
    qint64 stride = 0;
    qint64 image = 0;
    qint64 total = 0;
};

// The lengths the header promises, or false when they cannot hold for a sound picture.
bool layoutOf(const QByteArray& packed, Layout& out)
{
    if (packed.size() < 40) return false;
    if (u32(packed, 0) != 40) return false;
    const qint64 width = s32(packed, 4);
    const qint64 height = s32(packed, 8);
    const int bits = u16(packed, 14);
    const uint32_t compression = u32(packed, 16);
    const uint32_t sizeImage = u32(packed, 20);
    const uint32_t clrUsed = u32(packed, 32);
    // A negative height means rows stored top down and is allowed; only zero and the one value
    // without a positive int counterpart are refused here.
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    const qint64 absHeight = height < 0 ? -height : height;
    if (width > CDib::kMaxSide || absHeight > CDib::kMaxSide ||
        width * absHeight > CDib::kMaxPixels)
        return false;
    switch (bits) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return false;
    }
    // 1 is run-length coding for 8-bit rows and 2 the one for 4-bit rows; other codings, such as
    // bit fields (3), are refused.
    if (compression > 2) return false;
    if (compression == 1 && bits != 8) return false;
    if (compression == 2 && bits != 4) return false;
    // A count of 0 means the full table for the depth, so 4 bits give 16 entries, and no table
    // above 8 bits.
    if (clrUsed != 0)
        out.colours = clrUsed;
    else if (bits <= 8)
        out.colours = qint64(1) << bits;
    else
        out.colours = 0;
    if (bits <= 8 && out.colours > 256) return false;
    // Rows are padded to four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
    // so 16 bytes. Run-length rows have no fixed length, so the header's own image size counts for
    // them.
    out.stride = ((bits * width + 31) / 32) * 4;
    out.image = (compression == 1 || compression == 2) ? qint64(sizeImage) : out.stride * absHeight;
    out.total = 40 + out.colours * 4 + out.image;
    // Bytes beyond the total are accepted; fromPacked cuts them off.
    return out.total <= packed.size();
}

}  // namespace

std::unique_ptr<CDib> CDib::Create(int width, int height, int bitCount)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        qint64(width) * height > kMaxPixels)
        return nullptr;
    auto dib = std::make_unique<CDib>();
    const qint64 stride = ((qint64(bitCount) * width + 31) / 32) * 4;
    const int colours = bitCount == 4 ? 16 : bitCount == 8 ? 256 : bitCount == 1 ? 2 : 0;
    QByteArray block(40 + colours * 4 + stride * height, '\0');
    auto* h = reinterpret_cast<uint8_t*>(block.data());
    qToLittleEndian<uint32_t>(40, h);
    qToLittleEndian<int32_t>(width, h + 4);
    qToLittleEndian<int32_t>(height, h + 8);
    qToLittleEndian<uint16_t>(1, h + 12);
    qToLittleEndian<uint16_t>(static_cast<uint16_t>(bitCount), h + 14);
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(stride * height), h + 20);
    // A 1-bit picture keeps 0 here, which colourCount reads as 2 entries, the room reserved above.
    qToLittleEndian<uint32_t>(bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0, h + 32);
    if (bitCount == 4 || bitCount == 8) {
        for (int i = 0; i < colours; ++i) {
            const auto& c = kStandardColours[i % 16];
            h[40 + i * 4] = c[2];
            h[40 + i * 4 + 1] = c[1];
            h[40 + i * 4 + 2] = c[0];
        }
    }
    dib->m_block = block;
    // Must follow the assignment of the block, as the size is read out of it.
    dib->takeSizeFromHeader();
    return dib;
}

std::unique_ptr<CDib> CDib::fromPacked(const QByteArray& packed)
{
    Layout layout;
    if (!layoutOf(packed, layout)) return nullptr;
    auto dib = std::make_unique<CDib>();
    dib->m_block = packed.left(layout.total);
    dib->takeSizeFromHeader();
    return dib;
}

std::unique_ptr<CDib> CDib::fromFileImage(const QByteArray& fileImage)
{
    // 14 bytes of file header plus 12 for the smallest bitmap header, which also covers the read
    // of the header size below.
    if (fileImage.size() < 14 + 12 || fileImage[0] != 'B' || fileImage[1] != 'M') return nullptr;
    const QByteArray packed = fileImage.mid(14);
    const uint32_t headerSize = u32(packed, 0);
    if (headerSize == 40) return fromPacked(packed);
    // Core and newer headers: let Qt decode them and keep the 40-byte form of the result.
    QImage image;
    if (!image.loadFromData(fileImage, "BMP")) return nullptr;
    return fromImage(image);
}

std::unique_ptr<CDib> CDib::fromImage(const QImage& source)
{
    if (source.isNull()) return nullptr;
    // One fixed source format of three bytes a pixel, so any depth Qt decoded goes through the
    // same loop; alpha is lost.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    auto dib = Create(image.width(), image.height(), 24);
    if (!dib) return nullptr;
    const int stride = dib->stride();
    uint8_t* bits = dib->bits();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* src = image.constScanLine(y);
        // The top row goes last: with 3 rows, y = 0 is written to row 2 of the block.
        uint8_t* dst = bits + qint64(image.height() - 1 - y) * stride;
        for (int x = 0; x < image.width(); ++x) {
            dst[x * 3] = src[x * 3 + 2];
            dst[x * 3 + 1] = src[x * 3 + 1];
            dst[x * 3 + 2] = src[x * 3];
        }
    }
    return dib;
}

void CDib::takeSizeFromHeader()
{
    // The cached size does not follow later edits of the header made through block().
    if (m_block.size() < 12) {
        m_width = m_height = 0;
        return;
    }
    m_width = s32(m_block, 4);
    m_height = s32(m_block, 8);
}

int CDib::bitCount() const { return m_block.size() >= 16 ? u16(m_block, 14) : 0; }
uint32_t CDib::compression() const { return m_block.size() >= 20 ? u32(m_block, 16) : 0; }
const uint8_t* CDib::header() const
{
    return reinterpret_cast<const uint8_t*>(m_block.constData());
}

// Follows the same rule as layoutOf; if the two differed, bits() would point to the wrong place.
int CDib::colourCount() const
{
    if (m_block.size() < 40) return 0;
    const uint32_t used = u32(m_block, 32);
    if (used) return static_cast<int>(used);
    const int bits = bitCount();
    return bits <= 8 ? (1 << bits) : 0;
}

int CDib::stride() const { return ((bitCount() * m_width + 31) / 32) * 4; }

qint64 CDib::imageBytes() const
{
    const uint32_t c = compression();
    if (c == 1 || c == 2) return u32(m_block, 20);
    return qint64(stride()) * std::abs(m_height);
}

qint64 CDib::dibBytes() const
{
    if (m_block.isEmpty()) return 0;
    return 40 + qint64(colourCount()) * 4 + imageBytes();
}

qint64 CDib::fileSize() const { return m_block.isEmpty() ? 0 : 14 + dibBytes(); }

// Needs a block with its header. The pointer is to the first stored row, and it goes stale when
// the block is replaced or resized.
uint8_t* CDib::bits()
{
    return reinterpret_cast<uint8_t*>(m_block.data()) + 40 + colourCount() * 4;
}

void CDib::setColour(int index, uint8_t red, uint8_t green, uint8_t blue)
{
    if (index < 0 || index >= colourCount()) return;
    auto* p = reinterpret_cast<uint8_t*>(m_block.data()) + 40 + index * 4;
    p[0] = blue;
    p[1] = green;
    p[2] = red;
    p[3] = 0;
}

QByteArray CDib::fileImage() const
{
    if (m_block.size() < 40 || u32(m_block, 0) != 40) return {};
    QByteArray dib = m_block.left(dibBytes());
    // Run-length pictures keep their stored length, which nothing else records. Writing through
    // data() detaches the copy, so m_block stays unchanged.
    if (compression() == 0)
        qToLittleEndian<uint32_t>(static_cast<uint32_t>(imageBytes()), dib.data() + 20);
    QByteArray out(14, '\0');
    auto* h = reinterpret_cast<uint8_t*>(out.data());
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(14 + dib.size()), h + 2);
    // Offset of the rows: 54 for a 24-bit picture without a table, 1078 with 256 colours.
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(14 + 40 + colourCount() * 4), h + 10);
    out.append(dib);
    return out;
}

QImage CDib::toImage() const
{
    // Going through a BMP file leaves palettes, run-length rows and row order to Qt's decoder.
    const QByteArray file = fileImage();
    if (file.isEmpty()) return {};
    QImage image;
    image.loadFromData(file, "BMP");
    return image;
}

}  // namespace postcardprint
