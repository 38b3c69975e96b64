#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Start information of the accounting year, table 開始情報 of the yearly database (DbKakeiData).
namespace homeledger {

struct StartRecord
{
    int16_t DataYear = 0;
    int32_t StartDate = 0;                     // first day of the accounting year, yyyymmdd
    int16_t KikanStartMonth = 0;               // calendar month named by the first period
    std::array<int32_t, 12> KikanStartDate{};  // first days of periods 1-12 (index 0-11)
};

namespace basIOStart {

inline const QString kTable = QStringLiteral("開始情報");

void SubStartFirst(int16_t handle);
void SubStartRead();
void SubStartClear();
bool FncStartUpdate(const QString& condition);
bool FncStartInsert();
// 0 DataYear.
QString FncStartWhere(int16_t selector);

// Reads the start information of a data year into StartRec; false when the year has none or
// the query failed (StartRec is then as it was).
bool FncStartRead(int32_t dataYear);
// The number of rows of the condition (no "WHERE"); below 0 when the query failed.
int32_t FncStartCount(const QString& condition);

}  // namespace basIOStart
}  // namespace homeledger
