/*
 * Works out how a card's running balance is paid off month by month, and stores the result.
 * Callers first put the card, its summed uses, the edited rows and the current purchase into one
 * shared State; SubMakeRevo then joins these with the stored schedule. It fills two tables that
 * run side by side: table0 has the payments and remaining balances, table1 the charges.
 * FncRevoWrite or SubRevoRewrite saves them afterwards. Rows count from 1, and entry 0 of table0
 * carries the card and the date from which SubRevoRewrite replaces stored rows.
 */
#include "homeledger/data/basRevo.h"

#include <algorithm>
#include <cmath>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basRevo {
namespace {

namespace vb = platform::vb;
using ledgersql::num;

// A schedule longer than this never pays its balance down; the tables hold 16-bit counts.
constexpr int kMaxMonths = 1200;

// Everything a schedule is built from, and the last schedule built. It outlives the single calls,
// so what one caller sets stays in force until it is set again or cleared.
struct State
{
    CreditRecord card;
    SuitouRecord purchase;
    // The card and amount as SubSetSuitouRow received them. SubGetBunkatu returns these, so they
    // survive SubClearFlag, which zeroes only the amount in purchase.
    int16_t purchaseCreditCd = 0;
    int32_t purchasePrice = 0;
    BunkatuPlan plan;
    SuitouRecord cardInfo;
    std::vector<SuitouRecord> rows{1};  // from 1
    std::vector<UseSlot> slots{1};      // from 1
    RevoTbl table0{1};
    RevoTbl table1{1};
};

// One instance for the whole program, created on first use; there is one current card and one
// schedule at a time.
State& st()
{
    static State s;
    return s;
}

int year(int32_t d) { return basKakeiDate::FncGetYear(d); }
int month(int32_t d) { return basKakeiDate::FncGetMonth(d); }

// The day, cut to the length of the month, in month m of year y (m rolls over the year).
int32_t clampedDate(int y, int m, int day)
{
    // Day 31 in month 14 of 2023 becomes month 2 of 2024 and gives 20240229; month 0 is December
    // of the year before.
    while (m > 12) {
        m -= 12;
        ++y;
    }
    while (m < 1) {
        m += 12;
        --y;
    }
    return vb::toYmd(QDate(y, m, std::min(day, vb::daysInMonth(y, m))));
}

// Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int32_t roundEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Sorted (closing date, amount) pairs of the current card's uses.
struct Use
{
    int32_t sime;
    int32_t amount;
};

// Sums of a month's card use stay within a Long: past it they hold the largest amount.
int32_t saturatedSum(int32_t a, int32_t b)
{
    return int32_t(std::clamp<int64_t>(int64_t(a) + b, -2147483647 - int64_t(1), 2147483647));
}

// Starts with the sums stored in the card's slot, then adds the edited rows and the current
// purchase, leaving out those marked deleted (EditFlg 3).
std::vector<Use> makeUseTable()
{
    State& s = st();
    std::vector<Use> uses;
    for (size_t i = 1; i < s.slots.size(); ++i) {
        if (s.slots[i].CreditCd != s.card.CreditCd) continue;
        // Should several slots hold the card, the last one counts and the earlier ones are
        // dropped, not added.
        uses.clear();
        for (int k = 0; k < 13; ++k)
            uses.push_back(Use{s.slots[i].SimeDate[k], s.slots[i].Price[k]});
    }
    auto add = [&](const SuitouRecord& r) {
        const int32_t sime = FncFirstSimeDate(r.SuitouDate, s.card.SimeDay);
        for (Use& u : uses) {
            if (u.sime == sime) {
                u.amount = saturatedSum(u.amount, r.Price);
                return;
            }
        }
        // A closing date beyond the 13 of the slot, or any date of a card without a slot, gets an
        // entry of its own.
        uses.push_back(Use{sime, r.Price});
    };
    for (size_t i = 1; i < s.rows.size(); ++i)
        if (s.rows[i].CreditCd == s.card.CreditCd && s.rows[i].EditFlg != 3) add(s.rows[i]);
    if (s.purchase.CreditCd == s.card.CreditCd && s.purchase.EditFlg != 3) add(s.purchase);
    return uses;
}

// Writes amount even on a miss, which lets SubMakeRevo ignore the result and still start the month
// with 0. The result tells a month entered with 0 from a month that has no entry.
bool findUse(const std::vector<Use>& uses, int32_t sime, int32_t& amount)
{
    for (const Use& u : uses) {
        if (u.sime == sime) {
            amount = u.amount;
            return true;
        }
    }
    amount = 0;
    return false;
}

// The card's stored schedule from the year's first day on, in withdrawal-date order.
void loadStored(int16_t creditCd, int32_t fromDate, RevoTbl& t0, RevoTbl& t1, const QString& extra)
{
    // Both tables get a blank entry 0 before anything can fail, so size() - 1 is the row count in
    // every case.
    t0.assign(1, RevoRecord{});
    t1.assign(1, RevoRecord{});
    if (!kakei().DbKakeiData) return;
    // extra is added to the WHERE clause as it stands, so it has to begin with AND. SubMakeRevo
    // limits the dates with it; the other callers pass nothing and get all years.
    const int16_t h = kakei().DbKakeiData->RcOpen(
        "SELECT *", "FROM " + basIORevo::kTable,
        "WHERE CreditCd=" + num(creditCd) + extra + " ORDER BY HikiDate");
    Q_UNUSED(fromDate);
    if (h <= 0) return;
    basIORevo::SubRevoFirst(h);
    do {
        (kakei().RevoRec.DataFlg == 1 ? t1 : t0).push_back(kakei().RevoRec);
    } while (basIORevo::FncRevoNext(h));
    kakei().DbKakeiData->RcClose(h);
}

// Blanks both tables including entry 0. SubRevoRewrite recognises a failed build by the missing
// date there and leaves the stored rows alone.
void fail(const QString& text, int16_t& result, QString& message)
{
    State& s = st();
    s.table0.assign(1, RevoRecord{});
    s.table1.assign(1, RevoRecord{});
    message = text;
    result = 1;
}

// Sums the card's stored uses by closing date into one slot. skip names the dates to leave out;
// found, when given, becomes 1 once a use has been counted.
void fillSlot(int16_t slot, const CreditRecord& card, const std::function<bool(int32_t)>& skip,
              int16_t* found)
{
    State& s = st();
    if (slot < 1) return;
    // This also cuts off the slots above the given number, so several cards must be loaded in
    // ascending slot order.
    s.slots.resize(size_t(slot) + 1);
    UseSlot& u = s.slots[slot];
    u = UseSlot{};
    u.CreditCd = card.CreditCd;
    // Thirteen dates are needed for twelve months: with a year from 20240101 and closing day 15
    // they run from 20240115 to 20250115, and the last one takes the uses after 15 December.
    u.SimeDate[0] = FncFirstSimeDate(kakei().NendoFrDate, card.SimeDay);
    for (int k = 1; k < 13; ++k) u.SimeDate[k] = FncNextSimeDate(u.SimeDate[k - 1], card.SimeDay);
    if (found) *found = 0;
    if (!kakei().DbKakeiData) return;
    const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOSuiRev::kTable,
                                                  "WHERE CreditCd=" + num(card.CreditCd));
    if (h <= 0) return;
    basIOSuiRev::SubSuiRevFirst(h);
    do {
        // In a do-while loop, continue goes to the condition, so the next row is still fetched.
        if (skip(kakei().SuiRevRec.SuitouDate)) continue;
        const int32_t sime = FncFirstSimeDate(kakei().SuiRevRec.SuitouDate, card.SimeDay);
        for (int k = 0; k < 13; ++k) {
            if (u.SimeDate[k] == sime) {
                u.Price[k] = saturatedSum(u.Price[k], kakei().SuiRevRec.Price);
                if (found) *found = 1;
                break;
            }
        }
    } while (basIOSuiRev::FncSuiRevNext(h));
    kakei().DbKakeiData->RcClose(h);
}

// Saves rows 1 onward of both tables, updating a row that exists and inserting one that does not.
// Stops at the first failure without undoing earlier rows; that is left to a transaction of the
// caller.
bool writeTables()
{
    State& s = st();
    for (int t = 0; t < 2; ++t) {
        RevoTbl& table = t == 0 ? s.table0 : s.table1;
        for (size_t i = 1; i < table.size(); ++i) {
            // The table a row stands in decides its DataFlg, and loadStored uses the flag to split
            // the rows again. It must be set before the copy, as the condition and the write both
            // use the shared record.
            table[i].DataFlg = int16_t(t);
            kakei().RevoRec = table[i];
            kakei().JokenOpe = QStringLiteral("=");
            kakei().JokenStr = basIORevo::FncRevoWhere(3);
            const bool ok =
                kakei().DbKakeiData->GetRcCount(basIORevo::kTable, kakei().JokenStr) <= 0
                    ? basIORevo::FncRevoInsert()
                    : basIORevo::FncRevoUpdate(kakei().JokenStr);
            if (!ok) return false;
        }
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void SubSetCredit(const CreditRecord& card)
{
    // Moves the bands in use to the front in ascending order of limit, as FncRevoPayment expects.
    // Limits 200000, 0, 100000 become 100000, 200000, 0, each with its own payment.
    CreditRecord c = card;
    std::vector<std::pair<int32_t, int32_t>> bands;  // (limit, payment)
    for (int i = 0; i < 5; ++i)
        if (c.RevoPayFrom[i] != 0) bands.emplace_back(c.RevoPayFrom[i], c.RevoPayTo[i]);
    std::stable_sort(bands.begin(), bands.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    for (int i = 0; i < 5; ++i) {
        c.RevoPayFrom[i] = i < int(bands.size()) ? bands[i].first : 0;
        c.RevoPayTo[i] = i < int(bands.size()) ? bands[i].second : 0;
    }
    st().card = c;
}

const CreditRecord& FncCurrentCredit() { return st().card; }

void SubSetSuitouRow(const SuitouRecord& row)
{
    st().purchase = row;
    st().purchaseCreditCd = row.CreditCd;
    st().purchasePrice = row.Price;
}

void SubGetSuitouRow(SuitouRecord& row) { row = st().purchase; }

// With amount 0 the purchase adds nothing to the use sums, while its card and date still steer
// SubMakeRevo.
void SubClearFlag() { st().purchase.Price = 0; }

// Clears the purchase and the kept copies of its card and amount. The flags and numbers not listed
// here stay as they were.
void SubClearPurchase()
{
    State& s = st();
    s.purchase.HmkSeqCd = 0;
    s.purchase.SuitouDate = 0;
    s.purchase.CreditCd = 0;
    s.purchase.Price = 0;
    s.purchaseCreditCd = 0;
    s.purchasePrice = 0;
}

void SubSetBunkatu(const BunkatuPlan& plan) { st().plan = plan; }

void SubGetBunkatu(int16_t& creditCd, int32_t& price, BunkatuPlan& plan)
{
    creditCd = st().purchaseCreditCd;
    price = st().purchasePrice;
    plan = st().plan;
}

void SubSetCardInfo(const SuitouRecord& row) { st().cardInfo = row; }

void SubClearRows() { st().rows.assign(1, SuitouRecord{}); }

void SubSetRow(const SuitouRecord& row, int16_t index)
{
    // Entry 0 is reserved. An index past the end makes the list grow, with blank rows in any gap.
    if (index < 1) return;
    State& s = st();
    if (int(s.rows.size()) <= index) s.rows.resize(size_t(index) + 1);
    s.rows[index] = row;
}

void SubDelRow(int16_t index)
{
    State& s = st();
    if (index < 1 || index >= int(s.rows.size())) return;
    // The row is only marked, so the indexes of the others stay valid. A purchase with the same
    // RevoFlg is marked with it.
    s.rows[index].EditFlg = 3;
    if (s.rows[index].RevoFlg == s.purchase.RevoFlg) s.purchase.EditFlg = 3;
}

// Lists the rows of the purchase's card that have no SuitouSeqNo and are not deleted, followed by
// the purchase itself.
void SubGetCardRows(std::vector<SuitouRecord>& rows, int16_t& count)
{
    State& s = st();
    rows.assign(1, SuitouRecord{});
    for (size_t i = 1; i < s.rows.size(); ++i) {
        const SuitouRecord& r = s.rows[i];
        if (r.EditFlg != 3 && r.SuitouSeqNo == 0 && r.CreditCd == s.purchase.CreditCd)
            rows.push_back(r);
    }
    if (s.purchase.SuitouSeqNo == 0) rows.push_back(s.purchase);
    // A purchase with RevoFlg 0 is listed even when it has a SuitouSeqNo, unless a row with its
    // BunkatuNo is already there; this also prevents a second copy after the line above.
    if (s.purchase.RevoFlg == 0) {
        bool listed = false;
        for (size_t i = 1; i < rows.size(); ++i)
            listed = listed || rows[i].BunkatuNo == s.purchase.BunkatuNo;
        if (!listed) rows.push_back(s.purchase);
    }
    count = int16_t(rows.size() - 1);
}

// Leaves out the uses dated from..to, both ends included, and does not touch the current card. For
// an unknown card only the code is set.
void SubLoadCardRevoRange(int32_t from, int32_t to, int16_t slot, int16_t creditCd)
{
    CreditRecord card;
    if (!kakeibo::FncGetCredit(card, creditCd)) card.CreditCd = creditCd;
    fillSlot(
        slot, card, [&](int32_t d) { return from <= d && d <= to; }, nullptr);
}

// Unlike SubLoadCardRevoRange, this makes the card the current one. Uses dated before the year's
// first closing date are left out.
void SubLoadCardRevo(int16_t slot, int16_t creditCd, int16_t& found)
{
    CreditRecord card;
    if (!kakeibo::FncGetCredit(card, creditCd)) card.CreditCd = creditCd;
    st().card = card;
    const int32_t first = FncFirstSimeDate(kakei().NendoFrDate, card.SimeDay);
    fillSlot(
        slot, card, [&](int32_t d) { return d < first; }, &found);
}

const std::vector<UseSlot>& FncUseSlots() { return st().slots; }

// ---------------------------------------------------------------------------------------------

int32_t FncFirstSimeDate(int32_t date, int16_t simeDay)
{
    // Steps month by month from the start of the accounting year to the first closing date not
    // before date. With a year from 20240101 and closing day 15, 20240320 gives 20240415. A date
    // before the starting month gets that month's closing date. Without an accounting year the
    // search begins in the month of date.
    int y = year(kakei().NendoFrDate), m = month(kakei().NendoFrDate);
    if (y == 0) {
        y = year(date);
        m = month(date);
    }
    int32_t candidate = clampedDate(y, m, simeDay);
    for (int i = 0; i < kMaxMonths && candidate < date; ++i) {
        ++m;
        candidate = clampedDate(y, m, simeDay);
    }
    return candidate;
}

// The day comes from the card, not from date: with day 31, a date cut to 28 February is followed
// by 31 March.
int32_t FncNextSimeDate(int32_t date, int16_t day)
{
    return clampedDate(year(date), month(date) + 1, day);
}
int32_t FncNextHikiDate(int32_t date, int16_t day)
{
    return clampedDate(year(date), month(date) + 1, day);
}
int32_t FncPrevHikiDate(int32_t date, int16_t day)
{
    return clampedDate(year(date), month(date) - 1, day);
}

// monthType 1 means the month of the closing date, 2 the month after. A purchase on 20240320 with
// closing day 15 closes on 20240415; with type 2 and day 10 it is withdrawn on 20240510.
int32_t FncHikiDate(int32_t purchaseDate, int16_t monthType, int16_t hikiDay, int16_t simeDay)
{
    const int32_t s = FncFirstSimeDate(purchaseDate, simeDay);
    return clampedDate(year(s), month(s) + monthType - 1, hikiDay);
}

// Reverses the month step of FncHikiDate: 20240510 with type 2 and closing day 15 gives 20240415.
int32_t FncSimeDate(int32_t hikiDate, int16_t monthType, int16_t simeDay)
{
    return clampedDate(year(hikiDate), month(hikiDate) - monthType + 1, simeDay);
}

// A limit is the highest balance its payment applies to, and the top band also covers everything
// above it. With limits 100000 and 200000 and payments 5000 and 10000, a balance of 80000 pays
// 5000, while 150000 and 300000 pay 10000. Gives 0 without bands.
int32_t FncRevoPayment(int32_t balance)
{
    const CreditRecord& c = st().card;
    int n = -1;
    for (int i = 4; i >= 0; --i) {
        if (c.RevoPayFrom[i] != 0) {
            n = i;
            break;
        }
    }
    if (n < 0) return 0;
    if (c.RevoPayFrom[n] <= balance) return c.RevoPayTo[n];
    for (int j = 0; j <= n; ++j)
        if (c.RevoPayFrom[j] >= balance) return c.RevoPayTo[j];
    return c.RevoPayTo[n];
}

float FncRevoCharge(int32_t balance, int32_t from, int32_t to)
{
    // The rate is kept in hundredths of a percent a year: 1500 is 15%, so 100000 over 30 days
    // costs about 1232.88. A year counts 365 days even when it is a leap year, and an invalid date
    // gives 0. Rounding is left to the caller, which rounds the sum of a month.
    const float f = static_cast<float>(st().card.RevoChargRate * 0.01 * 0.01);
    const QDate a = vb::fromYmd(from), b = vb::fromYmd(to);
    const double days = (a.isValid() && b.isValid()) ? double(a.daysTo(b)) : 0.0;
    return static_cast<float>(double(f) * balance * (days / 365.0));
}

// ---------------------------------------------------------------------------------------------

void SubMakeRevo(int16_t& result, QString& message)
{
    message.clear();
    State& s = st();
    const CreditRecord& c = s.card;
    const std::vector<Use> uses = makeUseTable();
    RevoTbl t0, t1;
    loadStored(c.CreditCd, kakei().NendoFrDate, t0, t1,
               " AND HikiDate>=" + num(kakei().NendoFrDate));
    s.table0.assign(1, RevoRecord{});
    s.table1.assign(1, RevoRecord{});

    // w1 is the first withdrawal the purchase can change. Rows up to the one before it, w0, are
    // kept, and the balance left at w0 opens the new part.
    const int32_t w1 = FncHikiDate(s.purchase.SuitouDate, c.HikiMonthType, c.HikiDay, c.SimeDay);
    const int32_t w0 = FncPrevHikiDate(w1, c.HikiDay);
    int k = 0;
    int32_t r0 = 0;
    const int stored = int(t0.size()) - 1;
    if (stored > 0) {
        bool exact = false;
        for (int i = 1; i <= stored; ++i) {
            if (t0[i].HikiDate == w0) {
                k = i;
                r0 = t0[i].RevoBalance;
                exact = true;
                break;
            }
        }
        // With no row dated w0, the rows dated before it are kept and the new part opens with
        // balance 0.
        if (!exact) {
            if (w0 < t0[1].HikiDate)
                k = 0;
            else if (w0 > t0[stored].HikiDate)
                k = stored;
            else
                for (int i = 1; i <= stored; ++i)
                    if (t0[i].HikiDate < w0) k = i;
        }
    }
    for (int i = 1; i <= k; ++i) {
        s.table0.push_back(t0[i]);
        if (i < int(t1.size())) s.table1.push_back(t1[i]);
    }

    // Without bands, RevoPayFrom[0] is the fixed monthly payment. chargeLater bills the charge
    // from closing to withdrawal a month later; chargeInside takes the charges out of the payment
    // instead of adding them.
    const bool bands = c.RevoPaymentFlg == 0;
    const bool chargeLater = c.RevoChargType2 == 1;
    const bool chargeInside = c.RevoChargType1 == 1;

    int32_t w = w1;
    int32_t sime = FncSimeDate(w, c.HikiMonthType, c.SimeDay);
    const int32_t sime2 = FncNextSimeDate(sime, c.SimeDay);
    int32_t u = 0;
    findUse(uses, sime, u);
    int64_t b = int64_t(r0) + u;
    int64_t p = 0;
    if (bands)
        p = FncRevoPayment(int32_t(std::min<int64_t>(b, INT32_MAX)));
    else if (p < c.RevoPayFrom[0])
        p = c.RevoPayFrom[0];
    float charge = 0, charge2 = 0;
    if (!chargeLater) {
        charge = FncRevoCharge(int32_t(b), sime, w);
    } else {
        charge = k > 0 ? FncRevoCharge(t0[k].RevoPrice + r0, sime, w) : 0.0f;
        charge2 = FncRevoCharge(r0, w, sime2);
    }
    // Only what is left after the charges reduces the balance: a payment of 10000 with charges of
    // 1232.88 pays off 8767.
    if (chargeInside) p = roundEven(double(p) - (double(charge) + double(charge2)));
    if (p < 0 || (p == 0 && b > 0)) return fail(kMsgCannotBuild, result, message);

    for (int months = 0;; ++months) {
        int32_t dummy = 0;
        // A balance of 0 is not enough to stop: a closing date with an entry, even one of 0, keeps
        // the loop going, so later uses in the year are reached.
        if (b <= 0 && !findUse(uses, sime, dummy)) break;
        if (months >= kMaxMonths) return fail(kMsgCannotBuild, result, message);
        const float charges = charge + charge2;
        if (charges > 0 || b > 0) {
            // The limit is compared with the balance including this month's use, before the
            // payment is taken off.
            if (b > c.RevoLimitPrice) return fail(kMsgOverLimit, result, message);
            // The last payment is cut to the balance: 10000 against 4000 pays 4000 and leaves 0.
            const int64_t paid = std::min(p, b);
            s.table0.push_back(RevoRecord{c.CreditCd, w, 0, 0, int32_t(paid), int32_t(b - paid)});
            s.table1.push_back(RevoRecord{c.CreditCd, w, 0, 0, roundEven(charges), 0});
        } else if (s.table0.size() == 1) {
            s.table0[0] = RevoRecord{c.CreditCd, w, 0, 0, 0, 0};
            s.table1[0] = RevoRecord{c.CreditCd, w, 0, 0, 0, 0};
        }
        // Has to run before w and sime move on, since it covers the month just entered; the amount
        // is billed in the next row.
        if (chargeLater) charge = FncRevoCharge(int32_t(b), sime, w);
        const int32_t previousW = w;
        w = FncNextHikiDate(w, c.HikiDay);
        sime = FncSimeDate(w, c.HikiMonthType, c.SimeDay);
        // The last row carries the balance forward; while there is no row yet, entry 0 stands in
        // for it.
        const int32_t rest = s.table0.back().RevoBalance;
        // The remainder bears charges from the last withdrawal to the new closing date; from there
        // on, the balance with the new uses does.
        charge2 = FncRevoCharge(rest, previousW, sime);
        findUse(uses, sime, u);
        b = int64_t(rest) + u;
        if (!chargeLater) charge = FncRevoCharge(int32_t(std::min<int64_t>(b, INT32_MAX)), sime, w);
        if (bands) {
            p = FncRevoPayment(int32_t(std::min<int64_t>(b, INT32_MAX)));
        } else if (p < c.RevoPayFrom[0]) {
            // Charges may have cut p last month, so it returns to the fixed payment before this
            // month's are taken off.
            p = c.RevoPayFrom[0];
        }
        if (chargeInside) p = roundEven(double(p) - (double(charge) + double(charge2)));
        if (p < 0) return fail(kMsgCannotBuild, result, message);
        // A payment that takes nothing off a balance never ends the schedule.
        if (p == 0 && b > 0) return fail(kMsgCannotBuild, result, message);
    }

    // Charges still open after the last payment get a row of their own. table0 receives a matching
    // row with payment 0 so that both tables keep the same numbering.
    const float charges = charge + charge2;
    if (charges > 0) {
        s.table1.push_back(RevoRecord{c.CreditCd, w, 0, 0, roundEven(charges), 0});
        s.table0.push_back(RevoRecord{c.CreditCd, w, 0, 0, 0, 0});
    }
    if (s.table0.size() == 1) s.table0[0] = RevoRecord{};
    // RevoFirstDate runs parallel to CreditTbl. The withdrawal date for the card's first date goes
    // into entry 0, from which SubRevoRewrite deletes; it also marks the build as successful.
    int32_t first = 0;
    for (size_t i = 0; i < kakei().CreditTbl.size(); ++i)
        if (kakei().CreditTbl[i].CreditCd == c.CreditCd && i < kakei().RevoFirstDate.size())
            first = kakei().RevoFirstDate[i];
    s.table0[0].CreditCd = c.CreditCd;
    s.table0[0].HikiDate = FncHikiDate(first, c.HikiMonthType, c.HikiDay, c.SimeDay);
    result = 0;
}

void SubGetRevoTbl(RevoTbl& table0, RevoTbl& table1, int16_t& count0, int16_t& count1,
                   QString& message)
{
    int16_t result = 1;
    SubMakeRevo(result, message);
    // On a failure only the counts are set to 0; the caller's tables keep their contents.
    if (result != 0) {
        count0 = 0;
        count1 = 0;
        return;
    }
    // The inner entry 0 is not handed out; the caller gets a blank one in its place.
    table0.assign(st().table0.begin() + 1, st().table0.end());
    table1.assign(st().table1.begin() + 1, st().table1.end());
    table0.insert(table0.begin(), RevoRecord{});
    table1.insert(table1.begin(), RevoRecord{});
    count0 = int16_t(st().table0.size() - 1);
    count1 = int16_t(st().table1.size() - 1);
}

const RevoTbl& FncTable0() { return st().table0; }
const RevoTbl& FncTable1() { return st().table1; }

// Inserts and updates only, so stored rows that the new schedule no longer has remain.
// SubRevoRewrite removes them first.
bool FncRevoWrite()
{
    if (!kakei().DbKakeiData) return false;
    return writeTables();
}

void SubRevoRewrite()
{
    State& s = st();
    if (!kakei().DbKakeiData || s.table0.empty()) return;
    const RevoRecord header = s.table0[0];
    if (header.HikiDate == 0) return;  // a failed build: the stored schedule stays
    // Deleting and writing belong together: each return before commit leaves the guard
    // uncommitted, so the old schedule is not lost to a half-written one.
    common::TransactionGuard tx(*kakei().DbKakeiData);
    if (!tx.ok()) return;
    kakei().RevoRec.CreditCd = header.CreditCd;
    kakei().RevoRec.HikiDate = header.HikiDate;
    kakei().JokenOpe = QStringLiteral(">=");
    kakei().JokenStr = basIORevo::FncRevoWhere(0);
    if (kakei().DbKakeiData->GetRcCount(basIORevo::kTable, kakei().JokenStr) > 0 &&
        !kakei().DbKakeiData->DbDelete(basIORevo::kTable, kakei().JokenStr))
        return;
    if (!writeTables()) return;
    tx.commit();
}

// Adds up payments and charges dated from..to, both ends included. last0 and last1 receive the
// latest row of their kind and keep their old value when there is none.
int32_t FncRevoRead(int16_t creditCd, int32_t from, int32_t to, RevoRecord& last0,
                    RevoRecord& last1)
{
    RevoTbl t0, t1;
    loadStored(creditCd, 0, t0, t1, QString());
    int32_t sum = 0;
    // Rows in date order with both kinds together, as a plain read delivers them.
    std::vector<RevoRecord> all(t0.begin() + 1, t0.end());
    all.insert(all.end(), t1.begin() + 1, t1.end());
    std::stable_sort(all.begin(), all.end(),
                     [](auto& a, auto& b) { return a.HikiDate < b.HikiDate; });
    for (const RevoRecord& r : all) {
        if (r.HikiDate < from || r.HikiDate > to) continue;
        sum = int32_t(std::min<int64_t>(int64_t(sum) + r.RevoPrice, 2147483647));
        (r.DataFlg != 0 ? last1 : last0) = r;
    }
    return sum;
}

void SubLoadRevoAll(int16_t creditCd, RevoTbl& table0, RevoTbl& table1, int16_t& count0,
                    int16_t& count1)
{
    loadStored(creditCd, 0, table0, table1, QString());
    count0 = int16_t(table0.size() - 1);
    count1 = int16_t(table1.size() - 1);
}

void SubGetSuiRevList(int16_t creditCd, std::vector<SuiRevRecord>& list, int16_t& count)
{
    list.assign(1, SuiRevRecord{});
    count = 0;
    if (!kakei().DbKakeiData) return;
    kakei().SuiRevRec.CreditCd = creditCd;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().JokenStr = basIOSuiRev::FncSuiRevWhere(1);
    const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOSuiRev::kTable,
                                                  "WHERE " + kakei().JokenStr);
    if (h <= 0) return;
    std::vector<SuiRevRecord> rows;
    basIOSuiRev::SubSuiRevFirst(h);
    do {
        rows.push_back(kakei().SuiRevRec);
    } while (basIOSuiRev::FncSuiRevNext(h));
    kakei().DbKakeiData->RcClose(h);
    // Names are looked up after the read is closed. Code -1 is no item but the amount carried over
    // from the year before, so it gets a fixed text.
    for (const SuiRevRecord& r : rows) {
        SuiRevRecord e;
        e.SuitouDate = r.SuitouDate;
        e.Price = r.Price;
        e.HmkNm = r.HmkSeqCd == -1 ? QStringLiteral("前年度繰越分")
                                   : kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd);
        list.push_back(e);
    }
    count = int16_t(list.size() - 1);
}

int32_t FncRevoHikiSum(int16_t mode, int32_t from, int32_t to, int16_t creditCd)
{
    if (!kakei().DbKakeiData) return 0;
    int32_t lower = from;
    // In mode 0 the date moved by FncBankDay decides. The read starts 31 days early, from 20240331
    // for 20240501, to catch rows that move into the range. Other modes go by the stored date.
    if (mode == 0) lower = vb::toYmd(vb::fromYmd(from).addDays(-31));
    const QString condition = "WHERE CreditCd=" + num(creditCd) + " AND HikiDate>=" + num(lower) +
                              " AND HikiDate <= " + num(to);
    const int16_t h =
        kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIORevo::kTable, condition);
    if (h <= 0) return 0;
    int64_t sum = 0;
    basIORevo::SubRevoFirst(h);
    do {
        bool counts = true;
        if (mode == 0) {
            const int32_t d = kakei().RevoRec.HikiDate;
            const int32_t moved = basKakeiDate::FncYmdFromDate(kakeibo::FncBankDay(
                int16_t(year(d)), int16_t(month(d)), basKakeiDate::FncGetDay(d), 0));
            counts = from <= moved && moved <= to;
        }
        // Payments and charges are both added, since the condition does not ask for DataFlg.
        if (counts) sum = std::min<int64_t>(sum + kakei().RevoRec.RevoPrice, 2147483647);
    } while (basIORevo::FncRevoNext(h));
    kakei().DbKakeiData->RcClose(h);
    return static_cast<int32_t>(sum);
}

}  // namespace basRevo
}  // namespace homeledger
