#pragma once

#include <QString>

namespace common {
class TemplateCatalog;
}

// The template of the family registry "Family.mdb" that every data root gets in its common
// folder: the household's name, its members (fifteen columns, in the order every writer's
// INSERT relies on) and its stickers, all empty.
namespace common::family {

inline const QString kFolder = QStringLiteral("Def/Comdef/");
inline const QString kFile = QStringLiteral("Family.mdb");

void addFamilyTemplate(common::TemplateCatalog& catalog);

}  // namespace common::family
