#pragma once

#include <QString>
#include <cstdint>

// The questions of the social book's card helpers that need the user.
namespace socialbook::basOtukiai {

// Asks whether to go on when another card of the open book bears the name: "<action>の確認",
// "同じ名前「name」が登録されています。" and "よろしいですか？" with OK and Cancel. checkMode 1
// counts every card, 2 every card but the one in hand; any other mode asks nothing. 0 go on
// (OK, or no such card), 1 the user cancelled.
int16_t FncSameNameCheck(const QString& action, const QString& name, int16_t askMode,
                         int16_t checkMode);

// The card services' question before a save, for the address book: the name typed on the
// card (OtukiaiState::CardNameText, trimmed) checked as a new card ("保存") or an overwrite
// ("上書き"). True: go on.
bool FncSaveConfirm(int16_t kind, bool stored);

// The close handling of the card in hand: the save question, then the list follows a card it
// saved (a new card gets its row, an overwritten one is written again, the search labels are
// emptied) also while the list stands aside; while the list is the working window its row
// choice ends and its counters are shown again. The card is then cleared for a new entry. 9
// when the question was cancelled or a check refused the save (nothing else changes), else 0.
int16_t FncCardCloseCheck();

}  // namespace socialbook::basOtukiai
