#pragma once

namespace homeledger {

// The salary slip's amounts left as a draft at the session's end open on the main window's
// salary tab; registered before the ledger's drafts are offered.
void SubRegisterKyuyoDrafts();
// A definition's settings left as a draft open in the settings window opened from the salary
// slip's 設定 menu and the definitions list; registered before the ledger's drafts are offered.
void SubRegisterKyuyoSetDrafts();

}  // namespace homeledger
