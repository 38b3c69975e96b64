#pragma once

#include <QString>
#include <cstdint>

// Saved yearly totals, table 集計 of the yearly database (DbKakeiData). Written here, read by
// the life planner through its column names.
namespace homeledger {

struct SyukeiRecord
{
    int16_t SyukeiMonth = 0;  // 14 the whole accounting year
    uint8_t HmkType = 0;      // 0 income, 1 expense, 2 accounts
    int32_t HmkSeqCd = 0;     // 0 the total row of a kind; an account's BankCd
    QString HmkNm;
    int32_t SyukeiPrice = 0;
    int32_t YosanPrice = 0;
    QString AccountNm;
};

namespace basIOSyukei {

inline const QString kTable = QStringLiteral("集計");

void SubSyukeiClear();
bool FncSyukeiInsert();
// 0 month, 1 month and kind, 2 month, kind and item, 3 kind.
QString FncSyukeiWhere(int16_t selector);

}  // namespace basIOSyukei
}  // namespace homeledger
