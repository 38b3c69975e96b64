// The revolving-credit repayment schedule.
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiNotices.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// basRevo keeps its inputs and results in the module, so the order of calls matters: SubSetCredit,
// then the purchase and any unsaved rows, then SubMakeRevo. The build fills two parallel tables,
// FncTable0 with principal and FncTable1 with charges, each with a header at index 0. Failures
// show up as a result of 1 and a message.
class Revo : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().NendoYear = 2024;
        kakei().NendoStartMonth = 1;
        kakei().NendoStartDay = 1;
        kakei().NendoFrDate = 20240101;
        kakei().NendoToDate = 20241231;
        // Answers message boxes with OK without showing them and collects their texts, so that
        // tests can check which message came up.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                m_messages << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
        // Rows and the purchase would otherwise carry over from the test before, since they belong
        // to the module and not to this fixture.
        basRevo::SubClearRows();
        basRevo::SubClearPurchase();
        kakei().CreditTbl.clear();
        kakei().RevoFirstDate.clear();
    }
    void TearDown() override
    {
        // The answerer holds a pointer to this fixture, so it must be removed before the fixture
        // is destroyed.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // Purchases up to the 15th close in that month and are withdrawn on the 10th of the next. The
    // rate 1500 means 15.00 percent a year. The first band asks 5000 for balances up to 100000,
    // the second 10000 up to 300000.
    static CreditRecord card()
    {
        CreditRecord c;
        c.CreditCd = 1;
        c.SimeDay = 15;
        c.HikiMonthType = 2;
        c.HikiDay = 10;
        c.RevoFlg = 1;
        c.RevoLimitPrice = 500000;
        c.RevoChargRate = 1500;
        c.RevoPayFrom = {100000, 300000, 0, 0, 0};
        c.RevoPayTo = {5000, 10000, 0, 0, 0};
        return c;
    }
    // The module holds one such purchase at a time, so calling this again replaces it.
    void purchase(int32_t date, int32_t price)
    {
        SuitouRecord p = row(1, 1, date, price, 0);
        p.CreditCd = 1;
        p.RevoFlg = 1;
        basRevo::SubSetSuitouRow(p);
    }
    // Starts at 1 to leave out the header row.
    int32_t chargeTotal()
    {
        int64_t sum = 0;
        for (size_t i = 1; i < basRevo::FncTable1().size(); ++i)
            sum += basRevo::FncTable1()[i].RevoPrice;
        return int32_t(sum);
    }
    QStringList m_messages;
};

// 20 March misses the closing of 15 March, so it closes on 15 April and is first withdrawn on 10
// May. At 5000 a month, 60000 takes twelve payments, which with the header makes 13 rows.
TEST_F(Revo, WorkedExample)
{
    basRevo::SubSetCredit(card());
    purchase(20240320, 60000);
    int16_t result = -1;
    basRevo::SubMakeRevo(result);
    ASSERT_EQ(result, 0);
    const auto& t0 = basRevo::FncTable0();
    const auto& t1 = basRevo::FncTable1();
    ASSERT_EQ(t0.size(), 13u);
    ASSERT_EQ(t1.size(), 13u);
    EXPECT_EQ(t0[1].HikiDate, 20240510);
    EXPECT_EQ(t0[1].RevoPrice, 5000);
    EXPECT_EQ(t0[1].RevoBalance, 55000);
    // 25 days from the closing to the withdrawal: 60000 x 0.15 x 25 / 365 = 616.4, so 616. The
    // next charge runs 31 days on 55000 and gives 700.7, rounded to 701. The year counts as 365
    // days although 2024 is a leap year.
    EXPECT_EQ(t1[1].RevoPrice, 616);
    EXPECT_EQ(t0[2].HikiDate, 20240610);
    EXPECT_EQ(t0[2].RevoBalance, 50000);
    EXPECT_EQ(t1[2].RevoPrice, 701);
    EXPECT_EQ(t1[3].RevoPrice, 616);
    EXPECT_EQ(t0[12].HikiDate, 20250410);
    EXPECT_EQ(t0[12].RevoPrice, 5000);
    EXPECT_EQ(t0[12].RevoBalance, 0);
    EXPECT_EQ(t1[12].RevoPrice, 64);
    EXPECT_EQ(chargeTotal(), 4763);
    EXPECT_EQ(t0[0].HikiDate, 20240210);  // no first revolving date: the year's first withdrawal
    EXPECT_TRUE(m_messages.isEmpty());

    CreditListRec listed;
    listed.CreditCd = 1;
    kakei().CreditTbl = {listed};
    // RevoFirstDate runs parallel to CreditTbl. With a first use on 20 March, the header date
    // moves to that use's own withdrawal, 10 May.
    kakei().RevoFirstDate = {20240320};
    basRevo::SubMakeRevo(result);
    EXPECT_EQ(basRevo::FncTable0()[0].HikiDate, 20240510);
}

// Here the charge runs from closing to closing and is paid one withdrawal later: 60000 for 25 days
// and 55000 for 5 days give 616.4 + 113.0, so 729.
TEST_F(Revo, ChargePaidWithTheFollowingWithdrawal)
{
    CreditRecord c = card();
    c.RevoChargType2 = 1;
    basRevo::SubSetCredit(c);
    purchase(20240320, 60000);
    int16_t result = -1;
    basRevo::SubMakeRevo(result);
    ASSERT_EQ(result, 0);
    const auto& t0 = basRevo::FncTable0();
    const auto& t1 = basRevo::FncTable1();
    EXPECT_EQ(t1[1].RevoPrice, 0);
    EXPECT_EQ(t1[2].RevoPrice, 729);
    // The last charge falls due after the principal is paid off, so one more row is needed, with
    // principal 0 and the 53 for 5000 over 26 days.
    ASSERT_EQ(t0.size(), 14u);
    EXPECT_EQ(t0[13].HikiDate, 20250510);
    EXPECT_EQ(t0[13].RevoPrice, 0);
    EXPECT_EQ(t1[13].RevoPrice, 53);
}

// The monthly 5000 now includes the charge, so only 5000 - 616 = 4384 reduces the balance. That
// slower pace makes it 14 payments instead of 12.
TEST_F(Revo, ChargeTakenOutOfThePayment)
{
    CreditRecord c = card();
    c.RevoChargType1 = 1;
    basRevo::SubSetCredit(c);
    purchase(20240320, 60000);
    int16_t result = -1;
    basRevo::SubMakeRevo(result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(basRevo::FncTable0()[1].RevoPrice, 4384);
    EXPECT_EQ(basRevo::FncTable1()[1].RevoPrice, 616);
    EXPECT_EQ(basRevo::FncTable0().size() - 1, 14u);
}

// Each variant leaves nothing to reduce the balance, and the build must stop with a message
// instead of looping on. In the last one the payment of 600 is smaller than the first charge of
// 616.
TEST_F(Revo, PaymentThatNeverPaysTheBalanceDownFails)
{
    for (int variant = 0; variant < 3; ++variant) {
        CreditRecord c = card();
        if (variant == 0) c.RevoPayTo = {0, 0, 0, 0, 0};    // a monthly payment of 0
        if (variant == 1) c.RevoPayFrom = {0, 0, 0, 0, 0};  // no band at all
        if (variant == 2) {
            c.RevoChargType1 = 1;
            c.RevoPayTo = {600, 600, 0, 0, 0};
        }  // eaten by the charge
        basRevo::SubSetCredit(c);
        purchase(20240320, 60000);
        m_messages.clear();
        int16_t result = 0;
        basRevo::SubMakeRevo(result);
        EXPECT_EQ(result, 1) << variant;
        ASSERT_EQ(m_messages.size(), 1) << variant;
        EXPECT_EQ(m_messages[0], "リボ払いデータが作成できませんでした。");
        // A failed build leaves only a blank header, so no rows of an earlier schedule can be
        // mistaken for this one.
        EXPECT_EQ(basRevo::FncTable0().size(), 1u);
        EXPECT_EQ(basRevo::FncTable0()[0].HikiDate, 0);
    }
}

// The use of 60000 exceeds the limit of 50000, which has a message of its own.
TEST_F(Revo, BalanceAboveTheLimitFails)
{
    CreditRecord c = card();
    c.RevoLimitPrice = 50000;
    basRevo::SubSetCredit(c);
    purchase(20240320, 60000);
    int16_t result = 0;
    basRevo::SubMakeRevo(result);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], "限度額を超えています。リボ払いデータが作成できませんでした。");
}

// SubSetCredit sorts the bands by their bound, keeps each payment with its bound and moves unused
// zero bands to the end. The bound itself is still inside its band, so 100000 pays 5000 and 100001
// pays 10000. A balance above the highest bound pays that band's amount.
TEST_F(Revo, BandsAreOrderedAndPaid)
{
    CreditRecord c = card();
    c.RevoPayFrom = {300000, 100000, 0, 500000, 0};
    c.RevoPayTo = {10000, 5000, 0, 20000, 0};
    basRevo::SubSetCredit(c);
    const CreditRecord& cur = basRevo::FncCurrentCredit();
    EXPECT_EQ(cur.RevoPayFrom, (std::array<int32_t, 5>{100000, 300000, 500000, 0, 0}));
    EXPECT_EQ(cur.RevoPayTo, (std::array<int32_t, 5>{5000, 10000, 20000, 0, 0}));
    EXPECT_EQ(basRevo::FncRevoPayment(100000), 5000);
    EXPECT_EQ(basRevo::FncRevoPayment(100001), 10000);
    EXPECT_EQ(basRevo::FncRevoPayment(900000), 20000);
}

// A purchase on the closing day still belongs to that closing; one day later it waits for the next
// month. Days beyond the month's end become its last day, 29 February in 2024.
TEST_F(Revo, ClosingAndWithdrawalDates)
{
    EXPECT_EQ(basRevo::FncFirstSimeDate(20240315, 15), 20240315);
    EXPECT_EQ(basRevo::FncFirstSimeDate(20240316, 15), 20240415);
    EXPECT_EQ(basRevo::FncFirstSimeDate(20240210, 31), 20240229);
    // 20 November closes on 15 December and is withdrawn on 10 January. The following line goes
    // the same way back.
    EXPECT_EQ(basRevo::FncHikiDate(20241120, 2, 10, 15), 20250110);
    EXPECT_EQ(basRevo::FncSimeDate(20250110, 2, 15), 20241215);
    EXPECT_EQ(basRevo::FncNextSimeDate(20240131, 30), 20240229);
    EXPECT_EQ(basRevo::FncPrevHikiDate(20240110, 10), 20231210);
}

TEST_F(Revo, RewriteStoresTheScheduleAndTheSumsReadIt)
{
    basRevo::SubSetCredit(card());
    purchase(20240320, 60000);
    basRevo::RevoTbl t0, t1;
    int16_t n0 = 0, n1 = 0;
    basRevo::SubGetRevoTbl(t0, t1, n0, n1);
    // The returned count leaves out the header row.
    ASSERT_EQ(n0, 12);
    basRevo::SubRevoRewrite();
    // 12 principal rows and 12 charge rows are stored; the headers are not.
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("クレジットリボ", "CreditCd=1"), 24);
    // Withdrawal of May: principal 5000 and charge 616; 10 August 2024 is a Saturday.
    EXPECT_EQ(basRevo::FncRevoHikiSum(1, 20240501, 20240531, 1), 5616);
    // The sum goes by the business day and not by the stored 10 August, so a range that ends on
    // that Saturday finds nothing and the rest of the month holds the full amount.
    EXPECT_EQ(basRevo::FncRevoHikiSum(0, 20240801, 20240810, 1), 0);
    int32_t august = 0;
    for (const auto* t : {&basRevo::FncTable0(), &basRevo::FncTable1()})
        for (size_t i = 1; i < t->size(); ++i)
            if ((*t)[i].HikiDate == 20240810) august += (*t)[i].RevoPrice;
    EXPECT_GT(august, 5000);
    EXPECT_EQ(basRevo::FncRevoHikiSum(0, 20240811, 20240831, 1), august);
    RevoRecord last0, last1;
    // May gives 5000 + 616 and June 5000 + 701. The two records return the latest principal and
    // charge row in the range, here those of 10 June.
    EXPECT_EQ(basRevo::FncRevoRead(1, 20240501, 20240630, last0, last1), 5616 + 5701);
    EXPECT_EQ(last0.HikiDate, 20240610);
    EXPECT_EQ(last1.RevoPrice, 701);

    // A second save replaces the schedule from the header date on.
    basRevo::SubRevoRewrite();
    // Still 24 and not 48, so saving twice does not double the schedule.
    EXPECT_EQ(kakei().DbKakeiData->GetRcCount("クレジットリボ", "CreditCd=1"), 24);
}

TEST_F(Revo, UseSlotsSkipThePeriodOnScreenAndListTheCarriedBalance)
{
    // Stores the same terms as card(), because the load functions read the card from the master
    // database.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード VALUES(1,'R',1,15,2,10,1,500000,1500,0,0,0,"
         "100000,300000,0,0,0,5000,10000,0,0,0,0,8,1,0,1)");
    // The row dated the day before the year begins stands for the balance carried over, followed
    // by two ordinary purchases.
    exec(kakei().DbKakeiData.get(), "INSERT INTO 出納帳リボ VALUES(0,-1,20231231,1,0,-1,20000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 出納帳リボ VALUES(1,1,20240320,1,0,1,60000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 出納帳リボ VALUES(1,2,20240601,1,0,1,10000)");
    basRevo::SubClearRows();
    basRevo::SubLoadCardRevoRange(20240301, 20240331, 1, 1);
    const basRevo::UseSlot& slot = basRevo::FncUseSlots()[1];
    // The 13 slots are monthly closings from January 2024 to January 2025. Index 3 is April, where
    // the purchase of 20 March belongs, and index 5 is June.
    EXPECT_EQ(slot.SimeDate[0], 20240115);
    EXPECT_EQ(slot.SimeDate[12], 20250115);
    EXPECT_EQ(slot.Price[3], 0);      // 2024-04-15: the March purchase is on screen
    EXPECT_EQ(slot.Price[5], 10000);  // 2024-06-15

    int16_t found = 0;
    // This load leaves out no period, so the 60000 from March is now in its slot.
    basRevo::SubLoadCardRevo(1, 1, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(basRevo::FncUseSlots()[1].Price[3], 60000);
    EXPECT_EQ(basRevo::FncUseSlots()[1].Price[0], 0);  // the carried balance is not a use

    std::vector<SuiRevRecord> list;
    int16_t count = 0;
    basRevo::SubGetSuiRevList(1, list, count);
    // The list also starts at index 1, with the carried balance ahead of the purchases.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(list[1].HmkNm, "前年度繰越分");
    EXPECT_EQ(list[2].HmkNm, "食費");
    EXPECT_EQ(list[3].Price, 10000);

    // The grid's unsaved row of the card joins the uses of the build.
    basRevo::SubSetCredit(basRevo::FncCurrentCredit());
    SuitouRecord unsaved = row(1, 1, 20240620, 5000, 0);
    unsaved.CreditCd = 1;
    unsaved.RevoFlg = 1;
    basRevo::SubSetRow(unsaved, 1);
    // The purchase has no amount and adds nothing; the opening 60000 comes from the stored use.
    purchase(20240320, 0);
    int16_t result = -1;
    basRevo::SubMakeRevo(result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(basRevo::FncTable0()[1].RevoBalance, 55000);
    EXPECT_EQ(basRevo::FncTable0()[3].RevoBalance, 50000 + 10000 - 5000);  // June's stored use
    EXPECT_EQ(basRevo::FncTable0()[4].RevoBalance, 55000 + 5000 - 5000);   // the unsaved row
    // Rows are kept by grid row number, so deleting number 1 takes back exactly the unsaved 5000,
    // and the next build shows 50000 in August.
    basRevo::SubDelRow(1);
    basRevo::SubMakeRevo(result);
    EXPECT_EQ(basRevo::FncTable0()[4].RevoBalance, 55000 - 5000);
}

// Two uses of 2000000000 in one closing month add up to 4000000000. The slot stops at 2147483647,
// the largest 32-bit value, because a wrapped sum could turn small or negative and slip under the
// limit.
TEST_F(Revo, UseSumsPastTheLongLimitHoldTheLargestAmount)
{
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード VALUES(1,'R',1,15,2,10,1,500000,1500,0,0,0,"
         "100000,300000,0,0,0,5000,10000,0,0,0,0,8,1,0,1)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 出納帳リボ VALUES(1,1,20240320,1,0,1,2000000000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 出納帳リボ VALUES(1,2,20240321,1,0,1,2000000000)");
    int16_t found = 0;
    basRevo::SubLoadCardRevo(1, 1, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(basRevo::FncUseSlots()[1].Price[3], 2147483647);

    // The same sums in a build: the month is far over the limit, never a wrapped small amount.
    basRevo::SubSetCredit(basRevo::FncCurrentCredit());
    // Each row needs a number of its own, or the second would replace the first.
    for (int16_t i = 1; i <= 2; ++i) {
        SuitouRecord unsaved = row(1, i, 20240620, 2000000000, 0);
        unsaved.CreditCd = 1;
        unsaved.RevoFlg = 1;
        basRevo::SubSetRow(unsaved, i);
    }
    purchase(20240622, 2000000000);
    int16_t result = -1;
    basRevo::SubMakeRevo(result);
    EXPECT_EQ(result, 1);
    ASSERT_FALSE(m_messages.isEmpty());
    EXPECT_EQ(m_messages.back(), basRevo::kMsgOverLimit);
}

}  // namespace
}  // namespace homeledger
