#pragma once

#include <QString>
#include <cstdint>

// The quick-input list, table よく入力する項目 of "kakeiset.mdb" (connection DbKakeiset). The
// buffer is kakei().AssistRec; the columns are read by position and inserted in table order.
namespace homeledger {

struct AssistRecord
{
    int32_t AssistSeqCd = 0;
    uint8_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    int32_t Price = 0;
    QString SMemo;  // a Null remark reads as ""
    int32_t AssistCount = 0;
};

namespace basIoSuitouAssist {

inline const QString kTable = QStringLiteral("よく入力する項目");

void SubAssistFirst(int16_t handle);
void SubAssistRead();
// False at the end of the rows and on a read error; never closes the handle.
bool FncAssistNext(int16_t handle);
// Selector 0: "AssistSeqCd" JokenOpe code (no "WHERE ").
QString FncAssistWhere(int16_t selector);
// Selector 1: amount, remark and use count. False when the statement failed.
bool FncAssistUpdate(const QString& condition, uint8_t selector);
// The buffer as a value list in table order, the remark quoted with apostrophes doubled.
QString FncAssistValues();
bool FncAssistInsert();

}  // namespace basIoSuitouAssist
}  // namespace homeledger
