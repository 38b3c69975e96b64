#pragma once

#include <QString>

namespace common {
class TemplateCatalog;
}

// The organizer's template databases of "Def/Orbdef/", built from the table descriptors of the
// table modules and the default rows below, never kept as binary files: one database per card
// kind (its main table and row tables, メモ, 画像 and its own 選択入力項目), the twelve added
// lists, "ComCard.mdb" with the shared choice lists, and "ZozUravi.dir" with the card tabs of
// the three boxes, the item names of the added lists and an empty パスワード.
namespace organizer::OrbTemplates {

inline const QString kFolder = QStringLiteral("Def/Orbdef/");

void addOrbTemplates(common::TemplateCatalog& catalog);

// Builds every template under root + "Def/Orbdef/" (root ends with "/"). false with a Japanese
// message in error on any failure.
bool buildOrbTemplates(const QString& root, QString* error);

}  // namespace organizer::OrbTemplates
