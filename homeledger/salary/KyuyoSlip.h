#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "homeledger/data/basIOKyuyo.h"
#include "homeledger/data/basKyuyo.h"

// The work of the salary-slip window without its widgets: the definitions, the pay dates of a
// month, the items and amounts of a slip, registering and deleting a slip, and posting it into
// the cash book or passbook of the data year.
namespace homeledger::salary {

// One registered pay date of a month and whether its slip was posted.
struct SlipDate
{
    int32_t date = 0;  // yyyymmdd
    bool posted = false;
};

enum class SlipResult {
    Ok,
    NoItems,      // the kind has no items: nothing to register
    OutOfPeriod,  // the date lies outside the data year's entry period
    Posted,       // the slip was posted and cannot be deleted
    MissingItem,  // the posting item of 費目 does not exist
    Declined,     // the user kept an earlier posting
    Failed,       // a database step failed; nothing was changed
};

class KyuyoSlip
{
public:
    // Every definition, by code.
    static std::vector<KyuyoRecord> definitions();
    // The name of a kind; a kind without a row reads "その" and its number in full-width digits.
    static QString kindName(int16_t kyuyoCd, int16_t kind);
    // "現金支給", or the pay-in account's name and " 振込み"; bankCd is the pay-in account.
    static QString paymentText(int16_t kyuyoCd, int16_t& bankCd);
    // The registered pay dates of a month of a slip, in date order.
    static std::vector<SlipDate> payDates(uint8_t type, int16_t kyuyoCd, int year, int month);
    // The items of a kind, amounts 0.
    static std::vector<KyuyoItemRec> items(int16_t kyuyoCd, int16_t kind);
    // Amounts of a registered slip into the items; 0 for an item without an amount row.
    static void readAmounts(uint8_t type, int16_t kyuyoCd, int32_t date,
                            std::vector<KyuyoItemRec>& items);
    // yyyymmdd with the day held to the month's length (31 in a 30-day month is the 30th).
    static int32_t clampedDate(int year, int month, int day);
    static bool inPeriod(int32_t date);
    static QString outOfPeriodMessage();
    // The list entry of a pay date: "2005年 4月25日　" and "転記済み" when posted.
    static QString dateText(int32_t date, bool posted);

    // Writes the date row and one amount row per item in one transaction.
    static SlipResult registerSlip(uint8_t type, int16_t kyuyoCd, int16_t kind, int32_t date,
                                   const std::vector<KyuyoItemRec>& items);
    // Deletes the date row and its amounts in one transaction; a posted slip stays.
    static SlipResult deleteSlip(uint8_t type, int16_t kyuyoCd, int32_t date);
    // Posts the slip into 出納帳 in one transaction. When the date already holds rows of an
    // earlier posting, confirmOverwrite decides; they are replaced only when it says yes.
    static SlipResult post(uint8_t type, int16_t kyuyoCd, const QString& kyuyoNm, int16_t bankCd,
                           int32_t date, const std::vector<KyuyoItemRec>& items,
                           const std::function<bool()>& confirmOverwrite);
};

}  // namespace homeledger::salary
