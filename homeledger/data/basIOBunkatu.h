#pragma once

#include <QString>
#include <cstdint>

// Card withdrawals of a purchase (one-time, instalments, bonus lump sum), table クレジット分割
// of the yearly database (DbKakeiData).
namespace homeledger {

struct BunkatuRecord
{
    uint8_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    int32_t SuitouDate = 0;   // date of the purchase
    int32_t SuitouSeqNo = 0;  // of the purchase row
    int16_t CreditCd = 0;
    int16_t BunkatuSeqNo = 0;  // from 1
    int32_t HikiDate = 0;      // on the card's withdrawal day, not moved to a business day
    int32_t BunkatuPrice = 0;
    int16_t TotalNum = 0;  // number of withdrawals of the purchase
};

namespace basIOBunkatu {

inline const QString kTable = QStringLiteral("クレジット分割");

void SubBunkatuFirst(int16_t handle);
void SubBunkatuRead();
void SubBunkatuClear();
bool FncBunkatuNext(int16_t handle);
bool FncBunkatuUpdate(const QString& condition);
bool FncBunkatuInsert();
// 3 one withdrawal, 6 a purchase's withdrawals, 7 withdrawals of a period ("<==>" a range),
// 8 as 7 for one card.
QString FncBunkatuWhere(int16_t selector);

}  // namespace basIOBunkatu
}  // namespace homeledger
