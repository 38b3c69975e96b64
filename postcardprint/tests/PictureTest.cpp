/*
 * Checks that pictures keep their exact bytes, sizes and colours as they pass between image files,
 * in-memory bitmaps and saved layouts. Bitmaps made in memory go through an image object into a
 * picture frame and then an archive or document, and the tests read the result back at fixed byte
 * offsets. Other files are produced by running ImageMagick or by writing bytes by hand, then
 * loaded through the matching image class. Tests in the first fixture reset a shared context
 * before they run; the parameterised fixture and the printer test do not.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include "TestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/images/CDib.h"
#include "postcardprint/images/Images.h"
#include "postcardprint/images/PictureReaders.h"

using namespace postcardprint;

namespace {

// Gives an empty string when the tool is not on the search path; callers that need a clear message
// check for that first.
QString imageMagick() { return QStandardPaths::findExecutable(QStringLiteral("convert")); }

// Makes a picture file with ImageMagick; the arguments are those of `convert`.
QString makeFixture(const QString& name, const QStringList& args)
{
    // The name is appended without a separator, so the folder string must already end in one. The
    // name's extension also tells ImageMagick which format to write.
    const QString path = platform::testing::makeTempFolder() + name;
    QProcess p;
    // A plain bitmap is asked for in its 40-byte header form.
    p.start(imageMagick(), QStringList(args)
                               << (name.endsWith(QLatin1String(".bmp")) ? "bmp3:" + path : path));
    // An empty path means failure: the tool did not start, ran longer than 30 seconds or returned
    // an error.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return path;
}

// Coordinates here are those of QImage, with y = 0 at the top, while the bitmap's own bits start
// with the bottom row. Each call converts the whole bitmap, which is fine for single pixels but
// slow in a loop.
QRgb colourAt(const CDib& dib, int x, int y) { return dib.toImage().pixel(x, y); }

// The stored raster payload of a picture frame: the DWORD n and the n bytes after it.
QByteArray storedPayload(CPostPictureObject& picture)
{
    // The result holds everything Serialize writes: a 16-bit type code at offset 0, the length n
    // at offset 2, the bitmap file image from offset 6, and eight more bytes after it.
    Archive ar;
    picture.Serialize(ar);
    return ar.data();
}

}  // namespace

class Pictures : public ::testing::Test
{
protected:
    void SetUp() override { test::resetContext(); }
};

TEST_F(Pictures, BlockSizesAndBitOffsetsOfStoredBitmaps)
{
    struct Case
    {
        int w, h, bits;
        uint32_t n, offset;
    };
    // Rows are padded to four bytes. For 100x10 at 8 bits, 14 + 40 + 256 * 4 gives the offset
    // 1078, and 10 rows of 100 bytes make 2078. For 3x2 at 24 bits there is no colour table, so
    // the offset is 54, and two rows of 9 bytes padded to 12 make 78.
    for (const Case& c : {Case{100, 10, 8, 2078, 1078}, Case{3, 2, 24, 78, 54}}) {
        CPostBitmapObject picture(nullptr);
        auto image = std::make_unique<CDibImage>();
        image->LoadPackedDib(CDib::Create(c.w, c.h, c.bits)->block());
        picture.setImage(std::move(image));
        const QByteArray bytes = storedPayload(picture);
        EXPECT_EQ(qFromLittleEndian<uint16_t>(bytes.constData()), TypeCode::Bitmap);
        EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.constData() + 2), c.n);
        EXPECT_EQ(bytes.mid(6, 2), QByteArray("BM"));
        // The length appears twice, before the image and again in its own file header at offset 2,
        // and the two must agree.
        EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.constData() + 6 + 2), c.n);
        EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.constData() + 6 + 10), c.offset);
        EXPECT_EQ(bytes.size(), 2 + 4 + qsizetype(c.n) + 8);
    }
}

TEST_F(Pictures, ABlockCutFromASavedFileIsABitmapForImageMagick)
{
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    // A missing tool fails the test rather than skipping it.
    ASSERT_FALSE(identify.isEmpty())
        << "ImageMagick's identify is needed (scripts/deps/postcard.txt)";
    CHeadDoc doc;
    // The document takes ownership of the item; the pointer that comes back is only borrowed and
    // must not outlive doc.
    auto* picture =
        static_cast<CPostPictureObject*>(doc.addItem(std::make_unique<CPostBitmapObject>(&doc)));
    auto dib = CDib::Create(100, 10, 8);
    // 100 pixels fill a row with no padding, so the 1000 bytes are exactly the ten rows, and the
    // index values stay within 0 to 15.
    for (int i = 0; i < 1000; ++i) dib->bits()[i] = uint8_t(i % 16);
    auto image = std::make_unique<CDibImage>();
    image->LoadPackedDib(dib->block());
    picture->setImage(std::move(image));
    const QByteArray file = doc.saveToBytes();
    // The first "BM" in the file is taken as the start of the picture, so nothing saved ahead of
    // it may contain those two letters. The check below also covers a result of -1 and keeps the
    // read of the four length bytes inside the buffer.
    const qsizetype at = file.indexOf("BM");
    ASSERT_GT(at, 4);
    const uint32_t n = qFromLittleEndian<uint32_t>(file.constData() + at - 4);
    const QString path = platform::testing::artifactFolder() + "/postcard-block.bmp";
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.mid(at, n));
    // Closing flushes the data to disk before the other process opens the file.
    out.close();
    QProcess p;
    p.start(identify, {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString said = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    // Only the start and the end are compared, so a format name with a suffix, such as BMP3, is
    // accepted too.
    EXPECT_TRUE(said.startsWith(QStringLiteral("BMP"))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(" 100 10"))) << said.toStdString();
}

TEST_F(Pictures, AWrongBitOffsetInTheStoredHeaderIsNotRelied)
{
    auto dib = CDib::Create(4, 2, 8);
    dib->setColour(3, 10, 20, 30);
    dib->bits()[0] = 3;
    QByteArray file = dib->fileImage();
    // The true offset for an 8-bit bitmap with a full table is 14 + 40 + 1024 = 1078. A reader
    // that believed 54 would take colour table bytes for pixels.
    qToLittleEndian<uint32_t>(54, file.data() + 10);
    auto back = CDib::fromFileImage(file);
    ASSERT_TRUE(back);
    // Byte 0 of the bits belongs to the bottom row, which is y = 1 in a picture two rows high.
    EXPECT_EQ(colourAt(*back, 0, 1), qRgb(10, 20, 30));
}

// A layout and a picture saved where another member put a link: the link is replaced by the
// file, and what it pointed at keeps its bytes.
TEST_F(Pictures, SavingOverALinkReplacesItAndLeavesWhatItPointedAtAlone)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("postlink"));
    auto image = std::make_unique<CDibImage>();
    auto dib = CDib::Create(16, 4, 8);
    image->LoadPackedDib(dib->block());
    const QString bmp = folder + QStringLiteral("picture.bmp");
    // The link has to exist before the save, and the returned path names the file it points at,
    // which is checked afterwards.
    const QString bmpOutside = platform::testing::plantLinkElsewhere(bmp);
    ASSERT_FALSE(bmpOutside.isEmpty());
    ASSERT_TRUE(image->SaveFile(bmp));
    EXPECT_TRUE(platform::testing::linkedFileIntact(bmpOutside));
    ASSERT_TRUE(platform::testing::isPlainFile(bmp));
    QFile saved(bmp);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("BM"));

    CHeadDoc doc;
    const QString layout = folder + QStringLiteral("saved.qlf");
    const QString layoutOutside = platform::testing::plantLinkElsewhere(layout);
    ASSERT_FALSE(layoutOutside.isEmpty());
    ASSERT_TRUE(doc.OnSaveDocument(layout));
    EXPECT_TRUE(platform::testing::linkedFileIntact(layoutOutside));
    ASSERT_TRUE(platform::testing::isPlainFile(layout));
    QFile written(layout);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Saving must be repeatable: a second serialisation of the unchanged document has to give the
    // same bytes as the file.
    EXPECT_EQ(written.readAll(), doc.saveToBytes());
}

TEST_F(Pictures, AFreshEightBitPictureRepeatsTheSixteenColours)
{
    auto dib = CDib::Create(2, 2, 8);
    // The colour table follows the 40-byte header, four bytes an entry in the order blue, green,
    // red, zero. Entry 16 must equal entry 0 and entry 31 entry 15, which is white.
    const uint8_t* table = dib->header() + 40;
    EXPECT_EQ(QByteArray((const char*)table + 16 * 4, 4), QByteArray((const char*)table, 4));
    EXPECT_EQ(QByteArray((const char*)table + 31 * 4, 4),
              QByteArray((const char*)table + 15 * 4, 4));
    EXPECT_EQ(QByteArray((const char*)table + 15 * 4, 4), QByteArray::fromHex("ffffff00"));
}

TEST_F(Pictures, BitmapsThatLieAboutTheirSizeAreRefused)
{
    auto dib = CDib::Create(10, 10, 24);
    const QByteArray good = dib->fileImage();
    QByteArray tall = good;
    // Height sits at offset 8 of the info header, after the 14-byte file header. 100000 rows of 32
    // bytes would need 3200000 bytes, but the file holds only 320 bytes of pixels.
    qToLittleEndian<int32_t>(100000, tall.data() + 14 + 8);
    EXPECT_FALSE(CDib::fromFileImage(tall));
    EXPECT_FALSE(CDib::fromFileImage(good.left(good.size() - 1)));
    QByteArray colours = good;
    qToLittleEndian<uint16_t>(8, colours.data() + 14 + 14);
    // At four bytes an entry this colour count overflows 32 bits: 0x7fffffff * 4 wraps to
    // 0xfffffffc, so a size check must not be done in 32-bit arithmetic.
    qToLittleEndian<uint32_t>(0x7fffffff, colours.data() + 14 + 32);
    EXPECT_FALSE(CDib::fromFileImage(colours));
    QByteArray notBm = good;
    notBm[0] = 'X';
    EXPECT_FALSE(CDib::fromFileImage(notBm));
    // The unedited bytes must still load, which shows that the refusals above come from the edits
    // and that the copies left the original alone.
    EXPECT_TRUE(CDib::fromFileImage(good));
}

struct FixtureCase
{
    // The extension decides both the format ImageMagick writes and the image class that loads it.
    const char* name;
    QStringList args;
    QSize size;
    // Depth of the bitmap after loading, not of the file: the one-bit mono.tif is expected at 24
    // and the two-bit grey2.png at 8.
    int bits;
    QRgb colour;  // of the pixel at (1, 1)
};

class PictureFixture : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(PictureFixture, LoadsWithTheRightSizeDepthAndColour)
{
    ASSERT_FALSE(imageMagick().isEmpty()) << "ImageMagick is needed (scripts/deps/postcard.txt)";
    const FixtureCase& c = GetParam();
    const QString path = makeFixture(QString::fromLatin1(c.name), c.args);
    ASSERT_FALSE(path.isEmpty());
    std::unique_ptr<CBaseImage> image;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "tif")
        image = std::make_unique<CTiffImage>();
    else if (suffix == "jpg")
        image = std::make_unique<CJpegImage>();
    else if (suffix == "png")
        image = std::make_unique<CPngImage>();
    else
        image = std::make_unique<CDibImage>();
    ASSERT_TRUE(image->LoadFile(path));
    EXPECT_EQ(image->GetImageSize(), c.size);
    EXPECT_EQ(image->dib()->bitCount(), c.bits);
    const QRgb got = colourAt(*image->dib(), 1, 1);
    // The margin of 12 leaves room for JPEG loss and for colours reduced to a palette. It still
    // shows that alpha is dropped rather than blended: rgba16.png expects green 128, while half
    // cover over white would give about 192.
    EXPECT_NEAR(qRed(got), qRed(c.colour), 12);
    EXPECT_NEAR(qGreen(got), qGreen(c.colour), 12);
    EXPECT_NEAR(qBlue(got), qBlue(c.colour), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PictureFixture,
    ::testing::Values(
        FixtureCase{
            "red.tif", {"-size", "7x5", "xc:rgb(200,30,40)"}, QSize(7, 5), 24, qRgb(200, 30, 40)},
        FixtureCase{"palette.tif",
                    {"-size", "6x4", "xc:rgb(0,0,255)", "-type", "Palette"},
                    QSize(6, 4),
                    24,
                    qRgb(0, 0, 255)},
        FixtureCase{"mono.tif",
                    {"-size", "9x3", "xc:white", "-type", "Bilevel"},
                    QSize(9, 3),
                    24,
                    qRgb(255, 255, 255)},
        FixtureCase{"green.jpg",
                    {"-size", "16x8", "xc:rgb(20,180,60)", "-quality", "95"},
                    QSize(16, 8),
                    8,
                    qRgb(20, 180, 60)},
        FixtureCase{"grey.jpg",
                    {"-size", "10x10", "xc:rgb(200,200,200)", "-colorspace", "Gray"},
                    QSize(10, 10),
                    8,
                    qRgb(200, 200, 200)},
        FixtureCase{"rgb.png",
                    {"-size", "5x6", "xc:rgb(12,34,250)", "-define", "png:color-type=2"},
                    QSize(5, 6),
                    24,
                    qRgb(12, 34, 250)},
        FixtureCase{"rgba16.png",
                    {"-size", "4x4", "xc:rgba(250,128,3,0.5)", "-depth", "16", "-define",
                     "png:color-type=6"},
                    QSize(4, 4),
                    24,
                    qRgb(250, 128, 3)},
        FixtureCase{"palette4.png",
                    {"-size", "5x3", "xc:rgb(255,0,0)", "-type", "Palette", "-define",
                     "png:bit-depth=4", "-define", "png:color-type=3"},
                    QSize(5, 3),
                    8,
                    qRgb(255, 0, 0)},
        FixtureCase{"grey2.png",
                    {"-size", "3x3", "xc:white", "-define", "png:color-type=0", "-define",
                     "png:bit-depth=2"},
                    QSize(3, 3),
                    8,
                    qRgb(255, 255, 255)},
        FixtureCase{
            "plain.bmp", {"-size", "3x2", "xc:rgb(9,99,199)"}, QSize(3, 2), 24, qRgb(9, 99, 199)}),
    [](const auto& caseInfo) {
        std::string n = caseInfo.param.name;
        // Test names may hold only letters, digits and underscores, so red.tif becomes red_tif.
        // Names must stay distinct after this replacement. The cast matters because isalnum is
        // undefined for negative values.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(Pictures, AGreyJpegHasAGreyRampAndAColourJpegAtMost128Colours)
{
    ASSERT_FALSE(imageMagick().isEmpty());
    CJpegImage grey;
    ASSERT_TRUE(grey.LoadFile(
        makeFixture("g.jpg", {"-size", "10x10", "xc:gray50", "-colorspace", "Gray"})));
    // In a grey ramp entry i has all three channels equal to i, so entry 200 is c8 c8 c8 00.
    const uint8_t* entry200 = grey.dib()->header() + 40 + 200 * 4;
    EXPECT_EQ(QByteArray((const char*)entry200, 4), QByteArray::fromHex("c8c8c800"));
    // Ten pixels are padded to a row of 12 bytes, which gives 1198 bytes in all.
    EXPECT_EQ(grey.GetDibFileSize(), 14 + 40 + 1024 + 12 * 10);

    CJpegImage colour;
    ASSERT_TRUE(
        colour.LoadFile(makeFixture("c.jpg", {"-size", "64x64", "plasma:fractal", "-seed", "3"})));
    const CDib& dib = *colour.dib();
    // The table takes its full 1024 bytes even when fewer colours are used, so the pixels always
    // start after 256 entries.
    const uint8_t* bits = dib.header() + 40 + 1024;
    int highest = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) highest = std::max<int>(highest, bits[y * dib.stride() + x]);
    EXPECT_LT(highest, 128);
    // The upper half of the table must be zero as well as unused by the pixels.
    for (int i = 128; i < 256; ++i)
        EXPECT_EQ(QByteArray((const char*)dib.header() + 40 + i * 4, 4), QByteArray(4, '\0')) << i;
}

TEST_F(Pictures, ABitmapNamedPngIsNotReadAsPng)
{
    const QString path = platform::testing::makeTempFolder() + "fake.png";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CDib::Create(2, 2, 24)->fileImage());
    f.close();
    CPngImage png;
    // The content decides, not the extension, and a failed load must leave the object without a
    // bitmap.
    EXPECT_FALSE(png.LoadFile(path));
    EXPECT_EQ(png.GetBitmapInfo(), nullptr);
}

TEST_F(Pictures, MetafileHeadersGiveTheSizeAndOtherTypesAreRefused)
{
    // A 22-byte leading header with left and top at zero, right 1440, bottom 720 and 1440 units to
    // the inch. Its checksum at offset 20 stays zero and does not match, and the parser is still
    // expected to accept it.
    QByteArray wmf(22, '\0');
    qToLittleEndian<uint32_t>(0x9AC6CDD7u, wmf.data());
    qToLittleEndian<int16_t>(1440, wmf.data() + 10);
    qToLittleEndian<int16_t>(720, wmf.data() + 12);
    qToLittleEndian<uint16_t>(1440, wmf.data() + 14);
    QByteArray body = QByteArray::fromHex("010009000003") + QByteArray(12, '\0');
    qToLittleEndian<uint32_t>(9, body.data() + 6);  // size in words: the 18-byte header
    WmfData out;
    ASSERT_TRUE(parseWmf(wmf + body, out));
    const QString path = platform::testing::makeTempFolder() + "p.wmf";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wmf + body);
    f.close();
    CMetafileImage meta;
    ASSERT_TRUE(meta.LoadFile(path));
    EXPECT_EQ(meta.GetImageSize(), QSize(1440, 720));
    QByteArray bad = body;
    // The first word of the inner header is the metafile type; 1 is accepted above and 3 must be
    // refused.
    bad[0] = 3;
    EXPECT_FALSE(parseWmf(wmf + bad, out));
    EXPECT_FALSE(parseWmf(body.left(10), out));
}

TEST_F(Pictures, AWidePictureIsSizedIntoThePaper)
{
    CHeadDoc doc;
    // Stands in for the view's conversion and doubles every size, so the expected rectangles can
    // be worked out by hand.
    doc.clientToDoc = [](QSize s) { return s * 2; };
    auto* picture =
        static_cast<CPostPictureObject*>(doc.addItem(std::make_unique<CPostBitmapObject>(&doc)));
    auto image = std::make_unique<CDibImage>();
    image->LoadPackedDib(CDib::Create(600, 400, 24)->block());
    picture->setImage(std::move(image));
    picture->InitSize();
    // Doubling gives 1200x800, which is too wide, so the width is cut to 1000 and the height
    // follows in proportion: 1000 * 800 / 1200 is 666 with the fraction dropped. The smaller
    // picture below fits and is only doubled, from 30x20 to 60x40.
    EXPECT_EQ(picture->GetRect(), (PRect{0, 0, 1000, 666}));
    auto* small =
        static_cast<CPostPictureObject*>(doc.addItem(std::make_unique<CPostBitmapObject>(&doc)));
    auto image2 = std::make_unique<CDibImage>();
    image2->LoadPackedDib(CDib::Create(30, 20, 24)->block());
    small->setImage(std::move(image2));
    small->InitSize();
    EXPECT_EQ(small->GetRect(), (PRect{0, 0, 60, 40}));
}

TEST_F(Pictures, AnOlderLinkedBitmapIsFoundBesideTheLayoutFile)
{
    const QString folder = platform::testing::makeTempFolder();
    QFile bmp(folder + "pic.bmp");
    ASSERT_TRUE(bmp.open(QIODevice::WriteOnly));
    bmp.write(CDib::Create(5, 4, 24)->fileImage());
    bmp.close();
    Archive ar;
    // The older record is four 16-bit rectangle values followed by the path string, and must be
    // written in that order.
    for (int v : {1, 2, 30, 40}) ar.writeShort(int16_t(v));
    ar.writeString("C:\\gone\\folder\\PIC.bmp");
    // The second argument is the layout's path, whose folder is searched for the picture. The
    // layout file itself is never created. The stored folder does not exist, so only the last part
    // of its backslash path can lead to the file.
    Archive in(ar.data(), folder + "layout.qlf");
    CPostBitmapObject picture(nullptr);
    // names on this file system keep their case; the stored name is found as it is written
    QFile::rename(folder + "pic.bmp", folder + "PIC.bmp");
    picture.ReadLinkedPicture(in);
    ASSERT_TRUE(picture.hasPicture());
    EXPECT_EQ(picture.GetFileName(), folder + "PIC.bmp");
    EXPECT_EQ(picture.GetRect(), (PRect{1, 2, 30, 40}));
}

#include <QPrinter>

#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/PrinterDefaults.h"

TEST(PrinterDefaultsTest, AMachineWithoutAPrinterLaysOutForThePdfTarget)
{
    auto printer = PrinterDefaults::defaultPrinter();
    ASSERT_TRUE(printer);
    auto ic = PrinterDefaults::makeInformationContext(*printer);
    EXPECT_TRUE(ic->isPrinting());
    // Without this check a context with zero resolution would pass the comparison below as 0
    // against 0.
    EXPECT_GT(ic->dpiX(), 0);
    // 254 units of 0.1 mm are one inch of device dots
    EXPECT_EQ(ic->LPtoDPSize(QSize(254, 254)), QSize(ic->dpiX(), ic->dpiY()));
}
