/*
 * Turns the card's stored floats into cell text and back, with the three marks as texts of their
 * own in both directions. Formatting rounds with FncRound before FncDigits writes the places; the
 * partner values come from basSeibun. The functions keep no state.
 */
#include "recipebook/foodcard/FoodValues.h"

#include <cmath>

#include "recipebook/nutrition/basSeibun.h"

namespace recipebook::foodcard::FoodValues {

double FncRound(double value, int decimals)
{
    // floor sends negative halves upward: -2.5 at 0 places gives -2 here but -3 in FncDigits.
    const auto at = [](double x, int d) {
        const double p = std::pow(10.0, d);
        return std::floor(x * p + 0.5) / p;
    };
    return at(at(value, 10), decimals);
}

bool FncIsMark(float value) { return value == -1.0F || value == -9.0F || value == -99.0F; }

QString FncFormat(float value, int decimals)
{
    if (value == -1.0F) return QStringLiteral("Tr");
    if (value == -9.0F) return QStringLiteral("－");
    if (value == -99.0F) return QStringLiteral("(0)");
    return FncDigits(FncRound(double(value), decimals), decimals);
}

QString FncDigits(double value, int decimals)
{
    const double p = std::pow(10.0, decimals);
    const double r = std::copysign(std::floor(std::fabs(value) * p + 0.5) / p, value);
    // With 3 places 1.5 becomes "1.500" and is cut to "1.5"; the test against the point keeps one
    // decimal, so 2 stays "2.0".
    QString t = QString::number(r, 'f', decimals);
    // Beyond the first decimal only the places that are not zero are shown.
    while (decimals > 1 && t.endsWith(QLatin1Char('0')) &&
           t.indexOf(QLatin1Char('.')) < t.size() - 2)
        t.chop(1);
    return t;
}

float FncParse(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    if (ok) *ok = true;
    if (t == QStringLiteral("Tr")) return -1;
    if (t == QStringLiteral("－") || t == QStringLiteral("-")) return -9;
    if (t == QStringLiteral("(0)")) return -99;
    // An empty cell is a valid 0; unreadable text also returns 0, so only ok tells the two apart.
    if (t.isEmpty()) return 0;
    bool good = false;
    const double v = t.toDouble(&good);
    if (ok) *ok = good;
    return good ? float(v) : 0;
}

double FncKjFromKcal(double kcal) { return nutrition::basSeibun::FncKjFromKcal(kcal); }
double FncSaltFromSodium(double sodiumMg)
{
    return nutrition::basSeibun::FncSaltFromSodium(sodiumMg);
}
double FncSodiumFromSalt(double saltG) { return nutrition::basSeibun::FncSodiumFromSalt(saltG); }
int FncWaste(int typed) { return typed > 100 ? 100 : (typed < 0 ? 0 : typed); }

}  // namespace recipebook::foodcard::FoodValues
