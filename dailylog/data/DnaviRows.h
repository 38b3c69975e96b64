#pragma once

#include <QString>
#include <cstdint>

namespace common {
class TemplateCatalog;
}

// The exercise table of the diet navigator, "Dnavi.mdb": 46 exercises in two groups (1: daily
// life, numbers 1-23; 2: sports, 24-46), and for each the kcal that 10 minutes use up by sex
// (1 female, 2 male) and weight class (30 for 40 kg and less, 40-85 by fives, 90 for 85 kg and
// more). The values follow from each exercise's MET value (the Compendium of Physical
// Activities): kcal = MET x body weight (kg) x hours x 1.05, with 40 kg for the class 30 and
// 90 kg for the class 90, and women's values lowered by a tenth for their lower resting
// metabolism per kilogram; rounded to whole kcal, halves up.
namespace dailylog::DnaviRows {

inline constexpr int kExercises = 46;

struct Exercise
{
    int16_t type;  // Dtype
    int16_t no;    // Dno
    const char* name;
    double met;
};
const Exercise& exercise(int index);  // 0 .. kExercises-1

// kcal per 10 minutes of the exercise for a sex and weight class.
int32_t FncKcal10(double met, int16_t sex, int16_t weightClass);

// Adds "Dnavi.mdb" to the family-wide templates ("Def/Orbdef/").
void addDnaviTemplate(common::TemplateCatalog& catalog);

}  // namespace dailylog::DnaviRows
