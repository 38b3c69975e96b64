#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "homeledger/data/SuitouRecord.h"

// Writing a book's period back: both books hold the rows of their period in memory and
// replace the stored rows of the period with them in one transaction. What differs is which
// rows a book owns (SyuruiFlg up to 2 for the cash book, from 2 for the passbook), the flag a
// row of its own gets, and what else a book writes beside a row.
namespace homeledger::suitou {

// Whether a row is stored: it has an item and was not deleted in the window.
inline bool isLive(const SuitouRecord& r) { return r.HmkSeqCd != 0 && r.EditFlg != 3; }

// The SyuruiFlg a saved row gets: 2 (shown by both books) for the account movements 口座預入れ,
// 口座引出し, 資産口座預入れ, 資産口座引出し, 借入金 and 借入金返済; else the book's own flag.
uint8_t FncSyuruiFlg(const SuitouRecord& r, uint8_t ownFlg);

// Gives row i a SuitouSeqNo when it has none: one above the highest of its date in the tables
// (read inside the save's transaction, so rows saved before count), and above every later row
// of the same date that already holds a number at least as high.
void SubNumberRow(std::vector<SuitouRecord>& rows, int16_t count, int16_t i);

struct PeriodSave
{
    // Condition selector of basIOSuitou::FncSuitouWhere: 7 the cash book's rows, 8 the
    // passbook's.
    int16_t Selector = 7;
    uint8_t OwnFlg = 1;
    int32_t From = 0;
    int32_t To = 0;
    // Runs before the period's rows are deleted (rows linked to them); false fails the save.
    std::function<bool()> BeforeDelete;
    // The DispNo a row is stored with (index, the row).
    std::function<int32_t(int16_t, const SuitouRecord&)> DispNoOf;
    // Runs after a row was inserted; false fails the save.
    std::function<bool(const SuitouRecord&)> AfterInsert;
};

// Replaces the stored rows of the period with the live rows 1..count in one transaction (joining
// one begun elsewhere). On failure the transaction is rolled back, rows are as they were before
// the call, and false is returned; nothing is shown to the user.
bool FncPeriodWrite(std::vector<SuitouRecord>& rows, int16_t count, const PeriodSave& how);

}  // namespace homeledger::suitou
