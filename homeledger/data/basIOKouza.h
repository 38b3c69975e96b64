#pragma once

#include <QString>
#include <cstdint>

// Accounts, table 口座 of "kakeiset.mdb" (connection DbKakeiset).
namespace homeledger {

struct KouzaRecord
{
    int16_t BankCd = 0;
    uint8_t BankType = 0;  // 0 ordinary, 1 asset account, 2 FeliCa card
    QString BankNm;
    QString BranchNm;   // FeliCa: the card kind as digits
    QString AccountNm;  // FeliCa: the payment item's code as digits
    QString BankNo;
    int32_t StartBalance = 0;
    QString KMemo;  // may be empty
    int16_t CancelFlg = 0;
    int16_t DispNo = 0;
};

namespace basIOKouza {

inline const QString kTable = QStringLiteral("口座");

void SubKouzaFirst(int16_t handle);
void SubKouzaRead();
bool FncKouzaNext(int16_t handle);
// Every column but BankCd.
bool FncKouzaUpdate(const QString& condition);
bool FncKouzaInsert();
// 0 BankType, 1 BankCd, 2 BankNm, 3 BankType and CancelFlg.
QString FncKouzaWhere(int16_t selector);

}  // namespace basIOKouza
}  // namespace homeledger
