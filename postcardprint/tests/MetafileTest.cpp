#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QtEndian>
#include <cstring>
#include <map>

#include "TestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/images/CDib.h"
#include "postcardprint/images/Images.h"
#include "postcardprint/images/Metafile.h"

// Metafile pictures: a Windows metafile file becomes an enhanced metafile, which is what the
// layout files store, and its records are drawn into the picture's frame.
namespace postcardprint {
namespace {

// A Windows metafile built record by record: a function and its 16-bit parameters.
class Wmf
{
public:
    Wmf& add(uint16_t function, std::initializer_list<int> words)
    {
        return addBytes(function, [&] {
            QByteArray b;
            for (int w : words) b.append(le16(w));
            return b;
        }());
    }
    Wmf& addBytes(uint16_t function, const QByteArray& params)
    {
        QByteArray p = params;
        if (p.size() % 2) p.append('\0');
        QByteArray r;
        r.append(le32(uint32_t(3 + p.size() / 2)));
        r.append(le16(function));
        r.append(p);
        m_records.append(r);
        return *this;
    }
    // The file: the placeable header with the box and its units, the metafile header, records.
    QByteArray file(int right, int bottom, int unitsPerInch) const
    {
        QByteArray records = m_records + le32(3) + le16(0);
        QByteArray head = le16(1) + le16(9) + le16(0x300) + le32(uint32_t(9 + records.size() / 2)) +
                          le16(4) + le32(16) + le16(0);
        QByteArray placeable = le32(0x9AC6CDD7u) + le16(0) + le16(0) + le16(0) + le16(right) +
                               le16(bottom) + le16(unitsPerInch) + le32(0) + le16(0);
        return placeable + head + records;
    }
    static QByteArray le16(int v)
    {
        QByteArray b(2, '\0');
        qToLittleEndian<uint16_t>(uint16_t(v), b.data());
        return b;
    }
    static QByteArray le32(uint32_t v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian<uint32_t>(v, b.data());
        return b;
    }

private:
    QByteArray m_records;
};

// Red left half, a blue disc lower right, on a box of 1000 × 1000 units.
Wmf shapes()
{
    Wmf w;
    w.add(0x020B, {0, 0})                    // window origin
        .add(0x020C, {1000, 1000})           // window extent (y, x)
        .add(0x02FC, {0, 0x00FF, 0, 0})      // brush: solid red (slot 0)
        .add(0x012D, {0})                    // select it
        .add(0x02FA, {5, 0, 0, 0, 0})        // pen: none (slot 1)
        .add(0x012D, {1})                    // select it
        .add(0x041B, {1000, 500, 0, 0})      // rectangle: bottom, right, top, left
        .add(0x01F0, {0})                    // delete the red brush: slot 0 is free again
        .add(0x02FC, {0, 0, 0x00FF, 0})      // brush: solid blue (takes slot 0)
        .add(0x012D, {0})                    // select it
        .add(0x0418, {950, 950, 600, 600});  // ellipse
    return w;
}

QString writeFile(const QByteArray& bytes)
{
    const QString path = platform::testing::makeTempFolder("wmf") + "picture.wmf";
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QImage drawn(const QByteArray& enhanced, QSize size = {200, 200})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    EXPECT_TRUE(metafile::play(enhanced, p, QRectF(QPointF(0, 0), size)));
    p.end();
    return image;
}

class Metafiles : public ::testing::Test
{
protected:
    void SetUp() override { test::resetContext(); }
};

TEST_F(Metafiles, AWindowsMetafileIsKeptAsAnEnhancedMetafileWithItsPlaceableHeader)
{
    CMetafileImage meta;
    ASSERT_TRUE(meta.LoadFile(writeFile(shapes().file(1000, 1000, 1000))));
    const CMetaFile* m = meta.metaFile();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(metafile::isEnhanced(m->bits));
    // The enhanced metafile's header record: type 1 and the signature " EMF" at 40.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(m->bits.constData()), 1u);
    EXPECT_EQ(m->bits.mid(40, 4), QByteArray(" EMF"));
    // Its frame: one inch, in 0.01 mm.
    EXPECT_EQ(qFromLittleEndian<int32_t>(m->bits.constData() + 32), 2540);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(m->headerBlock.constData()), 0x9AC6CDD7u);
    EXPECT_EQ(meta.GetImageSize(), QSize(1000, 1000));
}

TEST_F(Metafiles, ShapesAreDrawnWithTheirBrushesIntoTheWholeFrame)
{
    CMetafileImage meta;
    ASSERT_TRUE(meta.LoadFile(writeFile(shapes().file(1000, 1000, 1000))));
    const QImage image = drawn(meta.metaFile()->bits);
    image.save(platform::testing::artifactFolder() + "postcardprint-metafile-shapes.png");
    EXPECT_EQ(image.pixelColor(20, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(95, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(150, 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(155, 155), QColor(Qt::blue));
    // Into a frame of another shape the picture is stretched to fill it.
    const QImage wide = drawn(meta.metaFile()->bits, {400, 100});
    EXPECT_EQ(wide.pixelColor(190, 50), QColor(Qt::red));
    EXPECT_EQ(wide.pixelColor(210, 10), QColor(Qt::white));
    EXPECT_EQ(wide.pixelColor(310, 77), QColor(Qt::blue));
}

TEST_F(Metafiles, APictureFrameOfAMetafileDrawsItAtItsPlaceOnThePage)
{
    CPostMetafileObject frame(nullptr);
    ASSERT_TRUE(frame.LoadFile(writeFile(shapes().file(1000, 1000, 1000))));
    // One inch square, a tenth of an inch from the top left (0.1 mm units).
    frame.SetRect({254, 254, 508, 508});
    QImage page(500, 500, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    DrawContext dc(&painter, 240, 240, DeviceKind::Screen);
    EXPECT_EQ(frame.Draw(dc, nullptr), 1);
    painter.end();
    // At 240 dots an inch the frame covers the dots 240 to 480 both ways.
    EXPECT_EQ(page.pixelColor(250, 300), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(100, 100), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(400, 300), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(426, 426), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(490, 490), QColor(Qt::white));
}

TEST_F(Metafiles, ABackgroundFilledWithTheBrushLiesUnderTheShapes)
{
    Wmf w;
    w.add(0x020B, {0, 0})
        .add(0x020C, {1000, 1000})
        .add(0x02FC, {0, 0xFF00, 0, 0})  // brush: solid green
        .add(0x012D, {0})
        .add(0x061D, {0x0021, 0x00F0, 1000, 1000, 0, 0})  // the whole box with the brush
        .add(0x02FC, {0, 0x00FF, 0, 0})                   // brush: solid red
        .add(0x012D, {1})
        .add(0x041B, {500, 500, 0, 0});
    CMetafileImage meta;
    ASSERT_TRUE(meta.LoadFile(writeFile(w.file(1000, 1000, 1000))));
    const QImage image = drawn(meta.metaFile()->bits);
    EXPECT_EQ(image.pixelColor(180, 180), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::red));
}

TEST_F(Metafiles, TheStoredPayloadDrawsTheSameAfterSavingAndLoading)
{
    CMetafileImage meta;
    ASSERT_TRUE(meta.LoadFile(writeFile(shapes().file(1000, 1000, 1000))));
    Archive out;
    meta.Serialize(out);
    // The head block, the length, the enhanced metafile.
    EXPECT_EQ(out.data().size(), 24 + 4 + meta.metaFile()->bits.size());
    Archive in(out.data());
    CMetafileImage back;
    back.Serialize(in);
    ASSERT_NE(back.metaFile(), nullptr);
    EXPECT_EQ(back.metaFile()->bits, meta.metaFile()->bits);
    EXPECT_EQ(drawn(back.metaFile()->bits), drawn(meta.metaFile()->bits));
}

TEST_F(Metafiles, APastedMetafileKeepsOnlyTheBoundsOfItsHeader)
{
    CMetafileImage copied;
    ASSERT_TRUE(copied.LoadFile(writeFile(shapes().file(1000, 1000, 1000))));
    QMimeData clipboard;
    ASSERT_TRUE(copied.CopyToClipboard(clipboard));
    EXPECT_EQ(clipboard.data(kEnhancedMetafileMime), copied.metaFile()->bits);
    // Pasted twice: from this program's own format and from the enhanced metafile alone.
    for (bool own : {true, false}) {
        QMimeData given;
        if (own)
            given.setData(kMetafileMime, clipboard.data(kMetafileMime));
        else
            given.setData(kEnhancedMetafileMime, clipboard.data(kEnhancedMetafileMime));
        CMetafileImage pasted;
        ASSERT_TRUE(pasted.PasteFromClipboard(&given)) << own;
        const QByteArray& block = pasted.metaFile()->headerBlock;
        EXPECT_EQ(qFromLittleEndian<uint32_t>(block.constData()), 0u) << own;
        EXPECT_EQ(qFromLittleEndian<uint16_t>(block.constData() + 14), 0u) << own;
        // The bounds: one inch in the tenths of a millimetre of the metafile's device.
        EXPECT_EQ(pasted.GetImageSize(), QSize(254, 254)) << own;
        EXPECT_EQ(drawn(pasted.metaFile()->bits), drawn(copied.metaFile()->bits)) << own;
    }
    QMimeData none;
    CMetafileImage nothing;
    EXPECT_FALSE(nothing.PasteFromClipboard(&none));
}

TEST_F(Metafiles, TextAndPicturesAreDrawn)
{
    Wmf w;
    const QByteArray text = platform::text::toCp932(QStringLiteral("賀正"));
    QByteArray font = Wmf::le16(-200) + Wmf::le16(0) + Wmf::le16(0) + Wmf::le16(0) +
                      Wmf::le16(700) + QByteArray(8, '\0') + "IPAGothic";
    font[13] = char(128);  // Shift-JIS
    // A 2 × 2 picture of green, 24 bits a pixel, rows of 8 bytes.
    auto dib = CDib::Create(2, 2, 24);
    for (int i = 0; i < 2; ++i)
        for (int x = 0; x < 2; ++x) dib->bits()[i * 8 + x * 3 + 1] = char(0xFF);
    QByteArray stretch;
    for (int v : {0x0020, 0x00CC, 0, 2, 2, 0, 0, 1000, 500, 0, 500}) stretch.append(Wmf::le16(v));
    stretch.append(dib->block());
    w.add(0x020B, {0, 0})
        .add(0x020C, {1000, 1000})
        .addBytes(0x0F43, stretch)  // the right half green
        .addBytes(0x02FB, font)
        .add(0x012D, {0})
        .add(0x0102, {1})  // transparent
        .add(0x0209, {0, 0})
        .add(0x012E, {0})
        .addBytes(0x0521, Wmf::le16(text.size()) + text + Wmf::le16(100) + Wmf::le16(50));
    CMetafileImage meta;
    ASSERT_TRUE(meta.LoadFile(writeFile(w.file(1000, 1000, 1000))));
    const QImage image = drawn(meta.metaFile()->bits);
    image.save(platform::testing::artifactFolder() + "postcardprint-metafile-text.png");
    EXPECT_EQ(image.pixelColor(150, 150), QColor(0, 255, 0));
    // Dark pixels where the text stands (top left), none below it.
    int dark = 0, darkBelow = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            if (qGray(image.pixel(x, y)) < 100) ++(y < 70 ? dark : darkBelow);
    EXPECT_GT(dark, 20);
    EXPECT_EQ(darkBelow, 0);
}

// The start of every clipping and brush picture: a box of 1000 × 1000 units, no pen.
Wmf clippingStart()
{
    Wmf w;
    w.add(0x020B, {0, 0}).add(0x020C, {1000, 1000}).add(0x02FA, {5, 0, 0, 0, 0}).add(0x012D, {0});
    return w;
}

QImage drawnFile(const Wmf& w, QSize size = {200, 200})
{
    CMetafileImage meta;
    EXPECT_TRUE(meta.LoadFile(writeFile(w.file(1000, 1000, 1000))));
    if (!meta.metaFile()) return {};
    return drawn(meta.metaFile()->bits, size);
}

// The colours drawn in a square of the picture, and how many pixels each.
std::map<QRgb, int> coloursIn(const QImage& image, const QRect& square)
{
    std::map<QRgb, int> seen;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x) ++seen[image.pixel(x, y) & 0xFFFFFF];
    return seen;
}

TEST_F(Metafiles, ClippingRectanglesLimitTheShapesUntilTheStateIsRestored)
{
    Wmf w = clippingStart();
    w.add(0x02FC, {0, 0x00FF, 0, 0})  // brush: solid red (slot 1)
        .add(0x012D, {1})
        .add(0x001E, {})                    // save the state
        .add(0x0416, {500, 500, 0, 0})      // keep the upper left quarter: bottom, right, top, left
        .add(0x0415, {400, 400, 300, 300})  // and cut a hole into it
        .add(0x041B, {1000, 1000, 0, 0})    // the whole box, red
        .add(0x0127, {-1})                  // restore: no clipping any more
        .add(0x02FC, {0, 0, 0x00FF, 0})     // brush: solid blue (slot 2)
        .add(0x012D, {2})
        .add(0x041B, {1000, 1000, 900, 900});
    const QImage image = drawnFile(w);
    image.save(platform::testing::artifactFolder() + "postcardprint-metafile-clip.png");
    struct Point
    {
        QPoint at;
        QColor colour;
    };
    const Point points[] = {
        {{30, 30}, Qt::red},    {{90, 30}, Qt::red},    {{30, 90}, Qt::red},
        {{70, 70}, Qt::white},  // the hole
        {{150, 50}, Qt::white}, {{50, 150}, Qt::white}, {{150, 150}, Qt::white},
        {{190, 190}, Qt::blue},  // drawn after the state came back, unclipped
    };
    for (const Point& p : points)
        EXPECT_EQ(image.pixelColor(p.at), p.colour) << p.at.x() << "," << p.at.y();
}

TEST_F(Metafiles, ASelectedRegionClipsWhatFollows)
{
    // A region of one band, 0 to 500 high, in two pieces: 0 to 200 and 600 to 800 wide.
    const std::initializer_list<int> region = {0,   6, 0, 0,   0, 1,   4,   0,   0, 800,
                                               500, 4, 0, 500, 0, 200, 600, 800, 4};
    for (const uint16_t select : {uint16_t(0x012C), uint16_t(0x012D)}) {
        Wmf w = clippingStart();
        w.add(0x06FF, region)                // region (slot 1)
            .add(select, {1})                // as the clipping region
            .add(0x02FC, {0, 0x00FF, 0, 0})  // brush: solid red (slot 2)
            .add(0x012D, {2})
            .add(0x041B, {1000, 1000, 0, 0});
        const QImage image = drawnFile(w);
        EXPECT_EQ(image.pixelColor(20, 50), QColor(Qt::red)) << select;
        EXPECT_EQ(image.pixelColor(80, 50), QColor(Qt::white)) << select;
        EXPECT_EQ(image.pixelColor(140, 50), QColor(Qt::red)) << select;
        EXPECT_EQ(image.pixelColor(180, 50), QColor(Qt::white)) << select;
        EXPECT_EQ(image.pixelColor(20, 150), QColor(Qt::white)) << select;
    }
}

TEST_F(Metafiles, BrushesOfAPictureFillWithTheirPictureNotGrey)
{
    // A picture of 2 × 2: red and green above, blue and yellow below (rows from the bottom).
    auto colour = CDib::Create(2, 2, 24);
    const uchar pixels[2][6] = {{255, 0, 0, 0, 255, 255}, {0, 0, 255, 0, 255, 0}};
    for (int row = 0; row < 2; ++row) std::memcpy(colour->bits() + row * 8, pixels[row], 6);
    // A picture of one bit a pixel, 8 × 8, columns alternating 0 and 1.
    auto mono = CDib::Create(8, 8, 1);
    for (int row = 0; row < 8; ++row) mono->bits()[row * 4] = char(0x55);
    QByteArray monoBitmap = Wmf::le16(0) + Wmf::le16(8) + Wmf::le16(8) + Wmf::le16(2);
    monoBitmap.append(char(1)).append(char(1)).append(QByteArray(4 + 18, '\0'));
    for (int row = 0; row < 8; ++row) monoBitmap.append(char(0x55)).append(char(0));
    struct Case
    {
        const char* what;
        uint16_t function;
        QByteArray params;
        std::vector<QColor> expected;  // the colours the fill shows, no others
    };
    const Case cases[] = {
        {"a colour picture",
         0x0142,
         Wmf::le16(5) + Wmf::le16(0) + colour->block(),
         {Qt::red, Qt::green, Qt::blue, Qt::yellow}},
        // One bit a pixel as a plain pattern: the text colour for 0, the background for 1.
        {"a one-bit picture",
         0x0142,
         Wmf::le16(3) + Wmf::le16(0) + mono->block(),
         {QColor(255, 0, 255), QColor(0, 255, 255)}},
        {"a monochrome bitmap", 0x01F9, monoBitmap, {QColor(255, 0, 255), QColor(0, 255, 255)}},
    };
    for (const Case& c : cases) {
        Wmf w = clippingStart();
        w.add(0x0209, {0x00FF, 0x00FF})      // text colour magenta
            .add(0x0201, {0xFF00, 0x00FF})   // background colour cyan
            .addBytes(c.function, c.params)  // the brush (slot 1)
            .add(0x012D, {1})
            .add(0x041B, {1000, 1000, 0, 0});
        // Four pixels to a unit of the reference device: the picture's pixels show whole.
        const QImage image = drawnFile(w, {1016, 1016});
        const auto seen = coloursIn(image, QRect(100, 100, 800, 800));
        for (const QColor& e : c.expected) EXPECT_GT(seen.count(e.rgb() & 0xFFFFFF), 0u) << c.what;
        EXPECT_EQ(seen.size(), c.expected.size()) << c.what;
        EXPECT_EQ(seen.count(0x808080), 0u) << c.what;
        // Every cut of the file plays without reading past its end.
        const QByteArray file = w.file(1000, 1000, 1000);
        for (qsizetype n = 22; n < file.size(); n += 5) {
            const QByteArray enhanced =
                metafile::fromWindowsMetafile(file.mid(22, n - 22), {0, 0, 1000, 1000}, 1000);
            QImage small(40, 40, QImage::Format_RGB32);
            QPainter p(&small);
            metafile::play(enhanced, p, {0, 0, 40, 40});
        }
    }
}

TEST_F(Metafiles, DamagedOrForeignBytesDrawNothingAndNeverReadPastTheirEnd)
{
    const QByteArray file = shapes().file(1000, 1000, 1000);
    // Every cut of the file, and every cut of the converted metafile.
    for (qsizetype n = 0; n < file.size(); ++n) {
        CMetafileImage meta;
        meta.LoadFile(writeFile(file.left(n)));
    }
    const QByteArray enhanced =
        metafile::fromWindowsMetafile(file.mid(22), {0, 0, 1000, 1000}, 1000);
    ASSERT_TRUE(metafile::isEnhanced(enhanced));
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter p(&image);
    for (qsizetype n = 0; n < enhanced.size(); n += 3)
        metafile::play(enhanced.left(n), p, {0, 0, 50, 50});
    // Records whose lengths lie about what follows.
    QByteArray lying = enhanced;
    qToLittleEndian<uint32_t>(0x7FFFFFF0u, lying.data() + 88 + 4);
    metafile::play(lying, p, {0, 0, 50, 50});
    p.end();
    EXPECT_FALSE(metafile::isEnhanced(file));
    EXPECT_TRUE(metafile::fromWindowsMetafile("not a metafile", {}, 0).isEmpty());
    QImage blank(10, 10, QImage::Format_RGB32);
    QPainter q(&blank);
    EXPECT_FALSE(metafile::play(file, q, {0, 0, 10, 10}));
}

}  // namespace
}  // namespace postcardprint
