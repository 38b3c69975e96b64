// Passbook rows, card withdrawal dates and account sums.
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;

// Builds a card that differs between tests only in its withdrawal day. Its payments go to account
// 1, the first account of the Passbook fixture, and the remaining fields keep their defaults.
CreditListRec cardWithDay(int16_t day)
{
    CreditListRec card;
    card.CreditCd = 1;
    card.HikiDay = day;
    card.BankCd = 1;
    return card;
}

// Dates are whole numbers in the form yyyymmdd. Sunday the 10th moves forward to Monday the 11th,
// and the call returns both the dates and their number through its first two arguments.
TEST(HikiDates, OneWithdrawalInAMonthMovedToABusinessDay)
{
    std::vector<int32_t> dates;
    int16_t count = 0;
    basSuitou::SubGetHikiDates(dates, count, 20050401, 20050430, cardWithDay(10));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(dates[0], 20050411);  // 10 April 2005 is a Sunday
}

// A day the month does not have becomes its last day, so 31 means 30 June. The way back must use
// the same rule: 30 June already counts as day 31 and does not fall back to May.
TEST(HikiDates, Day31InAThirtyDayMonth)
{
    std::vector<int32_t> dates;
    int16_t count = 0;
    basSuitou::SubGetHikiDates(dates, count, 20050601, 20050630, cardWithDay(31));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(dates[0], 20050630);
    EXPECT_EQ(basSuitou::FncGetSimeDate(20050630, 31), 20050630);
}

// FncGetSimeDate undoes the move to a business day, so 2 May leads back to 30 April.
TEST(HikiDates, ThirtiethMovedIntoTheNextMonthGoesBack)
{
    std::vector<int32_t> dates;
    int16_t count = 0;
    // 30 April 2005 is a Saturday: the withdrawal moves to Monday 2 May.
    basSuitou::SubGetHikiDates(dates, count, 20050501, 20050531, cardWithDay(30));
    // May has its own withdrawal on the 30th as well, so the test asks for at least one date and
    // pins only the first.
    ASSERT_GE(count, 1);
    EXPECT_EQ(dates[0], 20050502);
    EXPECT_EQ(basSuitou::FncGetSimeDate(20050502, 30), 20050430);
}

// The result is the latest nominal day on or before the given date, with the day cut to the length
// of the month. For 1 March and day 31, March's own day lies ahead, so February's last day is
// taken; 4 January goes back over the year's end.
TEST(HikiDates, NominalDateRules)
{
    struct Case
    {
        int32_t date;
        int16_t day;
        int32_t expected;
    };
    for (const Case& c : {Case{20050415, 10, 20050410}, Case{20050410, 10, 20050410},
                          Case{20050228, 30, 20050228}, Case{20050301, 31, 20050228},
                          Case{20050104, 31, 20041231}, Case{20050411, 10, 20050410}}) {
        EXPECT_EQ(basSuitou::FncGetSimeDate(c.date, c.day), c.expected) << c.date << " " << c.day;
    }
}

// Provides two accounts, bank account 1 with 10000 and card account 2 with 0, plus April 2005 as
// period 1.
class Passbook : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The accounts are set up both here in memory and in the table below, with the same codes.
        // The order here matters: sums, opening balances and KouzaOverFlg use these positions, so
        // index 0 is account 1.
        kakei().KouzaTbl = {KouzaListRec{0, "普通", 1, 10000, 0, ""},
                            KouzaListRec{2, "Edyカード", 2, 0, 0, "3"}};
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,0,'普通','','','',10000,'',0,1)");
        exec(kakei().DbKakeiset.get(),
             "INSERT INTO 口座 VALUES(2,2,'Edyカード','3','','',0,'',0,2)");
        // Item 11 has 7 as its level-0 code, which makes a movement booked on it count as a card
        // payment.
        exec(kakei().DbKakeiset.get(),
             "INSERT INTO 費目 VALUES(2,11,7,11,1,'Aカード支払','','',0,0,0,1,0)");
        kakei().KikanTbl[1] = KikanType{2005, 4, 20050401, 20050430};
    }
    // The insert reads the shared SuitouRec, so the row is copied there first. A failed
    // ASSERT_TRUE here leaves only this helper, not the calling test.
    void store(SuitouRecord r)
    {
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert())
            << kakei().DbKakeiData->DBErrMsg().toStdString();
    }
};

TEST_F(Passbook, SumsAndRunningBalances)
{
    // Row 0 is a placeholder and real rows start at 1, so the count passed on is the size less
    // one.
    std::vector<SuitouRecord> rows(1);
    auto add = [&](uint8_t type, int32_t item, int16_t account, int32_t price, int16_t edit = 0) {
        SuitouRecord r = row(type, item, 20050405, price);
        r.KouzaCd = account;
        r.EditFlg = edit;
        rows.push_back(r);
    };
    add(0, 1, 1, 200000);  // salary paid in
    add(1, 3, 1, 5000);    // expense paid out
    add(2, 2, 1, 30000);   // withdrawal from the account
    add(2, 11, 1, 7000);   // card payment (level-0 code 7)
    add(2, 9, 1, 1000);    // loan repayment counts in
    add(2, 99, 1, 1000);   // another account movement changes nothing
    add(1, 3, 1, 999, 3);  // deleted row
    add(1, 3, 5, 999);     // unknown account
    std::vector<KouzaInOutSum> sums;
    basSuitou::SubKouzaInOutSum(rows, int16_t(rows.size() - 1), sums, {10000, 0});
    // Paid in is 200000 + 1000 = 201000 and paid out is 5000 + 30000 + 7000 = 42000. The opening
    // 10000 belongs to neither sum and only starts the running balance: 10000 + 200000 = 210000.
    EXPECT_EQ(sums[0].InSum, 201000);
    EXPECT_EQ(sums[0].OutSum, 42000);
    EXPECT_EQ(rows[1].RowZandaka, 210000);
    EXPECT_EQ(rows[2].RowZandaka, 205000);
    EXPECT_EQ(rows[4].RowZandaka, 168000);
    EXPECT_EQ(rows[5].RowZandaka, 169000);
    EXPECT_EQ(rows[6].RowZandaka, 169000);  // moves nothing: the balance before it
    // A deleted row and a row of an unknown account get balance 0 and add nothing to the sums.
    EXPECT_EQ(rows[7].RowZandaka, 0);
    EXPECT_EQ(rows[8].RowZandaka, 0);
}

// The first 2000000000 fits a 32-bit number, but the second makes 4000000000, above 2147483647.
// From then on the balance and the sum hold the marker kOverflow instead of a wrapped amount, and
// only the account concerned is flagged.
TEST_F(Passbook, OverflowMarksTheAccount)
{
    std::vector<SuitouRecord> rows(1);
    for (int i = 0; i < 3; ++i) {
        SuitouRecord r = row(0, 1, 20050405, 2000000000);
        r.KouzaCd = 1;
        rows.push_back(r);
    }
    std::vector<KouzaInOutSum> sums;
    basSuitou::SubKouzaInOutSum(rows, 3, sums, {0, 0});
    EXPECT_EQ(rows[1].RowZandaka, 2000000000);
    EXPECT_EQ(rows[2].RowZandaka, basSuitou::kOverflow);
    EXPECT_EQ(sums[0].InSum, basSuitou::kOverflow);
    EXPECT_EQ(kakei().KouzaOverFlg[0], 1);
    EXPECT_EQ(kakei().KouzaOverFlg[1], 0);
}

TEST_F(Passbook, PeriodRowsWithACardWithdrawalAndNames)
{
    CreditListRec card = cardWithDay(10);
    card.PayHmkSeqCd = 11;
    card.PayHmkNm = "Aカード支払";
    kakei().CreditTbl = {card};
    // The two instalments are stored under the nominal date, 10 April, while the passbook row
    // carries the business day, 11 April. The search for due amounts therefore has to go by the
    // nominal date.
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20050320,1,1,1,20050410,3000,1)");
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20050321,1,1,1,20050410,2000,1)");
    SuitouRecord charge = row(2, 1, 20050402, 5000);
    charge.SyuruiFlg = 2;
    charge.KouzaCd = 2;
    store(charge);
    // This row names no account and must not appear in the passbook.
    SuitouRecord cashOnly = row(1, 1, 20050402, 100);
    cashOnly.SyuruiFlg = 1;
    store(cashOnly);
    kakei().FelicaFlg = 1;

    std::vector<SuitouRecord> rows;
    int16_t count = 0, changed = 0;
    std::vector<KouzaInOutSum> sums;
    basSuitou::SubGetKouzaRows(1, rows, count, sums, {10000, 0}, changed);
    // The two rows are the stored charge and a withdrawal made up from the instalments, 3000 +
    // 2000 = 5000. The changed flag reports that addition.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(rows[1].DispHmkNm, "Edy ﾁｬｰｼﾞ");
    EXPECT_EQ(rows[1].DispKouzaNm, "Edyカード");
    EXPECT_EQ(rows[2].SuitouDate, 20050411);
    EXPECT_EQ(rows[2].Price, 5000);
    EXPECT_EQ(rows[2].HmkSeqCd, 11);
    EXPECT_EQ(rows[2].DispHmkNm, "Aカード支払");
    // Account 1 opens with 10000 and pays 5000, so 5000 remains; the charge on account 2 does not
    // touch it.
    EXPECT_EQ(rows[2].RowZandaka, 5000);
    EXPECT_EQ(kakei().KikanToDay, 30);

    // Once stored, the withdrawal row is refreshed instead of added again.
    SuitouRecord stored = rows[2];
    stored.SyuruiFlg = 3;
    // A deliberately wrong price, so that a row which is merely read back cannot pass for a
    // refreshed one.
    stored.Price = 1;
    store(stored);
    exec(kakei().DbKakeiData.get(), "DELETE FROM クレジット分割 WHERE SuitouDate=20050321");
    // The marks are cleared so that the second call starts from the same card state as the first.
    for (CreditListRec& c : kakei().CreditTbl) c.Mark = 0;
    changed = 0;
    basSuitou::SubGetKouzaRows(1, rows, count, sums, {10000, 0}, changed);
    ASSERT_EQ(count, 2);
    // The price goes from 1 to the 3000 still due, yet changed stays 0, so it does not report a
    // corrected amount.
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(rows[2].Price, 3000);
}

TEST_F(Passbook, CardWithoutDueAmountsAddsNoRow)
{
    kakei().CreditTbl = {cardWithDay(10)};
    std::vector<SuitouRecord> rows;
    int16_t count = 0, changed = 0;
    std::vector<KouzaInOutSum> sums;
    basSuitou::SubGetKouzaRows(1, rows, count, sums, {0, 0}, changed);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(changed, 0);
    // Period 13 lies past the months of a year and gives an empty result.
    basSuitou::SubGetKouzaRows(13, rows, count, sums, {0, 0}, changed);
    EXPECT_EQ(count, 0);
}

// The date and the account outlive the clear, so the row keeps its place in the passbook while its
// memo and price are emptied.
TEST(RowClear, ClearsOnlyItsFields)
{
    SuitouRecord r;
    r.SMemo = "x";
    r.HmkTaniNm = "y";
    r.HmkSeqCd = 3;
    r.Price = 5;
    r.SuitouDate = 20050101;
    r.KouzaCd = 2;
    basSuitou::SubRowClear(r);
    EXPECT_EQ(r.SMemo, "");
    EXPECT_EQ(r.Price, 0);
    EXPECT_EQ(r.SuitouDate, 20050101);
    EXPECT_EQ(r.KouzaCd, 2);
}

}  // namespace
}  // namespace homeledger
