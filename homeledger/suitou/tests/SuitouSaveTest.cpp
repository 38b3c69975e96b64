// The save both books share: which rows a book owns, the numbering of new rows and the one
// transaction that replaces a period.
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/suitou/SuitouSave.h"
#include "homeledger/suitou/SuitouTypes.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Type 2 items 1 to 4, 8 and 9 get flag 2; item 2 is tried with own flags 3 and 1 to show that the
// asking book does not matter. Items 5, 6, 10 and 11 and the rows of types 0 and 1 get the book's
// own flag.
TEST(SuitouSyurui, RowsBothBooksShow)
{
    struct Case
    {
        uint8_t type;
        int32_t item;
        uint8_t own;
        uint8_t expected;
    };
    for (const Case& c :
         {Case{2, 1, 3, 2}, Case{2, 2, 3, 2}, Case{2, 3, 3, 2}, Case{2, 4, 3, 2}, Case{2, 8, 3, 2},
          Case{2, 9, 3, 2}, Case{2, 5, 3, 3}, Case{2, 6, 3, 3}, Case{2, 10, 3, 3},
          Case{2, 11, 3, 3}, Case{0, 1, 3, 3}, Case{1, 2, 1, 1}, Case{2, 2, 1, 2}}) {
        SuitouRecord r;
        r.HmkType = c.type;
        r.HmkSeqCd = c.item;
        EXPECT_EQ(suitou::FncSyuruiFlg(r, c.own), c.expected) << int(c.type) << " " << c.item;
    }
}

// Zero is an empty text for a price or a count but "0" for a sum.
TEST(SuitouTexts, AmountsAndCounts)
{
    EXPECT_EQ(FncPriceText(0), "");
    EXPECT_EQ(FncPriceText(-500), "-500");
    EXPECT_EQ(FncPriceText(1234567), "1,234,567");
    EXPECT_EQ(FncPriceText(kOverflowMark), "#########");
    EXPECT_EQ(FncCountText(0), "");
    EXPECT_EQ(FncCountText(1000), "1,000");
    EXPECT_EQ(FncSumText(0), "0");
}

class PeriodWrite : public LedgerTest
{
protected:
    void store(SuitouRecord r)
    {
        // FncSuitouInsert takes no argument and works from the shared record, so the row has to be
        // put there first.
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    int count(const QString& where)
    {
        return kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, where);
    }
    suitou::PeriodSave passbookApril()
    {
        suitou::PeriodSave how;
        how.Selector = 8;
        how.OwnFlg = 3;
        how.From = 20050401;
        how.To = 20050430;
        return how;
    }
};

// The cash row holds number 4 and the BunkatuRecord number 7 for the same date, so the new rows
// must get 8 and 9. Counting on from the cash row alone would give 5 and 6.
TEST_F(PeriodWrite, NewRowsOfOneDateNumberAboveBothTables)
{
    SuitouRecord cash = row(1, 3, 20050405, 100, 4);
    store(cash);
    kakei().BunkatuRec = BunkatuRecord{};
    kakei().BunkatuRec.SuitouDate = 20050405;
    kakei().BunkatuRec.SuitouSeqNo = 7;
    kakei().BunkatuRec.BunkatuSeqNo = 1;
    kakei().BunkatuRec.TotalNum = 1;
    ASSERT_TRUE(basIOBunkatu::FncBunkatuInsert());

    // Entry 0 is a placeholder: rows count from 1, and the 2 passed to the write is the last
    // position, not the vector's size.
    std::vector<SuitouRecord> rows(1);
    for (int i = 0; i < 2; ++i) {
        SuitouRecord r = row(0, 1, 20050405, 1000 + i, 0);
        r.KouzaCd = 1;
        rows.push_back(r);
    }
    ASSERT_TRUE(suitou::FncPeriodWrite(rows, 2, passbookApril()));
    EXPECT_EQ(rows[1].SuitouSeqNo, 8);
    EXPECT_EQ(rows[2].SuitouSeqNo, 9);
    EXPECT_EQ(rows[1].SyuruiFlg, 3);
    // The cash book's own row of that date stays.
    EXPECT_EQ(count("SyuruiFlg=1 AND SuitouSeqNo=4"), 1);
    EXPECT_EQ(count("SyuruiFlg=3"), 2);
}

// The old row's 5 stands in the vector, not in the table, and comes after the new row. The result
// 6 shows that numbers later in the vector count too.
TEST_F(PeriodWrite, ANewRowBeforeAnOldOneOfTheDateNumbersAboveIt)
{
    std::vector<SuitouRecord> rows(1);
    SuitouRecord fresh = row(0, 1, 20050405, 10, 0);
    SuitouRecord old = row(0, 1, 20050405, 20, 5);
    rows.push_back(fresh);
    rows.push_back(old);
    ASSERT_TRUE(suitou::FncPeriodWrite(rows, 2, passbookApril()));
    EXPECT_EQ(rows[1].SuitouSeqNo, 6);
    EXPECT_EQ(rows[2].SuitouSeqNo, 5);
}

// April starts with rows flagged 3, 2 and 1. The passbook's write clears flags 3 and 2, and the
// row with EditFlg 3 is not put back, so one April row is left, the cash book's.
TEST_F(PeriodWrite, OnlyTheBooksRowsOfThePeriodAreReplaced)
{
    SuitouRecord mine = row(0, 1, 20050410, 10, 1);
    mine.SyuruiFlg = 3;
    store(mine);
    SuitouRecord shared = row(2, 2, 20050411, 10, 2);
    shared.SyuruiFlg = 2;
    store(shared);
    store(row(1, 3, 20050412, 10, 3));  // the cash book's
    SuitouRecord may = row(0, 1, 20050510, 10, 4);
    may.SyuruiFlg = 3;
    store(may);

    std::vector<SuitouRecord> rows(1);
    SuitouRecord deleted = mine;
    deleted.EditFlg = 3;
    rows.push_back(deleted);
    ASSERT_TRUE(suitou::FncPeriodWrite(rows, 1, passbookApril()));
    EXPECT_EQ(count("SuitouDate>=20050401 AND SuitouDate<=20050430"), 1);
    EXPECT_EQ(count("SyuruiFlg=1"), 1);
    EXPECT_EQ(count("SuitouDate=20050510"), 1);
}

// The stored row is not in the vector, so a completed write would remove it; finding it again
// shows that the deletion is undone along with the insert. Numbers and flags given to the vector's
// rows are taken back too.
TEST_F(PeriodWrite, AFailureMidwayLeavesTableAndRowsAsTheyWere)
{
    SuitouRecord mine = row(0, 1, 20050410, 10, 1);
    mine.SyuruiFlg = 3;
    store(mine);
    std::vector<SuitouRecord> rows(1);
    for (int i = 0; i < 3; ++i) rows.push_back(row(0, 1, 20050420, 100 * (i + 1), 0));
    const std::vector<SuitouRecord> before = rows;
    suitou::PeriodSave how = passbookApril();
    int inserted = 0;
    // The callback answers true after the first insert (1 < 2) and false after the second, which
    // stops the write before the third row.
    how.AfterInsert = [&](const SuitouRecord&) { return ++inserted < 2; };
    EXPECT_FALSE(suitou::FncPeriodWrite(rows, 3, how));
    EXPECT_EQ(rows, before);
    EXPECT_EQ(count("SuitouDate>=20050401 AND SuitouDate<=20050430"), 1);
    EXPECT_EQ(count("SuitouDate=20050410 AND Price=10"), 1);
}

}  // namespace
}  // namespace homeledger
