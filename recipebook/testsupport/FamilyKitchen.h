#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// The suite's fixture family's kitchen (tests/fixtures/family/FamilyRecipes.h) in the recipe
// book's own databases: its recipes as the recipe card adds them and its week of menus as the
// menu table saves a day. The look-and-fit check and the family's data root tool both write it.
namespace recipebook::ryoritest {

// The collection the family's own recipes stand in: the household's, as the card adds them.
inline constexpr uint8_t kFamilyCollection = 101;

// The recipes of the fixture in the household's collection of "Ryori.mdb" in folder (ending
// with "/"); a recipe of the same name already there is kept as it is. codes gets every
// recipe's code, by its index in the fixture. False with the reason at the first recipe the
// store refused.
bool FncAddFamilyRecipes(const QString& folder, QList<int32_t>& codes, QString* error);
// The week's menus in "Kondt.mdb" in folder: the whole family's lines of every day, the
// recipes by the codes FncAddFamilyRecipes gave. Each day is saved as the menu table saves it,
// in place of what the day held, so a second fill doubles nothing. False with the reason at
// the first day not saved.
bool FncAddFamilyWeek(const QString& folder, const QList<int32_t>& codes, QString* error);
// Both, recipes first.
bool FncFillFamilyKitchen(const QString& folder, QString* error);

}  // namespace recipebook::ryoritest
