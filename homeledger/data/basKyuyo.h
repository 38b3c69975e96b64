#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/basIOKyuyo.h"

// Helpers of the salary slips: the name check, the kind of a slip on a pay date, whether a
// slip was posted, the amounts and sums of a slip, the kind list, and the income items under
// which slips are posted.
namespace homeledger {

// One item of a slip as the slip window holds it (lists numbered from 0).
struct KyuyoItemRec
{
    int16_t KyuyoHmkSeqNo = 0;
    int16_t Section = 0;  // 0 income, 1 expense, 2 deposit
    int32_t HmkSeqCd = 0;
    int16_t BankCd = 0;  // section 2 only
    int32_t Price = 0;
    int32_t Reserved = 0;
};

namespace basKyuyo {

inline const QString kMsgSameName =
    QStringLiteral("同じ名前の給与明細名が既に登録されています。別の名前を指定してください。");

// True when another slip than kyuyoCd has the name. Shows nothing: the window tells the user
// kMsgSameName (FncKyuyoNmCheck of homeledger/app/KakeiNotices.h does both).
bool FncKyuyoNmExists(int16_t kyuyoCd, const QString& name);
int16_t FncGetKyuyoSyurui(uint8_t type, int16_t kyuyoCd, int32_t date);
bool FncTenkiCheck(uint8_t type, int16_t kyuyoCd, int32_t date);
int16_t FncGetKyuyoPrice(int32_t date, uint8_t type, int16_t kyuyoCd,
                         std::vector<KyuyoItemRec>& items, int16_t count);
int16_t FncGetKyuyoHimoku(int16_t kyuyoCd, int16_t kind, std::vector<KyuyoItemRec>& items,
                          int16_t& count);
// Net = income - expense - deposits; sums saturate at 2147483647, a net below the range is
// -2147483646.
void SubKyuyoSum(int32_t& net, int32_t& income, int32_t& expense, int32_t& deposits,
                 const std::vector<KyuyoItemRec>& items, int16_t count);
// The list is numbered from 1 (entry 0 unused).
void SubGetKyuyoHimokuList(int16_t kyuyoCd, int16_t kind, uint8_t section,
                           std::vector<KyuyoHimokuRecord>& list, int16_t& count);
void SubHimokuClear();
// Creates 給与 and 賞与 when missing and the slip's own items (renamed from the old name), in
// one transaction: a failure leaves 費目 as it was (inside a caller's transaction, the guard
// joins it and leaves the rollback to the caller). false on a failure.
bool SubKyuyoHimokuMake(const QString& oldName, const QString& newName);
// Deletes the slip's two items in one transaction; false (nothing deleted) on a failure.
bool SubKyuyoHimokuDel(const QString& name);

}  // namespace basKyuyo
}  // namespace homeledger
