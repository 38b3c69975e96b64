#pragma once

#include <QString>
#include <cstdint>

// The ledger list, table 家計簿設定 of "Kakeibo.mdb" (connection DbKakeibo): one row per ledger.
namespace homeledger {

struct KankyouRecord
{
    uint8_t ActiveFlg = 0;  // 1 on the ledger opened last
    int16_t KakeiCd = 0;    // number of the ledger; its folder is "kakeibo" + this number
    QString KakeiNm;
    uint8_t PasswordFlg = 0;  // 1 when opening asks for the password
    QString KakeiPass;        // may be empty
};

namespace basIOKankyou {

inline const QString kTable = QStringLiteral("家計簿設定");

void SubKankyouFirst(int16_t handle);
void SubKankyouRead();
bool FncKankyouNext(int16_t handle);
// Selectors: 0 every column, 1 name and password settings, 2 ActiveFlg. Another selector runs
// nothing and returns false.
bool FncKankyouUpdate(const QString& condition, uint8_t selector);
bool FncKankyouInsert();
// 0 ActiveFlg, 1 KakeiCd.
QString FncKankyouWhere(int16_t selector);

}  // namespace basIOKankyou
}  // namespace homeledger
