#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

namespace postcardprint {

// One packed device-independent bitmap: the 40-byte header, the colour table and the rows,
// bottom row first. Every raster picture of a postcard is held, drawn and stored in this form.
class CDib
{
public:
    // The largest picture taken in, so that a file with a made-up size cannot ask for gigabytes.
    static constexpr qint64 kMaxPixels = 32LL * 1024 * 1024;
    static constexpr int kMaxSide = 16384;

    CDib() = default;

    // An empty picture of the size and depth, zero bits; 4- and 8-bit pictures get the
    // standard 16 colours (repeated 16 times for 8 bits).
    static std::unique_ptr<CDib> Create(int width, int height, int bitCount);

    // Takes a BMP file image (14-byte file header, then header, colours and rows). Returns
    // null when the bytes are not a bitmap file or its lengths do not agree with its size.
    // A header other than the 40-byte form is converted to a 24- or 32-bit 40-byte DIB.
    static std::unique_ptr<CDib> fromFileImage(const QByteArray& fileImage);
    // Takes a packed DIB (no file header); the same checks.
    static std::unique_ptr<CDib> fromPacked(const QByteArray& packed);
    // Converts a picture that Qt decoded into a 24-bit DIB.
    static std::unique_ptr<CDib> fromImage(const QImage& image);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int bitCount() const;
    uint32_t compression() const;
    bool isEmpty() const { return m_block.isEmpty(); }

    const QByteArray& block() const { return m_block; }
    QByteArray& block() { return m_block; }
    uint8_t* bits();
    const uint8_t* header() const;

    int stride() const;
    int colourCount() const;
    qint64 imageBytes() const;
    qint64 dibBytes() const;
    // BMP file size: 14 + the DIB bytes; 0 without a picture.
    qint64 fileSize() const;

    // The BMP file image (with biSizeImage filled in for uncompressed rows); empty when the
    // header is not the 40-byte form.
    QByteArray fileImage() const;

    // The picture for drawing; null image when Qt cannot make one of it.
    QImage toImage() const;

    void setColour(int index, uint8_t red, uint8_t green, uint8_t blue);

private:
    void takeSizeFromHeader();

    QByteArray m_block;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace postcardprint
