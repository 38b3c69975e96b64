/*
 * Checks how typed loan texts become either a stored loan or one message telling why they are
 * refused. Each table row starts from the same acceptable texts, changes a few of them and
 * compares the message FncLoanInputCheck returns, an empty one meaning accepted. The first table
 * runs the check without a range of years, the second with a sheet of 2000 to 2079. Separate tests
 * work out the bonus part of the loan by hand and the calendar year of the last repayment.
 * Messages are compared in full, so a change of wording in the check must be made here too.
 */
#include <gtest/gtest.h>

#include "lifeplanner/loan/LoanInput.h"

using lifeplanner::FncLoanInputCheck;
using lifeplanner::LoanInputTexts;
using lifeplanner::LoanSetting;

namespace {

// The starting point of each table row: housing, from April 2008, with 3000 - 500 = 2500 left to
// borrow. It passes the check as it stands, so a refusal comes from the change the row makes. The
// bonus amount and months are not set here and keep their defaults.
LoanInputTexts housingTexts()
{
    LoanInputTexts t;
    t.year = "2008";
    t.month = 4;
    t.purchase = "3000";
    t.downPayment = "500";
    t.period = "35";
    t.rate1 = "2.0";
    t.rate2 = "3.0";
    return t;
}

struct CheckCase
{
    const char* name;
    int kind;  // RoonKind
    void (*change)(LoanInputTexts&);
    const char* message;  // "" when accepted
};

// Rows come in pairs around a limit where there is one: 30000 passes and 30001 does not, 420
// months pass and 421 do not, rates of 0.5 and 29.2 pass while 0.4 and 29.3 do not. Some rows also
// fix the order of the checks: a down payment of 3000.5 exceeds the price of 3000, yet is told as
// not a number, because its form is judged first.
const CheckCase kCases[] = {
    {"AcceptedAsTyped", 1, [](LoanInputTexts&) {}, ""},
    {"NoYear", 1, [](LoanInputTexts& t) { t.year = ""; },
     "返済開始年が設定されていません。設定を行ってください。"},
    {"YearBeyond16Bits", 1, [](LoanInputTexts& t) { t.year = "10000000000"; },
     "返済開始年が設定されていません。設定を行ってください。"},
    {"YearWithAnExponent", 1, [](LoanInputTexts& t) { t.year = "1e10"; },
     "返済開始年は数値で入力してください。"},
    {"NoMonth", 1, [](LoanInputTexts& t) { t.month = 0; },
     "返済開始月が設定されていません。設定を行ってください。"},
    {"NoPurchase", 1, [](LoanInputTexts& t) { t.purchase = ""; },
     "購入金額が設定されていません。設定を行ってください。"},
    {"PurchaseNotANumber", 1, [](LoanInputTexts& t) { t.purchase = "abc"; },
     "購入金額は数値で入力してください。"},
    {"Purchase30000", 1, [](LoanInputTexts& t) { t.purchase = "30000"; }, ""},
    {"Purchase30001", 1, [](LoanInputTexts& t) { t.purchase = "30001"; },
     "購入金額が３億円を超えています。正しく設定を行ってください。"},
    {"DownEqualsPurchase", 1, [](LoanInputTexts& t) { t.downPayment = "3000"; }, ""},
    {"DownAbovePurchase", 1, [](LoanInputTexts& t) { t.downPayment = "3001"; },
     "頭金が購入金額より高いです。正しく設定を行ってください。"},
    {"DownWithDecimals", 1, [](LoanInputTexts& t) { t.downPayment = "3000.5"; },
     "自己資金は数値で入力してください。"},
    {"NoPeriod", 1, [](LoanInputTexts& t) { t.period = "0"; },
     "返済期間が設定されていません。設定を行ってください。"},
    {"Housing36Years", 1, [](LoanInputTexts& t) { t.period = "36"; },
     "返済期間の設定が３５年を超えています。正しく設定を行ってください。"},
    {"PeriodBeyond16Bits", 2, [](LoanInputTexts& t) { t.period = "1000000000"; },
     "返済期間の設定が３５年を超えています。正しく設定を行ってください。"},
    {"General420Months", 2, [](LoanInputTexts& t) { t.period = "420"; }, ""},
    {"General421Months", 2, [](LoanInputTexts& t) { t.period = "421"; },
     "返済期間の設定が３５年を超えています。正しく設定を行ってください。"},
    {"BonusWithoutMonths", 1, [](LoanInputTexts& t) { t.bonusMoney = "10"; },
     "ボーナス返済月が設定されていません。正しく設定を行ってください。"},
    {"BothBonusMonthsSix", 1,
     [](LoanInputTexts& t) {
         // Months that are both set but equal are refused with a message of their own, apart from
         // the one for months left out.
         t.bonusMoney = "10";
         t.bonusMonth1 = t.bonusMonth2 = 6;
     },
     "ボーナス返済月を正しく設定を行ってください。"},
    {"BonusMonthWithoutAmount", 1, [](LoanInputTexts& t) { t.bonusMonth1 = 12; },
     "ボーナス返済額が設定されていません。正しく設定を行ってください。"},
    {"NoBonusMonthInTheTerm", 2,
     [](LoanInputTexts& t) {
         // Three months from April are April, May and June, so December never comes and the bonus
         // could not be repaid.
         t.period = "3";
         t.bonusMoney = "5";
         t.bonusMonth1 = 12;
     },
     "設定された期間内にボーナス月は含まれていません。正しく設定を行ってください。"},
    {"NoRate", 1, [](LoanInputTexts& t) { t.rate1 = ""; },
     "金利が設定されていません。設定を行ってください。"},
    // A rate of 0 never reaches the calculation, which divides by it.
    {"RateZero", 1, [](LoanInputTexts& t) { t.rate1 = "0"; },
     "金利が設定されていません。設定を行ってください。"},
    {"SecondRateZero", 1, [](LoanInputTexts& t) { t.rate2 = "0.0"; },
     "１１年目からの金利が設定されていません。設定を行ってください。"},
    {"Rate0Point5", 1, [](LoanInputTexts& t) { t.rate1 = "0.5"; }, ""},
    {"Rate29Point2", 1, [](LoanInputTexts& t) { t.rate1 = "29.2"; }, ""},
    {"Rate0Point4", 1, [](LoanInputTexts& t) { t.rate1 = "0.4"; },
     "金利の値が正しく設定されていません。設定を行ってください。"},
    {"Rate29Point3", 1, [](LoanInputTexts& t) { t.rate1 = "29.3"; },
     "金利の値が正しく設定されていません。設定を行ってください。"},
    {"NoSecondRate", 1, [](LoanInputTexts& t) { t.rate2 = ""; },
     "１１年目からの金利が設定されていません。設定を行ってください。"},
    {"SecondRateOutOfRange", 1, [](LoanInputTexts& t) { t.rate2 = "29.3"; },
     "１１年目からの金利の値が正しく設定されていません。設定を行ってください。"},
    {"TenYearsNeedNoSecondRate", 1,
     [](LoanInputTexts& t) {
         // Ten years is the longest housing term that ends before an 11th year, so the empty
         // second rate does not matter.
         t.period = "10";
         t.rate2 = "";
     },
     ""},
    {"NegativeBonusPasses", 1, [](LoanInputTexts& t) { t.bonusMoney = "-5"; }, ""},
    {"BonusPartAboveTheLoan", 1,
     [](LoanInputTexts& t) {
         // One bonus month a year over 35 years makes 35 × 100 = 3500, more than the 2500
         // borrowed.
         t.bonusMoney = "100";
         t.bonusMonth1 = 12;
     },
     "ボーナス返済額が借入金額を超えています。正しく設定を行ってください。"},
};

class LoanInputChecks : public ::testing::TestWithParam<CheckCase>
{
};

}  // namespace

TEST_P(LoanInputChecks, RefusesWithTheFirstFailingCheck)
{
    LoanSetting loan;
    loan.RoonKind = GetParam().kind;
    // A mark that no row would compute by itself. If a refused input still wrote its bonus part,
    // the 77 would be gone after the call.
    loan.BonusGankin = 77;
    LoanInputTexts texts = housingTexts();
    GetParam().change(texts);
    const QString message = FncLoanInputCheck(texts, loan);
    EXPECT_EQ(message, QString::fromUtf8(GetParam().message));
    if (!message.isEmpty())
        EXPECT_EQ(loan.BonusGankin, 77) << "a refusal keeps the former bonus part";
}

// The row's name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LoanInputChecks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoanInput, BonusPartByKindAndMonths)
{
    LoanSetting general;
    general.RoonKind = 2;
    LoanInputTexts texts = housingTexts();
    texts.period = "3";
    texts.month = 4;
    texts.bonusMoney = "15";
    texts.bonusMonth1 = 6;
    texts.bonusMonth2 = 12;
    texts.period = "12";  // April to March: June and December, c = 2
    ASSERT_EQ(FncLoanInputCheck(texts, general), QString());
    EXPECT_EQ(general.BonusGankin, 15);

    texts.period = "18";  // c = 3: 15 / 2 × 3 = 22.5, half to even
    ASSERT_EQ(FncLoanInputCheck(texts, general), QString());
    EXPECT_EQ(general.BonusGankin, 22);

    // The 18 months from April 2008 to September 2009 hold two Junes, so 2 × 15 = 30. With one
    // month the amount is not halved.
    texts.bonusMonth2 = 0;  // one month: c × the amount
    ASSERT_EQ(FncLoanInputCheck(texts, general), QString());
    EXPECT_EQ(general.BonusGankin, 30);

    // The kind is left at its default, and the result shows that 35 is taken as years: 70 bonus
    // months × 10 / 2 = 350. Taken as months, the term would hold three Junes and three Decembers,
    // giving 6 × 5 = 30.
    LoanSetting housing;
    texts = housingTexts();
    texts.bonusMoney = "10";
    texts.bonusMonth1 = 12;
    texts.bonusMonth2 = 6;
    ASSERT_EQ(FncLoanInputCheck(texts, housing), QString());
    EXPECT_EQ(housing.BonusGankin, 350);
    EXPECT_EQ(housing.Kind, 1);

    // The term runs over the turn of the year: November, December and January hold one December,
    // so the bonus part is 5.
    LoanSetting november;
    november.RoonKind = 2;
    texts = housingTexts();
    texts.month = 11;
    texts.period = "3";
    texts.bonusMoney = "5";
    texts.bonusMonth1 = 12;
    EXPECT_EQ(FncLoanInputCheck(texts, november), QString());
    EXPECT_EQ(november.BonusGankin, 5);
}

namespace {

struct BoundCase
{
    const char* name;
    int kind;  // RoonKind
    void (*change)(LoanInputTexts&);
    const char* message;  // "" when accepted
};

// The years in the text are those of the range passed to the check below, so the two must be
// changed together.
const char kOffSheet[] =
    "返済期間がライフプランの2000年から2079年にかかりません。"
    "返済開始年を正しく設定を行ってください。";

// Values below the fields' lower bounds, and start years whose loan has no year on a sheet of
// 2000 to 2079, which a transfer could not show.
const BoundCase kBounds[] = {
    {"PeriodMinus5Months", 2, [](LoanInputTexts& t) { t.period = "-5"; },
     "返済期間の値が正しく設定されていません。正しく設定を行ってください。"},
    {"PeriodMinus1Year", 1, [](LoanInputTexts& t) { t.period = "-1"; },
     "返済期間の値が正しく設定されていません。正しく設定を行ってください。"},
    {"Period0Months", 2, [](LoanInputTexts& t) { t.period = "0"; },
     "返済期間が設定されていません。設定を行ってください。"},
    {"Period421Months", 2, [](LoanInputTexts& t) { t.period = "421"; },
     "返済期間の設定が３５年を超えています。正しく設定を行ってください。"},
    {"DownPaymentMinus500", 1, [](LoanInputTexts& t) { t.downPayment = "-500"; },
     "自己資金の値が正しく設定されていません。正しく設定を行ってください。"},
    {"DownPaymentAbovePrice", 1, [](LoanInputTexts& t) { t.downPayment = "3001"; },
     "頭金が購入金額より高いです。正しく設定を行ってください。"},
    {"NegativePurchase", 1,
     [](LoanInputTexts& t) {
         // The down payment is lower than the price here, so comparing the two finds nothing. The
         // refusal has to come from the sign, and the price is judged before the down payment.
         t.purchase = "-100";
         t.downPayment = "-200";
     },
     "購入金額の値が正しく設定されていません。正しく設定を行ってください。"},
    {"StartYear1900", 1, [](LoanInputTexts& t) { t.year = "1900"; }, kOffSheet},
    {"StartYearMinus1", 1, [](LoanInputTexts& t) { t.year = "-1"; }, kOffSheet},
    {"StartYear10000", 1, [](LoanInputTexts& t) { t.year = "10000"; }, kOffSheet},
    {"StartYearAfterTheLastYear", 1, [](LoanInputTexts& t) { t.year = "2080"; }, kOffSheet},
    {"StartYearOnTheLastYear", 1, [](LoanInputTexts& t) { t.year = "2079"; }, ""},
    // A loan begun before the sheet shows its later years: the sheet keeps such loans.
    {"BegunFiveYearsBeforeTheSheet", 1, [](LoanInputTexts& t) { t.year = "1995"; }, ""},
    {"EndsTheYearBeforeTheSheet", 1,
     [](LoanInputTexts& t) {
         // January matters: 35 years from January 1965 end in December 1999. From April they would
         // end in March 2000, which is on the sheet.
         t.year = "1965";
         t.month = 1;
     },
     kOffSheet},
    {"GeneralLoanEndingInTheFirstYear", 2,
     [](LoanInputTexts& t) {
         // Two months, December 1999 and January 2000: the second alone puts the loan on the
         // sheet.
         t.year = "1999";
         t.month = 12;
         t.period = "2";
     },
     ""},
    {"RateMinus1", 1, [](LoanInputTexts& t) { t.rate1 = "-1"; },
     "金利の値が正しく設定されていません。設定を行ってください。"},
    {"Rate100", 1, [](LoanInputTexts& t) { t.rate1 = "100"; },
     "金利の値が正しく設定されていません。設定を行ってください。"},
    {"SecondRateMinus1", 1, [](LoanInputTexts& t) { t.rate2 = "-1"; },
     "１１年目からの金利の値が正しく設定されていません。設定を行ってください。"},
};

class LoanInputBounds : public ::testing::TestWithParam<BoundCase>
{
};

}  // namespace

TEST_P(LoanInputBounds, RefusesValuesOutsideTheFieldsAndTheSheet)
{
    LoanSetting loan;
    loan.RoonKind = GetParam().kind;
    LoanInputTexts texts = housingTexts();
    GetParam().change(texts);
    EXPECT_EQ(FncLoanInputCheck(texts, loan, {2000, 2079}), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Table, LoanInputBounds, ::testing::ValuesIn(kBounds),
                         [](const auto& info) { return std::string(info.param.name); });

// The start month counts as the first repayment. Nine months from April end at month 4 + 9 - 1 =
// 12, still in 2010, and ten at month 13, January 2011. Kind 1 counts the term in years, so 35
// from April 2010 end in March 2045.
TEST(LoanInput, LastYearOfTheMonthlyRepayments)
{
    LoanSetting loan;
    loan.RoonKind = 1;
    loan.StartYear = 2010;
    loan.StartMonth = 4;
    loan.Kikan = 35;  // April 2010 to March 2045
    EXPECT_EQ(lifeplanner::FncLoanLastYear(loan), 2045);
    loan.RoonKind = 2;
    loan.Kikan = 9;  // April to December
    EXPECT_EQ(lifeplanner::FncLoanLastYear(loan), 2010);
    loan.Kikan = 10;
    EXPECT_EQ(lifeplanner::FncLoanLastYear(loan), 2011);
}
