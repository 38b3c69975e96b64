/*
 * Works out a card purchase's payment plan with functions that share no state. The typed count and
 * month pass FncInputCheck, then FncDivide gives the amounts and FncInstalmentDates the dates,
 * entry i of one belonging to entry i of the other. Dates are yyyymmdd numbers taken apart by
 * division, and the private ymd builds the withdrawal dates for instalments and bonus payments
 * alike.
 */
#include "homeledger/credit/CreditPlan.h"

#include <QDate>
#include <limits>

#include "homeledger/credit/CreditMessages.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger::CreditPlan {

namespace {
using platform::vb::fromYmd;
using platform::vb::toYmd;

// month must be 1 or more: month 14 of 2024 gives year 2025 and month 2, and day 31 then becomes
// 28.
int32_t ymd(int year, int month, int day)
{
    // Month numbers past December count into the following years.
    const int y = year + (month - 1) / 12;
    const int m = (month - 1) % 12 + 1;
    const int d = std::min<int>(std::max(day, 1), platform::vb::daysInMonth(y, m));
    return y * 10000 + m * 100 + d;
}

QString trimmedValue(const QString& text)
{
    const QString t = text.trimmed();
    return t == QLatin1String("-") ? QString() : t;
}
}  // namespace

std::vector<int32_t> FncDivide(int32_t total, int16_t count)
{
    if (count < 1) return {};
    // Division truncates toward zero, so 10000 in 3 gives 3333 with rest 1, hence 3334, 3333,
    // 3333.
    const int32_t each = total / count;
    const int32_t rest = total - each * count;
    std::vector<int32_t> out(size_t(count), each);
    // The first instalment carries the remainder whatever its sign (a refund divides into
    // negative parts), so the parts always add up to the amount.
    if (rest != 0) out[0] += rest;
    return out;
}

std::vector<int32_t> FncInstalmentDates(int32_t workDate, int16_t startMonth, int16_t firstDay,
                                        int16_t hikiDay, int16_t count)
{
    std::vector<int32_t> out;
    if (count < 1) return out;
    const int y0 = workDate / 10000;
    const QDate first = platform::vb::DateSerial(y0, startMonth, firstDay);
    // With working date 20241115, start month 1 and first day 27, 20240127 lies before it, so the
    // plan starts in 2025.
    const int year = first.isValid() && toYmd(first) < workDate ? y0 + 1 : y0;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) out.push_back(ymd(year, startMonth + i, hikiDay));
    return out;
}

QString FncInputCheck(const QString& countText, const QString& monthText, int16_t& count,
                      int16_t& month)
{
    const QString c = trimmedValue(countText);
    if (c.isEmpty()) return CreditMsg::kNoCount;
    const double n = platform::vb::Val(c);
    if (n > kMaxCount) return CreditMsg::kTooMany;
    if (n < 1) return CreditMsg::kNoCount;
    const QString m = trimmedValue(monthText);
    const double mm = platform::vb::Val(m);
    if (m.isEmpty() || mm < 1 || mm > 12) return CreditMsg::kNoStartMonth;
    // Set only after the checks have passed, so a refused input leaves the caller's values alone;
    // the checked ranges also make the casts fit.
    count = int16_t(n);
    month = int16_t(mm);
    return QString();
}

int16_t FncBonusSeason(int32_t purchaseDate)
{
    // Month and day as one number: 20240615 gives 615, summer, and 20240616 gives 616, winter.
    const int md = purchaseDate % 10000;
    return md <= 615 || md >= 1116 ? 0 : 1;
}

int32_t FncBonusDate(int32_t purchaseDate, int16_t season, int16_t bonus1, int16_t bonus2,
                     int16_t hikiDay)
{
    const int y = purchaseDate / 10000;
    if (season == 0) {
        // A purchase on 20241201 is past 15 June 2024, so its summer payment falls in 2025.
        const int year = y * 10000 + 615 >= purchaseDate ? y : y + 1;
        return ymd(year, bonus1, hikiDay);
    }
    return ymd(bonus2 == 12 ? y : y + 1, bonus2, hikiDay);
}

int32_t FncShownDate(int32_t date)
{
    const int32_t serial = kakeibo::FncBankDay(int16_t(date / 10000), int16_t(date / 100 % 100),
                                               int16_t(date % 100), 0);
    return toYmd(platform::vb::dateFromSerial(serial));
}

QString FncDateCell(int column, const QString& text, int32_t& date)
{
    const int y = date / 10000, m = date / 100 % 100, d = date % 100;
    const QString t = text.trimmed();
    const double v = platform::vb::Val(t);
    if (column == 1) {
        if (t.isEmpty() || v < 1980) return QString::number(y);
        date = toYmd(platform::vb::DateSerial(int(v), m, d));
        return t;
    }
    if (column == 2) {
        if (t.isEmpty() || v < 1 || v > 12) return QString::number(m);
        date = toYmd(platform::vb::DateSerial(y, int(v), d));
        return t;
    }
    return text;
}

int32_t FncAmount(const QString& text)
{
    QString t = text.trimmed();
    // Val would stop at the separators that FncFormatAmount writes and read 1,200 as 1.
    t.remove(QLatin1Char(','));
    if (t.isEmpty()) return 0;
    const double v = platform::vb::Val(t);
    // Limited before the cast, because converting a double outside the range of int32_t is
    // undefined.
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

QString FncFormatAmount(int64_t value)
{
    return platform::vb::Format(double(value), QStringLiteral("###,###,##0"));
}

int32_t FncSum(const std::vector<int32_t>& amounts)
{
    int64_t sum = 0;
    for (int32_t a : amounts) {
        sum += a;
        if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    }
    return int32_t(sum);
}

}  // namespace homeledger::CreditPlan
