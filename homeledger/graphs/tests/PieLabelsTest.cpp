// The outside labels of a pie: in a column on each side, clear of each other, and no leader
// through a label.
#include <gtest/gtest.h>

#include <QLineF>

#include "homeledger/graphs/PieLabels.h"
#include "platform/ui/LineInBox.h"

namespace homeledger::pielabels {
namespace {

// Slices of a month's spending in their order around the pie, as shares of a hundred.
std::vector<Label> labelsOf(const std::vector<double>& shares, double width = 80)
{
    std::vector<Label> out;
    double start = 0;
    for (const double share : shares) {
        // One percent is 3.6 degrees and a label points at the middle of its slice: shares of 50
        // and 50 give 90 and 270, right and left, counted clockwise from the top.
        const double span = share * 3.6;
        out.push_back({start + span / 2, QSizeF(width, 16)});
        start += span;
    }
    return out;
}

bool apart(const QRectF& a, const QRectF& b)
{
    // Boxes that only touch have an intersection without area and count as apart.
    const QRectF both = a.intersected(b);
    return both.width() <= 0 || both.height() <= 0;
}

struct Case
{
    const char* name;
    std::vector<double> shares;
};

TEST(PieLabels, SmallNeighbouringSlicesGetLabelsClearOfEachOtherAndOfTheLeaders)
{
    const QPointF center(240, 200);
    const QRectF room(0, 0, 480, 400);
    // The crowded cases leave no room for labels right beside their slices: the eight small shares
    // add up to 3 percent, which is 10.8 degrees or about 26 units of edge at radius 140, while
    // eight labels of height 16 need 128.
    const Case cases[] = {
        {"the family's June", {6.7, 20.1, 5.4, 3.9, 0.4, 3.8, 1.2, 1.1, 1.0, 33.8, 22.6}},
        {"eight small ones at the top", {0.5, 0.6, 0.7, 0.4, 0.3, 0.2, 0.2, 0.1, 97.0}},
        {"many small ones at the bottom",
         {45, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 49}},
        {"a large one and many small at the top",
         {94.73, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.15, 0.12, 0.11, 0.1, 0.09, 0.08, 0.07,
          0.06, 0.05, 0.04}},
        {"one slice", {100}},
    };
    for (const Case& c : cases) {
        const std::vector<Label> labels = labelsOf(c.shares);
        const Layout layout = layOut(labels, center, 140, 30, room);
        // Fatal, as the loop below indexes spots by label.
        ASSERT_EQ(layout.spots.size(), labels.size()) << c.name;
        EXPECT_TRUE(layout.clear) << c.name;
        EXPECT_GE(layout.radius, 30) << c.name;
        for (size_t i = 0; i < labels.size(); ++i) {
            const Spot& a = layout.spots[i];
            EXPECT_TRUE(room.contains(a.box)) << c.name << " " << i;
            // The leader runs from the slice's own edge to its own label.
            const QLineF toEdge(center, a.start);
            // QLineF counts counter-clockwise from three o'clock, the labels clockwise from
            // twelve: a line to the right has 0 and becomes 90. The added 360 keeps fmod's
            // argument positive.
            EXPECT_NEAR(std::fmod(90 - toEdge.angle() + 360, 360), labels[i].angle, 0.5)
                << c.name << " " << i;
            EXPECT_NEAR(a.end.y(), a.box.center().y(), 0.01) << c.name << " " << i;
            EXPECT_TRUE(std::abs(a.end.x() - a.box.left()) < 0.01 ||
                        std::abs(a.end.x() - a.box.right()) < 0.01)
                << c.name << " " << i;
            const QLineF legs[3] = {QLineF(a.start, a.bend), QLineF(a.bend, a.turn),
                                    QLineF(a.turn, a.end)};
            // Round the pie, not over it.
            for (const QLineF& leg : legs)
                for (double t = 0; t <= 1; t += 0.02)
                    EXPECT_GE(QLineF(center, leg.pointAt(t)).length(), layout.radius)
                        << c.name << " leader " << i;
            for (size_t j = 0; j < labels.size(); ++j) {
                // A label's own leader ends on its box, so only the other labels are tested.
                if (j == i) continue;
                const Spot& b = layout.spots[j];
                EXPECT_TRUE(apart(a.box, b.box)) << c.name << " " << i << " " << j;
                // Half a unit inside another label is tolerated as a graze.
                for (const QLineF& leg : legs)
                    EXPECT_LE(platform::ui::lengthInside(leg, b.box), 0.5)
                        << c.name << " leader " << i << " through label " << j;
            }
        }
    }
}

TEST(PieLabels, TheWidestLabelsMakeThePieSmallerButNoSmallerThanItsLeast)
{
    // Each side has 200 units from the centre. Radius 80 and a label of 40 leave 80 for the
    // leader; 80 and 130 make 210, so the pie has to shrink; a label of 300 fits at no radius, so
    // the result stays at the least radius with clear false.
    const std::vector<Label> narrow = labelsOf({50, 50}, 40);
    EXPECT_DOUBLE_EQ(layOut(narrow, QPointF(200, 200), 80, 20, QRectF(0, 0, 400, 400)).radius, 80);
    const std::vector<Label> wide = labelsOf({50, 50}, 130);
    const Layout smaller = layOut(wide, QPointF(200, 200), 80, 20, QRectF(0, 0, 400, 400));
    EXPECT_LT(smaller.radius, 80);
    EXPECT_TRUE(smaller.clear);
    const Layout least =
        layOut(labelsOf({50, 50}, 300), QPointF(200, 200), 80, 20, QRectF(0, 0, 400, 400));
    EXPECT_DOUBLE_EQ(least.radius, 20);
    EXPECT_FALSE(least.clear) << "the labels cannot stand inside the room";
}

TEST(PieLabels, AColumnTallerThanTheRoomIsSaid)
{
    // Slices of 6 degrees put 30 labels on each side, 480 units of height at 16 each against a
    // room of 200.
    std::vector<double> shares(60, 100.0 / 60);
    EXPECT_FALSE(layOut(labelsOf(shares), QPointF(200, 100), 60, 20, QRectF(0, 0, 400, 200)).clear);
}

}  // namespace
}  // namespace homeledger::pielabels
