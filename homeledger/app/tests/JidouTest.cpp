/*
 * Tests the automatic posting of recurring entries into the cash book. Each test fills the shared
 * JidouRec, calls SubJidouKinyu with a start date and reads the posted rows back from the ledger's
 * database. The parameterised cases check which dates are posted within one year; the others check
 * the origin and numbering of the rows, the kind given to transfers, and that a failed posting
 * leaves no rows behind.
 */
#include <gtest/gtest.h>

#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOJidou.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/jet/Jet.h"

namespace homeledger::apptest {
namespace {

struct JidouCase
{
    const char* name;
    int type;  // JidouType
    int startMonth;
    int day;
    int hmkType;
    int bankCd;
    int fromDate;
    std::vector<int> dates;
};

class JidouKinyuTest : public AppTest, public ::testing::WithParamInterface<JidouCase>
{
};

// Sorted by date, so the comparison does not depend on the order of insertion. A query that cannot
// be opened gives an empty list.
std::vector<int> postedDates()
{
    std::vector<int> dates;
    platform::jet::Error error;
    auto rs = kakei().DbKakeiData->FncGetDatabase()->openRecordset(
        "SELECT SuitouDate FROM 出納帳 ORDER BY SuitouDate", &error);
    while (rs && !rs->eof()) {
        dates.push_back(rs->value(0).toInt());
        rs->moveNext();
    }
    return dates;
}

TEST_P(JidouKinyuTest, PostsTheDatesOfOneYear)
{
    const JidouCase& c = GetParam();
    addLedger(1, "家計簿");
    openLedger(1);
    // JidouRec is shared state, so it is reset first and no field of an earlier entry remains.
    kakei().JidouRec = JidouRecord{};
    kakei().JidouRec.JidouSeqNo = 7;
    kakei().JidouRec.JidouType = uint8_t(c.type);
    kakei().JidouRec.StartMonth = int16_t(c.startMonth);
    kakei().JidouRec.JidouDay = int16_t(c.day);
    kakei().JidouRec.HmkType = uint8_t(c.hmkType);
    kakei().JidouRec.HmkSeqCd = 3;
    kakei().JidouRec.BankCd = int16_t(c.bankCd);
    kakei().JidouRec.Price = 5000;
    kakei().JidouRec.JMemo = "家賃";
    ASSERT_TRUE(SubJidouKinyu(c.fromDate));
    EXPECT_EQ(postedDates(), c.dates);
}

// Posting covers one year from the start date. From 20050415, day 10 of April has passed, so the
// first row is 10 May and the last 10 April 2006; with start month 1 nothing is posted before
// January. Day 31 falls back to the month's last day, such as 20060228. With an account, an
// expense due on Sunday 15 May moves on to Monday the 16th, while income due on the holiday of 3
// May moves back to the 2nd. Without one, Sunday 20050710 stays.
INSTANTIATE_TEST_SUITE_P(
    Entries, JidouKinyuTest,
    ::testing::Values(
        JidouCase{"MonthlyFromApril",
                  0,
                  4,
                  10,
                  1,
                  0,
                  20050415,
                  {20050510, 20050610, 20050710, 20050810, 20050910, 20051010, 20051110, 20051210,
                   20060110, 20060210, 20060310, 20060410}},
        JidouCase{"MonthlyFromJanuary",
                  0,
                  1,
                  10,
                  1,
                  0,
                  20050415,
                  {20060110, 20060210, 20060310, 20060410}},
        JidouCase{"Day31",
                  0,
                  4,
                  31,
                  1,
                  0,
                  20050401,
                  {20050430, 20050531, 20050630, 20050731, 20050831, 20050930, 20051031, 20051130,
                   20051231, 20060131, 20060228, 20060331}},
        JidouCase{
            "ThreeMonthly", 2, 4, 10, 1, 0, 20050415, {20050510, 20050810, 20051110, 20060210}},
        JidouCase{"ExpenseFromAccountOnSunday",
                  2,
                  5,
                  15,
                  1,
                  1,
                  20050401,
                  {20050516, 20050815, 20051115, 20060215}},
        JidouCase{"IncomeIntoAccountOnHoliday",
                  2,
                  5,
                  3,
                  0,
                  1,
                  20050401,
                  {20050502, 20050803, 20051102, 20060203}}),
    [](const auto& info) { return std::string(info.param.name); });

// TenkiCd takes the entry's JidouSeqNo, here 9, and OrgFlg is 1, which ties a posted row to the
// recurring entry it came from.
TEST_F(AppTest, PostedRowsCarryTheirOrigin)
{
    addLedger(1, "家計簿");
    openLedger(1);
    kakei().JidouRec = JidouRecord{};
    kakei().JidouRec.JidouSeqNo = 9;
    kakei().JidouRec.StartMonth = 5;
    kakei().JidouRec.JidouDay = 1;
    kakei().JidouRec.HmkType = 1;
    kakei().JidouRec.HmkSeqCd = 4;
    kakei().JidouRec.Price = 1200;
    kakei().JidouRec.HmkBunryo = 2;
    kakei().JidouRec.HmkTaniNm = "本";
    kakei().JidouRec.JMemo = "牛乳";
    ASSERT_TRUE(SubJidouKinyu(20050401));
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT COUNT(*) FROM 出納帳 WHERE OrgFlg=1 AND TenkiCd=9 "
                     "AND SyuruiFlg=1 AND Price=1200 AND SMemo='牛乳' AND HmkBunryo=2")
                  .toInt(),
              11);  // 1 May 2005 to 1 March 2006; 1 April 2006 lies after the year
    // Display numbers start again on every date, so eleven rows on eleven dates all have number 1.
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(), "SELECT MAX(DispNo) FROM 出納帳").toInt(), 1);
    // A second posting of the same entry gets the next sequence and display numbers.
    ASSERT_TRUE(SubJidouKinyu(20050401));
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT MAX(DispNo) FROM 出納帳 WHERE SuitouDate=20050501")
                  .toInt(),
              2);
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT MAX(SuitouSeqNo) FROM 出納帳 WHERE SuitouDate=20050501")
                  .toInt(),
              2);
}

// Item type 2 must give rows with SyuruiFlg 3, where the expense above gave 1. The due dates run
// from June 2005 to March 2006, which makes ten; 1 April 2006 is outside the year.
TEST_F(AppTest, TransferItemsArePassbookRows)
{
    addLedger(1, "家計簿");
    openLedger(1);
    kakei().JidouRec = JidouRecord{};
    kakei().JidouRec.StartMonth = 6;
    kakei().JidouRec.JidouDay = 1;
    kakei().JidouRec.HmkType = 2;
    kakei().JidouRec.HmkSeqCd = 5;
    kakei().JidouRec.BankCd = 1;
    ASSERT_TRUE(SubJidouKinyu(20050401));
    EXPECT_EQ(
        scalar(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳 WHERE SyuruiFlg=3").toInt(),
        10);
}

// The statement is left open at %1, so a test can close it plainly or add a table constraint
// first. The columns keep the cash book's order.
const char* const kSuitouColumns =
    "CREATE TABLE 出納帳 (HmkType BYTE, HmkSeqCd LONG, SuitouDate LONG, CreditCd SHORT, "
    "KouzaCd SHORT, SuitouSeqNo LONG, HmkBunryo LONG, HmkTaniNm TEXT(20), Price LONG, RevoFlg "
    "BYTE, "
    "PackCd SHORT, PackBunryo LONG, PullDate LONG, PullChkFlg BYTE, SMemo TEXT(255), SyuruiFlg "
    "BYTE, "
    "OrgFlg BYTE, TenkiCd SHORT, DispNo LONG%1";

TEST_F(AppTest, AFailureMidwayPostsNothing)
{
    addLedger(1, "家計簿");
    openLedger(1);
    // The August row cannot be written (its check fails with an error, which no insert
    // skips): every row of the entry stays unposted.
    exec(kakei().DbKakeiData.get(), "DROP TABLE 出納帳");
    // For other dates the first comparison is already true. For 20050810 the second part is
    // evaluated and asks for a blob beyond SQLite's size limit, which raises an error. That date
    // is the fourth of the twelve due, so the failure comes in the middle of the year.
    exec(kakei().DbKakeiData.get(),
         QString(kSuitouColumns)
             .arg(", CHECK (SuitouDate <> 20050810 OR length(zeroblob(2147483647)) > 0))"));
    kakei().JidouRec = JidouRecord{};
    kakei().JidouRec.JidouSeqNo = 7;
    kakei().JidouRec.StartMonth = 4;
    kakei().JidouRec.JidouDay = 10;
    kakei().JidouRec.HmkType = 1;
    kakei().JidouRec.HmkSeqCd = 3;
    kakei().JidouRec.Price = 5000;
    EXPECT_FALSE(SubJidouKinyu(20050415));
    EXPECT_TRUE(postedDates().empty());
    // Once the row can be written the whole year goes in.
    exec(kakei().DbKakeiData.get(), "DROP TABLE 出納帳");
    // Same table without the constraint. JidouRec is not filled again, so this also shows that the
    // failed posting left the entry usable.
    exec(kakei().DbKakeiData.get(), QString(kSuitouColumns).arg(")"));
    ASSERT_TRUE(SubJidouKinyu(20050415));
    EXPECT_EQ(postedDates().size(), 12u);
}

}  // namespace
}  // namespace homeledger::apptest
