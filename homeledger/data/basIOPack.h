#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Packaging kinds with their CO2 factor, table 容器包装 of "kakeiset.mdb" (DbKakeiset).
namespace homeledger {

struct PackRecord
{
    int16_t PackCd = 0;
    QString PackNm;
    QString PackTaniNm;  // may be empty
    QString RecycleNm;   // may be empty
    float Co2Keisu = 0;
    float N2Keisu = 0;
    int32_t DispNo = 0;
};

namespace basIOPack {

inline const QString kTable = QStringLiteral("容器包装");

void SubPackFirst(int16_t handle);
void SubPackRead();
void SubPackClear();
bool FncPackNext(int16_t handle);
// All seven columns.
bool FncPackUpdate(const QString& condition);
bool FncPackInsert();
// 0 and 4 PackCd, 1 PackNm, 3 RecycleNm, 5 PackNm and PackCd (JokenOpe2).
QString FncPackWhere(int16_t selector);

// The packaging kinds in list order (DispNo, PackCd) with code, name and unit (blanks
// trimmed; the other fields stay empty); empty when the table cannot be read.
std::vector<PackRecord> FncPackList();
// Removes every packaging kind (before a template's kinds are copied in).
bool FncPackDeleteAll();

}  // namespace basIOPack
}  // namespace homeledger
