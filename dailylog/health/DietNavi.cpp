/*
 * Turns calorie figures into finished texts and numbers for display. The functions keep no state;
 * FncDnaviMethod drops the sign of the excess, so the negative diff of FncDnaviCalc can be passed
 * as it is.
 */
#include "dailylog/health/DietNavi.h"

#include <QRandomGenerator>
#include <cmath>

#include "platform/vb/Vb.h"

namespace dailylog::health {

DnaviResult FncDnaviCalc(float base, float intake)
{
    DnaviResult r;
    r.diff = base - intake;
    r.message = r.diff >= 0 ? QStringLiteral("GOOD!その調子で頑張ってね")
                            : platform::vb::SingleToString(std::fabs(r.diff)) +
                                  QStringLiteral("Kcalオーバーしました");
    r.ratio = platform::vb::roundHalfUp(double(intake) / double(base), 2);
    const float pct = float(r.ratio * 100);
    r.ratioText =
        QStringLiteral("充足率：") + platform::vb::SingleToString(pct) + QStringLiteral("%");
    r.baseText = QStringLiteral("基準カロリー：") + platform::vb::SingleToString(base) +
                 QStringLiteral("Kcal");
    // At 125 % the bar is 25 - 10 = 15. At 180 % it would be 26, and whatever is above 25 becomes
    // 29.
    int b = platform::vb::CInt(pct / 5.0) - 10;
    if (b > 25) b = 29;
    r.bar = b;
    r.advice = r.diff < 0;
    return r;
}

DnaviMethod FncDnaviMethod(float kcal10, float excess)
{
    DnaviMethod m;
    m.perMinute = kcal10 / 10.0f;
    // An exercise of 0 kcal keeps 0 minutes and avoids the division. With 35 per 10 minutes and an
    // excess of 120: 120 / 3.5 = 34.3, so 34 minutes and 119 Kcal.
    if (m.perMinute > 0) m.minutes = platform::vb::CInt(std::fabs(excess) / m.perMinute);
    m.line = QStringLiteral("   ") + QString::number(m.minutes) + QStringLiteral("分 ") +
             platform::vb::SingleToString(m.perMinute * float(m.minutes)) + QStringLiteral("Kcal");
    return m;
}

RandomSource FncDefaultRandom()
{
    return [] { return QRandomGenerator::global()->generateDouble(); };
}

}  // namespace dailylog::health
