/*
 * Prepares the figures of the asset table: selectable months, account balances and stock values. A
 * month number from FncMonths can be turned by FncMonthEnd into the yyyymmdd date that FncAccounts
 * takes. Totals go through FncAddSaturated, where kMax stands for a sum that did not fit.
 */
#include "homeledger/masters/SisanList.h"

#include <limits>

#include "common/db/basOrb.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKeisan.h"
#include "platform/vb/Vb.h"

namespace homeledger::SisanList {

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
}

std::vector<Month> FncMonths()
{
    std::vector<Month> months;
    // A year that starts on, say, the 21st begins and ends inside the same calendar month, so it
    // touches 13 of them.
    const int count = kakei().NendoStartDay != 1 ? 13 : 12;
    for (int i = 0; i < count; ++i) {
        const int m = kakei().NendoStartMonth + i;
        // With start month 4 of 2005, i = 9 gives m = 13, shown as January 2006, while m itself
        // stays 13.
        const int year = m > 12 ? kakei().NendoYear + 1 : kakei().NendoYear;
        const int shown = m > 12 ? m - 12 : m;
        months.push_back({QString::number(year) + "年" + QString("%1").arg(shown, 2) + "月", m});
    }
    return months;
}

int32_t FncMonthEnd(int m)
{
    // Day 0 of the following month is the last day of month m: year 2005 with m = 13 gives
    // 20060131.
    const QDate end = platform::vb::DateSerial(kakei().NendoYear, m + 1, 0);
    return end.year() * 10000 + end.month() * 100 + end.day();
}

int32_t FncAddSaturated(int32_t total, int64_t value)
{
    // The mark sticks; otherwise a later negative amount would turn an overflowed total back into
    // a plausible number.
    if (total == kMax) return kMax;
    const int64_t sum = int64_t(total) + value;
    if (sum >= kMax || sum < std::numeric_limits<int32_t>::min()) return kMax;
    return int32_t(sum);
}

std::vector<MastersPrint::SisanLine> FncAccounts(int32_t monthEnd, int32_t& total)
{
    std::vector<MastersPrint::SisanLine> lines;
    total = 0;
    const auto& accounts = kakei().KouzaTbl;
    std::vector<int32_t> balances;
    // Balances are worked out for the whole table, so index i matches in both lists; the asset
    // filter comes afterwards.
    basKeisan::SubKouzaZandaka(monthEnd, accounts, int16_t(accounts.size()), balances);
    for (size_t i = 0; i < accounts.size(); ++i) {
        if (accounts[i].BankType != 1) continue;
        const int32_t balance = i < balances.size() ? balances[i] : 0;
        lines.push_back({accounts[i].BankNm, balance});
        total = FncAddSaturated(total, balance);
    }
    return lines;
}

std::vector<MastersPrint::SisanLine> FncStocks(int32_t& total)
{
    std::vector<MastersPrint::SisanLine> lines;
    total = 0;
    common::basOrb::FncOrbDbOpen(2);
    common::clsDBIO* db = common::basOrb::FncOrbDb(2);
    if (db) {
        const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 株券メイン"),
                                     QStringLiteral("ORDER BY RecSeqCd"));
        if (h > 0) {
            do {
                common::basOrb::SubReadKabukenRow(*db, h);
                const auto& r = common::basOrb::KinkoKabukenRec;
                // Widened before multiplying: 50,000 × 50,000 is 2,500,000,000, beyond the 32-bit
                // limit.
                const int64_t value = int64_t(r.KabuNum) * int64_t(r.Tanka);
                const int32_t shown = value > kMax || value < std::numeric_limits<int32_t>::min()
                                          ? kMax
                                          : int32_t(value);
                lines.push_back({r.CompanyNm, shown});
                total = FncAddSaturated(total, shown);
            } while (db->RCNext(h));
            db->RcClose(h);
        }
    }
    // Pairs with the open above and is reached even when no database or recordset was obtained.
    common::basOrb::FncOrbDbClose(2);
    return lines;
}

}  // namespace homeledger::SisanList
