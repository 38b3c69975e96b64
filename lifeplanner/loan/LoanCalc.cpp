/*
 * Turns a LoanSetting into a repayment schedule and sums that schedule by calendar year.
 * FncLoanCalculate sorts the bonus months, checks the period and hands over to one of four
 * methods, chosen by RoonKind (1 counts Kikan in years, 2 in months) and Kind (1 equal
 * instalments, 2 equal principal). Each method splits the loan into a monthly part and a bonus
 * part, repaid independently, and converts amounts from 10,000 yen to yen. FncLoanYearly then
 * needs the same LoanSetting together with its result, because the schedule itself carries no
 * dates.
 */
#include "lifeplanner/loan/LoanCalc.h"

#include <cmath>
#include <numeric>

#include "lifeplanner/data/basLife.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {
namespace {

int32_t rounded(double value) { return platform::vb::CLng(value); }

// A periodic rate as the equal-principal methods keep it: computed in double precision, then
// held in single precision.
double singleRate(double yearlyPercent, double periods)
{
    return static_cast<double>(static_cast<float>(yearlyPercent / periods * 0.01));
}

// Principal share X / N plus interest at rho on what is still owed before the k-th of N
// payments.
int32_t equalPrincipal(double x, double n, double rho, int k)
{
    // The principal share stays the same while the interest falls: 1,200,000 in 12 payments at
    // 0.01 gives 112,000 for k = 1 and 101,000 for k = 12.
    return rounded(x / n * ((n - k + 1) * rho + 1));
}

// The instalment that repays `principal` in `count` payments at `rate` a payment.
double annuity(double principal, double rate, int count)
{
    // Needs a rate above 0 and a count of at least 1, otherwise q is 1 and the division below has
    // a zero divisor. 1,000,000 in 12 payments at 0.01 gives about 88,848.79.
    const double q = std::pow(1 + rate, count);
    return rate * q * principal / (q - 1);
}

// What is still owed after `count` instalments, in the same stepwise form the schedule uses.
double owedAfter(double principal, double instalment, double rate, int count)
{
    double owed = principal;
    // The inner bracket is the principal repaid this time; grown by 1 + rate it is the next
    // principal share, and what the instalment leaves beyond that is the next interest, hence the
    // division by rate. 100,000 at 0.01 with an instalment of 10,000: 9,000 repaid, 9,090 next,
    // 910 interest, 91,000 owed. This equals owed * (1 + rate) - instalment, but a rewrite can
    // change the last bits and so a rounded yen.
    for (int k = 1; k <= count; ++k)
        owed = (instalment - (1 + rate) * (instalment - rate * owed)) / rate;
    return owed;
}

int bonusMonthsSet(const LoanSetting& loan)
{
    // The result is also the number of bonus payments in a full year, so callers divide the yearly
    // rate by it; they test for 0 first.
    return (loan.BounsMonth[0] > 0 ? 1 : 0) + (loan.BounsMonth[1] > 0 ? 1 : 0);
}

void housingEqualInstalments(const LoanSetting& loan, LoanResult& out)
{
    const double rate1 = loan.Rate[0];
    const double rate2 = loan.Rate[1];
    const double b = loan.BonusGankin;
    const double p = ((double(loan.KounyuKingaku) - double(loan.Atamakin)) - b) * 10000;
    const double q = b * 10000;
    const int n = loan.Kikan * 12;
    const int a = bonusMonthsSet(loan);
    const auto count = [&](int months) {
        return basLife::FncBonusCount(loan.StartMonth, months, out.sortedBonusMonths);
    };

    double m1 = 0, m2 = 0, k1 = 0, k2 = 0, im = 0, ib = 0;
    // Up to ten years only the first rate applies; m2 and k2 stay 0, and so does the second
    // figure.
    if (loan.Kikan <= 10) {
        const double r = rate1 / 12 * 0.01;
        m1 = annuity(p, r, n);
        im = m1 * n - p;
        int c = 0;
        if (a > 0) {
            const double s = rate1 / a * 0.01;
            c = count(n);
            if (c > 0) {
                k1 = annuity(q, s, c);
                ib = k1 * c - q;
            }
        }
        out.monthly.assign(n, rounded(m1));
        out.bonus.assign(c, rounded(k1));
    } else {
        const double r = rate1 / 12 * 0.01;
        m1 = annuity(p, r, n);
        // The first instalment is set as if rate1 held for the whole term. What is still owed
        // after 120 months is then spread anew over the remaining months at rate2.
        const double owed = owedAfter(p, m1, r, 120);
        const double r2 = rate2 / 12 * 0.01;
        const int t = n - 120;
        m2 = annuity(owed, r2, t);
        im = m1 * 120 + m2 * t - p;
        int bonusEntries = 0;
        if (a > 0) {
            const double s1 = rate1 / a * 0.01;
            const int c1 = count(n);
            if (c1 > 0) {
                k1 = annuity(q, s1, c1);
                const double bonusOwed = owedAfter(q, k1, s1, a * 10);
                const double s2 = rate2 / a * 0.01;
                // The term is whole years, so the remaining n - 120 months hold the same number of
                // bonus payments wherever the count starts.
                const int c2 = count(n - 120);
                if (c2 > 0) k2 = annuity(bonusOwed, s2, c2);
                ib = k1 * a * 10 + a * k2 * (loan.Kikan - 10) - q;
                bonusEntries = a * loan.Kikan;
            }
        }
        out.monthly.assign(n, rounded(m2));
        std::fill(out.monthly.begin(), out.monthly.begin() + 120, rounded(m1));
        // Filled with the later amount first, then the first ten years are overwritten: two bonus
        // months over 15 years give 20 entries of k1 and 10 of k2. The min keeps the fill inside
        // the vector when there are no bonus entries.
        out.bonus.assign(bonusEntries, rounded(k2));
        std::fill(out.bonus.begin(), out.bonus.begin() + std::min(bonusEntries, a * 10),
                  rounded(k1));
    }
    // Formed from the unrounded instalments, so a figure can differ from the sum of the schedule:
    // 88,848.79 a month gives 1,066,185 a year, while twelve entries of 88,849 make 1,066,188.
    out.figures = {rounded(m1 * 12 + k1 * a), rounded(m2 * 12 + k2 * a), rounded(im), rounded(ib)};
}

void housingEqualPrincipal(const LoanSetting& loan, LoanResult& out)
{
    const int32_t borrowed = rounded(double(loan.KounyuKingaku) - double(loan.Atamakin));
    // This product is formed in 32 bits. The input check's limit of 30000 for the purchase keeps
    // it at 300,000,000 or less.
    const int32_t p = (borrowed - loan.BonusGankin) * 10000;
    const int32_t q = loan.BonusGankin * 10000;
    const int n = loan.Kikan * 12;
    const int a = bonusMonthsSet(loan);

    if (loan.Kikan <= 10) {
        const double rho = singleRate(loan.Rate[0], 12);
        for (int k = 1; k <= n; ++k) out.monthly.push_back(equalPrincipal(p, n, rho, k));
        if (a > 0) {
            const double rhoB = singleRate(loan.Rate[0], a);
            const int c = basLife::FncBonusCount(loan.StartMonth, n, out.sortedBonusMonths);
            for (int k = 1; k <= c; ++k) out.bonus.push_back(equalPrincipal(q, c, rhoB, k));
        }
    } else {
        const double rho1 = singleRate(loan.Rate[0], 12);
        for (int k = 1; k <= 120; ++k) out.monthly.push_back(equalPrincipal(p, n, rho1, k));
        // Ten years of equal shares are gone: 36,000,000 over 360 months leaves 24,000,000 for 240
        // months. The monthly share stays 100,000 and only the interest changes with the second
        // rate.
        const int32_t owed = rounded(p - double(p) / n * 120);
        const int t = n - 120;
        const double rho2 = singleRate(loan.Rate[1], 12);
        for (int k = 1; k <= t; ++k) out.monthly.push_back(equalPrincipal(owed, t, rho2, k));
        if (a > 0) {
            const int o = a * loan.Kikan;
            const double rhoB1 = singleRate(loan.Rate[0], a);
            for (int k = 1; k <= a * 10; ++k) out.bonus.push_back(equalPrincipal(q, o, rhoB1, k));
            const int32_t bonusOwed = rounded(q - double(q) / o * 10 * a);
            const int u = a * (loan.Kikan - 10);
            const double rhoB2 = singleRate(loan.Rate[1], a);
            for (int k = 1; k <= u; ++k)
                out.bonus.push_back(equalPrincipal(bonusOwed, u, rhoB2, k));
        }
    }
    // Interest here is the sum of the rounded payments less the principal, so it agrees with the
    // schedule to the yen. The general method uses a closed formula instead.
    const double paid = std::accumulate(out.monthly.begin(), out.monthly.end(), 0.0);
    const double paidBonus = std::accumulate(out.bonus.begin(), out.bonus.end(), 0.0);
    out.figures = {0, 0, rounded(paid - p), out.bonus.empty() ? 0 : rounded(paidBonus - q)};
}

void generalEqualInstalments(const LoanSetting& loan, LoanResult& out)
{
    const double rate = loan.Rate[0];
    const double b = loan.BonusGankin;
    const double p = ((double(loan.KounyuKingaku) - double(loan.Atamakin)) - b) * 10000;
    const double q = b * 10000;
    // Kikan is already in months here, so unlike the housing methods nothing is multiplied by 12.
    const int n = loan.Kikan;
    const int a = bonusMonthsSet(loan);

    const double r = rate / 12 * 0.01;
    const double m = annuity(p, r, n);
    const double im = m * n - p;
    double k = 0, ib = 0;
    int c = 0;
    if (a > 0) {
        const double s = rate / a * 0.01;
        c = basLife::FncBonusCount(loan.StartMonth, n, out.sortedBonusMonths);
        if (c > 0) {
            k = annuity(q, s, c);
            ib = k * c - q;
        }
    }
    out.monthly.assign(n, rounded(m));
    out.bonus.assign(c, rounded(k));
    out.figures = {rounded(m), rounded(k), rounded(im), rounded(ib)};
}

void generalEqualPrincipal(const LoanSetting& loan, LoanResult& out)
{
    const int32_t borrowed = rounded(double(loan.KounyuKingaku) - double(loan.Atamakin));
    const double d = double((borrowed - loan.BonusGankin) * 10000);
    const int n = loan.Kikan;
    const double rho = singleRate(loan.Rate[0], 12);
    for (int k = 1; k <= n; ++k) out.monthly.push_back(rounded(d / n * (rho * (n - k + 1) + 1)));
    // (n + 1) * n is formed in 64 bits: in 16 bits it overflows past 180 months.
    const double im = d / n * (double(int64_t(n + 1) * n) / 2) * rho;

    int32_t ib = 0;
    const int a = bonusMonthsSet(loan);
    if (a > 0) {
        const double rhoB = singleRate(loan.Rate[0], a);
        const int c = basLife::FncBonusCount(loan.StartMonth, n, out.sortedBonusMonths);
        const double q = double(loan.BonusGankin) * 10000;
        if (c > 0) {
            for (int k = 1; k <= c; ++k)
                out.bonus.push_back(rounded(q / c * (rhoB * (c - k + 1) + 1)));
            // The interest shares run over c, c - 1 … 1 payments still open, which sum to (c + 1)
            // * c / 2, or 55 for c = 10. No rounded entries are added up, so the figure can be
            // some yen off the schedule's own total.
            ib = rounded(q / c * (double(int64_t(c + 1) * c) / 2) * rhoB);
        }
    }
    out.figures = {0, 0, rounded(im), ib};
}

}  // namespace

LoanResult FncLoanCalculate(const LoanSetting& loan)
{
    LoanResult out;
    // Ascending order matters beyond display: FncLoanYearly hands out bonus entries by position
    // and meets the months in this order. {12, 6} becomes {6, 12} and {0, 6} becomes {6, 0}.
    const int16_t first = loan.BounsMonth[0];
    const int16_t second = loan.BounsMonth[1];
    if (first > 0 && second > 0)
        out.sortedBonusMonths = {std::min(first, second), std::max(first, second)};
    else if (first > 0)
        out.sortedBonusMonths = {first, 0};
    else if (second > 0)
        out.sortedBonusMonths = {second, 0};

    // A period below one month has no schedule: the input window refuses it, and a loan record
    // read from elsewhere must not size the schedule with a negative count.
    if (loan.Kikan < 1 || (loan.RoonKind == 1 && loan.Kikan > 35) ||
        (loan.RoonKind != 1 && loan.Kikan > 420))
        return out;
    // Set before the choice and taken back when no method fits. After the early return above, the
    // result has empty schedules but already holds the sorted bonus months.
    out.computed = true;
    if (loan.RoonKind == 1 && loan.Kind == 1)
        housingEqualInstalments(loan, out);
    else if (loan.RoonKind == 1 && loan.Kind == 2)
        housingEqualPrincipal(loan, out);
    else if (loan.RoonKind == 2 && loan.Kind == 1)
        generalEqualInstalments(loan, out);
    else if (loan.RoonKind == 2 && loan.Kind == 2)
        generalEqualPrincipal(loan, out);
    else
        out.computed = false;
    return out;
}

std::vector<int32_t> FncLoanYearly(const LoanSetting& loan, const LoanResult& result)
{
    const int months = loan.RoonKind == 1 ? loan.Kikan * 12 : loan.Kikan;
    if (months <= 0) return {};
    // Payments in the first calendar year: a start in April gives 13 - 4 = 9, unless the loan ends
    // sooner.
    const int first = std::min(13 - loan.StartMonth, months);
    // Entries count from 1, and one outside the schedule adds 0, so a result that was not computed
    // still yields years, holding just the down payment.
    const auto monthly = [&](int entry) -> double {
        return entry >= 1 && entry <= int(result.monthly.size()) ? result.monthly[entry - 1] : 0;
    };

    int years = 1;
    // A started year counts in full: April and 60 months leave 51 after the first 9, so 1 + 4 + 1
    // = 6 years.
    if (first != months) years = 1 + (months - first) / 12 + ((months - first) % 12 != 0 ? 1 : 0);
    std::vector<double> totals(years, 0.0);
    for (int j = 1; j <= first; ++j) totals[0] += monthly(j);
    totals[0] = rounded(double(loan.Atamakin) * 10000 + totals[0]);
    for (int i = 2; i <= years; ++i) {
        for (int j = 1; j <= 12; ++j) {
            // From the second year on, j is both the position in the year and the calendar month,
            // which the bonus loop below relies on when it compares month with j.
            const int entry = first + (i - 2) * 12 + j;
            if (entry > months) break;
            totals[i - 1] += monthly(entry);
        }
    }

    if (loan.BonusGankin > 0) {
        // Bonus entries carry no month. They are taken one after another, so both loops must visit
        // the bonus months in time order.
        std::size_t next = 0;
        const auto takeBonus = [&](int year) {
            if (next < result.bonus.size()) totals[year] += result.bonus[next];
            ++next;
        };
        for (int16_t month : result.sortedBonusMonths) {
            if (month > 0 && loan.StartMonth <= month && month <= loan.StartMonth + first - 1)
                takeBonus(0);
        }
        for (int i = 2; i <= years; ++i) {
            for (int j = 1; j <= 12; ++j) {
                if (first + (i - 2) * 12 + j > months) break;
                for (int16_t month : result.sortedBonusMonths) {
                    if (month > 0 && month == j) takeBonus(i - 1);
                }
            }
        }
    }

    std::vector<int32_t> yearly;
    yearly.reserve(years);
    // Yen become units of 10,000 only after a year is complete, so rounding happens once on the
    // whole total.
    for (double total : totals) yearly.push_back(rounded(total * 0.0001));
    return yearly;
}

}  // namespace lifeplanner
