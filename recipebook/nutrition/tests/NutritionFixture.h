#pragma once

#include <QString>

#include "recipebook/testsupport/RyoriFixture.h"

// A recipe-book installation whose "Shoku.mdb" and "KJNEi.mdb" hold the delivered foods and
// standards (built once per test program from the reference tables), with the code tables
// loaded.
namespace recipebook::nutrition::test {

class NutritionTest : public ryoritest::RyoriTest
{
protected:
    void SetUp() override;
    // The templates with the delivered foods; empty (with a failure) when the reference tables
    // cannot be read.
    static QString deliveredRoot();
    // Adds a member to "Family.mdb" and reads the registry again.
    void addMember(int32_t code, const QString& name, int32_t birth, int sex, int dispNo);
    static bool haveFoods();
};

}  // namespace recipebook::nutrition::test
