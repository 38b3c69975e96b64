#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIORevo.h"
#include "homeledger/data/basIOSuiRev.h"

// The revolving-credit repayment schedule of a card: for every withdrawal month the principal
// paid, the balance left and the charge of the month; and the state the revolving screens
// share (the current card and purchase, the revolving rows of the cash-book grid, the use
// slots and the two schedule tables of the last build).
namespace homeledger {

namespace basRevo {

// The cash book's instalment plan of the current purchase; stored and returned whole.
struct BunkatuPlan
{
    int16_t Count = 0;
    std::vector<int32_t> Prices;
    std::vector<int32_t> Dates;
};

// One use slot: a card's 13 closing dates of the year and the revolving purchases of each.
struct UseSlot
{
    int16_t CreditCd = 0;
    std::array<int32_t, 13> SimeDate{};
    std::array<int32_t, 13> Price{};
};

// Schedule tables: position 0 is the header (table 0: the card and the first schedule date),
// rows 1..count follow.
using RevoTbl = std::vector<RevoRecord>;

inline const QString kMsgCannotBuild = QStringLiteral("リボ払いデータが作成できませんでした。");
inline const QString kMsgOverLimit =
    QStringLiteral("限度額を超えています。リボ払いデータが作成できませんでした。");

// Card and purchase.
void SubSetCredit(const CreditRecord& card);
const CreditRecord& FncCurrentCredit();
void SubSetSuitouRow(const SuitouRecord& row);
void SubGetSuitouRow(SuitouRecord& row);
void SubClearFlag();
void SubClearPurchase();
void SubSetBunkatu(const BunkatuPlan& plan);
void SubGetBunkatu(int16_t& creditCd, int32_t& price, BunkatuPlan& plan);
void SubSetCardInfo(const SuitouRecord& row);

// Row list and use slots.
void SubClearRows();
void SubSetRow(const SuitouRecord& row, int16_t index);
void SubDelRow(int16_t index);
void SubGetCardRows(std::vector<SuitouRecord>& rows, int16_t& count);
void SubLoadCardRevoRange(int32_t from, int32_t to, int16_t slot, int16_t creditCd);
void SubLoadCardRevo(int16_t slot, int16_t creditCd, int16_t& found);
const std::vector<UseSlot>& FncUseSlots();

// Dates and amounts.
int32_t FncFirstSimeDate(int32_t date, int16_t simeDay);
int32_t FncNextSimeDate(int32_t date, int16_t day);
int32_t FncHikiDate(int32_t purchaseDate, int16_t monthType, int16_t hikiDay, int16_t simeDay);
int32_t FncPrevHikiDate(int32_t date, int16_t day);
int32_t FncNextHikiDate(int32_t date, int16_t day);
int32_t FncSimeDate(int32_t hikiDate, int16_t monthType, int16_t simeDay);
int32_t FncRevoPayment(int32_t balance);
float FncRevoCharge(int32_t balance, int32_t from, int32_t to);

// Schedule: 0 built, 1 failed (both tables empty; message receives kMsgCannotBuild or
// kMsgOverLimit for the caller to show, and is empty after a build). A payment that never
// brings the balance down (0, or eaten by the charge) fails instead of running on. Shows
// nothing: the windows call the forms of homeledger/app/KakeiNotices.h, which show the message.
void SubMakeRevo(int16_t& result, QString& message);
void SubGetRevoTbl(RevoTbl& table0, RevoTbl& table1, int16_t& count0, int16_t& count1,
                   QString& message);
const RevoTbl& FncTable0();
const RevoTbl& FncTable1();
bool FncRevoWrite();
void SubRevoRewrite();
int32_t FncRevoRead(int16_t creditCd, int32_t from, int32_t to, RevoRecord& last0,
                    RevoRecord& last1);
void SubLoadRevoAll(int16_t creditCd, RevoTbl& table0, RevoTbl& table1, int16_t& count0,
                    int16_t& count1);
void SubGetSuiRevList(int16_t creditCd, std::vector<SuiRevRecord>& list, int16_t& count);

// Sum of RevoPrice of the card's クレジットリボ rows (payment and charge rows). Mode 0: rows
// whose HikiDate, moved to the next bank business day, lies in from..to; any other mode: rows
// whose HikiDate lies in from..to as stored. 0 when no row counts; saturates at 2147483647.
int32_t FncRevoHikiSum(int16_t mode, int32_t from, int32_t to, int16_t creditCd);

}  // namespace basRevo
}  // namespace homeledger
