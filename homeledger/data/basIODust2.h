#pragma once

#include <QString>
#include <cstdint>

// Household garbage per day and packaging kind, table 家庭ごみ of the yearly database.
namespace homeledger {

struct Dust2Record
{
    int32_t DustDate = 0;
    int16_t PackCd = 0;
    int32_t RecycleDustNum = 0;
    int32_t DumpDustNum = 0;
};

namespace basIODust2 {

inline const QString kTable = QStringLiteral("家庭ごみ");

void SubDust2First(int16_t handle);
void SubDust2Read();
void SubDust2Clear();
bool FncDust2Next(int16_t handle);
bool FncDust2Update(const QString& condition);
bool FncDust2Insert();
// 0 DustDate, 1 PackCd, 2 both, 3 one kind on or from a date, 4 one kind in a date range.
QString FncDust2Where(int16_t selector);

}  // namespace basIODust2
}  // namespace homeledger
