#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "common/db/MsgBoxCodes.h"

// The application's one message box and its modal-busy flag. Window-closing code consults the
// flag so that nothing is torn down while a message box or a modal dialog waits for the user.
namespace common::basModalShow {

// What a box would show: the answerer of a test sees exactly this.
struct MsgBoxRequest
{
    QString prompt;
    int32_t buttons = vbOKOnly;  // as the caller passed them, with vbSystemModal added
    QString title;               // the title shown (the application's title when none given)
    int16_t modalFlagWhileShown = 0;
};

// Answers a box instead of the user. Tests install one; an empty function restores the real
// box. The answerer runs while the modal flag is 1, as the real box does.
using MsgBoxAnswerer = std::function<int16_t(const MsgBoxRequest&)>;
void SetMsgBoxAnswerer(MsgBoxAnswerer answerer);

// Shows an application-modal box with the given buttons and icon and returns the code of the
// button pressed. An empty title shows the application's title. The modal flag is 1 while the
// box is up and gets back the value it had before (so a box shown from a modal dialog leaves
// it at 1). Closing the box with Escape or its close box answers Cancel where there is a
// Cancel button, OK for an OK-only box, and No for Yes/No.
int16_t FncMsgBox(const QString& prompt, int32_t buttons = vbOKOnly,
                  const QString& title = QString());

// What a start refused below the data root (a link, a FIFO, a device where a file or a folder of
// the family belongs: platform::dataroot::takeNotice()), told once in one box naming each and
// what it is; nothing when there was none. The program then goes on without it.
void FncTellRefused();
// FncTellRefused() at the end of a start that goes on with its window: from then on what is
// refused is told as it comes (from the event loop), each name once in the program's run.
void FncTellRefusedAsTheyCome();

void SubSetModalFlg(int16_t flag);
int16_t FncGetModalFlg();

// The application's title: the display name of the application, or its name.
QString FncAppTitle();

// Sets the modal flag to 1 for the life of the guard and restores the value it found, for
// modal dialogs that keep the value they found at load.
class ModalFlagGuard
{
public:
    ModalFlagGuard();
    ~ModalFlagGuard();
    ModalFlagGuard(const ModalFlagGuard&) = delete;
    ModalFlagGuard& operator=(const ModalFlagGuard&) = delete;

private:
    int16_t m_saved;
};

}  // namespace common::basModalShow
