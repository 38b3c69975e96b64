#pragma once

#include <QString>

// The notation of the card's values: stored marks -1 "Tr", -9 "－", -99 "(0)"; numbers rounded
// half up at their decimal places; the values one nutrient gives another.
namespace recipebook::foodcard::FoodValues {

// Rounded half up first at 10 decimals (so 12.345 stored as a float counts as 12.345), then at
// the given places.
double FncRound(double value, int decimals);
QString FncFormat(float value, int decimals);
// The digit formats of the grid: 0 "0", 1 "0.0", 2 "0.0#", 3 "0.0##"; halves away from zero at
// the last place shown, without a first rounding (derived values and totals).
QString FncDigits(double value, int decimals);
// The stored number of a text of the card: the marks, else the number (ok false when neither).
float FncParse(const QString& text, bool* ok = nullptr);
bool FncIsMark(float value);

// Nutrient numbers with a meaning of their own to the card.
inline constexpr int kKcal = 1, kKj = 2, kSodium = 8, kSalt = 46;
// The nutrition module's partner values (one set of factors for the whole program).
double FncKjFromKcal(double kcal);
double FncSaltFromSodium(double sodiumMg);
double FncSodiumFromSalt(double saltG);
// A waste rate above 100 is 100, below 0 is 0.
int FncWaste(int typed);

}  // namespace recipebook::foodcard::FoodValues
