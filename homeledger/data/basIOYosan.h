#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Monthly budgets, table 予算 of the yearly database (DbKakeiData). Replaced, never updated.
namespace homeledger {

struct YosanRecord
{
    int16_t YosanMonth = 0;  // 1-12
    uint8_t HmkType = 0;     // 0 income, 1 expense, 3 account
    int32_t HmkSeqCd = 0;    // item code, or the account's BankCd for kind 3
    int32_t YosanPrice = 0;
};

namespace basIOYosan {

inline const QString kTable = QStringLiteral("予算");

void SubYosanFirst(int16_t handle);
void SubYosanRead();
void SubYosanClear();
bool FncYosanNext(int16_t handle);
bool FncYosanInsert();
// 0 HmkType; 1 every income and expense budget (fixed text); 2 month, kind and item;
// 3 kind, item and month.
QString FncYosanWhere(int16_t selector);

// The budget of one item for one accounting month; 0 when it has none or the query failed.
int32_t FncYosanPrice(int16_t month, uint8_t hmkType, int32_t hmkSeqCd);
// Removes every budget row (before the budgets are written anew).
bool FncYosanDeleteAll();
// Replaces every budget row by the rows in one transaction; on failure the table stays as it
// was and false is returned.
bool FncYosanReplaceAll(const std::vector<YosanRecord>& rows);

}  // namespace basIOYosan
}  // namespace homeledger
