#pragma once

#include <QString>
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

}  // namespace lifeplanner::basLifeSeal
