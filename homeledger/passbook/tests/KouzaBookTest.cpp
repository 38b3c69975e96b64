// The passbook's rows without a window: balances, the save, typed values, items, transfers and
// card withdrawals.
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/passbook/KouzaBook.h"
#include "homeledger/passbook/tests/PassbookFixture.h"

namespace homeledger {
namespace {

using passbooktest::PassbookMonth;
namespace vb = common::basModalShow;

// Gives each test a fresh KouzaBook whose messages and questions are caught instead of shown. Rows
// reach a test in two ways: put() stores them in the table, to be loaded by SubKouzaRead, while
// add() appends them to the book in memory, where they stay unsaved until SuitoHozon. stored()
// counts what the table holds.
class Book : public PassbookMonth
{
protected:
    void SetUp() override
    {
        PassbookMonth::SetUp();
        book.ShowMessage = [this](const QString& m) { messages << m; };
        // A question goes into the same list as the messages, so tests can check both and their
        // order. The reply is whatever the test last put in answer.
        book.Ask = [this](const QString& m, int16_t) {
            messages << m;
            return answer;
        };
    }
    // Returns the index, not the record: a reference into Suitou may dangle once another row is
    // added, while the index stays good. No balance is worked out here.
    int16_t add(uint8_t type, int32_t item, int32_t date, int32_t price, int16_t account)
    {
        const int16_t i = book.SubRowAdd();
        SuitouRecord& r = book.Suitou[size_t(i)];
        r.HmkType = type;
        r.HmkSeqCd = item;
        r.SuitouDate = date;
        r.Price = price;
        r.KouzaCd = account;
        return i;
    }
    KouzaBook book;
    QStringList messages;
};

// Type and item together decide the direction: item 3 raises the balance under type 2 and lowers
// it under type 1. Account 2 opens at 50000, so a change of 1000 gives 51000, -1000 gives 49000,
// and type 2 item 12 leaves 50000.
TEST_F(Book, EachItemMovesTheBalanceItsWay)
{
    struct Case
    {
        uint8_t type;
        int32_t item;
        int32_t change;
    };
    const Case cases[] = {{2, 1, 1000},   {2, 3, 1000},   {2, 6, 1000},  {2, 9, 1000},
                          {2, 2, -1000},  {2, 4, -1000},  {2, 5, -1000}, {2, 8, -1000},
                          {2, 10, -1000}, {2, 11, -1000}, {2, 12, 0},    {0, 1, 1000},
                          {1, 3, -1000}};
    for (const Case& c : cases) {
        // The previous case's row must go, or its amount would count in this balance and the row
        // count would not be 1.
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
        put(c.type, c.item, 20050410, 1000, 2);
        ASSERT_TRUE(book.SubKouzaRead(1));
        // Stops the test before Suitou[1] is read if the row was not loaded.
        ASSERT_EQ(book.SuitouCnt, 1);
        EXPECT_EQ(book.Suitou[1].RowZandaka, 50000 + c.change) << int(c.type) << " " << c.item;
    }
}

TEST_F(Book, OpeningBalancesAndEachRowsOwnAccount)
{
    put(0, 1, 20050420, 7000, 1);  // April raises account 1
    put(2, 2, 20050510, 3000, 1);  // May: account 1 down
    put(0, 1, 20050511, 2000, 2);  // May: account 2 up
    // Months are counted from April, so 2 is May. April's 7000 is no row here but is part of the
    // opening balance: 100000 + 7000 = 107000.
    ASSERT_TRUE(book.SubKouzaRead(2));
    EXPECT_EQ(book.Zandaka[0], 107000);
    EXPECT_EQ(book.Zandaka[1], 50000);
    ASSERT_EQ(book.SuitouCnt, 2);
    // Each row continues its own account's balance: 107000 - 3000 = 104000 for account 1, 50000 +
    // 2000 = 52000 for account 2.
    EXPECT_EQ(book.Suitou[1].RowZandaka, 104000);
    EXPECT_EQ(book.Suitou[2].RowZandaka, 52000);
}

TEST_F(Book, SaveReplacesOnlyTheMonthsPassbookRows)
{
    // The last argument is SyuruiFlg. Rows with 1 are not loaded into the passbook, so only the
    // two April rows with 2 and 3 are counted below.
    put(1, 3, 20050405, 500, 0, 1);   // the cash book's own row
    put(2, 2, 20050406, 1000, 1, 2);  // shared with the cash book
    put(0, 1, 20050407, 2000, 1, 3);
    put(0, 1, 20050507, 2000, 1, 3);  // May
    ASSERT_TRUE(book.SubKouzaRead(1));
    ASSERT_EQ(book.SuitouCnt, 2);
    // The three new rows have no SyuruiFlg of their own; the save chooses it. Type 2 item 4 gets
    // 2, the other two get 3.
    const int16_t a = add(2, 4, 20050412, 300, 3);
    const int16_t b = add(0, 1, 20050412, 400, 1);
    const int16_t c = add(2, 5, 20050412, 500, 1);
    book.SetChanged();
    ASSERT_EQ(book.SuitoHozon(), 0);
    EXPECT_EQ(book.ChgFlg, 0);
    EXPECT_EQ(book.Suitou[size_t(a)].SyuruiFlg, 2);
    EXPECT_EQ(book.Suitou[size_t(b)].SyuruiFlg, 3);
    EXPECT_EQ(book.Suitou[size_t(c)].SyuruiFlg, 3);
    // New rows are numbered one after another in the order they were added, even though they share
    // a date.
    EXPECT_EQ(book.Suitou[size_t(b)].SuitouSeqNo, book.Suitou[size_t(a)].SuitouSeqNo + 1);
    EXPECT_EQ(book.Suitou[size_t(c)].SuitouSeqNo, book.Suitou[size_t(b)].SuitouSeqNo + 1);
    EXPECT_EQ(stored("SyuruiFlg=1"), 1);
    // Two loaded rows plus three new ones. If the save did not remove the month's old passbook
    // rows before writing, the loaded two would be there twice and the count would be 7.
    EXPECT_EQ(stored("SuitouDate>=20050401 AND SuitouDate<=20050430 AND SyuruiFlg>=2"), 5);
    EXPECT_EQ(stored("SuitouDate=20050507"), 1);
}

TEST_F(Book, TheSaveQuestion)
{
    // With this mode the save asks first.
    kakei().HozonMode = 1;
    ASSERT_TRUE(book.SubKouzaRead(1));
    add(0, 1, 20050410, 100, 1);
    book.SetChanged();
    // Cancel returns 1, which tells the caller to stop, and the changes stay marked as unsaved, in
    // the book and in the shared flag at index 2.
    answer = vb::vbCancel;
    EXPECT_EQ(book.SuitoHozon(), 1);
    EXPECT_EQ(book.ChgFlg, 1);
    EXPECT_EQ(kakei().SuitouChgFlg[2], 1);
    // No returns 0, so the caller may go on: the changed mark is cleared although nothing was
    // written, as the empty table shows.
    answer = vb::vbNo;
    EXPECT_EQ(book.SuitoHozon(), 0);
    EXPECT_EQ(book.ChgFlg, 0);
    EXPECT_EQ(stored("SuitouDate>0"), 0);
    EXPECT_EQ(messages.front(), KouzaMsg::kSaveAsk);
}

TEST_F(Book, ARowWithoutDateStopsTheSave)
{
    ASSERT_TRUE(book.SubKouzaRead(1));
    // Date 0 is a row whose day was not entered. The save returns 1 and keeps the changed mark, so
    // the row can still be completed.
    add(0, 1, 0, 100, 1);
    book.SetChanged();
    EXPECT_EQ(book.SuitoHozon(), 1);
    EXPECT_EQ(messages, QStringList{KouzaMsg::kNoDate});
    EXPECT_EQ(book.ChgFlg, 1);
}

TEST_F(Book, ASaveThatRollsBackKeepsTableRowsAndMarksAndStopsTheCaller)
{
    // One row is in the table and two exist only in the book, so both the stored and the unsaved
    // side can be checked after the failure.
    put(0, 1, 20050405, 100, 1);
    ASSERT_TRUE(book.SubKouzaRead(1));
    add(0, 1, 20050406, 200, 1);
    add(0, 1, 20050407, 300, 1);
    book.SetChanged();
    // A full copy of the records, so that sequence numbers or edit marks altered by the failed
    // save would show up in the comparison.
    const auto before = book.Suitou;
    // The rows can still be read, but the table refuses to change: the save must roll back.
    auto* db = kakei().DbKakeiData.get();
    // The data moves to a second table and a view takes the old name, so reading still works while
    // changing fails. INSERT with SELECT * pairs columns by position, so this list must follow the
    // column order of 出納帳.
    exec(db,
         "CREATE TABLE 出納帳2 (HmkType BYTE, HmkSeqCd LONG, SuitouDate LONG, CreditCd SHORT, "
         "KouzaCd SHORT, SuitouSeqNo LONG, HmkBunryo LONG, HmkTaniNm TEXT(20), Price LONG, "
         "RevoFlg BYTE, PackCd SHORT, PackBunryo LONG, PullDate LONG, PullChkFlg BYTE, "
         "SMemo TEXT(255), SyuruiFlg BYTE, OrgFlg BYTE, TenkiCd SHORT, DispNo LONG)");
    exec(db, "INSERT INTO 出納帳2 SELECT * FROM 出納帳");
    exec(db, "DROP TABLE 出納帳");
    exec(db, "CREATE VIEW 出納帳 AS SELECT * FROM 出納帳2");
    EXPECT_EQ(book.SuitoHozon(), 1);
    EXPECT_EQ(book.Suitou, before);
    EXPECT_EQ(book.ChgFlg, 1);
    EXPECT_EQ(kakei().SuitouChgFlg[2], 1);
    // The two new rows did not reach the table, and the old one is still there with its sequence
    // number.
    EXPECT_EQ(stored("SuitouDate>0"), 1);
    EXPECT_EQ(stored("Price=100 AND SuitouSeqNo=1"), 1);
    EXPECT_EQ(messages, QStringList{SuitouMsg::kSaveFailed});
}

TEST_F(Book, AFailedLoadBlocksSaving)
{
    // Without the table the load fails. A save replaces the month's rows, so one made from a book
    // that was never read could drop rows it does not know; it is refused, with the load message
    // shown a second time.
    exec(kakei().DbKakeiData.get(), "DROP TABLE 出納帳");
    EXPECT_FALSE(book.SubKouzaRead(1));
    add(0, 1, 20050406, 200, 1);
    book.SetChanged();
    EXPECT_EQ(book.SuitoHozon(), 1);
    EXPECT_EQ(messages, (QStringList{SuitouMsg::kLoadFailed, SuitouMsg::kLoadFailed}));
}

TEST_F(Book, TypedDatesAmountsAndCounts)
{
    ASSERT_TRUE(book.SubKouzaRead(1));
    const int16_t i = add(0, 1, 0, 0, 1);
    QString month = "4";
    // April has no 31st. The text returned is empty, the message names the period, and the record
    // keeps date 0.
    QString t = "31";
    EXPECT_EQ(book.FncInputCheck(SuitouCol::Day, i, t, month, "", "2005年 4月"), "");
    EXPECT_EQ(messages, QStringList{SuitouMsg::outOfPeriod("2005年 4月")});
    EXPECT_EQ(messages.front(), "入力された日付は 2005年 4月度の日付ではありません。");
    EXPECT_EQ(book.Suitou[size_t(i)].SuitouDate, 0);
    t = "12";
    EXPECT_EQ(book.FncInputCheck(SuitouCol::Day, i, t, month, "", "2005年 4月"), "12");
    EXPECT_EQ(book.Suitou[size_t(i)].SuitouDate, 20050412);
    // A negative amount is accepted and the balance follows at once: 100000 - 500 = 99500. A
    // negative count and a pack count of 0 are turned into an empty cell.
    t = "-500";
    EXPECT_EQ(book.FncInputCheck(SuitouCol::In, i, t, month, "", ""), "-500");
    EXPECT_EQ(book.Suitou[size_t(i)].RowZandaka, 99500);
    t = "-2";
    EXPECT_EQ(book.FncInputCheck(SuitouCol::Bunryo, i, t, month, "", ""), "");
    t = "0";
    EXPECT_EQ(book.FncInputCheck(SuitouCol::PackBunryo, i, t, month, "", ""), "");
}

// 999 at 8 percent is 1078.92 and gives 1079; 1080 at 10 percent is exactly 1188; 0 stays 0. The
// rate is read from the ledger's settings at each call, so it has to be set before.
TEST_F(Book, TaxAddedAtTheLedgersRate)
{
    struct Case
    {
        int16_t rate;
        int32_t amount;
        int32_t expected;
    };
    for (const Case& c : {Case{8, 999, 1079}, Case{10, 1080, 1188}, Case{5, 0, 0}}) {
        kakei().ZeiRitu = c.rate;
        EXPECT_EQ(KouzaBook::FncAddTax(c.amount), c.expected) << c.rate << " " << c.amount;
    }
}

TEST_F(Book, ItemsTheShownAccountRefuses)
{
    ASSERT_TRUE(book.SubKouzaRead(1));
    const int16_t i = add(0, 0, 0, 0, 0);
    const SuitouRecord before = book.Suitou[size_t(i)];
    // The same item is refused with account 3 and accepted further down with account 0, so the
    // account passed in decides. A refusal must leave the record exactly as it was.
    EXPECT_EQ(book.FncItemCheck(i, 2, 2, 2, 0, 3, "定期"), KouzaBook::ItemCheck::Refuse);
    EXPECT_EQ(book.Suitou[size_t(i)], before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              "定期 は資産口座なので「口座引出し」「口座預入れ」は入力できません。\r\n"
              "「資産口座引出し」「資産口座預入れ」で入力をおこなってください。");
    // The reverse case: item 3 is refused with account 1.
    EXPECT_EQ(book.FncItemCheck(i, 2, 3, 3, 0, 1, "普通預金"), KouzaBook::ItemCheck::Refuse);
    EXPECT_EQ(book.FncItemCheck(i, 2, 2, 2, 0, 0, ""), KouzaBook::ItemCheck::Accept);
    // Items 8 and 7 are refused even with account 0, and with a different result, RefuseClear,
    // which callers must tell apart from Refuse.
    EXPECT_EQ(book.FncItemCheck(i, 2, 8, 8, 0, 0, ""), KouzaBook::ItemCheck::RefuseClear);
    EXPECT_EQ(book.FncItemCheck(i, 2, 7, 7, 0, 0, ""), KouzaBook::ItemCheck::RefuseClear);
    EXPECT_EQ(book.FncItemCheck(i, 2, 11, 7, 11, 0, ""), KouzaBook::ItemCheck::CreditPay);
    // Once the row is a transfer, changing it to another type is refused, because a partner row
    // may depend on it. Choosing the same item again is accepted.
    book.SubItemSet(i, 2, 6, "口座振替え(入金)", 0, "");
    EXPECT_EQ(book.FncItemCheck(i, 0, 6, 0, 0, 0, ""), KouzaBook::ItemCheck::Refuse);
    EXPECT_EQ(messages.back(), KouzaMsg::kTransferItem);
    EXPECT_EQ(book.FncItemCheck(i, 2, 6, 6, 0, 0, ""), KouzaBook::ItemCheck::Accept);
}

TEST_F(Book, ATransfersPartnerAndItsLinkNumber)
{
    put(0, 1, 20050425, 200000, 1, 3, 12);  // a salary posting's code
    ASSERT_TRUE(book.SubKouzaRead(1));
    // The stored row's code 12 has another origin than a transfer, yet it counts as used: the new
    // link becomes 13.
    book.Suitou[1].OrgFlg = 2;
    const int16_t i = add(2, 5, 20050405, 10000, 1);
    // Returns the index of the partner row it has added. The partner of item 5 is item 6, with the
    // same date and amount, in the other account.
    const int16_t p = book.Kouza2Notify(i, "普通預金", "貯蓄預金", 1, 2, 1);
    ASSERT_GT(p, 0);
    // These references are taken only after both rows exist, since adding a row may move the
    // records in memory.
    const SuitouRecord& r = book.Suitou[size_t(i)];
    const SuitouRecord& n = book.Suitou[size_t(p)];
    EXPECT_EQ(r.TenkiCd, 13);
    EXPECT_EQ(n.TenkiCd, 13);
    EXPECT_EQ(n.HmkType, 2);
    EXPECT_EQ(n.HmkSeqCd, 6);
    EXPECT_EQ(n.SuitouDate, 20050405);
    EXPECT_EQ(n.Price, 10000);
    EXPECT_EQ(n.KouzaCd, 2);
    // Balances follow the order of the rows, not their dates: the salary of the 25th stands first,
    // so 100000 + 200000 - 10000 = 290000. The partner has 50000 + 10000 = 60000.
    EXPECT_EQ(r.RowZandaka, 290000);
    EXPECT_EQ(n.RowZandaka, 60000);
    // A second answer moves the partner; a cancel changes nothing.
    EXPECT_EQ(book.Kouza2Notify(i, "普通預金", "定期", 1, 3, 1), 0);
    EXPECT_EQ(book.Suitou[size_t(p)].KouzaCd, 3);
    EXPECT_EQ(book.Kouza2Notify(i, "", "", -1, -1, 1), 0);
    EXPECT_EQ(book.Suitou[size_t(p)].KouzaCd, 3);
}

TEST_F(Book, DeletingATransferRowDeletesItsPartnerToo)
{
    ASSERT_TRUE(book.SubKouzaRead(1));
    const int16_t i = add(2, 5, 20050405, 10000, 1);
    const int16_t p = book.Kouza2Notify(i, "普通預金", "貯蓄預金", 1, 2, 1);
    std::vector<int16_t> gone;
    ASSERT_TRUE(book.SubRowsDelete({i}, gone));
    // The row asked for comes first, its partner after it.
    EXPECT_EQ(gone, (std::vector<int16_t>{i, p}));
    // A deleted row stays in Suitou with EditFlg 3, so the indexes held by other rows and by the
    // grid remain valid. Its 10000 no longer counts in the account's sum.
    EXPECT_EQ(book.Suitou[size_t(p)].EditFlg, 3);
    EXPECT_EQ(book.KouzaInOut[1].InSum, 0);
}

TEST_F(Book, ACardPaymentWithAnAmountIsNotDeleted)
{
    ASSERT_TRUE(book.SubKouzaRead(1));
    const int16_t i = add(2, 11, 20050427, 5000, 1);
    std::vector<int16_t> gone;
    // The refusal covers the whole call: false is returned and the row keeps the EditFlg 2 of a
    // new row.
    EXPECT_FALSE(book.SubRowsDelete({i}, gone));
    EXPECT_EQ(book.Suitou[size_t(i)].EditFlg, 2);
    EXPECT_EQ(messages, QStringList{KouzaMsg::kCreditDelete});
}

TEST_F(Book, WithdrawalDatesOfACardInTheShownMonth)
{
    struct Case
    {
        int year;
        int16_t day;
        int16_t answer;
        int16_t result;
        int32_t date;
        bool asked;
    };
    // All in June. 27 June 2020 is a Saturday, so payment moves to Monday the 29th. For day 31 in
    // 2025, May's date is a Saturday and moves to 2 June, while June's own falls on the 30th: Yes
    // takes the later, No the earlier, Cancel neither. 30 June 2018 is a Saturday and moves into
    // July, which leaves June without a payment.
    const Case cases[] = {{2020, 27, vb::vbYes, 0, 20200629, false},
                          {2025, 31, vb::vbYes, 0, 20250630, true},
                          {2025, 31, vb::vbNo, 0, 20250602, true},
                          {2025, 31, vb::vbCancel, -1, 0, true},
                          {2018, 30, vb::vbYes, -1, 0, false}};
    for (const Case& c : cases) {
        messages.clear();
        kakei().CreditTbl[0].HikiDay = c.day;
        // The period is set directly, without loading a month, so each case can use its own year:
        // 2020 gives 20200601 to 20200630.
        book.FrDate = c.year * 10000 + 601;
        book.ToDate = c.year * 10000 + 630;
        answer = c.answer;
        // Cleared for each case, so a date of 0 after a result of -1 shows that none was handed
        // out.
        int16_t credit = 0, kouza = 0;
        int32_t date = 0;
        EXPECT_EQ(book.FncCreditChk(11, "Aカード支払", 0, credit, kouza, date), c.result)
            << c.year << " " << c.day;
        EXPECT_EQ(date, c.date) << c.year;
        if (c.result == 0) {
            EXPECT_EQ(credit, 1);
            EXPECT_EQ(kouza, 1);
        }
        EXPECT_EQ(!messages.isEmpty() && messages[0] == KouzaMsg::twoPayDays(), c.asked);
    }
    // The list is cleared at the start of each case, so only the last one's message is left here.
    EXPECT_EQ(messages, QStringList{KouzaMsg::kNoPayDay});
    EXPECT_TRUE(
        KouzaMsg::kNoPayDay.startsWith("支払日が銀行休業日のため今月は支払日がありません。"));
}

TEST_F(Book, ACardPaymentIsRefusedInAnotherAccountAndTwiceOnADate)
{
    ASSERT_TRUE(book.SubKouzaRead(3));  // June 2005: 27 June is a Monday
    int16_t credit = 0, kouza = 0;
    int32_t date = 0;
    // The card is withdrawn from account 1, so with account 2 it is refused.
    EXPECT_EQ(book.FncCreditChk(11, "Aカード支払", 2, credit, kouza, date), -1);
    EXPECT_EQ(messages.back(), "「Aカード支払」は引落口座が違います。");
    ASSERT_EQ(book.FncCreditChk(11, "Aカード支払", 1, credit, kouza, date), 0);
    EXPECT_EQ(date, 20050627);
    // The check itself adds no row. Only after SubCreditSet has filled one does the same card on
    // the same date count as a repeat.
    const int16_t i = book.SubRowAdd();
    book.SubCreditSet(i, 11, "Aカード支払", credit, kouza, date);
    EXPECT_EQ(book.FncCreditChk(11, "Aカード支払", 0, credit, kouza, date), -1);
    EXPECT_EQ(messages.back(), KouzaMsg::kCreditTwice);
}

// A card withdrawn on the 31st: July's withdrawal, Sunday 31 July 2005, is paid on Monday
// 1 August, and August's own on 31 August. With the first row already saved, August still
// shows both, so it closes at the balance September opens with.
TEST_F(Book, EveryWithdrawalOfACardInAMonthHasItsRow)
{
    kakei().CreditTbl[0].HikiDay = 31;
    // This record and the next differ in their number, date and amount; the dates are the nominal
    // ones, before moving off a Sunday.
    kakei().BunkatuRec = BunkatuRecord{1, 3, 20050615, 1, 1, 1, 20050731, 5000, 2};
    ASSERT_TRUE(basIOBunkatu::FncBunkatuInsert());
    kakei().BunkatuRec = BunkatuRecord{1, 3, 20050615, 1, 1, 2, 20050831, 7000, 2};
    ASSERT_TRUE(basIOBunkatu::FncBunkatuInsert());
    // The payment of the first record as an earlier save would have left it, already on the moved
    // date. The load must recognise it, or 1 August would appear twice.
    SuitouRecord saved = row(2, 11, 20050801, 5000, ++m_seq);
    saved.KouzaCd = 1;
    saved.CreditCd = 1;
    saved.SyuruiFlg = 3;
    kakei().SuitouRec = saved;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());

    ASSERT_TRUE(book.SubKouzaRead(5));
    QStringList withdrawals;
    // Starts from the opening balance and ends with the balance of account 1's last row: 100000 -
    // 5000 - 7000 = 88000.
    int32_t closing = book.Zandaka[0];
    for (int i = 1; i <= book.SuitouCnt; ++i) {
        const SuitouRecord& r = book.Suitou[size_t(i)];
        if (r.CreditCd == 1) withdrawals << QStringLiteral("%1:%2").arg(r.SuitouDate).arg(r.Price);
        if (r.KouzaCd == 1) closing = r.RowZandaka;
    }
    EXPECT_EQ(withdrawals, (QStringList{"20050801:5000", "20050831:7000"}));
    EXPECT_EQ(closing, 100000 - 5000 - 7000);
    // No save is called between the two reads, yet September must open with August's closing
    // balance, including the withdrawal of 31 August.
    ASSERT_TRUE(book.SubKouzaRead(6));
    EXPECT_EQ(book.Zandaka[0], closing);
}

// Beside a FeliCa row of history number 32767, forty transfers get links of their own: each
// deleted in turn takes its partner and leaves every other pair whole.
TEST_F(Book, TransfersBesideALargeFelicaNumberKeepLinksOfTheirOwn)
{
    // 32767 is the largest value an int16_t link number can hold, so simply taking the highest
    // number plus one would overflow.
    put(1, 3, 20050410, 300, 1, 3, 32767);
    exec(kakei().DbKakeiData.get(), "UPDATE 出納帳 SET OrgFlg=3 WHERE TenkiCd=32767");
    ASSERT_TRUE(book.SubKouzaRead(1));
    std::vector<int16_t> legs;
    for (int n = 0; n < 40; ++n) {
        // Every transfer has a different amount, so a partner taken from the wrong pair would be
        // noticed by its price.
        const int16_t i = add(2, 5, 20050411, 1000 + n, 1);
        ASSERT_GT(book.Kouza2Notify(i, "普通預金", "貯蓄預金", 1, 2, 0), 0);
        legs.push_back(i);
    }
    // Counts both legs of the transfers not yet deleted.
    const auto alive = [&] {
        int n = 0;
        for (int i = 1; i <= book.SuitouCnt; ++i)
            if (KouzaBook::FncIsTransfer(book.Suitou[size_t(i)]) &&
                book.Suitou[size_t(i)].EditFlg != 3)
                ++n;
        return n;
    };
    for (size_t k = 0; k < legs.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<int16_t> gone;
        ASSERT_TRUE(book.SubRowsDelete({legs[k]}, gone));
        // Exactly two rows may go each time. If pairs shared a link number, more would go, or the
        // partner would be the wrong one.
        ASSERT_EQ(gone.size(), 2u);
        const SuitouRecord& partner = book.Suitou[size_t(gone[1])];
        EXPECT_EQ(partner.HmkSeqCd, 6);
        EXPECT_EQ(partner.Price, book.Suitou[size_t(legs[k])].Price);
        EXPECT_GT(partner.TenkiCd, 0);
        // After the first of 40 deletions 2 * (40 - 0 - 1) = 78 legs are left, after the last
        // none.
        EXPECT_EQ(alive(), int(2 * (legs.size() - k - 1)));
    }
    EXPECT_EQ(book.Suitou[1].EditFlg, 0) << "the FeliCa row stays";
}

}  // namespace
}  // namespace homeledger
