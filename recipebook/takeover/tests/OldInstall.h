#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/oldrecords/RecordFormat.h"
#include "recipebook/testsupport/RyoriFixture.h"

// Older installations written by the suite's own writer of the page format, and a recipe
// installation with the take-over's templates and a family registry.
namespace recipebook::takeovertest {

struct OldFood
{
    QString kind, code, shape, name;
    int16_t energy = 0;  // integer 0
    int16_t salt = 0;    // integer 26, tenths of a gram
    int16_t unit = 0;    // conversion 1: unit code, grams in tenths
    int16_t gramTenths = 0;
};

struct OldRecipe
{
    QString number;  // six digits
    QString name;
    // Ingredients: item kind and item code (food code of 7 bytes + shape of 2 digits).
    std::vector<std::pair<QString, QString>> items;
    QStringList methods;
};

struct OldMenuRow
{
    QString date, itemNo, meal, type, code;
    float quantity = 1;
};

struct OldPerson
{
    int number = 0;
    QString name;
    int16_t v18 = 0, v20 = 0;
};

struct OldInstall
{
    std::vector<OldFood> foods;
    std::vector<OldRecipe> recipes;
    std::vector<OldMenuRow> menus;
    std::vector<OldPerson> persons;
    QStringList goods;
};

// Two recipes using a system and a user food, a week of menus, two persons, two goods.
OldInstall smallInstall();
// Foods, recipes and days of menus in the numbers given (for the benchmark).
OldInstall largeInstall(int foods, int recipes, int days);

// Writes every file of a fourth-version installation into folder (ends with "/").
void writeVersion4(const QString& folder, const OldInstall& data);

// One file of the page format with the given records.
void writeOld(const QString& path, const platform::oldrecords::FileLayout& layout,
              const std::vector<std::vector<uint8_t>>& records);
std::vector<uint8_t> foodRecord(const OldFood& food);

// Counts the ingredient rows of kind 101 recipes and the food rows of the menus (group 1) in
// the recipe folder, and those of them that name no food of its "Shoku.mdb".
struct FoodRefs
{
    int ingredients = 0, menuFoods = 0, missing = 0;
    QStringList missingCodes;
};
FoodRefs foodReferences(const QString& ryoriFolder);

// The recipe installation, its take-over templates, and a family registry of two members
// linked to the older persons 3 and 12.
class TakeoverTest : public ryoritest::RyoriTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Every file of the recipe folder with its bytes (sub-folders included), by relative path.
    std::vector<std::pair<QString, QByteArray>> snapshot() const;
    QVariant scalar(const QString& file, const QString& sql) const;
    QString m_old;         // an older installation's folder
    QByteArray m_install;  // the install folder before the test
};

}  // namespace recipebook::takeovertest
