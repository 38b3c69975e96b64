// Reading and writing a period of the cash book, and its cash sums.
#include "homeledger/cashbook/SuitouBook.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Fixture for a book backed by a test database, in a ledger year from April 2005 to March 2006.
// insert() and card() write straight to the tables, whereas addRow() changes only the book in
// memory, which reaches the table through SubSuitouWrite. Tests mix the two to set stored rows
// against new ones, and count() looks at the result.
class Book : public LedgerTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first: it prepares the ledger that the year settings below are
        // written into.
        LedgerTest::SetUp();
        kakei().NendoYear = 2005;
        kakei().NendoStartMonth = 4;
        kakei().NendoFrDate = 20050401;
        kakei().NendoToDate = 20060331;
        kakei().CashStartZan = 0;
        book.ShowMessage = [this](const QString& m) { messages << m; };
    }
    void insert(const SuitouRecord& r)
    {
        // FncSuitouInsert takes no argument; the record to store is handed over in the shared
        // kakei().SuitouRec.
        kakei().SuitouRec = r;
        // An ASSERT in a helper leaves only the helper. The test itself goes on, so a failed
        // insert shows up in its later checks too.
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    void card(int cd, int sime, int monthType, int hikiDay)
    {
        // arg() replaces every %1 at once, so the card number also ends up in the card's name and
        // in the last column.
        exec(kakei().DbKakeiset.get(),
             QString("INSERT INTO クレジットカード VALUES(%1,'カード%1',1,%2,%3,%4,0,0,0,0,0,0,"
                     "0,0,0,0,0,0,0,0,0,0,0,8,1,0,%1)")
                 .arg(cd)
                 .arg(sime)
                 .arg(monthType)
                 .arg(hikiDay));
    }
    // The default condition counts the dated rows and fits both the cash book and the instalment
    // table.
    int count(const QString& table, const QString& where = "SuitouDate>0")
    {
        return kakei().DbKakeiData->GetRcCount(table, where);
    }
    // Adds an expense, income or account row to the book and returns its index in SuitouTbl. The
    // sequence number is left alone, which makes it a new row to be numbered on writing.
    int16_t addRow(uint8_t type, int32_t item, int32_t date, int32_t price)
    {
        const int16_t i = book.SubRowAdd(0);
        SuitouRecord& r = book.SuitouTbl[size_t(i)];
        r.HmkType = type;
        r.HmkSeqCd = item;
        r.SuitouDate = date;
        r.Price = price;
        return i;
    }

    SuitouBook book;
    QStringList messages;
};

// A period without rows is a successful load: true, no message and LoadFailed unset. That is what
// sets it apart from a table that cannot be read.
TEST_F(Book, EmptyPeriodLoadsEmptyList)
{
    EXPECT_TRUE(book.SubKikanLoad(20050401, 20050430));
    EXPECT_EQ(book.SuitouCnt, 0);
    EXPECT_EQ(book.BunkatuCnt, 0);
    EXPECT_FALSE(book.LoadFailed);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Book, NewRowsNumberAfterTheHighestStoredNumberOfTheirDate)
{
    insert(row(1, 1, 20050410, 100, 1));
    insert(row(1, 2, 20050410, 200, 2));
    // A passbook row of the date holds number 4: it is neither shown nor deleted.
    SuitouRecord passbook = row(2, 5, 20050410, 300, 4);
    passbook.SyuruiFlg = 3;
    insert(passbook);

    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    // The passbook row is left out of the list, so two of the three stored rows are shown.
    ASSERT_EQ(book.SuitouCnt, 2);
    const int16_t a = addRow(1, 3, 20050410, 50);
    const int16_t b = addRow(1, 4, 20050410, 60);
    ASSERT_TRUE(book.SubSuitouWrite(20050401, 20050430));
    // The highest number shown is 2, but the hidden passbook row holds 4, so the new rows take 5
    // and 6. Counting from the shown rows would give 3 and then run into the passbook's 4.
    EXPECT_EQ(book.SuitouTbl[size_t(a)].SuitouSeqNo, 5);
    EXPECT_EQ(book.SuitouTbl[size_t(b)].SuitouSeqNo, 6);
    // DispNo follows the place in the list, here third, and is independent of the sequence number.
    EXPECT_EQ(book.SuitouTbl[size_t(a)].DispNo, 3);
    EXPECT_EQ(count(basIOSuitou::kTable, "SyuruiFlg=3"), 1);
    // Two kept rows, two new ones and the passbook row, which the save has not touched.
    EXPECT_EQ(count(basIOSuitou::kTable), 5);
    EXPECT_EQ(count(basIOSuitou::kTable, "SuitouSeqNo=6 AND HmkSeqCd=4"), 1);

    // A new row before a kept row numbered 5 of the same date takes 7 (one above it).
    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    ASSERT_EQ(book.SuitouCnt, 4);
    // Slot 0 is not a row, so begin() + 1 is the top of the list. SuitouCnt has to be raised by
    // hand with it.
    book.SuitouTbl.insert(book.SuitouTbl.begin() + 1, SuitouRecord{});
    ++book.SuitouCnt;
    SuitouRecord& first = book.SuitouTbl[1];
    first.HmkType = 1;
    first.HmkSeqCd = 9;
    first.SuitouDate = 20050410;
    first.EditFlg = 2;
    ASSERT_TRUE(book.SubSuitouWrite(20050401, 20050430));
    // The kept rows go up to 6, so the new row takes 7 although it stands first in the list.
    EXPECT_EQ(book.SuitouTbl[1].SuitouSeqNo, 7);
}

TEST_F(Book, DeletedRowsAndRowsWithoutItemAreNotWritten)
{
    insert(row(1, 1, 20050405, 100, 1));
    insert(row(1, 2, 20050406, 200, 1));
    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    // Marks the stored row of 5 April as deleted. The row added next has item 0, which means none
    // was chosen, so the row of 6 April alone is left after the save.
    book.SuitouTbl[1].EditFlg = 3;
    addRow(1, 0, 20050407, 999);
    ASSERT_TRUE(book.SubSuitouWrite(20050401, 20050430));
    EXPECT_EQ(count(basIOSuitou::kTable), 1);
    EXPECT_EQ(count(basIOSuitou::kTable, "HmkSeqCd=2"), 1);
}

TEST_F(Book, AccountRowsStandInBothBooks)
{
    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    // The kind of item decides the stored SyuruiFlg: an account row (HmkType 2) gets 2, an expense
    // row gets 1.
    addRow(2, 1, 20050405, 10000);
    addRow(1, 1, 20050405, 500);
    ASSERT_TRUE(book.SubSuitouWrite(20050401, 20050430));
    EXPECT_EQ(count(basIOSuitou::kTable, "HmkType=2 AND SyuruiFlg=2"), 1);
    EXPECT_EQ(count(basIOSuitou::kTable, "HmkType=1 AND SyuruiFlg=1"), 1);
}

TEST_F(Book, FailingInsertMidwayKeepsDatabaseAndRowsAndTellsTheUser)
{
    card(1, 15, 2, 10);
    insert(row(1, 1, 20050405, 100, 1));
    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    book.SetChanged();
    const int16_t plain = addRow(1, 2, 20050406, 200);
    const int16_t revo = addRow(1, 3, 20050407, 300);
    // Card and revolving flag together make the save write to the mirror table as well, which is
    // where it will fail.
    book.SuitouTbl[size_t(revo)].CreditCd = 1;
    book.SuitouTbl[size_t(revo)].RevoFlg = 1;
    // A full copy of the rows, to show that numbers given out during the failed save are taken
    // back.
    const auto before = book.SuitouTbl;
    // The revolving mirror cannot be written: the save fails after two rows went in.
    exec(kakei().DbKakeiData.get(), "DROP TABLE 出納帳リボ");

    EXPECT_FALSE(book.SubSuitouWrite(20050401, 20050430));
    // The stored row is there once, with its old number, and nothing of the two new rows remains:
    // the save takes effect as a whole or not at all.
    EXPECT_EQ(count(basIOSuitou::kTable), 1);
    EXPECT_EQ(count(basIOSuitou::kTable, "HmkSeqCd=1 AND SuitouSeqNo=1"), 1);
    EXPECT_EQ(book.SuitouTbl, before);
    EXPECT_EQ(book.SuitouTbl[size_t(plain)].SuitouSeqNo, 0);
    // The book still counts as changed, so the user's rows are still known to be unsaved.
    EXPECT_EQ(book.ChgFlg, 1);
    EXPECT_EQ(messages, QStringList{SuitouMsg::kSaveFailed});
}

TEST_F(Book, FailedReadIsAFailedLoadAndRefusesToSave)
{
    // The table cannot be read while the period loads; afterwards it is back with a row.
    exec(kakei().DbKakeiData.get(), "DROP TABLE 出納帳");
    // The failed load is remembered in LoadFailed, and that alone stops the save below, even
    // though the table can be read again by then.
    EXPECT_FALSE(book.SubKikanLoad(20050401, 20050430));
    EXPECT_TRUE(book.LoadFailed);
    exec(kakei().DbKakeiData.get(),
         "CREATE TABLE 出納帳 (HmkType BYTE, HmkSeqCd LONG, SuitouDate LONG, CreditCd SHORT, "
         "KouzaCd SHORT, SuitouSeqNo LONG, HmkBunryo LONG, HmkTaniNm TEXT(20), Price LONG, "
         "RevoFlg BYTE, PackCd SHORT, PackBunryo LONG, PullDate LONG, PullChkFlg BYTE, "
         "SMemo TEXT(255), SyuruiFlg BYTE, OrgFlg BYTE, TenkiCd SHORT, DispNo LONG)");
    insert(row(1, 1, 20050405, 100, 1));
    addRow(1, 2, 20050406, 200);
    // A save replaces the period's rows with the list in memory. After a failed load that list
    // lacks the stored rows, so writing it would wipe out the row of 5 April.
    EXPECT_FALSE(book.SubSuitouWrite(20050401, 20050430));
    EXPECT_EQ(count(basIOSuitou::kTable), 1);
    // The same message comes twice, once from the load and once from the refused save.
    EXPECT_EQ(messages, (QStringList{SuitouMsg::kLoadFailed, SuitouMsg::kLoadFailed}));
}

TEST_F(Book, CardPurchaseRoundTripsWithInstalmentsAndBonus)
{
    card(1, 15, 2, 10);
    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    const int16_t i = addRow(1, 2, 20050420, 30000);
    SuitouRecord& r = book.SuitouTbl[size_t(i)];
    r.CreditCd = 1;
    // SubBunkatuAddOne works on a count held outside the book; the result goes back into
    // BunkatuCnt and also gives the purchase its plan number.
    int16_t cnt = book.BunkatuCnt;
    book.SubBunkatuAddOne(r, cnt);
    book.BunkatuCnt = cnt;
    r.BunkatuNo = cnt;
    book.BunkatuTbl[size_t(cnt)] =
        BunkatuPlan{3, {10000, 10000, 10000}, {20050610, 20050710, 20050810}};
    const int16_t bonus = addRow(1, 3, 20050421, 5000);
    book.SuitouTbl[size_t(bonus)].CreditCd = 1;
    // The bonus purchase has no flag column of its own in the table: it is stored as RevoFlg 2 and
    // comes back as BonusFlg 1 after loading.
    book.SuitouTbl[size_t(bonus)].BonusFlg = 1;
    ASSERT_TRUE(book.SubSuitouWrite(20050401, 20050430));
    // Only the purchase with a plan writes instalments here. The bonus purchase was given none in
    // memory, and gets its single one after being loaded.
    EXPECT_EQ(count("クレジット分割"), 3);
    EXPECT_EQ(count("クレジット分割", "TotalNum=3"), 3);
    EXPECT_EQ(count(basIOSuitou::kTable, "RevoFlg=2"), 1);

    // Saving again replaces the instalments instead of adding to them.
    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    ASSERT_EQ(book.SuitouCnt, 2);
    const SuitouRecord& back = book.SuitouTbl[1];
    // Plan numbers are given out anew on loading, so the test follows BunkatuNo instead of
    // expecting a fixed number.
    ASSERT_GT(back.BunkatuNo, 0);
    EXPECT_EQ(book.BunkatuTbl[size_t(back.BunkatuNo)].Count, 3);
    EXPECT_EQ(book.BunkatuTbl[size_t(back.BunkatuNo)].Dates[2], 20050810);
    EXPECT_EQ(book.SuitouTbl[2].BonusFlg, 1);
    ASSERT_TRUE(book.SubSuitouWrite(20050401, 20050430));
    EXPECT_EQ(count("クレジット分割"), 4);  // three instalments and the bonus purchase's one
    EXPECT_EQ(count(basIOSuitou::kTable, "RevoFlg=2"), 1);
}

// When the instalment table has nothing for a card purchase, loading makes up a plan of one
// payment for the full price. Bought on 25 April, after the closing day 15, it is withdrawn on 10
// June.
TEST_F(Book, PurchaseWithoutStoredInstalmentsIsOneWithdrawal)
{
    card(1, 15, 2, 10);
    SuitouRecord r = row(1, 2, 20050425, 8000, 1);
    r.CreditCd = 1;
    insert(r);
    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    ASSERT_EQ(book.SuitouCnt, 1);
    const BunkatuPlan& p = book.BunkatuTbl[size_t(book.SuitouTbl[1].BunkatuNo)];
    EXPECT_EQ(p.Count, 1);
    EXPECT_EQ(p.Prices, std::vector<int32_t>{8000});
    EXPECT_EQ(p.Dates, std::vector<int32_t>{20050610});
}

TEST_F(Book, RevolvingFirstDatesFollowTheShownRows)
{
    // RevoFirstDate runs parallel to CreditTbl: entry 0 belongs to card 1 and entry 1 to card 2.
    kakei().CreditTbl = {CreditListRec{}, CreditListRec{}};
    kakei().CreditTbl[0].CreditCd = 1;
    kakei().CreditTbl[1].CreditCd = 2;
    // The later date is stored first, so the expected 12 April shows that the earliest date is
    // found whatever the order of storing. Card 1 has no revolving row and keeps 0.
    for (int32_t d : {20050420, 20050412}) {
        SuitouRecord r = row(1, 2, d, 100, 1);
        r.CreditCd = 2;
        r.RevoFlg = 1;
        insert(r);
    }
    ASSERT_TRUE(book.SubKikanLoad(20050401, 20050430));
    EXPECT_EQ(kakei().RevoFirstDate, (std::vector<int32_t>{0, 20050412}));
}

// --- Cash sums --------------------------------------------------------------------------

struct CashCase
{
    uint8_t type;
    int32_t item;
    int16_t credit;
    int32_t price;
    int32_t in, out;
};

// Needs no database, since the sums are made from the rows in memory. The opening cash is shared
// state and is set by each case itself.
class Cash : public ::testing::TestWithParam<CashCase>
{
};

TEST_P(Cash, RecordCountsOnItsSide)
{
    const CashCase c = GetParam();
    SuitouBook b;
    // Opening cash and earlier sums give the starting balance 50,000 + 1,000 - 500 = 50,500. A
    // deposit of 10,000 then leaves 40,500.
    kakei().CashStartZan = 50000;
    b.ZenInSum = 1000;
    b.ZenOutSum = 500;
    const int16_t i = b.SubRowAdd(0);
    b.SuitouTbl[size_t(i)].HmkType = c.type;
    b.SuitouTbl[size_t(i)].HmkSeqCd = c.item;
    b.SuitouTbl[size_t(i)].CreditCd = c.credit;
    b.SuitouTbl[size_t(i)].Price = c.price;
    // Starting at -1 shows that both sums are written, even where the expected value is 0.
    int32_t in = -1, out = -1;
    b.Zandaka_Kei(in, out);
    EXPECT_EQ(in, c.in);
    EXPECT_EQ(out, c.out);
    const auto t = b.SubZandakaDisp(in, out);
    EXPECT_EQ(t.Zandaka, FncSumText(50500 + c.in - c.out) + "円");
}

// The side depends on type and item together. A card takes an expense out of the cash sums, yet a
// cash advance on a card still brings cash in. A refund stays on the income side as a minus amount
// and does not move to the expenses.
INSTANTIATE_TEST_SUITE_P(
    Rows, Cash,
    ::testing::Values(CashCase{0, 1, 0, 3000, 3000, 0},      // income
                      CashCase{1, 1, 0, 3000, 0, 3000},      // expense
                      CashCase{2, 1, 0, 10000, 0, 10000},    // deposit lowers cash in hand
                      CashCase{2, 2, 0, 10000, 10000, 0},    // withdrawal
                      CashCase{2, 9, 0, 700, 0, 700},        // loan repayment
                      CashCase{2, 7, 0, 700, 0, 0},          // card payment
                      CashCase{1, 1, 1, 5000, 0, 0},         // card purchase changes nothing
                      CashCase{2, 10, 1, 5000, 5000, 0},     // cash advance on a card
                      CashCase{0, 1, 0, -1500, -1500, 0}));  // refund

TEST(CashSums, OverflowShowsTheMarkAndDeletedRowsCountNowhere)
{
    SuitouBook b;
    kakei().CashStartZan = 0;
    // Two expenses of 2,000,000,000 make 4,000,000,000, more than the 2,147,483,647 a 32-bit sum
    // can hold.
    for (int n = 0; n < 2; ++n) {
        const int16_t i = b.SubRowAdd(0);
        b.SuitouTbl[size_t(i)].HmkType = 1;
        b.SuitouTbl[size_t(i)].HmkSeqCd = 1;
        b.SuitouTbl[size_t(i)].Price = 2000000000;
    }
    const int16_t income = b.SubRowAdd(0);
    // HmkType is left at 0, which is income.
    b.SuitouTbl[size_t(income)].HmkSeqCd = 1;
    b.SuitouTbl[size_t(income)].Price = 1200;
    const int16_t gone = b.SubRowAdd(0);
    b.SuitouTbl[size_t(gone)].HmkSeqCd = 1;
    b.SuitouTbl[size_t(gone)].Price = 99;
    // The deleted row would be income too; the expected 1,200 shows that its 99 is left out.
    b.SuitouTbl[size_t(gone)].EditFlg = 3;
    int32_t in = 0, out = 0;
    b.Zandaka_Kei(in, out);
    const auto t = b.SubZandakaDisp(in, out);
    // The income sum is still shown as a number. The balance depends on the expenses and therefore
    // gets the mark as well.
    EXPECT_EQ(t.InSum, "1,200円");
    EXPECT_EQ(t.OutSum, "#########円");
    EXPECT_EQ(t.Zandaka, "#########円");
}

// Without rows the sums read "0円", unlike an amount cell, which is empty for 0. The balance is
// 1,000 + 0 - 2,500 = -1,500, and it is shown with its minus sign instead of stopping at zero.
TEST(CashSums, NoRowsShowZeroAndCashInHandMayBeNegative)
{
    SuitouBook b;
    kakei().CashStartZan = 1000;
    b.ZenInSum = 0;
    b.ZenOutSum = 2500;
    int32_t in = 0, out = 0;
    b.Zandaka_Kei(in, out);
    const auto t = b.SubZandakaDisp(in, out);
    EXPECT_EQ(t.InSum, "0円");
    EXPECT_EQ(t.OutSum, "0円");
    EXPECT_EQ(t.Zandaka, "-1,500円");
}

}  // namespace
}  // namespace homeledger
