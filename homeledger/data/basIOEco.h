#pragma once

#include <QString>
#include <cstdint>

// Environmental items, table 環境費目 of "kakeiset.mdb" (DbKakeiset): the kitchen-waste sizes
// (data type 1) and the items whose load is computed from purchases (data type 2).
namespace homeledger {

struct EcoRecord
{
    uint8_t DataType = 0;
    int16_t KankyoHmkCd = 0;
    QString KankyoHmkNm;      // may be empty
    QString KankyoHmkTaniNm;  // may be empty
    float Co2Keisu = 0;
    float N2Keisu = 0;
    uint8_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    int32_t Bunryo = 0;  // data type 1: grams of one piece
};

namespace basIOEco {

inline const QString kTable = QStringLiteral("環境費目");

void SubEcoFirst(int16_t handle);
void SubEcoRead();
bool FncEcoNext(int16_t handle);
// All nine columns.
bool FncEcoUpdate(const QString& condition);
bool FncEcoInsert();
// 0 and 1 DataType, 4 DataType and KankyoHmkCd.
QString FncEcoWhere(int16_t selector);

}  // namespace basIOEco
}  // namespace homeledger
