#pragma once

#include <QString>
#include <cstdint>

// Recycling kinds, table リサイクル種類 of "kakeiset.mdb" (connection DbKakeiset). The recycling
// window writes its own statements; the module reads and inserts.
namespace homeledger {

struct RecycleRecord
{
    int16_t RecycleCd = 0;
    QString RecycleNm;
    int16_t RecycleDispNo = 0;  // every writer stores 0
};

namespace basIORecycle {

inline const QString kTable = QStringLiteral("リサイクル種類");

void SubRecycleFirst(int16_t handle);
void SubRecycleRead();
bool FncRecycleNext(int16_t handle);
bool FncRecycleInsert();

}  // namespace basIORecycle
}  // namespace homeledger
