#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Credit cards, table クレジットカード of "kakeiset.mdb" (connection DbKakeiset), with their
// closing and withdrawal days and their revolving-credit terms.
namespace homeledger {

struct CreditRecord
{
    int16_t CreditCd = 0;
    QString CreditNm;           // may be empty
    int16_t BankCd = 0;         // withdrawal account
    int16_t SimeDay = 0;        // closing day 1-31
    int16_t HikiMonthType = 0;  // 1 same month, 2 next, 3 the month after next
    int16_t HikiDay = 0;        // withdrawal day 1-31
    int16_t RevoFlg = 0;
    int32_t RevoLimitPrice = 0;
    int16_t RevoChargRate = 0;  // hundredths of a percent a year
    int16_t RevoChargType1 = 0;
    int16_t RevoChargType2 = 0;
    int16_t RevoPaymentFlg = 0;            // 0 fixed amounts by band, 1 percentage of the balance
    std::array<int32_t, 5> RevoPayFrom{};  // bands 1-5 (index 0-4)
    std::array<int32_t, 5> RevoPayTo{};
    int16_t RevoPayRate = 0;
    int16_t Bonus1 = 8;  // summer bonus month; a stored 0 reads as 8
    int16_t Bonus2 = 1;  // winter bonus month; a stored 0 reads as 1
    uint8_t CancelFlg = 0;
    int32_t DispNo = 0;
};

namespace basIOCredit {

inline const QString kTable = QStringLiteral("クレジットカード");

void SubCreditFirst(int16_t handle);
void SubCreditRead();
bool FncCreditNext(int16_t handle);
// Every number 0 and the name empty, but Bonus1 8 and Bonus2 1.
void SubCreditClear();
// Selector 0 every column, 1 CancelFlg; another runs nothing and returns false.
bool FncCreditUpdate(const QString& condition, uint8_t selector);
bool FncCreditInsert();
// 0 CreditCd, 1 CreditNm, 2 BankCd, 3 HikiDay, 4 CancelFlg.
QString FncCreditWhere(int16_t selector);

}  // namespace basIOCredit
}  // namespace homeledger
