#pragma once

#include <QString>
#include <cstdint>

#include "common/cards/basCardDate.h"

class QWidget;

// The operations every card window calls for the card in view: show, new, the save question,
// save as new, overwrite, delete, paging, the memo balloon and opening a web address. They keep
// the list window in step (its rows, counter and selection) and ask the card window to do the
// work on its fields through the card notifier.
//
// A store, overwrite or delete runs in one transaction of the workspace; when the card window
// reports a failure it is rolled back, the user is told, and the card, its change state and the
// list stay as they were.
namespace common::cards::basCard {

void SubCardNew();
void SubCardDisp(int32_t code);
// Reads the card into the kind's record, MemoText and PhotoNm; true when its main row exists.
bool FncCardRead(int32_t code);
// The card window's required-field check: "t" or "f".
QString FncCardCheck();
// Notifications 3, 4 and 5 in one transaction; false (rolled back, the user told) on failure.
bool SubCardInsert();
bool SubCardUpdate();
bool SubCardDelete();
// 0 nothing saved, 1 saved as new, 2 overwritten, 9 stay (cancelled, check failed, or the save
// failed).
int16_t FncCardSaveCheck();
// 9 when the card stays, else 0 (an empty new card is shown).
int16_t FncCardClose();
void SubCardAddSave();
void SubCardUpdSave();
void SubCardDeleteMenu();
// Direction 0 previous, 1 next, wrapping around the list; true when another card is shown.
bool FncCardPageMove(int16_t direction);
// The first 30 bytes of the memo, in three lines, in the form's label lblHukidasi.
void SubSetHukidasi(const QString& memo, QWidget* form);
// Opens an http, https or mailto address (an address without a scheme as http) with the
// desktop; anything else is refused. True when it was handed on.
bool SubCallUrl(const QString& address);

}  // namespace common::cards::basCard
