#pragma once

#include <QString>
#include <array>

namespace common {
class TemplateCatalog;
}

// The food composition and intake-standard tables the recipe book is delivered with, made at
// build time from the published 2020 tables (the reference folder holds "foods-2020-raw.csv"
// and "intakes-2020.csv") into the template databases "Shoku.mdb" and "KJNEi.mdb" of
// "Def/Ryodef/". 「日本食品標準成分表2020年版（八訂）」（文部科学省）を加工して作成;
// the standards are those of 「日本人の食事摂取基準（2020年版）」（厚生労働省）.
namespace recipebook::nutrition::FoodTables {

// The collection every delivered food belongs to (ShKubun) and its name in "項目設定".
inline constexpr int kKubun = 1;

// The column of foods-2020-raw.csv that fills each nutrient number 1-46 (element 0 unused).
const std::array<const char*, 47>& nutrientColumns();

// One cell of the raw table as stored in S_栄養成分値: "Tr" and "(Tr)" -1, "(0)" -99, "-" and
// an empty cell -9, "(x)" the estimate x, other numbers as printed. A text that is none of
// these is -9 as well.
float storedValue(const QString& cell);

// The name a food is listed and planned under (ShNm1): the table's name without the heading
// of its major class ("＜畜肉類＞ ", "＜調味料類＞ ") that some names begin with. The heading
// only repeats the food group the food is filed under, and the rest of the name names the
// food; without it the names fit the name columns of the menu, shopping and card grids. A
// name that is nothing but a heading stays as it is.
QString listedName(const QString& tableName);

// Adds the food rows of foodsDir + "foods-2020-raw.csv" to "Shoku.mdb" (S_食品マスタ,
// S_食品サブマスタ, S_栄養成分値, S_食品分類, S_換算値, S_食品検索) and the standards of
// foodsDir + "intakes-2020.csv" to "KJNEi.mdb" (J_栄養基準). The tables must have been added
// by the recipe book's templates first.
// - Each food's reading comes from "food-readings.csv" of the recipe book's sources (made once
//   with a reading dictionary, the common foods checked by hand), so every food has one.
// - Iron of women 10-64 is the value with menses; salt is a goal of less than, stored as the
//   upper limit (KjSeibunU) without a lower standard.
// false with a message when a file cannot be read or a line does not have the expected
// columns; nothing is added then.
bool addFoodRows(common::TemplateCatalog& catalog, const QString& foodsDir, QString* error);

// The folder of the unpacked reference tables, ending with "/": $SUITE_REFERENCE_FOODS, which
// the build gives its catalog program and the tests (empty when not set).
QString referenceFolder();

// The recipe book's templates with the delivered foods and standards of referenceFolder()
// (the build's catalog program). Without readable tables the catalog fails: templates
// without foods are never built.
void addDeliveredTemplates(common::TemplateCatalog& catalog);

}  // namespace recipebook::nutrition::FoodTables
