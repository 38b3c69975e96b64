#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Units of quantities, table 単位 of "kakeiset.mdb" (connection DbKakeiset).
namespace homeledger {

struct TaniRecord
{
    int16_t TaniCd = 0;
    QString TaniNm;
    int16_t DispNo = 0;
};

namespace basIOTani {

inline const QString kTable = QStringLiteral("単位");

void SubTaniFirst(int16_t handle);
void SubTaniRead();
bool FncTaniNext(int16_t handle);
// 0 every column, 1 TaniNm, 2 DispNo.
bool FncTaniUpdate(const QString& condition, uint8_t selector);
bool FncTaniInsert();
// 0 TaniCd, 1 TaniNm, 2 the order clause "ORDER BY DispNo", 3 TaniNm and TaniCd (JokenOpe2).
QString FncTaniWhere(int16_t selector);

// The unit names in list order (DispNo, TaniCd), blanks trimmed; empty when the table cannot
// be read. Leaves the last row read in TaniRec.
QStringList FncTaniNames();
// The largest TaniCd: 0 without rows, -1 when the query failed.
int32_t FncMaxTaniCd();

}  // namespace basIOTani
}  // namespace homeledger
