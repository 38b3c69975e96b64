// The outside labels of a pie: each arm the shortest that keeps its label clear of the others.
#include <gtest/gtest.h>

#include <QLineF>

#include "homeledger/graphs/PieLabels.h"

namespace homeledger::pielabels {
namespace {

// Slices of a month's spending in their order around the pie, as shares of a hundred.
std::vector<Label> labelsOf(const std::vector<double>& shares, double width = 80)
{
    std::vector<Label> out;
    double start = 0;
    for (const double share : shares) {
        const double span = share * 3.6;
        out.push_back({start + span / 2, QSizeF(width, 16)});
        start += span;
    }
    return out;
}

bool apart(const Placed& a, const Placed& b)
{
    const QRectF both = a.box.intersected(b.box);
    return both.width() <= 0 || both.height() <= 0;
}

struct Case
{
    const char* name;
    std::vector<double> shares;
};

TEST(PieLabels, SmallNeighbouringSlicesGetLabelsClearOfEachOther)
{
    const QPointF center(240, 200);
    const QRectF room(0, 0, 480, 400);
    const Case cases[] = {
        {"the family's June", {6.7, 20.1, 5.4, 3.9, 0.4, 3.8, 1.2, 1.1, 1.0, 33.8, 22.6}},
        {"three small ones at the top", {0.5, 0.6, 0.7, 98.2}},
        {"one slice", {100}},
    };
    for (const Case& c : cases) {
        const std::vector<Label> labels = labelsOf(c.shares);
        bool clear = false;
        const std::vector<double> factors = armFactors(labels, center, 90, room, 0.15, &clear);
        ASSERT_EQ(factors.size(), labels.size()) << c.name;
        EXPECT_TRUE(clear) << c.name;
        std::vector<Placed> placed;
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_GE(factors[i], 0.15) << c.name << " " << i;
            placed.push_back(place(labels[i], center, 90, factors[i]));
            EXPECT_TRUE(room.contains(placed.back().box)) << c.name << " " << i;
        }
        for (size_t i = 0; i < placed.size(); ++i)
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_TRUE(apart(placed[i], placed[j])) << c.name << " " << i << " " << j;
    }
}

TEST(PieLabels, ALargeSliceKeepsTheUsualArm)
{
    const std::vector<Label> labels = labelsOf({50, 50});
    const std::vector<double> factors =
        armFactors(labels, QPointF(200, 200), 80, QRectF(0, 0, 400, 400));
    EXPECT_DOUBLE_EQ(factors[0], 0.15);
    EXPECT_DOUBLE_EQ(factors[1], 0.15);
}

TEST(PieLabels, ALabelThatCannotStandInsideTheRoomIsSaid)
{
    bool clear = true;
    armFactors(labelsOf({10, 90}, 300), QPointF(60, 60), 50, QRectF(0, 0, 120, 120), 0.15, &clear);
    EXPECT_FALSE(clear);
}

}  // namespace
}  // namespace homeledger::pielabels
