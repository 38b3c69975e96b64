#pragma once

#include <QString>
#include <cstdint>

// Automatic entries, table 自動記入 of "kakeiset.mdb" (connection DbKakeiset): rows posted into
// the cash book every month or every few months.
namespace homeledger {

struct JidouRecord
{
    int32_t JidouSeqNo = 0;
    uint8_t JidouType = 0;  // 0 every month, 1 every second month, 2 every third month
    int16_t JidouDay = 0;
    int16_t StartMonth = 0;
    int32_t JidouDate = 0;  // carried unchanged
    uint8_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    int16_t BankCd = 0;
    int16_t TenkiFlg = 0;  // carried unchanged
    int32_t HmkBunryo = 0;
    QString HmkTaniNm;  // may be empty
    int32_t Price = 0;
    int16_t KouzaHurikaeCd = 0;  // partner entry of a transfer
    QString JMemo;               // may be empty
    // Work bytes of the posting, neither read nor written by the module.
    uint8_t PostSyuruiFlg = 0;
    uint8_t PostOrgFlg = 0;
};

namespace basIOJidou {

inline const QString kTable = QStringLiteral("自動記入");

void SubJidouFirst(int16_t handle);
void SubJidouRead();
bool FncJidouNext(int16_t handle);
// Every column but JidouSeqNo.
bool FncJidouUpdate(const QString& condition);
bool FncJidouInsert();
// 0 JidouSeqNo, 1 JidouDay.
QString FncJidouWhere(int16_t selector);

}  // namespace basIOJidou
}  // namespace homeledger
