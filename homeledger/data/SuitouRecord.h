#pragma once

#include <QString>
#include <cstdint>

namespace homeledger {

// One cash-book row: the nineteen columns of 出納帳 in table order, then the work fields of the
// ledger windows. In memory RevoFlg is 0 or 1 and a bonus lump sum is carried by BonusFlg;
// only the stored column uses RevoFlg 2.
struct SuitouRecord
{
    uint8_t HmkType = 0;  // 0 income, 1 expense, 2 account in/out
    int32_t HmkSeqCd = 0;
    int32_t SuitouDate = 0;   // yyyymmdd
    int16_t CreditCd = 0;     // 0 not paid by card
    int16_t KouzaCd = 0;      // 0 no account
    int32_t SuitouSeqNo = 0;  // unique over 出納帳 and クレジット分割 on the date
    int32_t HmkBunryo = 0;
    QString HmkTaniNm;
    int32_t Price = 0;
    uint8_t RevoFlg = 0;  // 0 one-time or instalments, 1 revolving
    int16_t PackCd = 0;
    int32_t PackBunryo = 0;
    int32_t PullDate = 0;
    uint8_t PullChkFlg = 0;
    QString SMemo;
    uint8_t SyuruiFlg = 0;  // 1 cash book, 2 both books, 3 passbook
    uint8_t OrgFlg = 0;     // 0 entered, 1 automatic entry, 2 salary slip, 3 FeliCa
    int16_t TenkiCd = 0;
    int32_t DispNo = 0;
    // Work fields.
    int16_t EditFlg = 0;     // 0 unchanged, 1 changed, 2 new, 3 deleted
    int32_t RowZandaka = 0;  // balance of the row's account after the row
    int16_t RevoRowNo = 0;
    QString DispPackNm;
    QString DispHmkNm;
    QString DispKouzaNm;
    int16_t BunkatuNo = 0;
    uint8_t BonusFlg = 0;  // 1 bonus lump-sum payment

    bool operator==(const SuitouRecord&) const = default;
};

}  // namespace homeledger
