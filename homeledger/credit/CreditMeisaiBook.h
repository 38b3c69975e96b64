#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIORevo.h"

// The work of a card statement without widgets: the instalments (クレジット分割) of one card
// whose withdrawal date falls in the month of one withdrawal and, for a revolving card, that
// withdrawal's principal and charge (クレジットリボ), both in the data year's database; their
// total; and the writing of every change in one transaction.
namespace homeledger {

// One line of the statement: the instalment row as it stands now, the key it was loaded by
// (a stored row is always written back under that key, so no edit can reach another
// instalment's row) and what happened to it.
struct MeisaiRecord
{
    BunkatuRecord row;
    int32_t loadedDate = 0;
    int32_t loadedSeqNo = 0;  // 0: the line is not stored
    int16_t loadedBunkatuSeqNo = 0;
    int16_t EditFlg = 0;  // 0 loaded, 1 changed, 2 new, 3 deleted

    bool stored() const { return loadedSeqNo != 0; }
    bool deleted() const { return EditFlg == 3; }
};

class CreditMeisaiBook
{
public:
    // The card, its withdrawal account and the withdrawal's date as the passbook shows it
    // (moved to a bank business day): the nominal withdrawal date follows from the card's
    // withdrawal day in CreditTbl.
    void SetData(int16_t creditCd, int16_t kouzaCd, int32_t shownDate);

    // Reads the card, the month's instalment lines and the revolving lines. Every earlier line
    // and mark is dropped.
    void Load();

    int16_t CreditCd = 0;
    CreditRecord Card;
    QString KouzaNm;
    int32_t HikiDate = 0;
    int16_t HikiDay = 0;
    std::vector<MeisaiRecord> Lines;       // line i at index i - 1
    RevoRecord Revo[2];                    // principal, charge
    bool RevoDeleted[2] = {false, false};  // principal, charge
    bool BunkatuChanged = false;
    bool RevoChanged = false;

    // A new line for an empty row; its number (1-based).
    int AddLine();
    // The total of the lines not deleted that have an item, with the revolving lines that are
    // not deleted; saturates at 2147483647.
    int32_t FncGetTotal() const;

    // The sums per level-0 expense item of HimokuOutTbl (1..count), of every line (live false)
    // or of the lines not deleted (live true).
    std::vector<int32_t> FncSyukei(bool liveOnly) const;

    // Writes the changed instalments and, for a revolving card, the changed revolving lines, in
    // one transaction. missing receives the numbers of stored lines whose row is gone (left
    // unwritten, the others are written). False when the transaction did not commit: nothing
    // was written then.
    bool FncSave(std::vector<int>& missing);

    // The instalments' month: from its first day to its last, not after the end of the year.
    int32_t FromDate() const;
    int32_t ToDate() const;
};

}  // namespace homeledger
