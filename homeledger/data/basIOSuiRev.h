#pragma once

#include <QString>
#include <cstdint>

// Purchases paid by revolving credit, table 出納帳リボ of the yearly database (DbKakeiData):
// one mirror row per cash-book row with RevoFlg 1, and per card the balance carried over from
// the previous year (HmkSeqCd and SuitouSeqNo -1).
namespace homeledger {

struct SuiRevRecord
{
    uint8_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    int32_t SuitouDate = 0;
    int16_t CreditCd = 0;
    int16_t KouzaCd = 0;
    int32_t SuitouSeqNo = 0;
    int32_t Price = 0;
    QString HmkNm;  // work field: the item's name in the revolving schedule's list
};

namespace basIOSuiRev {

inline const QString kTable = QStringLiteral("出納帳リボ");

void SubSuiRevFirst(int16_t handle);
void SubSuiRevRead();
void SubSuiRevClear();
bool FncSuiRevNext(int16_t handle);
bool FncSuiRevInsert();
// 0 CreditCd, 1 the same in date order (the order is part of the text), 6 the mirror of one
// cash-book row, 7 SuitouDate.
QString FncSuiRevWhere(int16_t selector);

}  // namespace basIOSuiRev
}  // namespace homeledger
