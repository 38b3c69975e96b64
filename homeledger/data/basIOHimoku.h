#pragma once

#include <QString>
#include <cstdint>
#include <vector>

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

// One hit of the item search of the cash book's 費目 cell.
struct HimokuHit
{
    uint8_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    QString HmkNm;
    QString HmkTaniNm;
    int16_t PackCd = 0;
    int16_t PullDays = 0;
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

// Items whose name or reading begins with the text (also in hiragana, full-width and
// half-width katakana), not hidden: the item search of the cash book's 費目 cell. The exact
// name comes first; each item once. Wildcards of the typed text match themselves. Empty when
// nothing matches, the text is blank or the query failed.
// withTransfers also offers the transfers 5 and 6, which only the passbook enters.
std::vector<HimokuHit> FncHimokuSearch(const QString& text, bool withTransfers = false);
// The largest DispNo of the items: 0 without rows, -1 when the query failed.
int32_t FncMaxDispNo();
// Removes every item (the data reset before a template's items are copied in).
bool FncHimokuDeleteAll();

}  // namespace basIOHimoku
}  // namespace homeledger
