#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/paths/Paths.h"

namespace common {
class TemplateCatalog;
}

// The recipe book's template databases of "Def/Ryodef/": the seven databases of the recipe
// data folder with the tables the shell reads and their default rows. The food, recipe, menu
// and standards windows add their own tables to the same catalog (a table added again under
// the same name replaces this one).
namespace recipebook::RyoriTemplates {

inline const QString kFolder = QStringLiteral("Def/Ryodef/");

// The install's own "Def/Ryodef/" (ending in "/"), "" when there is no install tree: the
// supplied pictures and tables are read from there, never from the data root's shared "Def/",
// which any member of the household may write.
inline QString installedFolder()
{
    const QString def = platform::paths::installTemplates();
    return def.isEmpty() ? QString() : def + QStringLiteral("Ryodef/");
}

// "Set.mdb", "Shoku.mdb", "Shoku2.mdb", "Ryori.mdb", "Kondt.mdb", "KJNEi.mdb", "KJNKo.mdb".
QStringList databaseNames();

void addRecipeTemplates(common::TemplateCatalog& catalog);

// The names of the shape codes 1, 2, … of "S_形状" (code 0, the plain food, has none).
QStringList shapeNames();

// Builds every template under root + "Def/Ryodef/" (root ends with "/"). false with a
// Japanese message in error on any failure.
// The recipes that come with the program (collections 1 and 6), added to the delivered
// templates only: their foods are those of the delivered food tables.
void addSuppliedRecipes(common::TemplateCatalog& catalog);
bool buildRecipeTemplates(const QString& root, QString* error);

// The pictures of the supplied recipes as "R_料理画像" names them: each card's photo (sub 0,
// in the recipe picture folder) and each author's introduction picture (sub 99, in the
// introduction picture folder; one picture per author, author 1 upwards).
struct SuppliedPicture
{
    int kubun = 0;
    int cd = 0;
    int sub = 0;
    int author = 0;  // introduction pictures: 1, 2, 3 ...
    QString file;
};
QList<SuppliedPicture> suppliedPictures();

}  // namespace recipebook::RyoriTemplates
