#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The diet navigator's arithmetic without widgets: the day's intake against the base calorie
// (message, fulfilment ratio, bar length) and the minutes of an exercise that would use up an
// excess.
namespace dailylog::health {

struct DnaviResult
{
    QString message;    // lblDnavi(1)
    QString ratioText;  // lblDnavi(2)
    QString baseText;   // lblDiet
    float diff = 0;     // base - intake
    double ratio = 0;   // intake / base, half up at two decimals
    int bar = -1;       // 0..29 units of 5 points from 50 %; below 0 no bar
    bool advice = false;
};

// Base and intake above 0: the display of one day.
DnaviResult FncDnaviCalc(float base, float intake);

struct DnaviMethod
{
    int minutes = 0;
    float perMinute = 0;
    QString line;  // "   34分 119Kcal"
};
// The minutes line of an exercise of kcal10 per 10 minutes for an excess of kcal.
DnaviMethod FncDnaviMethod(float kcal10, float excess);

// A number in [0, 1): the window draws the two exercises with it; tests give fixed ones.
using RandomSource = std::function<double()>;
RandomSource FncDefaultRandom();

}  // namespace dailylog::health
