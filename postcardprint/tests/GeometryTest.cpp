// The figures of the postcard views: mapping, zoom steps, print origin, pages of a run.
#include <gtest/gtest.h>

#include "postcardprint/views/ViewGeometry.h"

using namespace postcardprint;
using namespace postcardprint::geometry;

TEST(ViewMapping, AWholePostcardInAnEightHundredBySixHundredWindowIsScaledByTheHeight)
{
    // The margin is 100 units on each side, so the height needs 1480 + 200 = 1680. 600 / 1680 is
    // smaller than 800 / 1200, so the height decides; square extents keep both axes at one scale.
    const Mapping m = ScreenMapping(kWholePage, QSize(1000, 1480), QSize(800, 600), 96);
    EXPECT_EQ(m.windowExt, QSize(1680, 1680));
    EXPECT_EQ(m.viewportExt, QSize(600, 600));
    EXPECT_EQ(m.windowOrg, QPoint(-100, -100));
    // A tall narrow window is scaled by its width; a window of no size keeps a scale of 1.
    EXPECT_EQ(ScreenMapping(kWholePage, QSize(1000, 1480), QSize(300, 900), 96).windowExt,
              QSize(1200, 1200));
    EXPECT_EQ(ScreenMapping(kWholePage, QSize(1000, 1480), QSize(0, 0), 96).viewportExt,
              QSize(1, 1));
}

TEST(ViewMapping, ZoomStepsScaleTheViewportTowardZero)
{
    // Step 3 is a factor of 1.5: ±10.5 becomes ±10, where rounding down would give -11 for the
    // negative axis. Step 0 halves, step 1 takes three quarters and step 4 doubles.
    EXPECT_EQ(ScaleViewportExtent(3, QSize(7, -7)), QSize(10, -10));
    EXPECT_EQ(ScaleViewportExtent(0, QSize(7, -7)), QSize(3, -3));
    EXPECT_EQ(ScaleViewportExtent(1, QSize(96, 96)), QSize(72, 72));
    EXPECT_EQ(ScaleViewportExtent(4, QSize(96, 96)), QSize(192, 192));
    // The last argument, the scroll position, is negated into the viewport origin.
    const Mapping m = ScreenMapping(2, QSize(1000, 1480), QSize(800, 600), 254, QPoint(30, 40));
    EXPECT_EQ(m.viewportOrg, QPoint(-30, -40));
}

// One row of the table: the step to start from, the scale measured on screen, and the steps
// expected after zooming in and out. The scale matters only when starting from kWholePage;
// numbered steps pass 0.
struct ZoomCase
{
    const char* name;
    int from;
    double scale;
    int in, out;
};
class ZoomSteps : public ::testing::TestWithParam<ZoomCase>
{
};
TEST_P(ZoomSteps, GoOneStepOrFromTheMeasuredScale)
{
    const ZoomCase& c = GetParam();
    EXPECT_EQ(ZoomIn(c.from, c.scale), c.in);
    EXPECT_EQ(ZoomOut(c.from, c.scale), c.out);
}
// From the whole page the next larger or smaller step is taken: at 1.0 that is 3 (1.5) or 1
// (0.75), passing over 2. Where no step lies further out or in, the view stays as it is, as with
// 0.4 going out or 2.5 going in.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoomSteps,
    ::testing::Values(ZoomCase{"WholePageAtOne", kWholePage, 1.0, 3, 1},
                      ZoomCase{"WholePageSmall", kWholePage, 0.4, 0, kWholePage},
                      ZoomCase{"WholePageLarge", kWholePage, 2.5, kWholePage, 4},
                      ZoomCase{"Fifty", 0, 0, 1, 0}, ZoomCase{"TwoHundred", 4, 0, 4, 3},
                      ZoomCase{"Hundred", 2, 0, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintOrigin, OffsetsMoveThePrintedImage)
{
    // 50 dots at 600 dpi are 50 × 254 / 600 = 21 tenths of a millimetre. The offsets are
    // subtracted: 21 - 15 = 6 and 21 + 20 = 41, so a positive offset moves the image right or
    // down.
    EXPECT_EQ(PrintWindowOrigin(QPoint(50, 50), 600, 15, -20), QPoint(6, 41));
    EXPECT_EQ(PrintWindowOrigin(QPoint(0, 0), 600, 0, 0), QPoint(0, 0));
}

TEST(PrintPlan, LabelSheetsTakeTheNextRecordOnEachLabel)
{
    const PrintRequest all{30, true, 12, true, 1, 1};
    EXPECT_EQ(PlanAddressPrint(all),
              (std::vector<PrintPage>{{0, 12}, {12, 12}, {24, 6}}));  // third: records 25-30
    // The range counts records from 1 and includes both ends, while a page holds a zero-based
    // first record and a count: 13 to 20 becomes {12, 8}.
    const PrintRequest range{30, true, 12, false, 13, 20};
    EXPECT_EQ(PlanAddressPrint(range), (std::vector<PrintPage>{{12, 8}}));
    // Without records one sheet is still planned, with -1 in place of a record and all 12 labels.
    const PrintRequest noRecords{0, true, 12, true, 1, 1};
    EXPECT_EQ(PlanAddressPrint(noRecords), (std::vector<PrintPage>{{-1, 12}}));
}

TEST(PrintPlan, CardsPrintOnePagePerRecordOfTheRange)
{
    EXPECT_EQ(PlanAddressPrint({25, false, 1, false, 3, 5}),
              (std::vector<PrintPage>{{2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(PlanAddressPrint({25, false, 1, true, 1, 1}).size(), 25u);
    EXPECT_EQ(PlanAddressPrint({0, false, 1, true, 1, 1}), (std::vector<PrintPage>{{-1, 1}}));
    // A range running past the last record stops there: 4 to 99 of 5 records gives two pages.
    EXPECT_EQ(PlanAddressPrint({5, false, 1, false, 4, 99}),
              (std::vector<PrintPage>{{3, 1}, {4, 1}}));
}

TEST(RecordPane, ShowsTheRecordAndTheCountInFivePlaces)
{
    // The index is zero-based and shown plus one. A negative index or a count of zero gives an
    // empty text.
    EXPECT_EQ(RecordPaneText(2, 25), QStringLiteral("    3/   25 Page"));
    EXPECT_EQ(RecordPaneText(-1, 25), QString());
    EXPECT_EQ(RecordPaneText(0, 0), QString());
}

TEST(DefaultFrames, ALandscapeCardScalesTheNameFieldDown)
{
    // Paper 1480 × 1000: the height is below a postcard's, so every value is scaled by 1000 / 1480.
    const QRect name = DefaultFrameRect(0, true, QSize(1480, 1000));
    // QRect built from two points includes its bottom right corner, so the edges 736 and 412 are
    // written as 735 and 411.
    EXPECT_EQ(name, QRect(QPoint(209, 324), QPoint(735, 411)));  // (209, 324, 736, 412)
    EXPECT_EQ(DefaultFrameRect(0, false, QSize(1000, 1480)), QRect(410, 290, 80, 910));
    EXPECT_EQ(DefaultFrames().size(), 31u);
    // 31 is one past the last frame and gives a null rectangle.
    EXPECT_TRUE(DefaultFrameRect(31, false, QSize(1000, 1480)).isNull());
}

TEST(FramePlaces, DroppedPicturesStepTwoMillimetresAndFramesStayAtLeastTwoMillimetres)
{
    EXPECT_EQ(DropPlaces(QPoint(300, 400), QSize(1000, 1480), 3),
              (std::vector<QPoint>{{300, 400}, {320, 420}, {340, 440}}));
    // A point off the paper goes back to 0, not to the nearest edge: 2000 becomes 0, not 1480.
    EXPECT_EQ(DropPlaces(QPoint(-5, 2000), QSize(1000, 1480), 1), (std::vector<QPoint>{{0, 0}}));
    EXPECT_TRUE(FrameTooSmall(QRect(0, 0, 19, 100)));
    EXPECT_FALSE(FrameTooSmall(QRect(0, 0, 20, 20)));
    // The size is kept and the frame moved: 950 + 100 passes 1000, so the left edge becomes 900.
    EXPECT_EQ(FitRectToPaper(QRect(950, -10, 100, 50), QSize(1000, 1480)), QRect(900, 0, 100, 50));
}

TEST(SideBySide, TheFrameAndTheAddressBookShareTheWorkArea)
{
    // The work area runs from y = 30 to 800, below a strip of 30 pixels, so a top above 30 is out
    // of bounds.
    const QRect work(0, 30, 1280, 770);
    struct Case
    {
        QRect frame;
        int book;
        QRect mine, theirs;
    } cases[] = {
        // Both fit: sizes kept, the frame's top kept.
        {QRect(300, 100, 640, 560), 500, QRect(0, 100, 640, 560), QRect(640, 100, 500, 560)},
        // Above the work area: the top moves down to it.
        {QRect(300, 0, 640, 560), 500, QRect(0, 30, 640, 560), QRect(640, 30, 500, 560)},
        // Too high: cut to the work area from its top.
        {QRect(300, 100, 640, 900), 500, QRect(0, 30, 640, 770), QRect(640, 30, 500, 770)},
        // Too wide together: half the width each.
        {QRect(300, 100, 900, 560), 600, QRect(0, 100, 640, 560), QRect(640, 100, 640, 560)},
    };
    // The frame goes to the left edge and the book directly to its right, with the frame's top and
    // height. 640 + 500 fits into 1280; 900 + 600 does not, so each gets 640.
    for (const Case& c : cases) {
        const auto [mine, theirs] = SideBySide(work, c.frame, c.book);
        EXPECT_EQ(mine, c.mine);
        EXPECT_EQ(theirs, c.theirs);
    }
}
