#include <gtest/gtest.h>

#include <vector>

#include "homeledger/data/JidouSchedule.h"

namespace homeledger {
namespace {

JidouRecord entry(uint8_t type, int16_t day, int16_t startMonth, uint8_t hmkType, int16_t bank)
{
    JidouRecord r;
    r.JidouType = type;
    r.JidouDay = day;
    r.StartMonth = startMonth;
    r.HmkType = hmkType;
    r.HmkSeqCd = 10;
    r.BankCd = bank;
    return r;
}

std::vector<int32_t> posted(const JidouRecord& r, int32_t yearStart)
{
    std::vector<int32_t> dates;
    for (const auto& o : JidouSchedule::FncOccurrences(r, yearStart)) dates.push_back(o.posted);
    return dates;
}

struct BankCase
{
    uint8_t hmkType;
    int16_t bank;
    int32_t july;  // the posting of the due date Sunday 17 July 2005
};

TEST(JidouSchedule, TheDueDateMovesToABankDayOnlyThroughAnAccount)
{
    // Monday 18 July 2005 is a public holiday.
    for (const BankCase c :
         {BankCase{1, 0, 20050717}, BankCase{0, 0, 20050717}, BankCase{1, 2, 20050719},
          BankCase{0, 2, 20050715}, BankCase{2, 2, 20050719}}) {
        const auto dates = posted(entry(0, 17, 4, c.hmkType, c.bank), 20050401);
        ASSERT_EQ(dates.size(), 12u);
        EXPECT_EQ(dates[3], c.july) << int(c.hmkType) << " " << c.bank;
    }
}

TEST(JidouSchedule, StepsAndClampedDays)
{
    EXPECT_EQ(posted(entry(1, 10, 11, 1, 0), 20050401),
              (std::vector<int32_t>{20051110, 20060110, 20060310}));
    // Started in February of a year from 1 March: one row, on the 28th of the next February.
    EXPECT_EQ(posted(entry(0, 29, 2, 1, 0), 20080301), (std::vector<int32_t>{20090228}));
    const auto monthly = posted(entry(0, 31, 4, 1, 0), 20050401);
    ASSERT_EQ(monthly.size(), 12u);
    EXPECT_EQ(monthly[0], 20050430);
    EXPECT_EQ(monthly[1], 20050531);
    EXPECT_EQ(monthly[10], 20060228);
    // A start month of the year's start before its first day runs from the next month.
    EXPECT_EQ(posted(entry(2, 10, 4, 1, 0), 20050425),
              (std::vector<int32_t>{20050510, 20050810, 20051110, 20060210}));
    EXPECT_EQ(posted(entry(0, 5, 1, 1, 0), 20050401).front(), 20060105);
    EXPECT_TRUE(posted(entry(0, 5, 13, 1, 0), 20050401).empty());
}

TEST(JidouSchedule, TheStartDateFollowsTheGivenBankRule)
{
    const JidouRecord r = entry(0, 17, 7, 1, 2);
    EXPECT_EQ(JidouSchedule::FncStartDate(r, 1, 0, 20050401), 20050717);
    EXPECT_EQ(JidouSchedule::FncStartDate(r, 1, 2, 20050401), 20050719);
}

}  // namespace
}  // namespace homeledger
