#pragma once

#include <QString>
#include <cstdint>

// Opening balances of the accounting year, table 残高 of the yearly database (DbKakeiData).
namespace homeledger {

struct ZanRecord
{
    int16_t KouzaCd = 0;  // 0 the cash
    int32_t StartBalance = 0;
};

namespace basIOZan {

inline const QString kTable = QStringLiteral("残高");

void SubZanFirst(int16_t handle);
void SubZanRead();
void SubZanClear();
bool FncZanUpdate(const QString& condition);
bool FncZanInsert();
// 0 KouzaCd, 1 StartBalance.
QString FncZanWhere(int16_t selector);

// The number of rows of the condition (no "WHERE"); below 0 when the query failed.
int32_t FncZanCount(const QString& condition);

}  // namespace basIOZan
}  // namespace homeledger
