#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The value rules of the take-over: the older food values merged into the 50 places of
// S_栄養成分値, the older food groups, and the older standard values as nutrient numbers.
namespace recipebook::takeover::basBtrConv {

// Places 0-50 (place 0 unused).
using SeibunArray = std::array<float, 51>;

// Fills places 2-47 from the 45 integers, 10 longs and 10 singles of a food's value block;
// the other places keep what they held. Place 9 (sodium) that stays 0 becomes place 47 (salt
// equivalent) × 393.7, rounded half up to one decimal and then to a whole number.
void SubMergeSeibun(SeibunArray& values, const std::array<int16_t, 45>& ints,
                    const std::array<int32_t, 10>& longs, const std::array<float, 10>& singles);

// The fifth-version food group of an older code's first two characters.
QString FncGroupCdConv(const QString& code);

// The nutrient number (-1: not taken over) and value of older standard value place 'index'.
void SubKijunSeibunConv(int index, const std::array<int16_t, 34>& values, float& value,
                        int16_t& number);

}  // namespace recipebook::takeover::basBtrConv
