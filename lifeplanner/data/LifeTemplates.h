#pragma once

#include <QString>
#include <cstdint>

namespace common {
class TemplateCatalog;
}

// The life planner's template: "Def/Lifedef/Life.mdb" (the eight tables in the column order
// every INSERT relies on, the built-in stickers and the offered item names) and the sticker
// pictures of "Def/Lifedef/Lifebmp/", drawn rather than kept as binary files.
namespace lifeplanner::LifeTemplates {

inline const QString kLifedef = QStringLiteral("Def/Lifedef/");
inline const QString kLifebmp = QStringLiteral("Lifebmp/");
// In the sticker folder: the file names of the pictures drawn as stand-ins (a machine without
// the emoji font gets numbered squares); absent when every sticker is its real picture.
inline const QString kStandInList = QStringLiteral("standins.txt");

struct BuiltInSticker
{
    int16_t SealNo;
    const char* SealNm;
    int16_t SealYosan;
    int16_t SealKubun;
};

// The built-in stickers: codes 1-37, 1000 and 1001 (12-19 the education stickers by stage,
// even codes for sex 2 and odd codes for sex 1).
const BuiltInSticker* builtInStickers(int* count);
QString stickerFileName(int16_t sealNo);

void addLifeTemplates(common::TemplateCatalog& catalog);
// Draws the 32 x 32 bitmap of every built-in sticker into folder (created when missing).
bool FncDrawStickerPictures(const QString& folder);
// Builds "Def/Lifedef/" under root: the database and the pictures.
bool FncBuildLifedef(const QString& root, QString* error);

// The install's own "Def/Lifedef/" (platform::paths::installTemplates()), ending with "/"; ""
// when the install has none.
QString FncTemplateFolder();

// A life folder without "Life.mdb" receives a copy of the install's own "Def/Lifedef/"
// (platform::paths::installTemplates()), never of the data root's shared "Def/". False when no
// usable "Life.mdb" results, or when something other than a plain file or a real folder stands
// where the plan's file or folder belongs (kept and told).
bool FncLifeDbCheck(const QString& dataRoot, const QString& lifeFolder);

}  // namespace lifeplanner::LifeTemplates
