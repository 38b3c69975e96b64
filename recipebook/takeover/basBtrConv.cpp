/*
 * Converts older food records into the current layout by fixed position tables. The three
 * functions share no state and do not call each other: one scales raw integers into nutrient
 * places, one renumbers food groups, one turns a standard value's position into a nutrient number
 * and scaled value.
 */
#include "recipebook/takeover/basBtrConv.h"

#include "common/text/basSuji.h"

namespace recipebook::takeover::basBtrConv {

void SubMergeSeibun(SeibunArray& v, const std::array<int16_t, 45>& I,
                    const std::array<int32_t, 10>& L, const std::array<float, 10>& S)
{
    // Scales in double and narrows to float only on storing, so a raw 123 with factor 0.1 becomes
    // 12.3.
    auto set = [&v](int place, double value, double factor) {
        v[size_t(place)] = float(value * factor);
    };
    set(2, I[0], 1);
    set(3, I[1], 1);
    set(4, I[2], 0.1);
    set(5, I[3], 0.1);
    set(6, I[4], 0.1);
    // The sum is formed in 16 bits, as the older values always were.
    set(7, int16_t(I[5] + I[6]), 0.1);
    set(8, I[7], 0.1);
    set(9, L[0], 1);
    set(10, I[12], 1);
    set(11, I[8], 1);
    set(12, I[13], 1);
    set(13, I[9], 1);
    set(14, I[10], 0.1);
    set(15, L[4], 1);
    set(16, I[15], 1);
    set(22, L[3], 1);
    set(23, L[1], 1);
    set(24, L[2], 1);
    set(25, I[20], 1);
    set(26, I[19], 0.1);
    set(28, I[21], 0.01);
    set(29, I[22], 0.01);
    set(30, I[23], 0.1);
    set(36, I[24], 1);
    set(37, S[1], 1);
    set(38, S[2], 1);
    set(39, S[3], 1);
    set(42, S[0], 1);
    set(43, I[25], 1);
    set(44, I[27], 0.1);
    set(45, I[28], 0.1);
    set(46, I[29], 0.1);
    set(47, I[26], 0.1);
    // Must follow the writes to places 9 and 47, since it reads both. A raw salt of 12 gives 1.2,
    // then 472.44, and ends as 472.
    if (v[9] == 0.0f) v[9] = float(common::basSuji::FncRound(double(v[47]) * 393.7, 0, 1));
}

QString FncGroupCdConv(const QString& code)
{
    const QString g = code.left(2);
    static const char* const map[][2] = {{"04", "15"}, {"05", "14"}, {"06", "05"}, {"07", "04"},
                                         {"08", "10"}, {"09", "11"}, {"10", "12"}, {"11", "13"},
                                         {"12", "06"}, {"13", "07"}, {"14", "08"}, {"15", "09"}};
    // The first match returns at once because old and new codes overlap: "04" becomes "15", and a
    // second pass would turn that into "09". Convert each code only once.
    for (const auto& m : map)
        if (g == QLatin1String(m[0])) return QString::fromLatin1(m[1]);
    // Codes outside the table, such as "01", keep their two characters.
    return g;
}

void SubKijunSeibunConv(int index, const std::array<int16_t, 34>& values, float& value,
                        int16_t& number)
{
    // Set first so that an index without a table row yields 0 and -1.
    value = 0;
    number = -1;
    struct Map
    {
        int index;
        int16_t number;
        double divisor;
    };
    static const Map map[] = {{0, 1, 1},    {3, 4, 10},   {4, 5, 10},    {5, 6, 10},    {8, 10, 1},
                              {9, 12, 1},   {10, 13, 10}, {11, 8, 1},    {13, 11, 1},   {18, 23, 1},
                              {19, 25, 10}, {20, 24, 10}, {21, 27, 100}, {22, 28, 100}, {24, 35, 1},
                              {25, 42, 1},  {26, 46, 10}, {29, 45, 10}};
    for (const Map& m : map) {
        if (m.index != index) continue;
        number = m.number;
        // The array is read only after a match, so an unlisted index never reaches it. Index 21
        // holding 110 gives number 27 and value 1.1.
        value = float(double(values[size_t(index)]) / m.divisor);
        return;
    }
}

}  // namespace recipebook::takeover::basBtrConv
