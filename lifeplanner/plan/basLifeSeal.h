#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace common {
class clsDBIO;
}

// The sticker kinds of L_シール as the palette offers and deletes them.
namespace lifeplanner::basLifeSeal {

struct SealListRec
{
    QString SealNo;  // the code as read
    QString SealNm;
    QString SealBmpNm;
    int32_t SealYosan = 0;
    int16_t SealKubun = 0;
};

// The eraser's code: never a row of the table.
inline constexpr int16_t kEraserCd = 999;

// Every sticker by ascending code whose picture (under pictureFolder) opens; rows without a
// picture name or file are left out. Empty on any error.
std::vector<SealListRec> FncSealRead(common::clsDBIO& db, const QString& pictureFolder);

// Whether the palette may delete the sticker: the built-in ones (codes below 38, 1000, 1001)
// and the eraser stay.
bool FncSealDeletable(int16_t code);

// Deletes the sticker's row; its picture file stays. False when the delete fails.
bool FncSealDelete(common::clsDBIO& db, int16_t code);

// The code a new sticker gets: one above the highest, passing over the eraser's 999; 0 when the
// highest is already 32767 (no code is left) or the table cannot be read.
int16_t FncNextSealNo(common::clsDBIO& db);

// Empty when the picture's file name may be stored (at most 12 CP932 bytes, ending in ".bmp" in
// any case), else the message that refuses it.
QString FncBmpName(const QString& fileName);

// Whether the bitmap file is 32 x 32 dots (the low halves of its width and height fields).
bool FncBmpSizeOk(const QString& path);

struct SealAddResult
{
    bool ok = false;
    int16_t sealNo = 0;
    QString bmpName;  // the file name stored, which the picture has in pictureFolder
};

// Adds a sticker kind with the picture `source`. A picture from elsewhere is copied into
// pictureFolder under a temporary name and given its own name only once the row is stored, so a
// failed insert leaves no file behind; a name another file of the folder already has is never
// written over (the new picture then takes a name made from its code). A picture inside
// pictureFolder is used where it lies.
SealAddResult FncSealAdd(common::clsDBIO& db, const QString& pictureFolder, const QString& source,
                         const QString& theme, int16_t budget, int16_t kubun);

}  // namespace lifeplanner::basLifeSeal
