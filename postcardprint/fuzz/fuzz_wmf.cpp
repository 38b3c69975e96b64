// The metafile reader. Properties: the head block is the file's placeable header (22 bytes
// after its key, else zeros) and two zero bytes; the metafile bits are the bytes after it, as
// many as the metafile header's size in 16-bit words says. The conversion of those bits gives
// an enhanced metafile or nothing, and playing it (or the input itself, as an enhanced
// metafile) reads nothing outside the bytes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>

#include "PictureChecks.h"
#include "postcardprint/images/Metafile.h"
#include "postcardprint/images/PictureReaders.h"

using namespace picturefuzz;

namespace {

void playInto(const QByteArray& bits)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    postcardprint::metafile::play(bits, painter, QRectF(0, 0, 24, 24));
}

// A placeable metafile of a box of 1000 units with a brush, a pen, a rectangle, an ellipse,
// a font and a text, and with clipped the clipping records and the brushes of a picture: a
// seed that reaches the records.
QByteArray sampleMetafile(bool clipped)
{
    QByteArray records;
    auto add = [&records](uint16_t function, std::initializer_list<int> words) {
        QByteArray r;
        auto put16 = [&r](int v) { r.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
        const int size = 3 + int(words.size());
        put16(size);
        put16(0);
        put16(function);
        for (int w : words) put16(w);
        records.append(r);
    };
    add(0x020B, {0, 0});
    add(0x020C, {1000, 1000});
    add(0x02FC, {0, 0x00FF, 0, 0});
    add(0x012D, {0});
    add(0x02FA, {0, 10, 0, 0, 0});
    add(0x012D, {1});
    add(0x041B, {1000, 500, 0, 0});
    add(0x0418, {950, 950, 600, 600});
    add(0x02FB, {-200, 0, 0, 0, 700, 0, 0x80, 0, 0, 0x4149});
    add(0x012D, {2});
    add(0x0521, {2, 0x6241, 100, 50});
    add(0x0324, {3, 0, 0, 100, 0, 50, 80});
    if (clipped) {
        add(0x001E, {});
        add(0x0416, {500, 500, 0, 0});
        add(0x0415, {400, 400, 300, 300});
        // A picture of 2 × 2 at one bit a pixel as the brush.
        add(0x0142, {3, 0, 40, 0, 2, 0, 2, 0, 1, 1,      0,      0,      8, 0,      0,
                     0, 0, 0,  2, 0, 2, 0, 0, 0, 0xFFFF, 0x00FF, 0x0040, 0, 0x0080, 0});
        add(0x012D, {3});
        add(0x041B, {1000, 1000, 0, 0});
        add(0x0127, {-1});
        add(0x06FF, {0, 6, 0, 0, 0, 1, 4, 0, 0, 800, 500, 4, 0, 500, 0, 200, 600, 800, 4});
        add(0x012C, {4});
        add(0x0418, {900, 900, 100, 100});
    }
    add(0, {});
    QByteArray file = QByteArray::fromHex("d7cdc69a0000000000000000e803e803e80300000000");
    file.append(char(0x00)).append(char(0x00));  // the checksum
    file.append(QByteArray::fromHex("010009000003"));
    const int words = 9 + int(records.size() / 2);
    for (int i = 0; i < 4; ++i) file.append(char((words >> (8 * i)) & 0xFF));
    file.append(QByteArray::fromHex("0400100000000000"));
    return file + records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text of a metafile needs the fonts of a GUI application; it lives as long as the run.
    new QGuiApplication(*argc, *argv);
    for (int i = 1; i < *argc; ++i) {
        const QString arg = QString::fromLocal8Bit((*argv)[i]);
        if (arg.startsWith('-') || !QFileInfo(arg).isDir()) continue;
        for (const bool clipped : {false, true}) {
            QFile seed(QDir(arg).filePath(clipped ? QStringLiteral("clipped.wmf")
                                                  : QStringLiteral("shapes.wmf")));
            if (!seed.exists() && seed.open(QIODevice::WriteOnly))
                seed.write(sampleMetafile(clipped));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    playInto(bytes);
    postcardprint::WmfData out;
    if (!postcardprint::parseWmf(bytes, out)) return 0;
    const QByteArray enhanced = postcardprint::metafile::fromWindowsMetafile(
        out.bits, QRect(0, 0, le16(bytes, 10), le16(bytes, 12)), le16(bytes, 14));
    if (!enhanced.isEmpty() && !postcardprint::metafile::isEnhanced(enhanced))
        fail("a converted metafile without its header", enhanced.size(), 88);
    playInto(enhanced);
    const bool placeable = bytes.size() >= 4 && le32(bytes, 0) == 0x9AC6CDD7u;
    const qsizetype start = placeable ? 22 : 0;
    const QByteArray head = placeable ? bytes.left(22) + QByteArray(2, '\0') : QByteArray(24, '\0');
    if (out.headerBlock != head) fail("the head block", out.headerBlock.size(), head.size());
    if (bytes.size() < start + 10)
        fail("a metafile shorter than its header", bytes.size(), start + 18);
    const int type = le16(bytes, start);
    if (type != 1 && type != 2) fail("a metafile of another type", type, 1);
    const qint64 words = le32(bytes, start + 6);
    if (out.bits != bytes.mid(start, words * 2))
        fail("the metafile bits", out.bits.size(), words * 2);
    return 0;
}
