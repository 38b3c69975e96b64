/*
 * Builds the passbook of one accounting period in kakei() and the caller's vectors.
 * SubGetKouzaRows loads the period's stored rows, lets SubGetCreditHikiRows add or reprice the
 * card withdrawals, fills in the display names and ends with SubKouzaInOutSum, which runs the sums
 * and balances in row order. Withdrawals are worked out in two steps: SubGetHikiDates gives the
 * dates moved to a bank business day, and FncGetSimeDate leads each back to its nominal date,
 * under which the instalments are looked up. The record readers use shared records such as
 * SuitouRec and BunkatuRec, so search values are set right before each query.
 */
#include "homeledger/data/basSuitou.h"

#include <algorithm>
#include <map>
#include <utility>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basRevo.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basSuitou {
namespace {

namespace vb = platform::vb;

// DateSerial lets a day past the month's end run on into the next month (2024-02-31 becomes
// 2024-03-02), so callers pass the day through dayLimit where that could happen.
int32_t ymdOf(int year, int month, int day) { return vb::toYmd(vb::DateSerial(year, month, day)); }

// The day clamped to the length of the month.
int dayLimit(int year, int month, int day)
{
    // Day 31 gives 30 in April and 29 in February 2024; a day that exists in the month is returned
    // as it is.
    const int last = vb::daysInMonth(year, month);
    return day > last ? last : day;
}

// Display name of a FeliCa card kind; empty for a kind without a name.
QString felicaKindName(int kind)
{
    switch (kind) {
        case 1:
            return QStringLiteral("SUICA/ICOCA");
        case 3:
            return QStringLiteral("Edy");
        case 4:
            return QStringLiteral("おサイフケータイ");
        default:
            return QString();
    }
}

// Returns a pointer into KouzaTbl, valid only until that table is changed. On a miss the result is
// null and index is left as it was.
const KouzaListRec* accountOf(int16_t bankCd, int* index = nullptr)
{
    for (size_t i = 0; i < kakei().KouzaTbl.size(); ++i) {
        if (kakei().KouzaTbl[i].BankCd == bankCd) {
            if (index) *index = int(i);
            return &kakei().KouzaTbl[i];
        }
    }
    return nullptr;
}

// Adds a row at position count + 1. The resize first brings the vector to exactly count + 1
// entries, slot 0 included, so push_back hits the right position: with count 2 the vector has
// entries 0..2 and the new row becomes rows[3]. The caller makes sure that count is below
// INT16_MAX.
void appendRow(std::vector<SuitouRecord>& rows, int16_t& count, const SuitouRecord& row)
{
    rows.resize(size_t(count) + 1);
    rows.push_back(row);
    ++count;
}

}  // namespace

// A period outside 1..12 leaves an empty row list and does not touch sums. The parameter changed
// is only ever set to 1, when a withdrawal row is added, so the caller has to clear it beforehand.
void SubGetKouzaRows(int16_t period, std::vector<SuitouRecord>& rows, int16_t& count,
                     std::vector<KouzaInOutSum>& sums, const std::vector<int32_t>& openingBalances,
                     int16_t& changed)
{
    count = 0;
    rows.assign(1, SuitouRecord{});
    if (period < 1 || period > 12) return;
    const int32_t first = kakei().KikanTbl[period].KikanStartDate;
    const int32_t last = kakei().KikanTbl[period].KikanEndDate;
    // These shared values are also what kakeibo::SubGetKikanDate reads to rebuild a period.
    kakei().KikanFrDay = basKakeiDate::FncGetDay(first);
    kakei().KikanToYear = basKakeiDate::FncGetYear(last);
    kakei().KikanToMonth = basKakeiDate::FncGetMonth(last);
    kakei().KikanToDay = basKakeiDate::FncGetDay(last);

    if (kakei().DbKakeiData) {
        // The search values must be in place before FncSuitouWhere is called, since it receives
        // nothing but a selector; reading the rows then overwrites SuitouRec.
        kakei().SuitouRec.SyuruiFlg = 2;
        kakei().SuitouRec.SuitouDate = first;
        kakei().JokenOpe = QStringLiteral("<==>");
        kakei().JokenToDate = last;
        kakei().JokenStr = basIOSuitou::FncSuitouWhere(8);
        const int16_t h = kakei().DbKakeiData->RcOpen(
            "SELECT *", "FROM " + basIOSuitou::kTable,
            "WHERE " + kakei().JokenStr + " ORDER BY SuitouDate, DispNo");
        if (h > 0) {
            basIOSuitou::SubSuitouFirst(h);
            // The first row is already in SuitouRec here, so the loop copies before it moves on.
            // It stops at INT16_MAX rows because count could not go higher.
            do {
                if (count == INT16_MAX) break;
                appendRow(rows, count, kakei().SuitouRec);
            } while (basIOSuitou::FncSuitouNext(h));
            kakei().DbKakeiData->RcClose(h);
        }
    }

    // Marks the cards that have a stored row in the period. This runs before SubGetCreditHikiRows,
    // so the rows added there mark no card.
    for (int i = 1; i <= count; ++i) {
        if (rows[i].CreditCd == 0) continue;
        for (CreditListRec& card : kakei().CreditTbl)
            if (card.CreditCd == rows[i].CreditCd) card.Mark = 1;
    }

    // Has to come before the names and the sums, so that added rows get both. They are placed
    // behind the stored rows whatever their date, and balances follow row order: whoever reorders
    // the rows has to run SubKouzaInOutSum again.
    SubGetCreditHikiRows(first, last, rows, count, changed);

    // A month names few items, accounts and packaging kinds many times: each is read once.
    std::map<std::pair<int, int32_t>, QString> itemNames;
    std::map<int16_t, QString> accountNames;
    std::map<int16_t, QString> packNames;
    for (int i = 1; i <= count; ++i) {
        SuitouRecord& row = rows[i];
        // A FeliCa charge takes precedence over the item's own name; an empty result means an
        // ordinary row.
        const QString charge = FncFelicaChargeName(row.HmkSeqCd, row.KouzaCd);
        if (!charge.isEmpty()) {
            row.DispHmkNm = charge;
        } else {
            // The key needs both numbers because the item is selected by type and sequence number
            // together.
            const auto key = std::make_pair(int(row.HmkType), row.HmkSeqCd);
            auto found = itemNames.find(key);
            if (found == itemNames.end())
                found = itemNames.emplace(key, kakeibo::FncGetHimokuNm(row.HmkType, row.HmkSeqCd))
                            .first;
            row.DispHmkNm = found->second;
        }
        // Code 0 shows a blank instead of the placeholder name a failed lookup could return.
        if (row.KouzaCd != 0) {
            auto found = accountNames.find(row.KouzaCd);
            if (found == accountNames.end())
                found =
                    accountNames.emplace(row.KouzaCd, kakeibo::FncGetKouzaNm(row.KouzaCd, 0)).first;
            row.DispKouzaNm = found->second;
        } else {
            row.DispKouzaNm = QString();
        }
        if (row.PackCd != 0) {
            auto found = packNames.find(row.PackCd);
            if (found == packNames.end())
                found = packNames.emplace(row.PackCd, kakeibo::FncGetPackNm(row.PackCd)).first;
            row.DispPackNm = found->second;
        } else {
            row.DispPackNm = QString();
        }
    }

    SubKouzaInOutSum(rows, count, sums, openingBalances);
}

// Empties just the item, text, amount and flag fields below; date, item type, account and card of
// the row stay.
void SubRowClear(SuitouRecord& row)
{
    row.SMemo = QString();
    row.HmkTaniNm = QString();
    row.HmkSeqCd = 0;
    row.HmkBunryo = 0;
    row.Price = 0;
    row.SyuruiFlg = 0;
    row.OrgFlg = 0;
}

// Works out the amount of each card withdrawal in from..to, instalments plus revolving payments,
// and writes it to the stored row of that date and card or to a new row. DuePrice and RevoPrice of
// the card are overwritten for each date, so they end with those of its last date in the range.
void SubGetCreditHikiRows(int32_t from, int32_t to, std::vector<SuitouRecord>& rows, int16_t& count,
                          int16_t& changed)
{
    for (CreditListRec& card : kakei().CreditTbl) {
        std::vector<int32_t> dates;
        int16_t dateCount = 0;
        SubGetHikiDates(dates, dateCount, from, to, card);
        for (int32_t d : dates) {
            // Instalments are stored under the unmoved date. With withdrawal day 10 on a Saturday
            // and the payment moved to Monday the 12th, d is the 12th and nominal the 10th.
            const int32_t nominal = FncGetSimeDate(d, card.HikiDay);

            int64_t due = 0;
            if (kakei().DbKakeiData) {
                // Set anew for each date, because reading the rows below overwrites BunkatuRec.
                kakei().BunkatuRec.HikiDate = nominal;
                kakei().BunkatuRec.CreditCd = card.CreditCd;
                kakei().JokenOpe = QStringLiteral("=");
                kakei().JokenStr = basIOBunkatu::FncBunkatuWhere(8);
                const int16_t h = kakei().DbKakeiData->RcOpen(
                    "SELECT *", "FROM " + basIOBunkatu::kTable, "WHERE " + kakei().JokenStr);
                if (h > 0) {
                    basIOBunkatu::SubBunkatuFirst(h);
                    do {
                        // Added in 64 bits and held at kOverflow, so the cast to int32_t below
                        // cannot wrap.
                        due = std::min<int64_t>(due + kakei().BunkatuRec.BunkatuPrice, kOverflow);
                    } while (basIOBunkatu::FncBunkatuNext(h));
                    kakei().DbKakeiData->RcClose(h);
                }
            }
            card.DuePrice = static_cast<int32_t>(due);
            // Mode 1 compares HikiDate as stored, so a revolving row counts whether it carries the
            // nominal date, the moved date or one in between. Cards without the revolving flag get
            // 0.
            card.RevoPrice =
                card.RevoFlg == 1 ? basRevo::FncRevoHikiSum(1, nominal, d, card.CreditCd) : 0;
            const int32_t amount = static_cast<int32_t>(
                std::min<int64_t>(int64_t(card.DuePrice) + card.RevoPrice, kOverflow));

            // Each due withdrawal has its own row: a month can hold two of one card (one moved
            // in from the month before by a bank holiday, and the month's own), so a stored
            // row of another date never stands for this one.
            int stored = 0;
            // Position 0 is unused, so stored == 0 can stand for "no such row". The first match
            // wins.
            for (int i = 1; i <= count && stored == 0; ++i)
                if (rows[i].SuitouDate == d && rows[i].CreditCd == card.CreditCd) stored = i;
            if (stored != 0) {
                // A stored row is repriced even when the amount is 0, whereas a new row is added
                // only if something is due.
                rows[stored].Price = amount;
            } else if (card.DuePrice != 0 || card.RevoPrice != 0) {
                // The row list is full; the remaining dates and cards are not worked out either.
                if (count == INT16_MAX) return;
                SuitouRecord row;
                // A new withdrawal is booked on the card's bank account with the payment item that
                // kakeibo::SubGetCreditList looks up by the card's name.
                row.HmkType = 2;
                row.HmkSeqCd = card.PayHmkSeqCd;
                row.SuitouDate = d;
                row.CreditCd = card.CreditCd;
                row.KouzaCd = card.BankCd;
                row.Price = amount;
                row.DispHmkNm = card.PayHmkNm;
                appendRow(rows, count, row);
                changed = 1;
            }
        }
    }
}

// Runs through the rows once, adds each Price to its account's InSum or OutSum and stores the
// balance after the row: opening - OutSum + InSum. With an opening balance of 1000, a payment of
// 300 gives 700 and a receipt of 500 then 1200. Openings, sums and overflow flags all use the
// account's index in KouzaTbl.
void SubKouzaInOutSum(std::vector<SuitouRecord>& rows, int16_t count,
                      std::vector<KouzaInOutSum>& sums, const std::vector<int32_t>& openingBalances)
{
    // The overflow flags are valid for one pass and are reset here.
    if (!kakei().KouzaTbl.empty()) kakei().KouzaOverFlg.assign(kakei().KouzaTbl.size(), 0);
    sums.assign(kakei().KouzaTbl.size(), KouzaInOutSum{});
    for (int i = 1; i <= count && i < int(rows.size()); ++i) {
        SuitouRecord& row = rows[i];
        // Rows with EditFlg 3, and rows whose account is not in KouzaTbl, enter no sum and keep
        // the RowZandaka they had.
        if (row.EditFlg == 3) continue;
        int index = -1;
        if (accountOf(row.KouzaCd, &index) == nullptr) continue;

        // Type 0 is money in and type 1 money out; for other types the sequence number decides.
        // The order of the tests matters: 1, 3 and 6 are money in whatever their HmkCd1, while 9
        // is money in only if its HmkCd1 is not 7.
        bool in = false;
        if (row.HmkType == 0) {
            in = true;
        } else if (row.HmkType == 1) {
            in = false;
        } else {
            const int32_t s = row.HmkSeqCd;
            if (s == 1 || s == 3 || s == 6)
                in = true;
            else if (basHimoku::FncGetHmkCd1(row.HmkType, s) == 7 || s == 2 || s == 4 || s == 5)
                in = false;
            else if (s == 8 || s == 10)
                in = false;
            else if (s == 9)
                in = true;
            else {
                // The row moves no sum: its account's balance stands as before it.
                if (kakei().KouzaOverFlg[index] == 1) continue;
                // An account without an entry in openingBalances starts from 0.
                const int32_t opening =
                    index < int(openingBalances.size()) ? openingBalances[index] : 0;
                const int64_t balance = int64_t(opening) - sums[index].OutSum + sums[index].InSum;
                row.RowZandaka = (balance > kOverflow || balance < INT32_MIN)
                                     ? kOverflow
                                     : static_cast<int32_t>(balance);
                continue;
            }
        }

        int32_t& sum = in ? sums[index].InSum : sums[index].OutSum;
        const int64_t added = int64_t(sum) + row.Price;
        // A sum outside the int32_t range is not wrapped: the account is flagged and both the
        // row's balance and the sum show kOverflow.
        if (added > kOverflow || added < INT32_MIN) {
            kakei().KouzaOverFlg[index] = 1;
            row.RowZandaka = kOverflow;
            sum = kOverflow;
            continue;
        }
        sum = static_cast<int32_t>(added);
        // A flagged account keeps adding up its sums, but no further balance is calculated for it.
        if (kakei().KouzaOverFlg[index] == 1) continue;
        const int32_t opening = index < int(openingBalances.size()) ? openingBalances[index] : 0;
        const int64_t balance = int64_t(opening) - sums[index].OutSum + sums[index].InSum;
        if (balance > kOverflow || balance < INT32_MIN) {
            kakei().KouzaOverFlg[index] = 1;
            row.RowZandaka = kOverflow;
        } else {
            row.RowZandaka = static_cast<int32_t>(balance);
        }
    }
}

// Tries 13 months, starting with the one before from, because a bank holiday can push that month's
// withdrawal into the range. For April 2024 and day 31, the March date (Sunday the 31st) moves to
// April 1 and April's own falls on the 30th, so both are returned. Dates come out in month order.
void SubGetHikiDates(std::vector<int32_t>& dates, int16_t& count, int32_t from, int32_t to,
                     const CreditListRec& card)
{
    dates.clear();
    count = 0;
    const int year = basKakeiDate::FncGetYear(from);
    const int fromMonth = basKakeiDate::FncGetMonth(from);
    for (int i = 0; i <= 12; ++i) {
        // With from in January, the first month tried is 0, which becomes December of the year
        // before.
        int m = fromMonth + i - 1;
        int y = year;
        if (m < 1) {
            y = year - 1;
            m += 12;
        } else if (m > 12) {
            y = year + 1;
            m -= 12;
        }
        // Clamped before the holiday shift, so that day 31 starts from April 30 and not from May
        // 1.
        const int day = dayLimit(y, m, card.HikiDay);
        const int32_t moved = basKakeiDate::FncYmdFromDate(
            kakeibo::FncBankDay(int16_t(y), int16_t(m), int16_t(day), 0));
        // The moved date is tested, not the nominal one: the passbook shows the day the money
        // leaves the account.
        if (from <= moved && moved <= to) {
            dates.push_back(moved);
            ++count;
        }
    }
}

QString FncFelicaChargeName(int32_t hmkSeqCd, int16_t kouzaCd)
{
    const KouzaListRec* account = accountOf(kouzaCd);
    if (kakei().FelicaFlg == 0 || hmkSeqCd != 1 || account == nullptr || account->BankType != 2)
        return QString();
    // Val reads the leading number of the text and gives 0 if there is none. A kind without a name
    // still yields a non-empty result, so the row is shown as a charge.
    const int kind = static_cast<int>(vb::Val(account->FelicaText));
    return felicaKindName(kind) + " " + QStringLiteral("ﾁｬｰｼﾞ");
}

// Examples for day 31: April 30 is 1 short of it and stays April 30, while April 1 is 30 short and
// goes back to March 31. For day 10, the 12th goes back to the 10th of the same month.
int32_t FncGetSimeDate(int32_t date, int16_t day)
{
    const int d = basKakeiDate::FncGetDay(date);
    const int m = basKakeiDate::FncGetMonth(date);
    const int y = basKakeiDate::FncGetYear(date);
    if (d > day) return ymdOf(y, m, day);
    if (d == day) return date;
    // The shortest month has 28 days, so the last day of a month is at most 3 below the withdrawal
    // day. Such a date is the month's own end; a larger gap means the date was pushed over from
    // the month before.
    if (day - d <= 3) return ymdOf(y, m, dayLimit(y, m, day));
    const int pm = m == 1 ? 12 : m - 1;
    const int py = m == 1 ? y - 1 : y;
    return ymdOf(py, pm, dayLimit(py, pm, day));
}

}  // namespace basSuitou
namespace kakeibo {

// HikiDate becomes the earliest withdrawal in from..to, or 0 if the range holds none. A count
// larger than the vector is harmless, as both limits are tested.
void SubSetCreditHikiDate(std::vector<CreditListRec>& cards, int16_t count, int32_t from,
                          int32_t to)
{
    for (int16_t c = 0; c < count && size_t(c) < cards.size(); ++c) {
        std::vector<int32_t> dates;
        int16_t n = 0;
        basSuitou::SubGetHikiDates(dates, n, from, to, cards[size_t(c)]);
        cards[size_t(c)].HikiDate = n > 0 ? dates[0] : 0;
    }
}

}  // namespace kakeibo
}  // namespace homeledger
