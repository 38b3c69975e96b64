#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// One month of the eco check as its view holds it: the day memos and the nine daily amounts,
// the item sums, the three meter readings and the CO2 total in kilograms, with the loads and
// saves against "EcoCheck.mdb" (kind 207, opened by the caller).
//
// Nothing typed is lost: SubSaveMonth writes every day row and the month row in one
// transaction, and on failure rolls all of it back and leaves the month in memory as it was,
// so the caller can keep the user where they are.
namespace dailylog::eco {

struct EcoViewDayRec
{
    QString memo;
    // Slot i − 1 holds item i (1-9); slots 9 and 10 stay 0.
    std::array<int16_t, 11> qty{};
};

// The factors of the eco check weigh the carbon of the CO2 (petrol 640 g of carbon a litre is
// 2.35 kg of CO2); the month row's Co2 column has always held that carbon weight. What the
// family sees is CO2: the weight of carbon times 44/12, the molar masses of CO2 and carbon.
// The conversion is made where a factor or a stored total is read, so older files read as
// new ones.
inline constexpr double kCo2PerCarbon = 44.0 / 12.0;

class EcoMonth
{
public:
    // Item codes 1-9 (daily), 11-13 (electricity, water, gas): grams of carbon per unit.
    static int32_t FncFactor(int code);
    // factor × value as a 32-bit product, as kilograms of CO2.
    static double FncCo2Kg(int32_t value, int code);
    // December 9999 has 31 days; every other month its own length.
    static int16_t FncDayCount(int16_t year, int16_t month);
    // The item names and units as the table and the print show them (index 0 = item 1).
    static const std::array<QString, 9>& ItemNames();
    static const std::array<QString, 9>& ItemUnits();
    // The stored totals of months 1-12 of a year as kilograms of CO2 (0 for a month without a
    // row).
    static std::array<double, 12> FncYearCo2(int16_t year);

    // Shows the month: empties everything and sets the day count (no database).
    void SubSetMonth(int16_t year, int16_t month);
    // Fills the month from the database. A read that fails leaves that day or the readings
    // empty; the CO2 total is computed from what was read (the stored total may be out of
    // date when other windows wrote day rows since). False when any read failed.
    bool SubLoadMonth();
    // memos[d − 1] is day d's memo as the grid shows it; it is trimmed of blanks and kept.
    // False (nothing written, the month in memory unchanged) when any statement failed.
    bool SubSaveMonth(const QStringList& memos);
    // Recomputes the sum of item 1-9 from the days.
    void SubSumItem(int item);
    void SubCalcCo2();

    int16_t year = 0;
    int16_t month = 0;
    int16_t dayCount = 0;
    std::array<EcoViewDayRec, 32> days{};
    std::array<int16_t, 11> sums{};
    std::array<int32_t, 3> meters{};  // electricity, water, gas
    double co2 = 0;                   // kilograms of CO2; saved as the carbon weight

    // The CO2 total as the view and the print show it: grouped thousands, up to three
    // decimals, and no point left behind when there are none ("0", "12", "91.007").
    static QString FncCo2Text(double kg);

    int32_t dayKey(int day) const { return int32_t(year) * 10000 + month * 100 + day; }
    int32_t monthKey() const { return int32_t(year) * 100 + month; }
};

}  // namespace dailylog::eco
