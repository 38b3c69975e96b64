#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/data/basIOHimoku.h"

// The work of the item tree window without widgets: reading one level of table 費目 in the
// order the tree shows it, and every change the window makes to the table (register, store,
// rename, move, hide, order, delete) with the in-use test over the ledger's year files.
// Each change of several rows runs in one transaction of the shared workspace: it is written
// whole or not at all, and false means nothing changed.
namespace homeledger::HimokuMaster {

using Codes = std::array<int32_t, 3>;

// Rows of one level of the type: level 0 (cd1, cd2 unused), level 1 under level-0 item cd1,
// level 2 under level-1 item cd2 of level-0 item cd1. Hidden rows only with withHidden; rows
// with a non-zero NoDelFlg of income and expense only while the FeliCa function is on.
// Sorted by DispNo, a row without DispNo taking its 1-based place in the reading. Empty when
// there are none or the query failed.
std::vector<HimokuRecord> FncLevelRows(uint8_t type, int16_t level, int32_t cd1, int32_t cd2,
                                       bool withHidden);

// The node key of a row under the parent key ("a" for level 0).
QString FncNodeKey(const QString& parentKey, const HimokuRecord& row);

// The row of the item into row; false when there is none.
bool FncGet(uint8_t type, int32_t seq, HimokuRecord& row);

// True when another item (any type) already carries the name. The item itself (the same
// type and code) does not count against its own name.
bool FncSameName(const QString& name, uint8_t type, int32_t ownSeq);
// True when an item of the type already has the code.
bool FncCodeTaken(uint8_t type, int32_t seq);
// The next free code of the type; basFileIO::kNewCodeFailed when it cannot be read.
int32_t FncNewSeq(uint8_t type);
// The display number for a new child of the parent (level -1 the root): the largest DispNo of
// its children plus one, hidden children counted; 1 when it has none or it cannot be read.
int32_t FncNextDispNo(uint8_t type, int16_t parentLevel, const Codes& parentCodes);
// Whether the item has sub-items, and whether any of its sub-items has sub-items, as the
// table holds them now.
bool FncHasChildren(uint8_t type, int16_t level, const Codes& codes);
bool FncHasGrandChildren(uint8_t type, int16_t level, const Codes& codes);

bool FncInsert(const HimokuRecord& row);
// Stores name, reading, unit, packaging and use-by days of the item.
bool FncReplace(uint8_t type, int32_t seq, const QString& name, const QString& yomi,
                const QString& tani, int16_t packCd, int16_t pullDays);
// A new name (and reading) of the item of that level.
bool FncRename(uint8_t type, int32_t seq, int16_t level, const QString& name, const QString& yomi);

// Moves the item (level movedLevel, codes moved) and its sub-items under the target (level
// targetLevel, -1 the root, codes target) with the display number: its level and parent codes
// change, its code never does. One transaction.
bool FncMove(uint8_t type, int16_t targetLevel, const Codes& target, int16_t movedLevel,
             const Codes& moved, int32_t dispNo);
// Hides (or shows) the item with its whole subtree. One transaction.
bool FncSetHidden(uint8_t type, int16_t level, const Codes& codes, bool hidden);
// Gives the items, in this order, the display numbers 1, 2, 3, ... One transaction.
bool FncSaveOrder(uint8_t type, const std::vector<int32_t>& seqs);
// Deletes the item with its subtree.
bool FncDelete(uint8_t type, int16_t level, const Codes& codes);

// Every item of the subtree (the item first) as the table holds it now.
std::vector<int32_t> FncSubtreeCodes(uint8_t type, int16_t level, const Codes& codes);

enum class UseResult {
    Unused,
    Used,
    Unreadable,  // a year file could not be read: nothing may be deleted
};
// The years of the ledger's year files "kakei" + two digits + ".mdb" in the ledger folder,
// ascending; "90"-"99" are 1990-1999, "00"-"89" 2000-2089.
std::vector<int> FncKakeiFileYears();
// Whether a cash-book row of any year names the item or an item below it, by type and code.
// The open year database stays open. unreadable gets the file that could not be read.
UseResult FncHimokuUseCheck(uint8_t type, int16_t level, const Codes& codes,
                            QString* unreadable = nullptr);

// True when a credit card of that name exists (its payment item may not be deleted).
bool FncCreditExists(const QString& cardName);

}  // namespace homeledger::HimokuMaster
