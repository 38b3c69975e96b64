/*
 * Pins the loan calculation to known figures: FncLoanCalculate for the schedules and totals,
 * FncLoanYearly for sums by calendar year, and FncLoanTable for the texts shown. The builders
 * housing, general and loanOf fill a LoanSetting, and the tests change single fields before
 * calculating. Amounts go in as units of 10,000 yen; instalments and the four figures come out in
 * yen, and the yearly sums in units of 10,000 yen again. A parameterised suite repeats the check
 * on loans worked out independently, and a further test covers periods that give no schedule.
 */
#include <gtest/gtest.h>

#include "lifeplanner/loan/LoanCalc.h"
#include "lifeplanner/loan/LoanTable.h"

using lifeplanner::FncLoanCalculate;
using lifeplanner::FncLoanYearly;
using lifeplanner::LoanResult;
using lifeplanner::LoanSetting;

namespace {

// RoonKind 1 takes its period in years. 3000 less the down payment of 500 leaves 25,000,000 yen to
// repay; kind 1 asks for equal instalments and kind 2 for equal principal.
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

// RoonKind 2 takes its period in months and these loans use the first rate alone. The down payment
// is not set here.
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

// The rate goes from 2 % to 3 % after 120 instalments, so index 119 is the last at the old amount
// and 120 the first at the new one.
TEST(LoanCalc, HousingEqualInstalmentsChangesRateAfterTenYears)
{
    const LoanResult r = FncLoanCalculate(housing(1));
    ASSERT_EQ(r.monthly.size(), 420u);
    EXPECT_EQ(r.monthly[0], 82816);
    EXPECT_EQ(r.monthly[119], 82816);
    EXPECT_EQ(r.monthly[120], 92655);
    EXPECT_EQ(r.monthly[419], 92655);
    EXPECT_TRUE(r.bonus.empty());
    // The first two figures are a year's repayment at each rate, taken before the instalment is
    // rounded: 12 times 82,816 would be 993,792, not 993,788. The third is the interest on the
    // monthly part and the fourth that on the bonus part.
    EXPECT_EQ(r.figures, (std::array<int32_t, 4>{993788, 1111858, 12734323, 0}));
}

TEST(LoanCalc, HousingEqualInstalmentsWithBonusPart)
{
    LoanSetting loan = housing(1);
    // 350 of the 2500 borrowed moves to the bonus part, so the monthly instalment falls to
    // 2150/2500 of 82,816, about 71,221.
    loan.BonusGankin = 350;
    loan.BonusMoney = 10;
    loan.BounsMonth = {12, 6};  // used as 6 and 12
    const LoanResult r = FncLoanCalculate(loan);
    EXPECT_EQ(r.sortedBonusMonths, (std::array<int16_t, 2>{6, 12}));
    EXPECT_EQ(r.monthly[0], 71221);
    EXPECT_EQ(r.monthly[120], 79683);
    // Two payments a year for 35 years make 70, and the rate changes after the first 20. A year at
    // the first rate is 12 monthly and 2 bonus payments, which gives 994,188; BonusMoney is not
    // part of it.
    ASSERT_EQ(r.bonus.size(), 70u);
    EXPECT_EQ(r.bonus[0], 69765);
    EXPECT_EQ(r.bonus[19], 69765);
    EXPECT_EQ(r.bonus[20], 78130);
    EXPECT_EQ(r.figures, (std::array<int32_t, 4>{994188, 1112457, 10951517, 1801778}));
}

TEST(LoanCalc, HousingOfTenYearsOrLessUsesTheFirstRateOnly)
{
    LoanSetting loan = housing(1, 10);
    // A second rate this far off would show at once if it were used.
    loan.Rate[1] = 9.0f;
    const LoanResult r = FncLoanCalculate(loan);
    ASSERT_EQ(r.monthly.size(), 120u);
    EXPECT_EQ(r.monthly.front(), r.monthly.back());
    EXPECT_EQ(r.figures[1], 0);

    // One year past the limit brings the second rate in: instalments 121 to 132 are dearer. The
    // price of 2500 without down payment borrows the same sum as the default.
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
    // The principal share is 25,000,000 / 420 = 59,523.81 and the first month's interest
    // 41,666.67, together 101,190. At index 120, 17,857,143 is still owed and 3 % on it costs
    // 44,642.86, giving 104,167.
    EXPECT_EQ(r.monthly[0], 101190);
    EXPECT_EQ(r.monthly[119], 89385);
    EXPECT_EQ(r.monthly[120], 104167);
    EXPECT_EQ(r.monthly[419], 59673);
    // Equal principal has no constant yearly repayment, so the first two figures stay 0.
    EXPECT_EQ(r.figures, (std::array<int32_t, 4>{0, 0, 11010416, 0}));
}

TEST(LoanCalc, GeneralEqualInstalments)
{
    const LoanResult plain = FncLoanCalculate(general(1, 60));
    EXPECT_EQ(plain.monthly.front(), 37742);
    // For a general loan the first figure is one instalment, not a year's sum, and the second is
    // one bonus payment.
    EXPECT_EQ(plain.figures, (std::array<int32_t, 4>{37742, 0, 264548, 0}));

    LoanSetting loan = general(1, 60);
    loan.BonusGankin = 20;
    loan.BounsMonth = {12, 0};
    const LoanResult r = FncLoanCalculate(loan);
    EXPECT_EQ(r.monthly.front(), 33968);
    // 200,000 yen repaid in five yearly payments at 5 % is 46,195 each. The 30,975 below is what
    // those five come to beyond the 200,000.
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
    // The month sits in the second slot here and the first is 0, which means unused.
    bonus.BounsMonth = {0, 12};
    // Each payment is 40,000 of principal plus 5 % of what is still owed: 10,000 on 200,000, then
    // 8,000 on 160,000, down to 2,000.
    EXPECT_EQ(FncLoanCalculate(bonus).bonus,
              (std::vector<int32_t>{50000, 48000, 46000, 44000, 42000}));

    // Past 180 months the interest's (n + 1) * n no longer fits 16 bits.
    const LoanResult longer = FncLoanCalculate(general(2, 240));
    EXPECT_EQ(longer.monthly.front(), 16667);
    EXPECT_EQ(longer.monthly.back(), 8368);
    EXPECT_EQ(longer.figures[2], 1004167);
}

// The term ends before December comes round, so the bonus schedule and both of its figures must be
// empty or 0.
TEST(LoanCalc, BonusMonthWithoutPaymentInTheTermGivesNoBonusEntries)
{
    LoanSetting loan = general(1, 3);
    loan.BounsMonth = {12, 0};  // April to June
    const LoanResult r = FncLoanCalculate(loan);
    EXPECT_TRUE(r.bonus.empty());
    EXPECT_EQ(r.figures[1], 0);
    EXPECT_EQ(r.figures[3], 0);

    // Kind 3 is neither repayment method, which leaves computed false.
    LoanSetting unknown = general(3, 60);
    EXPECT_FALSE(FncLoanCalculate(unknown).computed);
}

TEST(LoanYearly, SumsByCalendarYearWithTheDownPaymentInTheFirst)
{
    const LoanSetting april = housing(1);
    // The first year holds the down payment of 500 and nine instalments, April to December:
    // 5,745,341 yen, rounded to 575. The year of the rate change has three old and nine new
    // instalments, 108, and the last year three, 28. That makes 36 entries for 35 years.
    std::vector<int32_t> expected{575};
    expected.insert(expected.end(), 9, 99);
    expected.push_back(108);
    expected.insert(expected.end(), 24, 111);
    expected.push_back(28);
    EXPECT_EQ(FncLoanYearly(april, FncLoanCalculate(april)), expected);

    // August leaves five instalments for the first year, 541 with the down payment, and seven for
    // the last, 65.
    const LoanSetting august = housing(1, 35, 8);
    const std::vector<int32_t> fromAugust = FncLoanYearly(august, FncLoanCalculate(august));
    ASSERT_EQ(fromAugust.size(), 36u);
    EXPECT_EQ(fromAugust.front(), 541);
    EXPECT_EQ(fromAugust.back(), 65);

    // A start in January fills whole calendar years, so 35 years give 35 entries and not 36.
    const LoanSetting january = housing(1, 35, 1);
    const std::vector<int32_t> fromJanuary = FncLoanYearly(january, FncLoanCalculate(january));
    ASSERT_EQ(fromJanuary.size(), 35u);
    EXPECT_EQ(fromJanuary.front(), 599);

    // November, December and January: three months that touch two calendar years.
    LoanSetting shortLoan = general(1, 3);
    shortLoan.StartMonth = 11;
    EXPECT_EQ(FncLoanYearly(shortLoan, FncLoanCalculate(shortLoan)).size(), 2u);
}

// Nine instalments of 33,968 and December's 46,195 make 351,907 yen, which is 35 in units of
// 10,000.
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

// Checks the wording chosen for four loans: two rates, a general loan with one bonus month, a term
// within ten years, and two bonus months.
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
    // QString compares an empty and a null string as equal, so either passes.
    EXPECT_EQ(h.totals[3][1], QString());

    LoanSetting generalLoan = general(1, 60);
    generalLoan.BonusGankin = 20;
    generalLoan.BonusMoney = 20;
    generalLoan.BounsMonth = {0, 12};
    const lifeplanner::LoanTable g =
        lifeplanner::FncLoanTable(generalLoan, FncLoanCalculate(generalLoan));
    EXPECT_EQ(g.notes[0], QStringLiteral("支払い回数は60回です。"));
    EXPECT_EQ(g.notes[1], QStringLiteral("■月々の返済額は、33,968円になります。"));
    // The amount for a bonus month is the instalment plus the bonus payment, 33,968 + 46,195 =
    // 80,163.
    EXPECT_EQ(g.notes[2], QStringLiteral("■ボーナス月の12月は、80,163円になります。"));
    EXPECT_EQ(g.settings[8][1], QStringLiteral("12月"));
    EXPECT_EQ(g.settings[3][0], QStringLiteral("期間（ヶ月）"));
    EXPECT_TRUE(g.secondRateHidden);
    // The monthly part of the principal: 200 less the bonus part of 20, in yen.
    EXPECT_EQ(g.totals[1][1], lifeplanner::FncYen(1800000));

    const LoanSetting tenYears = housing(1, 10);
    const lifeplanner::LoanTable t =
        lifeplanner::FncLoanTable(tenYears, FncLoanCalculate(tenYears));
    // With a single rate the first note names no range of years, and the second stays empty.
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
    // Negative, zero and too long periods are mixed: 36 years and 421 months each lie one past 35
    // years, or 420 months.
    for (const LoanSetting& loan : {housing(1, -5), housing(2, -5), housing(1, 0), housing(2, 36),
                                    general(1, -5), general(2, -5), general(2, 421)}) {
        const LoanResult result = FncLoanCalculate(loan);
        EXPECT_FALSE(result.computed);
        EXPECT_TRUE(result.monthly.empty());
        EXPECT_TRUE(result.bonus.empty());
        EXPECT_EQ(result.figures, (std::array<int32_t, 4>{0, 0, 0, 0}));
        const std::vector<int32_t> yearly = FncLoanYearly(loan, result);
        // Entry 0 is left out because it also carries the down payment; a list without entries
        // passes too.
        for (std::size_t i = 1; i < yearly.size(); ++i)
            EXPECT_EQ(yearly[i], 0) << "no repayment beyond the down payment";
    }
}

namespace {

// One loan worked out apart from the program (closed annuity and owed-principal formulas in
// 50-digit arithmetic, the single-precision inputs and rates taken exactly): the schedules'
// first and last entries and lengths, the four figures and the sums by calendar year.
struct ReferenceCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    LoanSetting loan;
    std::array<int32_t, 3> monthly;  // first, last, count
    std::array<int32_t, 3> bonus;    // first, last, count (0, 0, 0 for none)
    std::array<int32_t, 4> figures;
    std::vector<int32_t> yearly;  // empty: not checked
};

// Takes plain int arguments and narrows them to the setting's field types, so the table needs no
// casts. The start year is fixed, as yearly sums are compared by position and not by year.
LoanSetting loanOf(int roonKind, int kind, float price, float down, int period, float rate1,
                   float rate2, int bonusPart, std::array<int16_t, 2> months, int startMonth)
{
    LoanSetting loan;
    loan.RoonKind = uint8_t(roonKind);
    loan.Kind = uint8_t(kind);
    loan.KounyuKingaku = price;
    loan.Atamakin = down;
    loan.Kikan = int16_t(period);
    loan.Rate = {rate1, rate2};
    loan.BonusGankin = bonusPart;
    loan.BounsMonth = months;
    loan.StartYear = 2030;
    loan.StartMonth = int16_t(startMonth);
    return loan;
}

class LoanReference : public ::testing::TestWithParam<ReferenceCase>
{
};

// As an example, the first case borrows 1800, of which 50 is the bonus part. Its first year is the
// down payment of 200, nine instalments of 157,135 and two bonus payments of 27,015: 3,468,245
// yen, or 347. The last year has three instalments, 47.
const ReferenceCase kReferenceCases[] = {
    // Ten years, two bonus months, both inside the first calendar year from April.
    {"HousingInstalmentsTenYearsTwoBonusMonths",
     loanOf(1, 1, 2000, 200, 10, 1.5f, 0, 50, {7, 12}, 4),
     {157135, 157135, 120},
     {27015, 27015, 20},
     {1939652, 0, 1356215, 40306},
     {347, 194, 194, 194, 194, 194, 194, 194, 194, 194, 47}},
    // Twenty years from January, one bonus month: exactly twenty calendar years.
    {"HousingInstalmentsTwentyYearsOneBonusMonth",
     loanOf(1, 1, 2800, 300, 20, 1.2f, 2.5f, 160, {12, 0}, 1),
     {109716, 116902, 240},
     {90460, 96852, 20},
     {1407053, 1499680, 3794204, 273127},
     {441, 141, 141, 141, 141, 141, 141, 141, 141, 141,
      150, 150, 150, 150, 150, 150, 150, 150, 150, 150}},
    // Equal principal over 35 years with the bonus part in 12 and 6 (sorted to 6 and 12).
    {"HousingPrincipalWithBonusPart",
     loanOf(1, 2, 3000, 500, 35, 2.0f, 3.0f, 350, {12, 6}, 4),
     {87024, 51318, 420},
     {85000, 50750, 70},
     {0, 0, 9468959, 1561250},
     {595, 120, 118, 117, 115, 114, 113, 111, 110, 108, 121, 122, 120, 118, 116, 114, 112, 110,
      107, 105, 103, 101, 99,  97,  95,  92,  90,  88,  86,  84,  82,  80,  77,  75,  73,  15}},
    // Equal principal within ten years, one bonus month, from October.
    {"HousingPrincipalEightYearsFromOctober",
     loanOf(1, 2, 1500, 0, 8, 1.8f, 0, 48, {0, 7}, 10),
     {173030, 151477, 96},
     {68640, 61080, 8},
     {0, 0, 1056336, 38880},
     {52, 212, 209, 205, 202, 199, 195, 192, 143}},
    {"GeneralPrincipalTwoBonusMonths",
     loanOf(2, 2, 350, 50, 84, 3.9f, 0, 210, {6, 12}, 4),
     {13639, 10749, 84},
     {190950, 152925, 14},
     {0, 0, 124313, 307125},
     {100, 52, 51, 49, 47, 46, 44, 3}},
    // From July the first calendar year holds December's bonus payment only.
    {"GeneralInstalmentsFromJuly",
     loanOf(2, 1, 400, 100, 30, 4.5f, 0, 45, {6, 12}, 7),
     {90030, 90030, 30},
     {96165, 96165, 5},
     {90030, 96165, 150900, 30825},
     {164, 127, 127}},
    // A borrowed amount with a fraction: equal instalments keep it, equal principal rounds it
    // half to even first (2500.5 to 2500, 2501.5 to 2502).
    {"InstalmentsKeepTheFraction",
     loanOf(2, 1, 2500.5f, 0, 120, 2.0f, 0, 0, {0, 0}, 4),
     {230080, 230080, 120},
     {0, 0, 0},
     {230080, 0, 2604557, 0},
     {}},
    {"PrincipalRoundsTheHalfDown",
     loanOf(2, 2, 2500.5f, 0, 120, 2.0f, 0, 0, {0, 0}, 4),
     {250000, 208681, 120},
     {0, 0, 0},
     {0, 0, 2520833, 0},
     {}},
    {"PrincipalRoundsTheHalfUp",
     loanOf(2, 2, 2501.5f, 0, 120, 2.0f, 0, 0, {0, 0}, 4),
     {250200, 208848, 120},
     {0, 0, 0},
     {0, 0, 2522850, 0},
     {}},
};

}  // namespace

// The sizes are asserted, not just expected, because front and back on an empty vector are
// undefined.
TEST_P(LoanReference, MatchesTheFiguresWorkedOutApart)
{
    const ReferenceCase& c = GetParam();
    const LoanResult r = FncLoanCalculate(c.loan);
    ASSERT_TRUE(r.computed);
    ASSERT_EQ(int(r.monthly.size()), c.monthly[2]);
    EXPECT_EQ(r.monthly.front(), c.monthly[0]);
    EXPECT_EQ(r.monthly.back(), c.monthly[1]);
    ASSERT_EQ(int(r.bonus.size()), c.bonus[2]);
    // Cases without a bonus part expect a count of 0, which the assertion above has already
    // confirmed.
    if (!r.bonus.empty()) {
        EXPECT_EQ(r.bonus.front(), c.bonus[0]);
        EXPECT_EQ(r.bonus.back(), c.bonus[1]);
    }
    EXPECT_EQ(r.figures, c.figures);
    if (!c.yearly.empty()) EXPECT_EQ(FncLoanYearly(c.loan, r), c.yearly);
}

// Names each case after its name field; without this they would show up as bare numbers.
INSTANTIATE_TEST_SUITE_P(Table, LoanReference, ::testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Seven payments of 100 万円 at 5 %: each instalment is the principal share plus the interest on
// what is still owed, rounded on its own.
TEST(LoanCalc, EveryEqualPrincipalInstalmentIsRoundedOnItsOwn)
{
    const LoanResult r = FncLoanCalculate(loanOf(2, 2, 100, 0, 7, 5.0f, 0, 0, {0, 0}, 4));
    // The principal share is 142,857.14 each time. The interest starts at 4,166.67, giving
    // 147,024, and is 3,571.43 a month later, giving 146,429. Rounding the share or the interest
    // beforehand could shift single entries by a yen.
    EXPECT_EQ(r.monthly,
              (std::vector<int32_t>{147024, 146429, 145833, 145238, 144643, 144048, 143452}));
    // The interest is 4,166.67 times (7 + 1) / 2 = 16,666.67, rounded once at the end.
    EXPECT_EQ(r.figures, (std::array<int32_t, 4>{0, 0, 16667, 0}));
}
