/*
 * Moves one month between the database and memory and derives its totals. Loading clears the
 * month, reads day rows one by one through the shared records of nikka(), adds up the item sums,
 * then takes the meters and recalculates CO2. Saving sends the same data back through those
 * records in one transaction. After a daily amount changes, SubSumItem must run before SubCalcCo2,
 * because CO2 is worked out from the sums; a save stores whatever total was last calculated.
 */
#include "dailylog/eco/EcoMonth.h"

#include <algorithm>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBEcocheck.h"
#include "platform/vb/Vb.h"

namespace dailylog::eco {
namespace {

// 1 found, 0 no row, -1 the read failed.
int readRow(common::clsDBIO& db, const QString& table, int32_t key,
            void (*reader)(common::clsDBIO&, int16_t))
{
    // The reader fills a shared record, not a result of its own, so the caller must copy what it
    // needs before the next read.
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table,
                                QStringLiteral("WHERE EcoDate=") + QString::number(key));
    if (h < 0) return -1;
    if (h == 0) return 0;
    reader(db, h);
    db.RcClose(h);
    return 1;
}

// Adds in 32 bits and stops at the 16-bit limits, so a sum that is too large stays at 32767
// instead of turning negative.
int16_t add16(int16_t a, int32_t b) { return int16_t(std::clamp(int32_t(a) + b, -32768, 32767)); }

}  // namespace

int32_t EcoMonth::FncFactor(int code)
{
    // The index is the item code. Slots 0 and 10 belong to no item and hold 0, so they weigh
    // nothing, like codes outside the table.
    static const std::array<int32_t, 14> factors = {0,  240, 10,  50, 20,  30,  2,
                                                    40, 690, 640, 0,  120, 160, 640};
    return code >= 0 && code < int(factors.size()) ? factors[size_t(code)] : 0;
}

QString EcoMonth::FncCo2Text(double kg)
{
    QString text = platform::vb::Format(kg, QStringLiteral("#,###,##0.###"));
    // A whole number comes out of the format with its point, as "12.", and loses it here.
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

double EcoMonth::FncCo2Kg(int32_t value, int code)
{
    // The 32-bit product wraps as the stored widths do; the entry limits keep it in range.
    const int32_t product = int32_t(uint32_t(FncFactor(code)) * uint32_t(value));
    // Grams become kilograms, then carbon becomes CO2: 10 litres of petrol (code 9) give 640 × 10
    // = 6400 g, 6.4 kg of carbon, about 23.467 kg of CO2.
    return double(product) / 1000.0 * kCo2PerCarbon;
}

int16_t EcoMonth::FncDayCount(int16_t y, int16_t m)
{
    if (y == 9999 && m == 12) return 31;
    return int16_t(platform::vb::daysInMonth(y, m));
}

const std::array<QString, 9>& EcoMonth::ItemNames()
{
    static const std::array<QString, 9> names = {
        QStringLiteral("ゴミ"),         QStringLiteral("スチール缶"), QStringLiteral("アルミ缶"),
        QStringLiteral("ペットボトル"), QStringLiteral("ガラス瓶"),   QStringLiteral("食品トレー"),
        QStringLiteral("紙パック"),     QStringLiteral("灯油"),       QStringLiteral("ガソリン")};
    return names;
}

const std::array<QString, 9>& EcoMonth::ItemUnits()
{
    static const std::array<QString, 9> units = {
        QStringLiteral("㎏"), QStringLiteral("本"), QStringLiteral("本"),
        QStringLiteral("本"), QStringLiteral("本"), QStringLiteral("枚"),
        QStringLiteral("本"), QStringLiteral("㍑"), QStringLiteral("㍑")};
    return units;
}

std::array<double, 12> EcoMonth::FncYearCo2(int16_t y)
{
    std::array<double, 12> values{};
    common::clsDBIO* db = nikka().DbEcoCheck.get();
    if (!db) return values;
    for (int m = 1; m <= 12; ++m) {
        // The key is year and month in one number, so March 2024 is 202403. A failed read leaves
        // 0, just like a month without a row.
        if (readRow(*db, QStringLiteral("エコチェック月単位"), int32_t(y) * 100 + m,
                    &basMDBEcocheck::SubGetEcoMonth) > 0)
            values[size_t(m - 1)] = nikka().EcoMonthRec.Co2 * kCo2PerCarbon;
    }
    return values;
}

void EcoMonth::SubSetMonth(int16_t y, int16_t m)
{
    year = y;
    month = m;
    dayCount = FncDayCount(y, m);
    days = {};
    sums = {};
    meters = {};
    co2 = 0;
}

bool EcoMonth::SubLoadMonth()
{
    // Clearing first keeps the previous month's values out of days that have no row or can't be
    // read.
    SubSetMonth(year, month);
    common::clsDBIO* db = nikka().DbEcoCheck.get();
    if (!db) return false;
    bool ok = true;
    auto& dayRec = nikka().EcoDayRec;
    for (int d = 1; d <= dayCount; ++d) {
        const int found = readRow(*db, QStringLiteral("エコチェック日単位"), dayKey(d),
                                  &basMDBEcocheck::SubGetEcoDay);
        // A failure is remembered but the loop goes on, so the other days still load.
        if (found < 0) ok = false;
        if (found <= 0) continue;
        auto& day = days[size_t(d - 1)];
        day.memo = dayRec.EcoMemo;
        for (size_t i = 0; i < 9; ++i) {
            day.qty[i] = dayRec.Ryo[i];
            sums[i] = add16(sums[i], dayRec.Ryo[i]);
        }
    }
    const int found = readRow(*db, QStringLiteral("エコチェック月単位"), monthKey(),
                              &basMDBEcocheck::SubGetEcoMonth);
    if (found < 0) ok = false;
    if (found > 0) {
        const auto& r = nikka().EcoMonthRec;
        meters = {r.Denki, r.Suido, r.Gus};
    }
    SubCalcCo2();
    return ok;
}

bool EcoMonth::SubSaveMonth(const QStringList& memos)
{
    common::clsDBIO* db = nikka().DbEcoCheck.get();
    if (!db) return false;
    // The trimmed memos stay apart from the days until the commit, so a failed save leaves memory
    // as it was. Days beyond the end of the list get an empty memo.
    std::array<QString, 32> trimmed;
    for (int d = 1; d <= dayCount; ++d)
        trimmed[size_t(d - 1)] =
            d - 1 < memos.size() ? platform::vb::Trim(memos[d - 1]) : QString();

    common::TransactionGuard tx(*db);
    if (!tx.ok()) return false;
    auto& rec = nikka().EcoDayRec;
    for (int d = 1; d <= dayCount; ++d) {
        const auto& day = days[size_t(d - 1)];
        const QString& memo = trimmed[size_t(d - 1)];
        const QString cond = QStringLiteral("EcoDate=") + QString::number(dayKey(d));
        bool filled = !memo.isEmpty();
        for (size_t i = 0; i < 9; ++i) filled = filled || day.qty[i] > 0;
        // A day with no memo and no amount above zero keeps no row; one left from an earlier save
        // is deleted.
        if (!filled) {
            if (!basMDBEcocheck::FncDeleteEcoDay(cond)) return false;
            continue;
        }
        // The count chooses between update and insert; a negative count means the query failed and
        // ends the save.
        const int32_t exists = db->GetRcCount(QStringLiteral("エコチェック日単位"), cond);
        if (exists < 0) return false;
        rec = {};
        rec.EcoDate = dayKey(d);
        rec.EcoMemo = memo;
        for (size_t i = 0; i < 9; ++i) rec.Ryo[i] = day.qty[i];
        const bool ok = exists > 0 ? basMDBEcocheck::FncUpdateEcoDay(cond, 0)
                                   : basMDBEcocheck::FncInsertEcoDay();
        if (!ok) return false;
    }
    // The month row is replaced by delete and insert. With a CO2 total of 0 it is only deleted,
    // and a later load then shows zero readings.
    if (!basMDBEcocheck::FncDeleteEcoMonth(QStringLiteral("EcoDate=") +
                                           QString::number(monthKey())))
        return false;
    if (co2 > 0) {
        auto& m = nikka().EcoMonthRec;
        // The total goes back to carbon weight here, since FncYearCo2 multiplies the stored figure
        // by the same constant.
        m = {monthKey(), meters[0], meters[1], meters[2], co2 / kCo2PerCarbon};
        if (!basMDBEcocheck::FncInsertEcoMonth()) return false;
    }
    if (!tx.commit()) return false;
    for (int d = 1; d <= dayCount; ++d) days[size_t(d - 1)].memo = trimmed[size_t(d - 1)];
    return true;
}

void EcoMonth::SubSumItem(int item)
{
    if (item < 1 || item > 9) return;
    int16_t sum = 0;
    // Adding up the whole month again means an edit needs no knowledge of the amount it replaced.
    for (int d = 1; d <= dayCount; ++d) sum = add16(sum, days[size_t(d - 1)].qty[size_t(item - 1)]);
    sums[size_t(item - 1)] = sum;
}

void EcoMonth::SubCalcCo2()
{
    double total = 0;
    for (int code = 1; code <= 9; ++code) total += FncCo2Kg(sums[size_t(code - 1)], code);
    // Meter slots 0, 1 and 2 map to codes 11, 12 and 13, so the order of the array must match the
    // factor table.
    for (int i = 0; i < 3; ++i) total += FncCo2Kg(meters[size_t(i)], 11 + i);
    co2 = total;
}

}  // namespace dailylog::eco
