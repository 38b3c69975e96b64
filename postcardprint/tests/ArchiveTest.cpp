/*
 * Checks the stored form of texts and fonts byte by byte, and that reading restores them. One
 * Archive writes, and a second one made from its data reads. Bytes that promise more than they
 * hold must throw. Fonts go through a fixed 50-byte record that keeps only part of a wide number.
 */
#include <gtest/gtest.h>

#include "postcardprint/base/Archive.h"
#include "postcardprint/base/LogFont.h"

using namespace postcardprint;

struct StringCase
{
    int length;
    QByteArray prefix;
};

class ArchiveStringTest : public ::testing::TestWithParam<StringCase>
{
};

TEST_P(ArchiveStringTest, WritesTheLengthFormAndReadsItBack)
{
    const auto& c = GetParam();
    const QByteArray text(c.length, 'x');
    Archive out;
    out.writeString(text);
    EXPECT_EQ(out.data().left(c.prefix.size()), c.prefix);
    EXPECT_EQ(out.data().size(), c.prefix.size() + c.length);
    Archive in(out.data());
    EXPECT_EQ(in.readString(), text);
    EXPECT_EQ(in.remaining(), 0);
}

// Each pair sits on a boundary: 254 is the last length in one byte, 65533 the last in a word after
// ff. 65534 needs the long form, because ff fe ff is the wide text marker refused below.
INSTANTIATE_TEST_SUITE_P(Lengths, ArchiveStringTest,
                         ::testing::Values(StringCase{0, QByteArray::fromHex("00")},
                                           StringCase{254, QByteArray::fromHex("fe")},
                                           StringCase{255, QByteArray::fromHex("ffff00")},
                                           StringCase{65533, QByteArray::fromHex("fffdff")},
                                           StringCase{65534,
                                                      QByteArray::fromHex("ffffff feff0000")}));

TEST(Archive, ALengthPastTheEndThrowsInsteadOfReading)
{
    // The lengths claim 5, 16, 2147483647 and 1 bytes, with 3, 0, 1 and 0 following.
    for (const QByteArray& bytes :
         {QByteArray::fromHex("05616263"), QByteArray::fromHex("ff1000"),
          QByteArray::fromHex("ffffffffffff7f41"), QByteArray::fromHex("01")}) {
        Archive in(bytes);
        EXPECT_THROW(in.readString(), ArchiveException);
    }
    Archive in(QByteArray::fromHex("01"));
    EXPECT_THROW(in.readWord(), ArchiveException);
    EXPECT_THROW(in.readBytes(-1), ArchiveException);
}

TEST(Archive, TheWideTextMarkerIsRefused)
{
    Archive in(QByteArray::fromHex("fffeff0100"));
    EXPECT_THROW(in.readString(), ArchiveException);
}

TEST(FontRecord50, PacksFiftyBytesAndSignExtendsOnTheWayBack)
{
    LOGFONT f;
    f.lfHeight = -120;
    f.lfWidth = 70000;  // only the low 16 bits survive
    f.lfEscapement = 2700;
    f.lfOrientation = 2700;
    f.lfWeight = 700;
    f.lfItalic = 1;
    f.lfCharSet = 128;
    f.lfPitchAndFamily = 0x31;
    f.setFaceName(QByteArray(31, 'A'));
    FontRecord50 r;
    LogFontToRecord50(r, f);
    // -120 is FF88 in 16 bits, low byte first.
    EXPECT_EQ(r[0], 0x88);
    EXPECT_EQ(r[1], 0xFF);
    EXPECT_EQ(r[13], 128);
    EXPECT_EQ(r[18 + 30], 'A');
    EXPECT_EQ(r[49], 0);  // the terminator in the last byte
    LOGFONT back;
    Record50ToLogFont(r, back);
    EXPECT_EQ(back.lfHeight, -120);
    EXPECT_EQ(back.lfWidth, 70000 - 65536);
    EXPECT_EQ(back.lfEscapement, 2700);
    EXPECT_EQ(back.lfWeight, 700);
    EXPECT_EQ(back.faceName(), QByteArray(31, 'A'));
}

TEST(FontRecord50, AFullFaceNameIsCutTo31Bytes)
{
    FontRecord50 r{};
    // All 32 name bytes are filled, leaving no terminator.
    for (int i = 18; i < 50; ++i) r[size_t(i)] = 'B';
    LOGFONT f;
    Record50ToLogFont(r, f);
    EXPECT_EQ(f.faceName().size(), 31);
}
