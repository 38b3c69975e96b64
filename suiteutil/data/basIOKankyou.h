#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The ledger list "Kakeibo.mdb" table 家計簿設定 as the utility reaches it: one row buffer, an
// update and an insert on a connection the caller holds. Texts are bound, so names with
// apostrophes are stored as typed.
namespace suiteutil::basIOKankyou {

struct KankyouRow
{
    uint8_t ActiveFlg = 0;
    int16_t KakeiCd = 0;
    QString KakeiNm;
    uint8_t PasswordFlg = 0;
    QString KakeiPass;  // a stored hash, or "" for none
};

// Reads the current row of an open handle into row ("" for an empty password).
void SubKankyouFirst(common::clsDBIO& db, int16_t handle, KankyouRow& row);
// Moves the handle on and reads that row into row; false at the end (row kept as it was).
bool FncKankyouNext(common::clsDBIO& db, int16_t handle, KankyouRow& row);
// The condition text: 0 "ActiveFlg=" + flag, 1 "KakeiCd=" + code (operator "=").
QString FncKankyouWhere(const KankyouRow& row, int16_t selector);
// Selector 0 writes every column, 1 every column but ActiveFlg and KakeiCd, under condition.
bool FncKankyouUpdate(common::clsDBIO& db, const KankyouRow& row, uint8_t selector,
                      const QString& condition);
bool FncKankyouInsert(common::clsDBIO& db, const KankyouRow& row);

}  // namespace suiteutil::basIOKankyou
