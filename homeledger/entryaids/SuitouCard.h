#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/basIOHimoku.h"

// The card-style entry dialog's work without widgets: which handling list an item asks for,
// which items a ledger window refuses, the use-by date an item sets, the outside tax and the
// items of the tree. The window frmSuitouDialog shows what this decides.
namespace homeledger {

class SuitouCard
{
public:
    // 0 ordinary accounts, 1 asset accounts, 2 cash and cards, 3 cash only, 4 all accounts;
    // -1 no kind (the handling controls stay as they are). suitouType 0 cash book, 1 passbook.
    static int16_t FncKouzaKind(int16_t suitouType, const SuitouRecord& row, int32_t hmkCd1);

    struct Refusal
    {
        QString message;        // empty: accepted
        bool plainBox = false;  // a plain box rather than the system-modal one
    };
    // The rules that refuse an item in a ledger window. bankType is the fixed account's kind
    // (-1 when none or not found); bankName the name shown in its account list.
    static Refusal FncItemRefusal(int16_t suitouType, bool overwriting, const SuitouRecord& row,
                                  uint8_t hmkType, int32_t hmkSeqCd, int32_t hmkCd1, int32_t hmkCd2,
                                  int16_t bankCode, int16_t bankType, const QString& bankName);

    // The date plus the days (calendar arithmetic), 0 for days below 1 or no date.
    static int32_t FncPullDate(int32_t suitouDate, int16_t days);

    // The amount with the outside tax of the open ledger (half up), at most 999999999.
    static int32_t FncSotozei(int64_t amount);

    // A typed amount, quantity or pack count: digits with or without thousands commas (each
    // before a group of three). Refused (ok false) when it is no whole number or beyond 32 bits.
    static int32_t FncNumber(const QString& text, bool& ok);

    // The items of one type that are not hidden, parents before children, in display order.
    static std::vector<HimokuRecord> FncItems(uint8_t hmkType);

    struct Place
    {
        int top = 0;   // twips
        int left = 0;  // twips
    };
    // Where the card stands when the ledger has no place stored: further in on a screen wider
    // than 9000 twips, near the corner on a narrower one so that the card stays on it.
    static Place FncDefaultPlace(int screenWidthTwips);

    // Empties the row for the next entry: SuitouDate and DispNo stay, SyuruiFlg becomes 1.
    static void SubClearSuitouRec(SuitouRecord& row);
};

}  // namespace homeledger
