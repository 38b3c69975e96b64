/*
 * Checks CPostOleObject against the paper of a plain CHeadDoc. SizeFromExtent fills an empty frame
 * from an extent in hundredths of a millimetre, and PlaceInPaper brings a given rectangle inside
 * the sheet; both are read back through GetRect in tenths of a millimetre. Serialize is compared
 * byte for byte with the expected record.
 */
#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CPostOleObject.h"

// An object of another program on a postcard: how its frame is first sized from the extent
// its program gives and kept on the paper. The postcard here is 100 × 148 mm (1000 × 1480).
namespace postcardprint {
namespace {

class EmbeddedObject : public ::testing::Test
{
protected:
    void SetUp() override { test::resetContext(); }
    // Constructed before SetUp runs. The items are given its address and, being locals of the
    // tests, are destroyed before it.
    CHeadDoc doc;
};

TEST_F(EmbeddedObject, AnEmptyFrameIsSizedFromTheExtentAndFittedIntoThePaper)
{
    struct Case
    {
        const char* name;
        QSize extent;  // 0.01 mm
        PRect frame;   // 0.1 mm
    };
    for (const Case& c : {
             // 300 × 200 mm: as wide as the card, 666.67 rounded up.
             Case{"wide", {30000, 20000}, {0, 0, 1000, 667}},
             // 100 × 300 mm: as tall as the card.
             Case{"tall", {10000, 30000}, {0, 0, 493, 1480}},
             Case{"fits", {5000, 3000}, {0, 0, 500, 300}},
             Case{"exactlyThePaper", {10000, 14800}, {0, 0, 1000, 1480}},
         }) {
        // A new item for each case, since a frame that already has a size is refused. For "tall",
        // 1000 × 3000 tenths scaled by 1480 / 3000 give a width of 493.3, kept as 493.
        CPostOleObject item(&doc);
        EXPECT_TRUE(item.SizeFromExtent(c.extent)) << c.name;
        EXPECT_EQ(item.GetRect(), c.frame) << c.name;
    }
}

TEST_F(EmbeddedObject, AFrameAlreadySizedOrNoExtentIsLeftAlone)
{
    CPostOleObject sized(&doc);
    sized.SetRect({10, 20, 110, 220});
    EXPECT_FALSE(sized.SizeFromExtent({30000, 20000}));
    EXPECT_EQ(sized.GetRect(), (PRect{10, 20, 110, 220}));
    CPostOleObject none(&doc);
    EXPECT_FALSE(none.SizeFromExtent({}));
    EXPECT_EQ(none.GetRect(), (PRect{0, 0, 0, 0}));
    // The next notification tries again.
    EXPECT_TRUE(none.SizeFromExtent({2000, 1000}));
    EXPECT_EQ(none.GetRect(), (PRect{0, 0, 200, 100}));
}

TEST_F(EmbeddedObject, AFramePastThePaperEdgeIsMovedInThenCut)
{
    struct Case
    {
        const char* name;
        PRect given;
        PRect placed;
    };
    for (const Case& c : {
             Case{"pastTheLeft", {-50, 100, 250, 400}, {0, 100, 300, 400}},
             Case{"pastTheRight", {900, 100, 1100, 200}, {800, 100, 1000, 200}},
             Case{"pastTheBottom", {100, 1400, 300, 1600}, {100, 1280, 300, 1480}},
             Case{"largerThanThePaper", {-100, -100, 1200, 1600}, {0, 0, 1000, 1480}},
             Case{"inside", {100, 100, 200, 200}, {100, 100, 200, 200}},
         }) {
        CPostOleObject item(&doc);
        // The return value is the bottom edge after placing. Moving keeps the size, so -50..250
        // becomes 0..300; only a frame larger than the sheet is cut.
        EXPECT_EQ(item.PlaceInPaper(c.given, &doc), c.placed.bottom) << c.name;
        EXPECT_EQ(item.GetRect(), c.placed) << c.name;
    }
}

TEST_F(EmbeddedObject, ItsRecordHoldsTheFrameInTenBytesBeforeTheItemsData)
{
    CPostOleObject item(&doc);
    // SetRect keeps a left edge outside the paper. Edges are stored as signed 16-bit little-endian
    // values: -50 is ceff, 200 is c800.
    item.SetRect({-50, 0, 200, 100});
    Archive ar;
    item.Serialize(ar);
    ASSERT_EQ(ar.data().size(), 10);
    EXPECT_EQ(ar.data(), QByteArray::fromHex("0080"
                                             "ceff"
                                             "0000"
                                             "c800"
                                             "6400"));
}

}  // namespace
}  // namespace postcardprint
