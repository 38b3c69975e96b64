#pragma once

#include <cstdint>
#include <vector>

#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/kakeibo.h"

// What the passbook shows for one accounting period: the passbook's rows, one row per card
// withdrawal of the period, and per account the sums paid in and out and the balance after
// each row. Also the date rules of card withdrawals.
namespace homeledger {

// Sums of one account of KouzaTbl over the rows of a period.
struct KouzaInOutSum
{
    int32_t InSum = 0;
    int32_t OutSum = 0;
};

namespace basSuitou {

inline constexpr int32_t kOverflow = 2147483647;

// Rows are numbered from 1: rows[0] is unused and rows has count + 1 entries afterwards.
void SubGetKouzaRows(int16_t period, std::vector<SuitouRecord>& rows, int16_t& count,
                     std::vector<KouzaInOutSum>& sums, const std::vector<int32_t>& openingBalances,
                     int16_t& changed);
void SubRowClear(SuitouRecord& row);
void SubGetCreditHikiRows(int32_t from, int32_t to, std::vector<SuitouRecord>& rows, int16_t& count,
                          int16_t& changed);
void SubKouzaInOutSum(std::vector<SuitouRecord>& rows, int16_t count,
                      std::vector<KouzaInOutSum>& sums,
                      const std::vector<int32_t>& openingBalances);
// The card's withdrawal dates in from..to, each moved to the next bank business day.
void SubGetHikiDates(std::vector<int32_t>& dates, int16_t& count, int32_t from, int32_t to,
                     const CreditListRec& card);
// The nominal withdrawal date behind a (possibly moved) withdrawal date for withdrawal day k.
int32_t FncGetSimeDate(int32_t date, int16_t day);
// The name a FeliCa charge shows in place of its item: the card kind's name, a blank and
// "ﾁｬｰｼﾞ" for item 1 booked on a FeliCa account while the FeliCa option is on (KouzaTbl
// holds the accounts); empty for any other row.
QString FncFelicaChargeName(int32_t hmkSeqCd, int16_t kouzaCd);

}  // namespace basSuitou
}  // namespace homeledger
