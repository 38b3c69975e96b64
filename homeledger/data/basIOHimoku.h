#pragma once

#include <QString>
#include <cstdint>

// The item table 費目 of "kakeiset.mdb" (connection DbKakeiset): income, expense and account
// in/out items in trees of at most three levels.
namespace homeledger {

struct HimokuRecord
{
    uint8_t HmkType = 0;  // 0 income, 1 expense, 2 account in/out
    int32_t HmkSeqCd = 0;
    int32_t HmkCd1 = 0;  // level-0 ancestor (own code on level 0)
    int32_t HmkCd2 = 0;  // level-1 ancestor (own code on level 1, 0 on level 0)
    uint8_t HmkLevel = 0;
    QString HmkNm;
    QString HmkYomi;
    QString HmkTaniNm;
    int16_t PackCd = 0;
    int16_t PullDays = 0;
    int16_t NoDelFlg = 0;
    int16_t DispNo = 0;
    uint8_t HideFlg = 0;
};

namespace basIOHimoku {

inline const QString kTable = QStringLiteral("費目");

// Read modes take the columns of the result by position:
// 0 "SELECT *"; 1 one 16-bit column into NoDelFlg; 2 "SELECT HmkSeqCd"; 3 "SELECT DISTINCT
// HmkNm ,HmkType,HmkLevel,HmkSeqCd,HmkTaniNm,PackCd,PullDays"; 4 "SELECT HmkCd1";
// 5 "SELECT HmkYomi". Any other mode reads nothing.
void SubHimokuFirst(int16_t handle, uint8_t mode);
void SubHimokuRead(uint8_t mode);
bool FncHimokuNext(int16_t handle, uint8_t mode);
void SubHimokuClear();
// Selectors 0-9; another selector runs nothing and returns false.
bool FncHimokuUpdate(const QString& condition, uint8_t selector);
bool FncHimokuInsert();
// Selectors 0-3 and 5-15.
QString FncHimokuWhere(int16_t selector);
// Code for a new item of the kind, keeping income codes 1-2 and account in/out codes 1-10
// free. basFileIO::kNewCodeFailed when the query fails.
int32_t FncNewHmkSeqCd(uint8_t kind);

}  // namespace basIOHimoku
}  // namespace homeledger
