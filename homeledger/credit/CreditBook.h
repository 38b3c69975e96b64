#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIOHimoku.h"

// The work of the card register without widgets: the cards of table クレジットカード
// (kakeiset.mdb), each with its payment item in 費目 (an account in/out item of level 1 under
// the fixed item 7 "クレジット支払", named after the card and "支払"), and the ledger's card
// list CreditTbl. Every save writes the card and its item in one transaction of the shared
// workspace and commits before anything else changes: a save that returns false has written
// nothing, and the caller then leaves its lists, CreditTbl and the notices as they were.
namespace homeledger::CreditBook {

// A card not yet registered: every field 0 or empty but the bonus months, which are the ones
// the payment details offer for a new card (August and December).
CreditRecord FncEmptyCard();

// Every row of クレジットカード ordered by CreditCd. Empty when there is none or the table
// cannot be read.
std::vector<CreditRecord> FncCards();
// Every row in the order the table returns them (the printed list's order).
std::vector<CreditRecord> FncCardsUnordered();
// The row of the code; false (card unchanged) when there is none.
bool FncGet(int16_t code, CreditRecord& card);

// The checks of a new or changed card, in the order the user meets them; the first failing
// check's message, empty when all pass. otherNames are the texts of the register's other list
// entries (a "解約済：" in front is ignored).
QString FncCheckInput(const QString& name, bool allChosen, const QStringList& otherNames);

// What a successful save leaves for the register: the card as stored and its payment item.
struct Saved
{
    CreditRecord card;
    HimokuRecord item;
};

// A new card: its code (the largest plus one, 1 in an empty table), the row, and its payment
// item (an existing item of that name is taken over, else a new one is made). One transaction;
// false when nothing was written.
bool FncInsert(CreditRecord card, Saved& saved);
// The changes of a stored card: the row and the rename of its payment item from oldName. One
// transaction; false when nothing was written.
bool FncUpdate(const CreditRecord& card, const QString& oldName, Saved& saved);
// Marks the card cancelled (CancelFlg alone). False when nothing was written.
bool FncCancel(int16_t code);

// The card's entry of CreditTbl: mode 2 appends it, 3 refreshes it, 1 moves it to the end and
// marks it cancelled. Only called after a committed save.
void SubSetCreditTbl(const CreditRecord& card, const HimokuRecord& item, int mode);

// The payment item's name of a card name: the trimmed name followed by "支払".
QString FncPayItemName(const QString& cardName);

}  // namespace homeledger::CreditBook
