// Ledger dates and period lists.
#include <gtest/gtest.h>

#include <QComboBox>

#include "homeledger/app/KakeiCombos.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger {
namespace {

// Checks how yyyymmdd numbers are taken apart, how the month and day lists are built from the
// start of the data year, and how the working date is moved into that year. The list tests read
// the item data beside the text, since that number tells months of the following calendar year
// apart. The routines work on the shared kakei() state, so a test sets the fields it depends on
// first.
int32_t serial(int y, int m, int d) { return platform::vb::serialFromDate(QDate(y, m, d)); }

TEST(KakeiDate, PartsNeedEightCharacters)
{
    EXPECT_EQ(basKakeiDate::FncGetMonth(20050401), 4);
    EXPECT_EQ(basKakeiDate::FncGetYear(20050401), 2005);
    EXPECT_EQ(basKakeiDate::FncGetDay(20050401), 1);
    // Seven digits cannot be cut into year, month and day, so the answer is 0 and not a month read
    // from the wrong place.
    EXPECT_EQ(basKakeiDate::FncGetMonth(2005041), 0);
    EXPECT_EQ(basKakeiDate::FncGetMonth(0), 0);
    // A day past the month's end rolls over: 31 April becomes 1 May. A number of six digits gives
    // 0 instead.
    EXPECT_EQ(basKakeiDate::FncYmdToDate(20050431), serial(2005, 5, 1));
    EXPECT_EQ(basKakeiDate::FncYmdToDate(200504), 0);
    EXPECT_EQ(basKakeiDate::FncYmdFromDate(serial(2004, 2, 29)), 20040229);
}

class MonthLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state outlives a test, so it is reset before the year is set to start on 1 April
        // 2005.
        resetKakei();
        kakei().NendoYear = 2005;
        kakei().NendoStartMonth = 4;
        kakei().NendoStartDay = 1;
    }
};

TEST_F(MonthLists, CalendarMonthsOfAYearStartingOnTheFirst)
{
    QComboBox months, days;
    basKakeiDate::SubSetMonthDayCombo(&months, &days);
    ASSERT_EQ(months.count(), 12);
    EXPECT_EQ(months.itemText(0), "2005年 4月");
    EXPECT_EQ(months.itemData(0).toInt(), 4);
    EXPECT_EQ(months.itemText(11), "2006年 3月");
    // The data counts months from January of the data year: March 2006 is 3 + 12 = 15.
    EXPECT_EQ(months.itemData(11).toInt(), 15);
    ASSERT_EQ(days.count(), 31);
    EXPECT_EQ(days.itemText(0), " 1日");
    EXPECT_EQ(days.itemData(30).toInt(), 31);
}

TEST_F(MonthLists, CalendarMonthsOfAYearStartingInsideAMonth)
{
    kakei().NendoStartDay = 21;
    QComboBox months, days;
    basKakeiDate::SubSetKikanCombo(&months, &days, 1);
    // A year from 21 April 2005 ends on 20 April 2006 and touches 13 calendar months; the last
    // carries 4 + 12 = 16.
    ASSERT_EQ(months.count(), 13);
    EXPECT_EQ(months.itemText(12), "2006年 4月");
    EXPECT_EQ(months.itemData(12).toInt(), 16);
    // A list kind of 7 yields no entries, and the 13 from the call before are gone.
    basKakeiDate::SubSetKikanCombo(&months, &days, 7);
    EXPECT_EQ(months.count(), 0);
}

TEST_F(MonthLists, AccountingMonthsCarryTheMonthOfTheirStart)
{
    for (int n = 1; n <= 12; ++n) {
        // Period 1 starts on 25 March 2005 and is named April, (1 + 2) % 12 + 1 = 4. Slot 0 of the
        // table stays unused.
        const QDate start = QDate(2005, 12, 25).addMonths(n - 10);
        kakei().KikanTbl[n] = KikanType{int16_t(n <= 9 ? 2005 : 2006), int16_t((n + 2) % 12 + 1),
                                        platform::vb::toYmd(start), 0};
    }
    // Period 10 runs from 25 December 2005 and is named January 2006.
    QComboBox months;
    basKakeiDate::SubSetKikanCombo(&months, nullptr, 0);
    ASSERT_EQ(months.count(), 12);
    EXPECT_EQ(months.itemText(9), "2006年 1月");
    // The text takes the period's name but the data its start: period 10 starts in December and
    // carries 12, period 11 starts on 25 January 2006 and carries 1 + 12 = 13.
    EXPECT_EQ(months.itemData(9).toInt(), 12);
    EXPECT_EQ(months.itemData(10).toInt(), 13);
    basKakeiDate::SubSetKikanMonthCombo(&months);
    EXPECT_EQ(months.count(), 24);
}

TEST(KakeiDate, DayComboAcrossALeapDay)
{
    QComboBox combo;
    basKakeiDate::SubSetDayCombo(&combo, 20040228, 20040302);
    // Both ends are included: 28 and 29 February, 1 and 2 March. The data is the bare day of the
    // month, so 1 follows 29.
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), "2004年 2月28日");
    EXPECT_EQ(combo.itemData(1).toInt(), 29);
    EXPECT_EQ(combo.itemData(2).toInt(), 1);
    EXPECT_EQ(combo.itemText(3), "2004年 3月 2日");
}

TEST(KakeiDate, WorkingDateMovesIntoTheDataYear)
{
    kakei().NendoYear = 2005;
    kakei().NendoFrDate = 20050401;
    kakei().NendoToDate = 20060331;
    kakei().WorkDate = 20060510;
    kakei().WorkMonth = 5;
    kakei().WorkDay = 10;
    // 10 May 2006 lies after the year's end. Month and day are kept and the year is chosen to fit:
    // 10 May falls inside the data year in 2005.
    basKakeiDate::SubWorkDateInNendo();
    EXPECT_EQ(kakei().WorkDate, 20050510);
    EXPECT_EQ(kakei().WorkYear, 2005);
    EXPECT_EQ(kakei().KouzaWorkYear, 2005);
    EXPECT_EQ(kakei().KouzaWorkMonth, 5);

    kakei().WorkDate = 20040215;
    kakei().WorkMonth = 2;
    kakei().WorkDay = 15;
    basKakeiDate::SubWorkDateInNendo();
    // 15 February comes before the 1 April start, so it fits the data year only in 2006.
    EXPECT_EQ(kakei().WorkDate, 20060215);

    kakei().WorkDate = 20050720;
    kakei().WorkMonth = 3;  // the passbook month follows WorkMonth even when the date stays
    basKakeiDate::SubWorkDateInNendo();
    EXPECT_EQ(kakei().WorkDate, 20050720);
    EXPECT_EQ(kakei().KouzaWorkMonth, 3);
}

}  // namespace
}  // namespace homeledger
