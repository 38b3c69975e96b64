/*
 * Tests JidouBook over two books: the entries in 自動記入 of the settings and the rows they post into
 * 出納帳 of the year. The fixture empties both tables and sets a year from April 2005 to March 2006,
 * so entry numbers start at 1 and a monthly entry posts twelve rows. Posted rows are found by
 * TenkiCd, which holds the number of their entry. The cases check that entries and rows stay in
 * step when an entry is registered, changed, deleted or refused.
 */
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/JidouBook.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

class JidouBookTest : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the lines below use the books in kakei().
        LedgerTest::SetUp();
        kakei().NendoFrDate = 20050401;
        kakei().NendoToDate = 20060331;
        exec(kakei().DbKakeiset.get(), "DELETE FROM 自動記入");
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
    }
    static JidouRecord rent(int16_t startMonth = 4)
    {
        JidouRecord r;
        r.JidouType = 0;
        r.JidouDay = 25;
        r.StartMonth = startMonth;
        r.HmkType = 1;
        r.HmkSeqCd = 20;
        r.Price = 65000;
        r.JMemo = QStringLiteral("家賃");
        return r;
    }
    // Counts the rows posted by one entry. The text in more is appended to the WHERE clause as it
    // stands, so it must begin with AND; it is read as Latin-1, which keeps it to ASCII
    // conditions.
    int rows(int tenki, const char* more = "")
    {
        return scalar(kakei().DbKakeiData.get(),
                      QStringLiteral("SELECT COUNT(*) FROM 出納帳 WHERE OrgFlg=1 AND TenkiCd=%1 %2")
                          .arg(tenki)
                          .arg(QString::fromLatin1(more)))
            .toInt();
    }
    int entries()
    {
        return scalar(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 自動記入").toInt();
    }
};

TEST_F(JidouBookTest, AnEntryFillsEveryMonthOfTheYear)
{
    int32_t n = 0;
    ASSERT_EQ(JidouBook::FncRegister(rent(), 0, n), JidouBook::Result::Done);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(rows(1), 12);
    EXPECT_EQ(rows(1, "AND SuitouDate=20050425 AND Price=65000 AND SyuruiFlg=1"), 1);
}

// A change rewrites the rows from the changed entry's start date on: a start moved later keeps
// the months before it as they were booked, a start moved earlier rewrites them all.
TEST_F(JidouBookTest, AChangedEntryRewritesItsRowsFromItsNewStart)
{
    int32_t n = 0;
    ASSERT_EQ(JidouBook::FncRegister(rent(4), 0, n), JidouBook::Result::Done);
    JidouRecord raised = rent(6);
    raised.Price = 70000;
    ASSERT_EQ(JidouBook::FncChange(n, raised), JidouBook::Result::Done);
    EXPECT_EQ(rows(n), 12);
    EXPECT_EQ(rows(n, "AND SuitouDate IN (20050425,20050525) AND Price=65000"), 2);
    // June to March makes ten rows at the new price; with April and May at the old one the total
    // stays twelve.
    EXPECT_EQ(rows(n, "AND SuitouDate>=20050601 AND Price=70000"), 10);

    raised.StartMonth = 4;
    ASSERT_EQ(JidouBook::FncChange(n, raised), JidouBook::Result::Done);
    EXPECT_EQ(rows(n), 12);
    EXPECT_EQ(rows(n, "AND Price=70000"), 12);
}

TEST_F(JidouBookTest, ATransfersLegsNameEachOtherAndGoTogether)
{
    JidouRecord t = rent();
    t.HmkType = 2;
    t.HmkSeqCd = 5;
    t.BankCd = 1;
    int32_t n = 0;
    ASSERT_EQ(JidouBook::FncRegister(rent(), 0, n), JidouBook::Result::Done);
    // One call writes two entries, 2 and 3, and n returns the first. The 2 passed here is expected
    // as the BankCd of the second leg, whose HmkSeqCd is 6 against the 5 given for the first.
    ASSERT_EQ(JidouBook::FncRegister(t, 2, n), JidouBook::Result::Done);
    EXPECT_EQ(n, 2);
    JidouRecord out, in;
    ASSERT_TRUE(JidouBook::FncRead(2, out));
    ASSERT_TRUE(JidouBook::FncRead(3, in));
    EXPECT_EQ(out.KouzaHurikaeCd, 3);
    EXPECT_EQ(in.KouzaHurikaeCd, 2);
    EXPECT_EQ(in.HmkSeqCd, 6);
    EXPECT_EQ(in.BankCd, 2);
    EXPECT_EQ(rows(3, "AND SyuruiFlg=3"), 12);

    // Naming the second leg is enough: entry 2 goes with it, while the rent, entry 1, keeps its
    // twelve rows.
    ASSERT_EQ(JidouBook::FncDelete(3), JidouBook::Result::Done);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(rows(2) + rows(3), 0);
    EXPECT_EQ(rows(1), 12);
    EXPECT_EQ(JidouBook::FncDelete(3), JidouBook::Result::Missing);
}

TEST_F(JidouBookTest, AFailedPostingLeavesTheEntriesUnchanged)
{
    int32_t n = 0;
    ASSERT_EQ(JidouBook::FncRegister(rent(), 0, n), JidouBook::Result::Done);
    // The year's book cannot be written: the entry written before the rows goes back out.
    std::unique_ptr<common::clsDBIO> year = std::move(kakei().DbKakeiData);
    EXPECT_EQ(JidouBook::FncRegister(rent(), 0, n), JidouBook::Result::Failed);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(JidouBook::FncChange(1, rent(6)), JidouBook::Result::Failed);
    EXPECT_EQ(JidouBook::FncDelete(1), JidouBook::Result::Failed);
    // The book goes back before rows() queries it. Entry 1 must then still start in April,
    // although the failed change asked for June.
    kakei().DbKakeiData = std::move(year);
    JidouRecord kept;
    ASSERT_TRUE(JidouBook::FncRead(1, kept));
    EXPECT_EQ(kept.StartMonth, 4);
    EXPECT_EQ(rows(1), 12);
}

TEST_F(JidouBookTest, NumbersBeyondSixteenBitsAreRefused)
{
    // The entry holds 32767, the largest signed 16-bit number, so the next one would be 32768. The
    // registration must be refused without adding an entry.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 自動記入 (JidouSeqNo, JidouType, JidouDay, StartMonth, JidouDate, HmkType, "
         "HmkSeqCd, BankCd, TenkiFlg, HmkBunryo, HmkTaniNm, Price, KouzaHurikaeCd, JMemo) "
         "VALUES (32767, 0, 1, 4, 0, 1, 20, 0, 0, 0, '', 0, 0, '')");
    int32_t n = 0;
    EXPECT_EQ(JidouBook::FncRegister(rent(), 0, n), JidouBook::Result::TooMany);
    EXPECT_EQ(entries(), 1);
}

}  // namespace
}  // namespace homeledger
