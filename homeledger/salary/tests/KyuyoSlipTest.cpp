/*
 * Exercises the salary slip logic against the fixture's ledger databases: posting a slip to the
 * cash book, registering it, reading it back, listing its pay dates and deleting it. Definitions
 * live in the settings database reached by set(), slips and postings in the one reached by data().
 * SetUp has to seed the definitions and make the posting items first, because posting looks its
 * item up there. Results are checked both by the returned SlipResult and by SQL on the tables, so
 * a refusal that still wrote something would show.
 */
#include <gtest/gtest.h>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKyuyo.h"
#include "homeledger/salary/KyuyoSlip.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using salary::KyuyoSlip;
using salary::SlipResult;

// Section decides the sign in the net: 0 adds, 1 and 2 subtract, 2 being a deposit into account
// bank. Outside section 2 the item code is 10 + seq, so seq 1 and 2 give 11 and 12, the codes
// SetUp puts in the definitions.
KyuyoItemRec item(int16_t seq, int16_t section, int32_t price, int16_t bank = 0)
{
    KyuyoItemRec r;
    r.KyuyoHmkSeqNo = seq;
    r.Section = section;
    r.HmkSeqCd = section == 2 ? (bank == 1 ? 1 : 3) : 10 + seq;
    r.BankCd = bank;
    r.Price = price;
    return r;
}

class KyuyoSlipTest : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The ledger covers the calendar year 2005; a pay date of 20060425 is therefore refused as
        // OutOfPeriod.
        kakei().NendoYear = 2005;
        kakei().NendoFrDate = 20050101;
        kakei().NendoToDate = 20051231;
        // 太郎 is paid in cash, 花子 into account 1.
        exec(set(), "INSERT INTO 給与明細 VALUES(1,'太郎',0)");
        exec(set(), "INSERT INTO 給与明細 VALUES(2,'花子',1)");
        exec(set(), "INSERT INTO 給与明細種類 VALUES(1,1,'通常')");
        // Definition 1 has two kinds: kind 1 with a pay item and a deduction, kind 2 with a pay
        // item alone. The differing item counts let a later test see whether old amounts are left
        // behind.
        exec(set(), "INSERT INTO 給与明細費目 VALUES(1,1,1,0,11,0)");
        exec(set(), "INSERT INTO 給与明細費目 VALUES(1,1,2,1,12,0)");
        exec(set(), "INSERT INTO 給与明細費目 VALUES(1,2,1,0,11,0)");
        // Makes the items that posting books under, such as 太郎給与. 次郎 gets none, which is how
        // MissingItem is provoked later.
        ASSERT_TRUE(basKyuyo::SubKyuyoHimokuMake(QString(), QStringLiteral("太郎")));
        ASSERT_TRUE(basKyuyo::SubKyuyoHimokuMake(QString(), QStringLiteral("花子")));
    }
    static common::clsDBIO* set() { return kakei().DbKakeiset.get(); }
    static common::clsDBIO* data() { return kakei().DbKakeiData.get(); }
    static int count(const QString& where)
    {
        // The condition goes into the SQL as it stands, so "1=1" counts the whole cash book.
        return scalar(data(), "SELECT COUNT(*) FROM 出納帳 WHERE " + where).toInt();
    }
    static int32_t postingItem(const QString& name)
    {
        return scalar(set(), "SELECT HmkSeqCd FROM 費目 WHERE HmkLevel=1 AND HmkNm='" + name + "'")
            .toInt();
    }
};

struct PostCase
{
    const char* name;
    int16_t kyuyoCd;
    std::vector<KyuyoItemRec> items;
    // Expected rows in SuitouSeqNo order: SyuruiFlg, KouzaCd, SuitouSeqNo, Price.
    std::vector<std::array<int32_t, 4>> rows;
};

// The row count is compared as well as each expected row, so an extra row fails too. In the second
// case the net is 300000 - 20000 = 280000, booked to pay-in account 1, and 20000 goes to account
// 3. The deposit of 0 gets no row and leaves number 2 unused. A net of 0 is still written, and
// 1500000000 is held to 999999999.
TEST_F(KyuyoSlipTest, PostingWritesTheNetRowAndEveryDepositWithAnAmount)
{
    const std::vector<PostCase> cases = {
        {"cash without deposits", 1, {item(1, 0, 300000), item(2, 1, 50000)}, {{1, 0, 1, 250000}}},
        {"pay-in account with deposits",
         2,
         {item(1, 0, 300000), item(2, 2, 0, 2), item(3, 2, 20000, 3)},
         {{3, 1, 1, 280000}, {3, 3, 3, 20000}}},
        {"net 0", 1, {item(1, 0, 0)}, {{1, 0, 1, 0}}},
        {"net above the limit", 1, {item(1, 0, 1500000000)}, {{1, 0, 1, 999999999}}},
    };
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share a pay date, so rows of the case before would spoil the count and make
        // posting find an earlier posting, for which no question callback is passed here.
        exec(data(), "DELETE FROM 出納帳");
        const QString name = c.kyuyoCd == 1 ? QStringLiteral("太郎") : QStringLiteral("花子");
        const int16_t bank = c.kyuyoCd == 1 ? 0 : 1;
        ASSERT_EQ(KyuyoSlip::post(0, c.kyuyoCd, name, bank, 20050425, c.items, nullptr),
                  SlipResult::Ok);
        const int32_t hmk = postingItem(name + "給与");
        ASSERT_GT(hmk, 0);
        ASSERT_EQ(count("1=1"), int(c.rows.size()));
        for (const auto& r : c.rows) {
            SCOPED_TRACE(r[2]);
            EXPECT_EQ(count(QString("HmkType=0 AND HmkSeqCd=%1 AND SuitouDate=20050425 AND "
                                    "SyuruiFlg=%2 AND KouzaCd=%3 AND SuitouSeqNo=%4 AND "
                                    "Price=%5 AND OrgFlg=2 AND TenkiCd=%6 AND RevoFlg=0")
                                .arg(hmk)
                                .arg(r[0])
                                .arg(r[1])
                                .arg(r[2])
                                .arg(r[3])
                                .arg(c.kyuyoCd)),
                      1);
        }
        // The check is made per type: a salary (0) posted on this date must not count as a bonus
        // (1).
        EXPECT_TRUE(basKyuyo::FncTenkiCheck(0, c.kyuyoCd, 20050425));
        EXPECT_FALSE(basKyuyo::FncTenkiCheck(1, c.kyuyoCd, 20050425));
    }
}

// Three kinds of row share the date: a salary posting, a bonus posting and a row with OrgFlg 0.
// Replacing the salary may touch the first alone.
TEST_F(KyuyoSlipTest, RepostingAsksAndReplacesOnlyThatPostingOfThatType)
{
    const QString name = QStringLiteral("太郎");
    ASSERT_EQ(KyuyoSlip::post(0, 1, name, 0, 20050425, {item(1, 0, 1000)}, nullptr),
              SlipResult::Ok);
    ASSERT_EQ(KyuyoSlip::post(1, 1, name, 0, 20050425, {item(1, 0, 5000)}, nullptr),
              SlipResult::Ok);
    exec(data(),
         "INSERT INTO 出納帳 (HmkType, HmkSeqCd, SuitouDate, SuitouSeqNo, Price, OrgFlg) "
         "VALUES(1,5,20050425,9,300,0)");

    // The callback is the overwrite question. Its count shows it was asked once, and its false
    // must end in Declined with the old 1000 untouched.
    int asked = 0;
    EXPECT_EQ(KyuyoSlip::post(0, 1, name, 0, 20050425, {item(1, 0, 2000)},
                              [&] {
                                  ++asked;
                                  return false;
                              }),
              SlipResult::Declined);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(count("Price=1000"), 1);
    EXPECT_EQ(count("Price=2000"), 0);

    EXPECT_EQ(KyuyoSlip::post(0, 1, name, 0, 20050425, {item(1, 0, 2000)}, [] { return true; }),
              SlipResult::Ok);
    EXPECT_EQ(count("Price=1000"), 0);
    EXPECT_EQ(count("Price=2000"), 1);
    EXPECT_EQ(count("Price=5000"), 1);  // the bonus stays
    EXPECT_EQ(count("Price=300"), 1);   // so does the row typed by hand
}

// Replacing is all or nothing. The fault hits the second row, when the net row has already been
// accepted, so both old rows, 300000 - 20000 = 280000 and 20000, must still be there afterwards.
TEST_F(KyuyoSlipTest, APostingThatFailsMidwayLeavesTheEarlierPostingInPlace)
{
    const QString name = QStringLiteral("花子");
    const std::vector<KyuyoItemRec> items = {item(1, 0, 300000), item(2, 2, 20000, 3)};
    ASSERT_EQ(KyuyoSlip::post(0, 2, name, 1, 20050425, items, nullptr), SlipResult::Ok);
    kakei().KyuyoPostFault = 2;  // the deposit row of the second posting is refused
    EXPECT_EQ(KyuyoSlip::post(0, 2, name, 1, 20050425, {item(1, 0, 1), item(2, 2, 5, 3)},
                              [] { return true; }),
              SlipResult::Failed);
    EXPECT_EQ(count("1=1"), 2);
    EXPECT_EQ(count("Price=280000 AND KouzaCd=1"), 1);
    EXPECT_EQ(count("Price=20000 AND KouzaCd=3"), 1);
}

// Both refusals must come before the first write, hence the empty cash book at the end.
TEST_F(KyuyoSlipTest, PostingWithoutItsItemOrOutsideTheYearWritesNothing)
{
    EXPECT_EQ(KyuyoSlip::post(0, 1, QStringLiteral("次郎"), 0, 20050425, {item(1, 0, 1)}, nullptr),
              SlipResult::MissingItem);
    EXPECT_EQ(KyuyoSlip::post(0, 1, QStringLiteral("太郎"), 0, 20060425, {item(1, 0, 1)}, nullptr),
              SlipResult::OutOfPeriod);
    EXPECT_EQ(count("1=1"), 0);
    EXPECT_EQ(KyuyoSlip::outOfPeriodMessage(),
              "支給日が2005年度データの記入期間外です。指定しなおして下さい。");
}

// Type, definition and date identify a slip; the kind is a value of it. Registering kind 2 on the
// same date therefore leaves one slip, and its single amount replaces the two of kind 1.
TEST_F(KyuyoSlipTest, ARegisteredSlipReadsBackAndRegisteringAgainReplacesItsKindAndAmounts)
{
    auto items = KyuyoSlip::items(1, 1);
    ASSERT_EQ(items.size(), 2u);
    items[0].Price = 300000;
    items[1].Price = 40000;
    ASSERT_EQ(KyuyoSlip::registerSlip(0, 1, 1, 20050425, items), SlipResult::Ok);
    // A fresh item list is taken so that the amounts can come only from readAmounts, not from the
    // list just registered.
    auto back = KyuyoSlip::items(1, 1);
    KyuyoSlip::readAmounts(0, 1, 20050425, back);
    EXPECT_EQ(back[0].Price, 300000);
    EXPECT_EQ(back[1].Price, 40000);
    EXPECT_EQ(basKyuyo::FncGetKyuyoSyurui(0, 1, 20050425), 1);

    auto other = KyuyoSlip::items(1, 2);
    other[0].Price = 7;
    ASSERT_EQ(KyuyoSlip::registerSlip(0, 1, 2, 20050425, other), SlipResult::Ok);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給日").toInt(), 1);
    EXPECT_EQ(basKyuyo::FncGetKyuyoSyurui(0, 1, 20050425), 2);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給金額").toInt(), 1);

    // Neither a date outside the year nor an empty item list may add a slip, so the count below
    // stays 1.
    EXPECT_EQ(KyuyoSlip::registerSlip(0, 1, 1, 20060425, items), SlipResult::OutOfPeriod);
    EXPECT_EQ(KyuyoSlip::registerSlip(0, 1, 3, 20050425, {}), SlipResult::NoItems);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給日").toInt(), 1);
}

// Of the four slips, 20050501 drops out by month and the bonus of 20050415 by type, leaving the
// 10th and the 25th.
TEST_F(KyuyoSlipTest, PayDatesOfAMonthShowThePostedMarkOfTheirType)
{
    const auto items = KyuyoSlip::items(1, 1);
    for (int32_t date : {20050410, 20050425, 20050501})
        ASSERT_EQ(KyuyoSlip::registerSlip(0, 1, 1, date, items), SlipResult::Ok);
    ASSERT_EQ(KyuyoSlip::registerSlip(1, 1, 1, 20050415, items), SlipResult::Ok);
    // No amounts are set here; a net of 0 still writes its row, and that row is what marks the
    // date as posted.
    ASSERT_EQ(KyuyoSlip::post(0, 1, QStringLiteral("太郎"), 0, 20050425, items, nullptr),
              SlipResult::Ok);
    const auto dates = KyuyoSlip::payDates(0, 1, 2005, 4);
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(dates[0].date, 20050410);
    EXPECT_FALSE(dates[0].posted);
    EXPECT_EQ(dates[1].date, 20050425);
    EXPECT_TRUE(dates[1].posted);
    EXPECT_EQ(KyuyoSlip::dateText(dates[1].date, dates[1].posted),
              QStringLiteral("2005年 4月25日　転記済み"));
}

// Deleting takes the amounts of that date along, while the posted slip keeps both its amount rows.
TEST_F(KyuyoSlipTest, APostedSlipIsNotDeletedAndAnotherGoesWithItsAmounts)
{
    const auto items = KyuyoSlip::items(1, 1);
    ASSERT_EQ(KyuyoSlip::registerSlip(0, 1, 1, 20050425, items), SlipResult::Ok);
    ASSERT_EQ(KyuyoSlip::registerSlip(0, 1, 1, 20050510, items), SlipResult::Ok);
    ASSERT_EQ(KyuyoSlip::post(0, 1, QStringLiteral("太郎"), 0, 20050425, items, nullptr),
              SlipResult::Ok);
    EXPECT_EQ(KyuyoSlip::deleteSlip(0, 1, 20050425), SlipResult::Posted);
    EXPECT_EQ(KyuyoSlip::deleteSlip(0, 1, 20050510), SlipResult::Ok);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給日").toInt(), 1);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給金額 WHERE KyuyoDate=20050510").toInt(),
              0);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 給与支給金額 WHERE KyuyoDate=20050425").toInt(),
              2);
}

TEST_F(KyuyoSlipTest, DaysAreHeldToTheMonthAndUnnamedKindsReadByNumber)
{
    // A day past the end of the month becomes its last day: 31 April gives the 30th, and 30
    // February gives the 28th in 2005 but the 29th in the leap year 2004.
    EXPECT_EQ(KyuyoSlip::clampedDate(2005, 4, 31), 20050430);
    EXPECT_EQ(KyuyoSlip::clampedDate(2005, 2, 30), 20050228);
    EXPECT_EQ(KyuyoSlip::clampedDate(2004, 2, 30), 20040229);
    EXPECT_EQ(KyuyoSlip::kindName(1, 1), QStringLiteral("通常"));
    // Kind 2 has no row in 給与明細種類, so its name is built from the number.
    EXPECT_EQ(KyuyoSlip::kindName(1, 2), QStringLiteral("その２"));
    // Starts at -1 so that the 0 for cash is seen to be written by the call.
    int16_t bank = -1;
    EXPECT_EQ(KyuyoSlip::paymentText(1, bank), QStringLiteral("現金支給"));
    EXPECT_EQ(bank, 0);
}

}  // namespace
}  // namespace homeledger
