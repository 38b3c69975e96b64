// The rhythms, the slots, the typed birth dates and the chart boxes' places.
#include <gtest/gtest.h>

#include <QDate>

#include "dailylog/bio/BioRhythm.h"
#include "platform/vb/Vb.h"

namespace dailylog::bio {
namespace {

// 1 February is 31 days after the birth. For the cycles of 23, 28 and 33 days that leaves 8, 3 and
// 31 days: sin(2π·8/23) = 0.8170, sin(2π·3/28) = 0.6235 and sin(2π·31/33) = -0.3717. Today lies in
// another month, which reads as 0.
TEST(BioRhythm, BornOnNewYear1970TheFirstOfFebruaryReads)
{
    const int32_t birth = platform::vb::serialFromDate(QDate(1970, 1, 1));
    const BioMonth m = FncBioMonth(birth, 1970, 2, QDate(2026, 12, 17));
    EXPECT_NEAR(m.values[0][0], 0.8170, 5e-4);
    EXPECT_NEAR(m.values[1][0], 0.6235, 5e-4);
    EXPECT_NEAR(m.values[2][0], -0.3717, 5e-4);
    EXPECT_EQ(m.monthLength, 28);
    EXPECT_EQ(m.today, 0);
}

TEST(BioRhythm, BornLaterTheCurvesStillCoverTheMonth)
{
    const int32_t birth = platform::vb::serialFromDate(QDate(2026, 3, 10));
    // Born on the 10th, so index 9 is day 0 of every rhythm, while today, the 4th, lies before the
    // birth and is still marked.
    const BioMonth m = FncBioMonth(birth, 2026, 3, QDate(2026, 3, 4));
    EXPECT_NEAR(m.values[0][9], 0.0, 1e-9);  // the 10th: every rhythm starts at 0
    EXPECT_NEAR(m.values[2][9], 0.0, 1e-9);
    EXPECT_GT(m.values[0][10], 0.0);
    EXPECT_EQ(m.today, 4);
    // The last month the view can reach still has to give its length.
    EXPECT_EQ(FncBioMonth(birth, 9999, 12, QDate(2026, 1, 1)).monthLength, 31);
}

// Days past the month's end count on into the next: 30 in a month of 28 reads 2.
TEST(BioRhythm, A28DayMonthNumbersTheNextMonthsDays)
{
    EXPECT_EQ(FncDayLabel(25, 28), 25);
    EXPECT_EQ(FncDayLabel(30, 28), 2);
    EXPECT_EQ(FncDayLabel(31, 31), 31);
}

struct SlotCase
{
    const char* name;
    const char* stored;
    const char* show;
    const char* person;
    int32_t birth;
};

class BioSlots : public ::testing::TestWithParam<SlotCase>
{
};

TEST_P(BioSlots, AStoredSlotReadsBack)
{
    const SlotCase& c = GetParam();
    const BioSlot s = FncParseSlot(QString::fromUtf8(c.stored));
    EXPECT_EQ(s.show, QString::fromUtf8(c.show));
    EXPECT_EQ(s.name, QString::fromUtf8(c.person));
    EXPECT_EQ(s.birth, c.birth);
    // The name goes out and in again, so one with a semicolon must still be split at the right
    // places.
    if (s.show == QLatin1String("1")) EXPECT_EQ(FncParseSlot(FncSlotText(s)).name, s.name);
}

// The name runs from the first semicolon to the last when a serial follows: "1;A;B;25569" gives
// "A;B". A missing or unreadable serial becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, BioSlots,
                         ::testing::Values(SlotCase{"Default", ";;", "0", "", 0},
                                           SlotCase{"NameOnly", "1;花子", "1", "花子", 0},
                                           SlotCase{"Full", "1;太郎;25569", "1", "太郎", 25569},
                                           SlotCase{"SemicolonInName", "1;A;B;25569", "1", "A;B",
                                                    25569},
                                           SlotCase{"BadNumber", "0;x;abc", "0", "x", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BirthCase
{
    const char* name;
    const char* typed;
    const char* shown;
};

class BioBirth : public ::testing::TestWithParam<BirthCase>
{
};

TEST_P(BioBirth, ATypedDateIsReadOrEmptied)
{
    const BirthCase& c = GetParam();
    // Starts at -1 so that a refused date has to set the serial to 0 itself.
    int32_t serial = -1;
    QString shown;
    // The current year is passed as 2026, so the "Future" case of 2027 does not depend on the
    // clock.
    FncParseBirth(QString::fromUtf8(c.typed), 2026, serial, shown);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown));
    EXPECT_EQ(serial == 0, shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BioBirth,
    ::testing::Values(BirthCase{"YearAlone", "1970", "1970/01/01"},
                      BirthCase{"PastMonthEnd", "1970/2/30", ""},
                      BirthCase{"CommonYear", "2003/2/29", ""},
                      BirthCase{"LeapYear", "2004/2/29", "2004/02/29"},
                      BirthCase{"Month0", "1970/0/5", ""}, BirthCase{"Day0", "1970/5/0", ""},
                      BirthCase{"Before1800", "1799/1/1", ""},
                      BirthCase{"Month13", "1970/13/1", ""}, BirthCase{"Future", "2027/1/1", ""},
                      BirthCase{"Padded", "1970/1/5", "1970/01/05"}, BirthCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Two charts halve the height, 400 / 2 = 200, with one pixel left between them. Five need three
// columns, 600 / 3 = 200 each, so the fifth starts at 400. Six in 200 by 100 would be too small
// and stay at 120.
TEST(BioLayout, ChartsFillColumnsOfTwo)
{
    EXPECT_EQ(FncBoxRect(0, 1, 600, 400, 120), QRect(0, 0, 600, 400));
    EXPECT_EQ(FncBoxRect(1, 2, 600, 400, 120), QRect(0, 200, 600, 199));
    EXPECT_EQ(FncBoxRect(2, 3, 600, 400, 120), QRect(300, 0, 299, 199));
    EXPECT_EQ(FncBoxRect(4, 5, 600, 400, 120).left(), 2 * (199 + 1));
    EXPECT_EQ(FncBoxRect(0, 6, 200, 100, 120).size(), QSize(120, 120));
}

}  // namespace
}  // namespace dailylog::bio
