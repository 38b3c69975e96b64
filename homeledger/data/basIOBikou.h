#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Stock remark phrases, table 備考 of "kakeiset.mdb" (connection DbKakeiset).
namespace homeledger {

struct BikouRecord
{
    int16_t BikouCd = 0;
    int16_t BikouGroupCd = 0;  // every writer stores 0
    QString Bikou;             // may be empty
    int16_t DispNo = 0;
};

namespace basIOBikou {

inline const QString kTable = QStringLiteral("備考");

void SubBikouFirst(int16_t handle);
void SubBikouRead();
bool FncBikouNext(int16_t handle);
// 0 every column, 1 Bikou, 2 DispNo.
bool FncBikouUpdate(const QString& condition, uint8_t selector);
bool FncBikouInsert();
// 0 BikouCd, 1 Bikou, 2 the order clause "ORDER BY DispNo", 3 Bikou and BikouCd (JokenOpe2).
QString FncBikouWhere(int16_t selector);

// The remark phrases in list order (DispNo, BikouCd), blanks trimmed, blank phrases left out;
// empty when the table cannot be read. Leaves the last row read in BikouRec.
QStringList FncBikouTexts();
// The largest BikouCd: 0 without rows, -1 when the query failed.
int32_t FncMaxBikouCd();

}  // namespace basIOBikou
}  // namespace homeledger
