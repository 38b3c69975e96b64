// Totals by item and period, balances, item tables and salary-slip amounts.
#include <QComboBox>

#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiNotices.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basKyuyo.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Runs the totals, balances, budgets and salary-slip sums on a ledger database and compares them
// with amounts worked out by hand or by a second query path. Rows go in through store() or plain
// SQL; the routines then combine them with the shared kakei() state, which holds the options, the
// item tables and the account and card lists. Balances adds an account and a card to this fixture,
// Salary a slip. After a change to the items SubLoadHimokuTbl has to run again, because totals are
// placed by position in those tables and not by item code.
class Keisan : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SyukeiOpt = 0;
        kakei().FelicaFlg = 0;
        kakei().NendoYear = 2008;
        kakei().NendoStartMonth = 1;
        kakei().NendoStartDay = 1;
        kakei().NendoFrDate = 20080101;
        kakei().NendoToDate = 20081231;
        basKeisan::SubMakeQuerySuitou();
        basHimoku::SubLoadHimokuTbl();
    }
    void TearDown() override
    {
        // The option lives in the shared state, and several tests leave it at 1.
        kakei().SyukeiOpt = 0;
        LedgerTest::TearDown();
    }
    // FncSuitouInsert takes no argument and writes kakei().SuitouRec, so the record is copied
    // there first. A failed ASSERT leaves just this helper; the calling test runs on.
    void store(SuitouRecord r)
    {
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert())
            << kakei().DbKakeiData->DBErrMsg().toStdString();
    }
    // Index of the level-0 expense item of that code in HimokuOutTbl.
    static int outIndex(int32_t code)
    {
        // Starts at 1 because slot 0 of the item tables is unused. The position found is also the
        // item's position in the totals. Callers convert it to size_t, so the code must belong to
        // a loaded expense item.
        for (int n = 1; n < int(kakei().HimokuOutTbl.size()); ++n)
            if (kakei().HimokuOutTbl[n].HmkSeqCd == code) return n;
        return -1;
    }
    // Computes the totals of the whole period, both end dates included, and picks out the one
    // expense item.
    int32_t expenseOf(int32_t code, int32_t from, int32_t to)
    {
        basKeisan::Totals out, in;
        int32_t outTotal = 0, inTotal = 0;
        basKeisan::SubSyukeiHimoku(from, to, out, in, outTotal, inTotal);
        return out[size_t(outIndex(code))];
    }
};

TEST_F(Keisan, LevelZeroTablesFollowDisplayOrderAndTheFelicaOption)
{
    // tblCount leaves slot 0 out: a count of 14 means the items sit at 1 to 14.
    ASSERT_EQ(tblCount(kakei().HimokuOutTbl), 14);
    EXPECT_EQ(kakei().HimokuOutTbl[1].HmkNm, "食費");
    EXPECT_EQ(kakei().HimokuOutTbl[1].HmkCd1, 1);
    EXPECT_EQ(kakei().HimokuOutTbl[1].HmkCd2, 0);
    EXPECT_EQ(kakei().HimokuInTbl[1].HmkNm, "給与");
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,90,90,0,0,'フェリカ','','',0,0,1,20,0)");
    // The display order of -1 hides this item. Neither new item shows after the first reload; with
    // the FeliCa option the other one does, and its order of 20 puts it last, at position 15.
    exec(kakei().DbKakeiset.get(), "INSERT INTO 費目 VALUES(1,91,91,0,0,'隠し','','',0,0,0,-1,0)");
    basHimoku::SubLoadHimokuTbl();
    EXPECT_EQ(tblCount(kakei().HimokuOutTbl), 14);
    kakei().FelicaFlg = 1;
    basHimoku::SubLoadHimokuTbl();
    EXPECT_EQ(tblCount(kakei().HimokuOutTbl), 15);
    EXPECT_EQ(kakei().HimokuOutTbl[15].HmkNm, "フェリカ");
}

TEST_F(Keisan, NodeKeys)
{
    struct Case
    {
        const char* key;
        int16_t kind, level;
        // The item's own code comes first, then its codes on the first and second level.
        std::array<int32_t, 3> codes;
    };
    // The digit after "a" is the kind and the rest a code; "b" and "c" each go one level down. So
    // "a112b40c41" is kind 1, item 12, sub-item 40 and below it 41: level 2, own code 41.
    for (const Case& c : {Case{"a05", 0, 0, {5, 5, 0}}, Case{"a05b7", 0, 1, {7, 5, 7}},
                          Case{"a112b40c41", 1, 2, {41, 12, 40}}}) {
        // 9 is not a result of any key here, so an output left unwritten would show.
        int16_t kind = 9, level = 9;
        std::array<int32_t, 3> codes{};
        basHimoku::SubNodeKeyParse(c.key, kind, codes, level);
        EXPECT_EQ(kind, c.kind) << c.key;
        EXPECT_EQ(level, c.level) << c.key;
        EXPECT_EQ(codes, c.codes) << c.key;
    }
    int16_t kind = 9, level = 9;
    std::array<int32_t, 3> codes{1, 2, 3};
    // A key without a kind sets kind and level to -1 and leaves the codes as they were.
    basHimoku::SubNodeKeyParse("a", kind, codes, level);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(level, -1);
    EXPECT_EQ(codes, (std::array<int32_t, 3>{1, 2, 3}));
}

TEST_F(Keisan, CardPurchaseCountsAtWithdrawalOrAtPurchase)
{
    SuitouRecord purchase = row(1, 1, 20080320, 10000, 1);
    purchase.CreditCd = 1;
    store(purchase);
    // One instalment on Saturday 10 May 2008, withdrawn on Monday 12 May.
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20080320,1,1,1,20080510,10000,1)");

    kakei().SyukeiOpt = 0;
    // Option 0 counts the purchase when the money leaves the account. The due date of 10 May moves
    // to 12 May, so the period up to the 10th holds nothing, and neither does the month of
    // purchase.
    EXPECT_EQ(expenseOf(1, 20080511, 20080520), 10000);
    EXPECT_EQ(expenseOf(1, 20080501, 20080510), 0);
    EXPECT_EQ(expenseOf(1, 20080301, 20080331), 0);
    // Option 1 counts the same 10000 on the purchase date, 20 March, and no longer at the
    // withdrawal.
    kakei().SyukeiOpt = 1;
    EXPECT_EQ(expenseOf(1, 20080301, 20080331), 10000);
    EXPECT_EQ(expenseOf(1, 20080511, 20080520), 0);

    // An instalment whose purchase row is missing counts on its purchase date.
    exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
    EXPECT_EQ(expenseOf(1, 20080301, 20080331), 10000);
}

TEST_F(Keisan, AccountRowsAndSalaryPostingsAreNotItemTotals)
{
    // Kind 2 is an account movement, which belongs to neither expenses nor income.
    store(row(2, 1, 20080105, 30000));
    SuitouRecord posted = row(1, 2, 20080105, 999);
    // OrgFlg 2 marks a row posted from a salary slip. Slips are totalled from their own tables, so
    // its 999 must stay out here and item 2 keeps 400.
    posted.OrgFlg = 2;
    store(posted);
    store(row(1, 2, 20080106, 400));
    basKeisan::Totals out, in;
    int32_t outTotal = 0, inTotal = 0;
    basKeisan::SubSyukeiHimoku(20080101, 20080131, out, in, outTotal, inTotal);
    EXPECT_EQ(outTotal, 400);
    EXPECT_EQ(inTotal, 0);
    EXPECT_EQ(out[size_t(outIndex(2))], 400);
}

// The level-0 totals read the cash book and the work table's codes instead of the view that
// joins them; they must give what summing the view's own rows gives, with the card
// withdrawals and salary slips beside, for every kind of row the view keeps or drops.
TEST_F(Keisan, LevelZeroTotalsGiveWhatTheJoinedViewGives)
{
    struct Sums
    {
        basKeisan::Totals out, in;
        int32_t outTotal = 0, inTotal = 0;
        // Compares both vectors, length included, and both grand totals.
        bool operator==(const Sums&) const = default;
    };
    const auto throughTheView = [](int32_t from, int32_t to) {
        // The view must match the current items before it is read, as tests insert items and rows
        // after SetUp.
        basKeisan::SubQuerySuitouSync();
        Sums s;
        // One slot more than there are items, because slot 0 is unused and SubAddSyukei adds by
        // position.
        s.out.assign(size_t(tblCount(kakei().HimokuOutTbl)) + 1, 0);
        s.in.assign(size_t(tblCount(kakei().HimokuInTbl)) + 1, 0);
        common::clsDBIO* db = kakei().DbKakeiData.get();
        // Slip postings are left out since SubKyuyoSyukei adds the slips below. Under option 0
        // card purchases are left out as well, since FncHimokuSum brings in their withdrawals.
        const int16_t h = db->RcOpen(
            "SELECT HmkType,HmkCd1,price", "FROM Q_出納帳",
            QStringLiteral(" WHERE SuitouDate >= %1 AND SuitouDate <= %2 AND OrgFlg<>2")
                    .arg(from)
                    .arg(to) +
                (kakei().SyukeiOpt == 0 ? QStringLiteral(" AND CreditCd=0") : QString()));
        EXPECT_GE(h, 0) << db->DBErrMsg().toStdString();
        // A negative handle is a failure and has been reported above; 0 means there is nothing to
        // read. After opening, the first row is already current, hence the loop that tests at its
        // end.
        if (h > 0) {
            do {
                const auto kind = uint8_t(db->GetData(h, "HmkType", 0).toInt());
                const int32_t cd1 = db->GetData(h, "HmkCd1", 0).toInt();
                const int32_t price = db->GetData(h, "price", 0).toInt();
                if (kind == 1)
                    basKeisan::SubAddSyukei(0, 1, cd1, s.out, s.outTotal, price);
                else
                    basKeisan::SubAddSyukei(0, kind, cd1, s.in, s.inTotal, price);
            } while (db->RCNext(h));
            db->RcClose(h);
        }
        // This call and the next take income before expenses, the reverse of SubSyukeiHimoku.
        // Swapped arguments would compile, as the types are the same.
        basKeisan::FncHimokuSum(from, to, 0, 0, 0, s.in, s.inTotal, s.out, s.outTotal, 0);
        basKeisan::SubKyuyoSyukei(0, from, to, s.in, s.inTotal, s.out, s.outTotal, 0, 0);
        return s;
    };
    const auto totals = [](int32_t from, int32_t to) {
        Sums s;
        basKeisan::SubSyukeiHimoku(from, to, s.out, s.in, s.outTotal, s.inTotal);
        return s;
    };

    store(row(1, 1, 20080105, 3000, 1));
    store(row(1, 2, 20080106, 450, 2));
    store(row(0, 1, 20080125, 250000, 3));
    // A card purchase without instalments, and below it an instalment without a purchase row. The
    // instalment was bought on 20 December 2007, before all the periods compared, and is due on 10
    // January 2008, inside the first.
    SuitouRecord card = row(1, 1, 20080120, 8000, 4);
    card.CreditCd = 1;
    store(card);
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20071220,1,1,1,20080110,6000,1)");
    SuitouRecord posted = row(1, 2, 20080107, 999, 5);
    posted.OrgFlg = 2;
    store(posted);
    store(row(1, 999, 20080108, 777, 6));  // an item code the items do not know
    store(row(1, 3, 20080215, 1200, 7));
    // A cash-book row without an item code, and one whose code is not a whole number.
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 出納帳 (HmkType,HmkSeqCd,SuitouDate,CreditCd,SuitouSeqNo,Price,OrgFlg) "
         "VALUES(1,NULL,20080109,0,8,111,0)");
    // Item 4 listed twice, the second time under item 2: its rows count under both.
    exec(kakei().DbKakeiset.get(), "INSERT INTO 費目 VALUES(1,4,2,0,1,'重複','','',0,0,0,60,0)");
    store(row(1, 4, 20080111, 640, 9));
    basHimoku::SubLoadHimokuTbl();

    // Two months with rows, one without, and the whole year, so that empty results are compared
    // too.
    const std::pair<int32_t, int32_t> periods[] = {
        {20080101, 20080131}, {20080201, 20080229}, {20080301, 20080331}, {20080101, 20081231}};
    for (int16_t option : {0, 1}) {
        kakei().SyukeiOpt = option;
        for (const auto& [from, to] : periods) {
            const Sums expected = throughTheView(from, to);
            EXPECT_TRUE(totals(from, to) == expected) << option << " " << from;
            // Lives to the end of the loop body. Two calls run under it, so that the first use and
            // a repeated one are both compared with the view.
            const basKeisan::QuerySuitouCheckOnce held;
            EXPECT_TRUE(totals(from, to) == expected) << "held " << option << " " << from;
            EXPECT_TRUE(totals(from, to) == expected) << "held again " << option << " " << from;
        }
    }
    kakei().SyukeiOpt = 0;
    // Item 2 has its own 450 and the 640 of item 4, which is also listed below it; the posted 999
    // is not in the sum.
    EXPECT_EQ(totals(20080101, 20080131).out[size_t(outIndex(2))], 450 + 640);
    EXPECT_EQ(totals(20080101, 20080131).out[size_t(outIndex(4))], 640);

    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 出納帳 (HmkType,HmkSeqCd,SuitouDate,CreditCd,SuitouSeqNo,Price,OrgFlg) "
         "VALUES(1,1.5,20080112,0,10,222,0)");
    // No amount is laid down for the code 1.5; the two ways of counting just have to agree on it.
    EXPECT_TRUE(totals(20080101, 20080131) == throughTheView(20080101, 20080131));
}

TEST_F(Keisan, SumsSaturate)
{
    // Together 4000000000, beyond what int32_t holds. The sum has to stop at 2147483647 instead of
    // wrapping to a negative amount, for the item, for the grand total and in FncSyukeiItem.
    store(row(1, 1, 20080105, 2000000000));
    store(row(1, 1, 20080106, 2000000000));
    basKeisan::Totals out, in;
    int32_t outTotal = 0, inTotal = 0;
    basKeisan::SubSyukeiHimoku(20080101, 20080131, out, in, outTotal, inTotal);
    EXPECT_EQ(out[size_t(outIndex(1))], 2147483647);
    EXPECT_EQ(outTotal, 2147483647);

    int32_t sum = 0, running = 0;
    basKeisan::FncSyukeiItem(kakei().HimokuOutTbl[size_t(outIndex(1))], sum, 20080101, 20080131,
                             running);
    EXPECT_EQ(sum, 2147483647);
}

TEST_F(Keisan, BreakdownPutsLevelZeroRowsOnTheFirstEntry)
{
    // 食費 (1) with sub-items 主食, 副食 …; one row on 食費 itself, one on a sub-item.
    const int i = outIndex(1);
    // Takes the position in HimokuOutTbl, not the item code; the breakdown table is built for that
    // item.
    basKeisan::SubLoadUtiwakeTbl(int16_t(i), 1);
    ASSERT_GE(tblCount(kakei().UtiwakeOutTbl), 2);
    EXPECT_EQ(kakei().UtiwakeOutTbl[1].HmkNm, "食費");
    const int32_t sub = kakei().UtiwakeOutTbl[2].HmkSeqCd;
    store(row(1, 1, 20080110, 700));
    store(row(1, sub, 20080111, 300));
    basKeisan::SubMakeQuerySuitou();
    basKeisan::Totals totals;
    int32_t total = 0;
    basKeisan::SubSyukeiUtiwake(1, tblCount(kakei().UtiwakeOutTbl), 20080101, 20080131, totals,
                                total, 1);
    // The 700 booked on 食費 itself has no sub-item, so it lands on entry 1, which stands for 食費.
    // The sub-item's 300 is on entry 2, and the total covers both.
    EXPECT_EQ(totals[1], 700);
    EXPECT_EQ(totals[2], 300);
    EXPECT_EQ(total, 1000);

    basKeisan::SubLoadUtiwake2Tbl(int16_t(i), 2, 1);
    // The sub-item has nothing below it, so the table holds one entry, the sub-item itself, and
    // that entry receives the 300.
    EXPECT_EQ(tblCount(kakei().Utiwake2OutTbl), 1);
    basKeisan::SubSyukeiUtiwake2(1, sub, tblCount(kakei().Utiwake2OutTbl), 20080101, 20080131,
                                 totals, total, 1);
    EXPECT_EQ(totals[1], 300);

    int32_t sum = 0, running = 5;
    basKeisan::FncSyukeiItem(kakei().UtiwakeOutTbl[2], sum, 20080101, 20080131, running);
    EXPECT_EQ(sum, 300);
    // The sum is the item's own, while the running total is added to: 5 + 300 = 305.
    EXPECT_EQ(running, 305);
}

TEST_F(Keisan, TaxIncludedAmountAndMinusKey)
{
    kakei().ZeiRitu = 5;
    struct Case
    {
        double in;
        double out;
        const char* text;
    };
    // At 5 percent, 999 gives 1048.95 and is rounded to 1049. 999999990 would exceed nine digits
    // and is held at 999999999. The amount is changed in place and also answered as text.
    for (const Case& c : {Case{0, 0, "0"}, Case{1000, 1050, "1050"}, Case{999, 1049, "1049"},
                          Case{999999990, 999999999, "999999999"}}) {
        double a = c.in;
        EXPECT_EQ(basKeisan::FncZeikomi(a), c.text) << c.in;
        EXPECT_EQ(a, c.out);
    }
    // 45 is the character code of the minus sign. It is let through while the text is blank; after
    // "12" the code becomes 0, which drops the key.
    int key = 45;
    basKeisan::SubMinusKeyCheck("  ", key);
    EXPECT_EQ(key, 45);
    basKeisan::SubMinusKeyCheck("12", key);
    EXPECT_EQ(key, 0);
}

TEST_F(Keisan, Budgets)
{
    // The values are month, kind, item code and amount, whereas FncGetYosan asks for kind, code
    // and month in that order.
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(1,1,1,30000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(2,1,1,32000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(1,0,1,250000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(6,0,2,500000)");
    EXPECT_EQ(basKeisan::FncGetYosan(1, 1, 2, 0), 32000);
    EXPECT_EQ(basKeisan::FncGetYosan(1, 1, 3, 0), 0);
    // Mode 1 ignores kind, code and month and adds the income budgets of the year: 250000 +
    // 500000.
    EXPECT_EQ(basKeisan::FncGetYosan(7, 7, 7, 1), 750000);
    EXPECT_EQ(basKeisan::FncGetYosan(1, 1, 2, 2), 0);
    basKeisan::Totals sums;
    basKeisan::SubYosanSum(sums, 1, 0, kakei().HimokuOutTbl, tblCount(kakei().HimokuOutTbl), 0);
    // The first sum takes in January and February, 30000 + 32000; the second call below yields
    // February's 32000 alone.
    EXPECT_EQ(sums[size_t(outIndex(1))], 62000);
    basKeisan::SubYosanSum(sums, 2, 1, kakei().HimokuOutTbl, tblCount(kakei().HimokuOutTbl), 0);
    EXPECT_EQ(sums[size_t(outIndex(1))], 32000);
}

// The one-pass budget reader answers as the query per item and month does, the first of two
// rows for one month included.
TEST_F(Keisan, BudgetTableAnswersAsTheQuery)
{
    // Month 2 of item 1 appears twice, with 32000 and then 99000, to settle which row wins.
    for (const char* row : {"(1,1,1,30000)", "(2,1,1,32000)", "(2,1,1,99000)", "(1,0,1,250000)",
                            "(12,2,3,7000)", "(6,0,2,500000)"})
        exec(kakei().DbKakeiData.get(), QStringLiteral("INSERT INTO 予算 VALUES") + row);
    const basKeisan::YosanTable table = basKeisan::YosanTable::load();
    // Kind 3 has no budget at all and most months have none, so the answer of 0 for a missing row
    // is compared as well.
    for (int16_t kind : {0, 1, 2, 3})
        for (int32_t code : {1, 2, 3})
            for (int16_t month = 1; month <= 12; ++month)
                EXPECT_EQ(table.price(kind, code, month),
                          basKeisan::FncGetYosan(kind, code, month, 0))
                    << kind << ' ' << code << ' ' << month;
    // Pins the duplicate to the first row; the comparison above would also pass if both readers
    // took 99000.
    EXPECT_EQ(table.price(1, 1, 2), 32000);
}

class Balances : public Keisan
{
protected:
    void SetUp() override
    {
        Keisan::SetUp();
        // Account 1 opens with 100000, and card 1 draws on it on the 10th. Unlike the item tables,
        // these two lists and the balances start at position 0.
        kakei().KouzaTbl = {KouzaListRec{0, "A銀行", 1, 100000, 0, ""}};
        CreditListRec card;
        card.CreditCd = 1;
        card.BankCd = 1;
        card.HikiDay = 10;
        kakei().CreditTbl = {card};
    }
};

TEST_F(Balances, DepositAndTransferMoveAccountAndCash)
{
    SuitouRecord deposit = row(2, 1, 20080110, 30000);
    deposit.SyuruiFlg = 2;
    deposit.KouzaCd = 1;
    store(deposit);
    SuitouRecord transfer = row(2, 5, 20080111, 5000, 2);
    transfer.SyuruiFlg = 3;
    transfer.KouzaCd = 1;
    store(transfer);
    SuitouRecord cardPurchase = row(1, 1, 20080112, 5000, 3);
    cardPurchase.CreditCd = 1;
    store(cardPurchase);
    SuitouRecord cardLoan = row(2, 10, 20080113, 2000, 4);
    cardLoan.CreditCd = 1;
    store(cardLoan);
    SuitouRecord loanByCard = row(2, 8, 20080114, 3000, 5);
    loanByCard.CreditCd = 1;
    store(loanByCard);

    std::vector<int32_t> balances;
    basKeisan::SubKouzaZandaka(20080131, kakei().KouzaTbl, 1, balances);
    // 100000 + 30000 deposited - 5000 transferred. The three card rows leave the account alone,
    // since a card reaches it through its withdrawals.
    EXPECT_EQ(balances[0], 125000);
    int32_t out = 0, in = 0;
    basKeisan::SubInOutSum(20080131, out, in);
    // Cash loses the 30000 deposited but not the transfer, which runs from the account. It gains
    // the 2000 of item 10; the card purchase and the card row of item 8 do not touch it.
    EXPECT_EQ(out, 30000);
    EXPECT_EQ(in, 2000);
}

TEST_F(Balances, InstalmentLowersTheAccountOnItsBankDay)
{
    // 10 May 2008 is a Saturday: the withdrawal is on Monday 12 May.
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20080320,1,1,1,20080510,5000,1)");
    std::vector<int32_t> balances;
    basKeisan::SubKouzaZandaka(20080510, kakei().KouzaTbl, 1, balances);
    basKeisan::SubCreditHikiZandaka(20080510, kakei().KouzaTbl, 1, balances, kakei().CreditTbl, 1);
    EXPECT_EQ(balances[0], 100000);
    // SubKouzaZandaka builds the balances anew from the opening amounts, while
    // SubCreditHikiZandaka lowers what it is given. Without the rebuild, an instalment taken off
    // once would be taken off again.
    basKeisan::SubKouzaZandaka(20080512, kakei().KouzaTbl, 1, balances);
    basKeisan::SubCreditHikiZandaka(20080512, kakei().KouzaTbl, 1, balances, kakei().CreditTbl, 1);
    EXPECT_EQ(balances[0], 95000);
    // The card has no revolving payment, so this step must leave the balance unchanged.
    basKeisan::SubRevoHikiZandaka(20080101, 20080512, kakei().KouzaTbl, 1, balances,
                                  kakei().CreditTbl, 1);
    EXPECT_EQ(balances[0], 95000);

    // An instalment of 31 December is withdrawn in January of the year.
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20071120,2,1,1,20071231,1000,1)");
    basKeisan::SubKouzaZandaka(20080131, kakei().KouzaTbl, 1, balances);
    basKeisan::SubCreditHikiZandaka(20080131, kakei().KouzaTbl, 1, balances, kakei().CreditTbl, 1);
    // Banks are closed from 31 December to 3 January, so the 1000 leaves on Friday 4 January 2008.
    // The 5000 due in May is not yet off at the end of January: 100000 - 1000.
    EXPECT_EQ(balances[0], 99000);
}

TEST_F(Balances, CardUseAndWithdrawalsOfAPeriod)
{
    SuitouRecord purchase = row(1, 1, 20080405, 8000, 1);
    purchase.CreditCd = 1;
    store(purchase);
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20080406,1,1,1,20080510,2500,1)");
    std::vector<int32_t> amounts;
    basKeisan::SubCreditUseList(20080401, 20080430, kakei().CreditTbl, 1, amounts);
    // The purchase of 8000 on 5 April plus the instalment bought on 6 April, 2500. What counts is
    // the date of use, not the due date in May.
    EXPECT_EQ(amounts[0], 10500);

    // April has no 31st, so the withdrawal falls on its last day, Wednesday 30 April, a business
    // day inside the period.
    kakei().CreditTbl[0].HikiDay = 31;
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20080301,1,1,1,20080430,700,1)");
    basKeisan::SubCreditHikiSum(20080401, 20080430, amounts);
    EXPECT_EQ(amounts[0], 700);
    kakei().CreditTbl[0].HikiDay = 10;
    basKeisan::SubCreditHikiSum(20080415, 20080614, amounts);
    EXPECT_EQ(amounts[0], 0);
}

class Salary : public Keisan
{
protected:
    void SetUp() override
    {
        Keisan::SetUp();
        // Creates the slip's own items 夫給与 and 夫賞与 below main items 1 and 2; post() looks them up
        // by these names.
        basKyuyo::SubKyuyoHimokuMake("", "夫");
        // Slip 1, kind 1: pay 300000 (item 3 副収入 stands in for a pay line), deduction 50000
        // on 税金 (13), deposit 200000.
        exec(kakei().DbKakeiset.get(), "INSERT INTO 給与明細 VALUES(1,'夫',1)");
        // The third value is the line number that the posted amounts refer to. After it come the
        // kind, the item code and the account, which is filled for the deposit line.
        exec(kakei().DbKakeiset.get(), "INSERT INTO 給与明細費目 VALUES(1,1,1,0,3,0)");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 給与明細費目 VALUES(1,1,2,1,13,0)");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 給与明細費目 VALUES(1,1,3,2,1,1)");
        // The base SetUp ran this before the slip's items existed.
        basKeisan::SubMakeQuerySuitou();
    }
    // Stores one slip with its three amounts, and the cash-book rows its posting leaves behind.
    // Type 0 is the salary, 1 the bonus.
    void post(int type, int32_t date)
    {
        exec(kakei().DbKakeiData.get(),
             QString("INSERT INTO 給与支給日 VALUES(%1,1,1,%2)").arg(type).arg(date));
        for (auto [seq, price] : {std::pair{1, 300000}, std::pair{2, 50000}, std::pair{3, 200000}})
            exec(kakei().DbKakeiData.get(),
                 QString("INSERT INTO 給与支給金額 VALUES(%1,1,%2,%3,%4)")
                     .arg(type)
                     .arg(date)
                     .arg(seq)
                     .arg(price));
        // The posting: the income row under the slip's own item and one deposit row.
        const int32_t item =
            scalar(kakei().DbKakeiset.get(), QString("SELECT HmkSeqCd FROM 費目 WHERE HmkNm='%1'")
                                                 .arg(type == 0 ? "夫給与" : "夫賞与"))
                .toInt();
        // Carries the pay less the deduction, 300000 - 50000. OrgFlg 2 keeps the row out of the
        // ordinary totals, and TenkiCd ties it to slip 1.
        SuitouRecord income = row(0, item, date, 250000);
        income.OrgFlg = 2;
        income.TenkiCd = 1;
        store(income);
        SuitouRecord deposit = row(2, 1, date, 200000, 2);
        deposit.OrgFlg = 2;
        deposit.TenkiCd = 1;
        store(deposit);
    }
};

TEST_F(Salary, SlipItemsCountOnceUnderTheirItems)
{
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount(
                  "費目", "HmkType=0 AND HmkLevel=1 AND HmkNm='夫給与' AND HmkCd1=1"),
              1);
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount(
                  "費目", "HmkType=0 AND HmkLevel=1 AND HmkNm='夫賞与' AND HmkCd1=2"),
              1);
    basKeisan::SubMakeQuerySuitou();
    post(0, 20080125);
    post(0, 20080225);
    post(1, 20080225);
    basKeisan::Totals out, in;
    int32_t outTotal = 0, inTotal = 0;
    basKeisan::SubSyukeiHimoku(20080101, 20080131, out, in, outTotal, inTotal);
    // The slip's lines count and the posted row does not: adding its 250000 would make 550000.
    EXPECT_EQ(inTotal, 300000);
    EXPECT_EQ(outTotal, 50000);
    EXPECT_EQ(out[size_t(outIndex(13))], 50000);
    basKeisan::SubSyukeiHimoku(20080101, 20080229, out, in, outTotal, inTotal);
    // One slip in January and two in February: 3 × 300000 of pay and, below, 3 × 50000 of
    // deductions.
    EXPECT_EQ(inTotal, 900000);
    EXPECT_EQ(outTotal, 150000);

    // A freely chosen item list, again with slot 0 unused, which is why the totals have three
    // slots for two items.
    kakei().JiyuTbl = {HimokuTblRec{}, HimokuTblRec{"税金", 1, 13, 13, 0},
                       HimokuTblRec{"副収入", 0, 3, 3, 0}};
    basKeisan::Totals free(3, 0), unused;
    int32_t freeTotal = 0, unusedTotal = 0;
    basKeisan::SubKyuyoSyukei(3, 20080101, 20080131, free, freeTotal, unused, unusedTotal, 1, 0);
    EXPECT_EQ(free[1], 50000);
    EXPECT_EQ(free[2], 0);  // an income entry takes nothing of the expense slip items

    // Rebuilds the keys of the January posting by hand. From slip, date and item SubKyuyoRowSyukei
    // finds the slip's lines, and the 50000 deducted appears under item 13.
    SuitouRecord posted;
    ASSERT_EQ(kakei().DbKakeiData->GetRcCount("出納帳", "OrgFlg=2 AND HmkType=0"), 3);
    posted.OrgFlg = 2;
    posted.TenkiCd = 1;
    posted.SuitouDate = 20080125;
    posted.HmkSeqCd =
        scalar(kakei().DbKakeiset.get(), "SELECT HmkSeqCd FROM 費目 WHERE HmkNm='夫給与'").toInt();
    basKeisan::Totals rowOut(out.size(), 0), rowIn(in.size(), 0);
    basKeisan::SubKyuyoRowSyukei(posted, rowOut, rowIn);
    EXPECT_EQ(rowOut[size_t(outIndex(13))], 50000);
}

TEST_F(Salary, SlipHelpers)
{
    post(0, 20080125);
    EXPECT_TRUE(basKyuyo::FncTenkiCheck(0, 1, 20080125));
    // The same slip and date as above, but as a bonus: type is part of the key, so nothing is
    // found.
    EXPECT_FALSE(basKyuyo::FncTenkiCheck(1, 1, 20080125));
    EXPECT_EQ(basKyuyo::FncGetKyuyoSyurui(0, 1, 20080125), 1);
    EXPECT_EQ(basKyuyo::FncGetKyuyoSyurui(1, 1, 20080125), 0);

    std::vector<KyuyoItemRec> items;
    int16_t count = 0;
    basKyuyo::FncGetKyuyoHimoku(1, 1, items, count);
    ASSERT_EQ(count, 3);
    // This list starts at 0, so index 2 is the third line, the deposit to account 1.
    EXPECT_EQ(items[2].BankCd, 1);
    basKyuyo::FncGetKyuyoPrice(20080125, 0, 1, items, count);
    int32_t net = 0, income = 0, expense = 0, deposits = 0;
    basKyuyo::SubKyuyoSum(net, income, expense, deposits, items, count);
    EXPECT_EQ(income, 300000);
    EXPECT_EQ(expense, 50000);
    EXPECT_EQ(deposits, 200000);
    // What remains as cash: 300000 - 50000 - 200000.
    EXPECT_EQ(net, 50000);

    // Two deductions of 2000000000 exceed int32_t, so the expense sum stops at 2147483647.
    items = {KyuyoItemRec{1, 1, 0, 0, 2000000000, 0}, KyuyoItemRec{2, 1, 0, 0, 2000000000, 0},
             KyuyoItemRec{3, 2, 1, 1, 5, 0}};
    basKyuyo::SubKyuyoSum(net, income, expense, deposits, items, 3);
    EXPECT_EQ(expense, 2147483647);
    EXPECT_EQ(net, -2147483646);
}

TEST_F(Salary, RenameCreatesAFreshItemWhenTheOldOneIsGone)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 費目 WHERE HmkNm='夫給与'");
    // One old item is missing and one is there: 主人給与 has to be created and 夫賞与 renamed, leaving no
    // item under the old name.
    basKyuyo::SubKyuyoHimokuMake("夫", "主人");
    EXPECT_EQ(
        kakei().DbKakeiset->GetRcCount("費目", "HmkNm='主人給与' AND HmkLevel=1 AND HmkCd1=1"), 1);
    EXPECT_EQ(
        kakei().DbKakeiset->GetRcCount("費目", "HmkNm='主人賞与' AND HmkLevel=1 AND HmkCd1=2"), 1);
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("費目", "HmkNm='夫賞与'"), 0);
    // Removes both items of the name; the asterisk below is the wildcard of Jet's LIKE.
    basKyuyo::SubKyuyoHimokuDel("主人");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("費目", "HmkNm LIKE '主人*'"), 0);
}

TEST_F(Salary, KindListAndItemGrid)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO 給与明細種類 VALUES(1,1,'通常')");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 給与明細種類 VALUES(1,3,'')");
    QComboBox combo;
    basKyuyo::SubSetSyuruiCombo(&combo, 1);
    // Five kinds are listed although two are stored. Kind 2 has no row and gets a default name,
    // while kind 3 has a row with an empty name and stays empty.
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), "通常");
    EXPECT_EQ(combo.itemText(1), "その２");
    EXPECT_EQ(combo.itemText(2), "");
    EXPECT_EQ(combo.itemData(4).toInt(), 5);

    std::vector<KyuyoHimokuRecord> list;
    int16_t count = 0;
    basKyuyo::SubGetKyuyoHimokuList(1, 0, 0, list, count);
    EXPECT_EQ(count, 0);
    basKyuyo::SubGetKyuyoHimokuList(1, 1, 1, list, count);
    ASSERT_EQ(count, 1);
    // The single entry is at 1, because slot 0 of this list is unused.
    EXPECT_EQ(list[1].HmkNm, "税金");

    platform::flexgrid::FlexGrid grid;
    grid.setCols(2);
    // The row counts fit the number of items plus 2, but at least 14: 11 items would need 13 and
    // still get 14.
    for (auto [items, rows] : {std::pair{11, 14}, std::pair{12, 14}, std::pair{13, 15}}) {
        std::vector<KyuyoHimokuRecord> many(size_t(items) + 1);
        for (int i = 1; i <= items; ++i) many[size_t(i)].HmkNm = QString("項目%1").arg(i);
        many[2].EditFlg = 3;
        basKyuyo::SubSetHimokuGrid(&grid, 1, many, int16_t(items));
        EXPECT_EQ(grid.Rows(), rows) << items;
        EXPECT_EQ(grid.TextMatrix(2, 1), "項目3");
        EXPECT_EQ(grid.RowData(2).toInt(), 3);
    }
}

TEST_F(Salary, NameCheck)
{
    // The doubled quote is SQL's way of writing one apostrophe, so the stored name is 妻's. The
    // check has to cope with that character when it searches for the name.
    exec(kakei().DbKakeiset.get(), "INSERT INTO 給与明細 VALUES(2,'妻''s',0)");
    QStringList messages;
    common::basModalShow::SetMsgBoxAnswerer([&](const common::basModalShow::MsgBoxRequest& r) {
        messages << r.prompt;
        return int16_t(common::basModalShow::vbOK);
    });
    // True means that another slip has the name: slip 1 may not take it, while slip 2 may keep its
    // own. One message is raised for the two calls.
    EXPECT_TRUE(basKyuyo::FncKyuyoNmCheck(1, "妻's"));
    EXPECT_FALSE(basKyuyo::FncKyuyoNmCheck(2, "妻's"));
    // The answerer refers to the local list of messages, so it must be removed before the test
    // ends.
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], basKyuyo::kMsgSameName);
}

TEST_F(Keisan, SlipItemsFailingMidwayLeaveTheItemsAsBefore)
{
    // Without these two main items the call below has to write them first, which gives it
    // something to undo.
    exec(kakei().DbKakeiset.get(),
         "DELETE FROM 費目 WHERE HmkType=0 AND HmkLevel=0 AND "
         "(HmkNm='給与' OR HmkNm='賞与')");
    const int before = kakei().DbKakeiset->GetRcCount("費目", QString());
    ASSERT_GT(before, 0);
    // Every result handle busy: 給与 and 賞与 go in, then the slip's own item cannot be looked
    // up, so the write fails in the middle.
    std::vector<int16_t> handles;
    for (int i = 0; i < common::clsDBIO::kMaxHandles; ++i)
        handles.push_back(kakei().DbKakeiset->RcOpen("SELECT *", "FROM 費目", QString()));
    // Handles count up from 1, so a last handle equal to the limit proves that all of them are
    // taken.
    ASSERT_EQ(handles.back(), common::clsDBIO::kMaxHandles);
    EXPECT_FALSE(basKyuyo::SubKyuyoHimokuMake("旧", "新"));
    for (const int16_t h : handles) kakei().DbKakeiset->RcClose(h);
    // The count is the same as before and neither main item is left: the items written ahead of
    // the failure were taken back.
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("費目", QString()), before);
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("費目", "HmkNm='給与' OR HmkNm='賞与'"), 0);

    // The same call with free handles writes all of it.
    EXPECT_TRUE(basKyuyo::SubKyuyoHimokuMake("旧", "新"));
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("費目", "HmkNm='給与' OR HmkNm='賞与'"), 2);
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("費目", "HmkNm='新給与' OR HmkNm='新賞与'"), 2);
}

}  // namespace
}  // namespace homeledger
