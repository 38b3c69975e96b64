#pragma once

#include <cstdint>

// The codes of a message box: the buttons and icon a caller asks for and the button the user
// pressed. Widget-free, so data modules that hand a message to the window layer name them too.
namespace common::basModalShow {

// Button and icon codes, as callers pass them (added together).
enum MsgBoxStyle : int32_t {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

// Codes of the button the user pressed.
enum MsgBoxResult : int16_t {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

}  // namespace common::basModalShow
