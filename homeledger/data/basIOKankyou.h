#pragma once

#include <QString>
#include <cstdint>
#include <vector>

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

// Every ledger of the list in KakeiCd order; empty when the table cannot be read. Leaves the
// last row read in KankyouRec.
std::vector<KankyouRecord> FncKankyouList();
// Reads the first row of the condition (a clause without "WHERE") into KankyouRec; false
// when no row matches or the query failed.
bool FncKankyouRead(const QString& condition);

}  // namespace basIOKankyou
}  // namespace homeledger
