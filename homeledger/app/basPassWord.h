#pragma once

#include <cstdint>

class QWidget;

// The password gate of a ledger: asks for the ledger's password before it is opened, set up
// or switched to.
namespace homeledger::basPassWord {

// mode 1: the ledger whose KakeiCd is code; mode 2: the ledger that opening "the active
// ledger" opens (the row with ActiveFlg 1, else the one with the smallest code). 0 when that
// ledger has no password, has no row, or the right password was typed; 1 when the user
// cancelled. A right password that was still stored in the clear is hashed on the way.
int16_t FncKakeiPassCheck(int16_t mode, int16_t code, QWidget* owner);
int16_t FncGetPassState();
void SubSetPassState(int16_t state);
// Replaces every password of the ledger list still held in the clear (older data) by its
// hash. Needs the ledger list open; false when a row could not be rewritten.
bool FncHashStoredPasswords();

}  // namespace homeledger::basPassWord
