#pragma once

#include <QString>
#include <cstdint>

// The monthly revolving schedule of each card, table クレジットリボ of the yearly database
// (DbKakeiData). CreditCd, HikiDate and DataFlg identify a row.
namespace homeledger {

struct RevoRecord
{
    int16_t CreditCd = 0;
    int32_t HikiDate = 0;  // on the card's withdrawal day, not moved
    int16_t DataFlg = 0;   // 0 payment row, 1 charge row
    int32_t simeDate = 0;  // closing date as the statement window stores it
    int32_t RevoPrice = 0;
    int32_t RevoBalance = 0;
};

namespace basIORevo {

inline const QString kTable = QStringLiteral("クレジットリボ");

void SubRevoFirst(int16_t handle);
void SubRevoRead();
void SubRevoClear();
bool FncRevoNext(int16_t handle);
bool FncRevoUpdate(const QString& condition);
bool FncRevoInsert();
// 0 a card from or up to a date, 1 a card in a period, 2 a card, 3 one row by its key,
// 4 all cards from or up to a date.
QString FncRevoWhere(int16_t selector);

}  // namespace basIORevo
}  // namespace homeledger
