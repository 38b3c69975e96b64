#include <gtest/gtest.h>

#include "lifeplanner/loan/LoanCalc.h"
#include "lifeplanner/loan/LoanTable.h"

using lifeplanner::FncLoanCalculate;
using lifeplanner::FncLoanYearly;
using lifeplanner::LoanResult;
using lifeplanner::LoanSetting;

namespace {

LoanSetting housing(int kind, int years = 35, int startMonth = 4)
{
    LoanSetting loan;
    loan.KounyuKingaku = 3000;
    loan.Atamakin = 500;
    loan.RoonKind = 1;
    loan.Kind = kind;
    loan.Kikan = years;
    loan.Rate = {2.0f, 3.0f};
    loan.StartYear = 2008;
    loan.StartMonth = startMonth;
    return loan;
}

LoanSetting general(int kind, int months)
{
    LoanSetting loan;
    loan.KounyuKingaku = 200;
    loan.RoonKind = 2;
    loan.Kind = kind;
    loan.Kikan = months;
    loan.Rate = {5.0f, 0.0f};
    loan.StartYear = 2008;
    loan.StartMonth = 4;
    return loan;
}

}  // namespace

TEST(LoanCalc, HousingEqualInstalmentsChangesRateAfterTenYears)
{
    const LoanResult r = FncLoanCalculate(housing(1));
    ASSERT_EQ(r.monthly.size(), 420u);
    EXPECT_EQ(r.monthly[0], 82816);
    EXPECT_EQ(r.monthly[119], 82816);
    EXPECT_EQ(r.monthly[120], 92655);
    EXPECT_EQ(r.monthly[419], 92655);
    EXPECT_TRUE(r.bonus.empty());
    EXPECT_EQ(r.figures, (std::array<int32_t, 4>{993788, 1111858, 12734323, 0}));
}

TEST(LoanCalc, HousingEqualInstalmentsWithBonusPart)
{
    LoanSetting loan = housing(1);
    loan.BonusGankin = 350;
    loan.BonusMoney = 10;
    loan.BounsMonth = {12, 6};  // used as 6 and 12
    const LoanResult r = FncLoanCalculate(loan);
    EXPECT_EQ(r.sortedBonusMonths, (std::array<int16_t, 2>{6, 12}));
    EXPECT_EQ(r.monthly[0], 71221);
    EXPECT_EQ(r.monthly[120], 79683);
    ASSERT_EQ(r.bonus.size(), 70u);
    EXPECT_EQ(r.bonus[0], 69765);
    EXPECT_EQ(r.bonus[19], 69765);
    EXPECT_EQ(r.bonus[20], 78130);
    EXPECT_EQ(r.figures, (std::array<int32_t, 4>{994188, 1112457, 10951517, 1801778}));
}

TEST(LoanCalc, HousingOfTenYearsOrLessUsesTheFirstRateOnly)
{
    LoanSetting loan = housing(1, 10);
    loan.Rate[1] = 9.0f;
    const LoanResult r = FncLoanCalculate(loan);
    ASSERT_EQ(r.monthly.size(), 120u);
    EXPECT_EQ(r.monthly.front(), r.monthly.back());
    EXPECT_EQ(r.figures[1], 0);

    LoanSetting eleven = housing(1, 11);
    eleven.KounyuKingaku = 2500;
    eleven.Atamakin = 0;
    const LoanResult e = FncLoanCalculate(eleven);
    EXPECT_EQ(e.monthly[119], 211148);
    EXPECT_EQ(e.monthly[120], 212288);
    EXPECT_EQ(e.monthly.size(), 132u);
}

TEST(LoanCalc, HousingEqualPrincipal)
{
    const LoanResult r = FncLoanCalculate(housing(2));
    ASSERT_EQ(r.monthly.size(), 420u);
    EXPECT_EQ(r.monthly[0], 101190);
    EXPECT_EQ(r.monthly[119], 89385);
    EXPECT_EQ(r.monthly[120], 104167);
    EXPECT_EQ(r.monthly[419], 59673);
    EXPECT_EQ(r.figures, (std::array<int32_t, 4>{0, 0, 11010416, 0}));
}

TEST(LoanCalc, GeneralEqualInstalments)
{
    const LoanResult plain = FncLoanCalculate(general(1, 60));
    EXPECT_EQ(plain.monthly.front(), 37742);
    EXPECT_EQ(plain.figures, (std::array<int32_t, 4>{37742, 0, 264548, 0}));

    LoanSetting loan = general(1, 60);
    loan.BonusGankin = 20;
    loan.BounsMonth = {12, 0};
    const LoanResult r = FncLoanCalculate(loan);
    EXPECT_EQ(r.monthly.front(), 33968);
    EXPECT_EQ(r.bonus, std::vector<int32_t>(5, 46195));
    EXPECT_EQ(r.figures, (std::array<int32_t, 4>{33968, 46195, 238093, 30975}));
}

TEST(LoanCalc, GeneralEqualPrincipal)
{
    const LoanResult r = FncLoanCalculate(general(2, 60));
    EXPECT_EQ(r.monthly.front(), 41667);
    EXPECT_EQ(r.monthly.back(), 33472);
    EXPECT_EQ(r.figures[2], 254167);

    LoanSetting bonus = general(2, 60);
    bonus.BonusGankin = 20;
    bonus.BounsMonth = {0, 12};
    EXPECT_EQ(FncLoanCalculate(bonus).bonus,
              (std::vector<int32_t>{50000, 48000, 46000, 44000, 42000}));

    // Past 180 months the interest's (n + 1) * n no longer fits 16 bits.
    const LoanResult longer = FncLoanCalculate(general(2, 240));
    EXPECT_EQ(longer.monthly.front(), 16667);
    EXPECT_EQ(longer.monthly.back(), 8368);
    EXPECT_EQ(longer.figures[2], 1004167);
}

TEST(LoanCalc, BonusMonthWithoutPaymentInTheTermGivesNoBonusEntries)
{
    LoanSetting loan = general(1, 3);
    loan.BounsMonth = {12, 0};  // April to June
    const LoanResult r = FncLoanCalculate(loan);
    EXPECT_TRUE(r.bonus.empty());
    EXPECT_EQ(r.figures[1], 0);
    EXPECT_EQ(r.figures[3], 0);

    LoanSetting unknown = general(3, 60);
    EXPECT_FALSE(FncLoanCalculate(unknown).computed);
}

TEST(LoanYearly, SumsByCalendarYearWithTheDownPaymentInTheFirst)
{
    const LoanSetting april = housing(1);
    std::vector<int32_t> expected{575};
    expected.insert(expected.end(), 9, 99);
    expected.push_back(108);
    expected.insert(expected.end(), 24, 111);
    expected.push_back(28);
    EXPECT_EQ(FncLoanYearly(april, FncLoanCalculate(april)), expected);

    const LoanSetting august = housing(1, 35, 8);
    const std::vector<int32_t> fromAugust = FncLoanYearly(august, FncLoanCalculate(august));
    ASSERT_EQ(fromAugust.size(), 36u);
    EXPECT_EQ(fromAugust.front(), 541);
    EXPECT_EQ(fromAugust.back(), 65);

    const LoanSetting january = housing(1, 35, 1);
    const std::vector<int32_t> fromJanuary = FncLoanYearly(january, FncLoanCalculate(january));
    ASSERT_EQ(fromJanuary.size(), 35u);
    EXPECT_EQ(fromJanuary.front(), 599);

    LoanSetting shortLoan = general(1, 3);
    shortLoan.StartMonth = 11;
    EXPECT_EQ(FncLoanYearly(shortLoan, FncLoanCalculate(shortLoan)).size(), 2u);
}

TEST(LoanYearly, BonusPaymentsLandInTheYearOfTheirMonth)
{
    LoanSetting loan = general(1, 60);
    loan.BonusGankin = 20;
    loan.BounsMonth = {12, 0};
    const LoanResult r = FncLoanCalculate(loan);
    const std::vector<int32_t> yearly = FncLoanYearly(loan, r);
    ASSERT_EQ(yearly.size(), 6u);
    // April to December: nine instalments and one bonus payment.
    EXPECT_EQ(yearly[0], 35);
}

TEST(LoanTable, NotesAndRowsByKindAndMethod)
{
    const LoanSetting housingLoan = housing(1);
    const lifeplanner::LoanTable h =
        lifeplanner::FncLoanTable(housingLoan, FncLoanCalculate(housingLoan));
    EXPECT_EQ(h.notes[0],
              QStringLiteral("■2008年～2017年(10年まで)は、年間で993,788円の返済額になります。"));
    EXPECT_EQ(h.notes[1],
              QStringLiteral("■2018年～2042年(11年から)は、年間で1,111,858円の返済額になります。"));
    EXPECT_EQ(h.settings[8][1], QStringLiteral("なし"));
    EXPECT_EQ(h.settings[5][1], QStringLiteral("2.00"));
    EXPECT_FALSE(h.secondRateHidden);
    EXPECT_EQ(h.totals[3][1], QString());

    LoanSetting generalLoan = general(1, 60);
    generalLoan.BonusGankin = 20;
    generalLoan.BonusMoney = 20;
    generalLoan.BounsMonth = {0, 12};
    const lifeplanner::LoanTable g =
        lifeplanner::FncLoanTable(generalLoan, FncLoanCalculate(generalLoan));
    EXPECT_EQ(g.notes[0], QStringLiteral("支払い回数は60回です。"));
    EXPECT_EQ(g.notes[1], QStringLiteral("■月々の返済額は、33,968円になります。"));
    EXPECT_EQ(g.notes[2], QStringLiteral("■ボーナス月の12月は、80,163円になります。"));
    EXPECT_EQ(g.settings[8][1], QStringLiteral("12月"));
    EXPECT_EQ(g.settings[3][0], QStringLiteral("期間（ヶ月）"));
    EXPECT_TRUE(g.secondRateHidden);
    EXPECT_EQ(g.totals[1][1], lifeplanner::FncYen(1800000));

    const LoanSetting tenYears = housing(1, 10);
    const lifeplanner::LoanTable t =
        lifeplanner::FncLoanTable(tenYears, FncLoanCalculate(tenYears));
    EXPECT_TRUE(t.notes[0].startsWith(QStringLiteral("■年間で")));
    EXPECT_TRUE(t.notes[1].isEmpty());

    LoanSetting twoMonths = housing(2);
    twoMonths.BounsMonth = {12, 6};
    EXPECT_EQ(lifeplanner::FncLoanTable(twoMonths, FncLoanCalculate(twoMonths)).settings[8][1],
              QStringLiteral("6月と12月"));
}

// A loan record read from elsewhere may hold a period the input window refuses; the schedule is
// then empty instead of sized with a negative count.
TEST(LoanCalc, APeriodWithoutMonthsHasNoSchedule)
{
    for (const LoanSetting& loan : {housing(1, -5), housing(2, -5), housing(1, 0), housing(2, 36),
                                    general(1, -5), general(2, -5), general(2, 421)}) {
        const LoanResult result = FncLoanCalculate(loan);
        EXPECT_FALSE(result.computed);
        EXPECT_TRUE(result.monthly.empty());
        EXPECT_TRUE(result.bonus.empty());
        EXPECT_EQ(result.figures, (std::array<int32_t, 4>{0, 0, 0, 0}));
        const std::vector<int32_t> yearly = FncLoanYearly(loan, result);
        for (std::size_t i = 1; i < yearly.size(); ++i)
            EXPECT_EQ(yearly[i], 0) << "no repayment beyond the down payment";
    }
}
