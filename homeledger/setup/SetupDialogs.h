#pragma once

#include <cstdint>

class QWidget;

// How the shell and the cash book open the ledger's set-up dialogs. The opener, when given,
// is the cash book (a SetupOpener) and is told when the year or the lists changed.
namespace homeledger::SetupDialogs {

// Lets the ledger selection open the initial settings (its "初期設定" button). Called once at
// start-up: the application library cannot reach this folder by itself.
void RegisterShellHooks();

// The initial settings of the ledger, modeless; one at a time (a second call brings it up).
void SubShowSyokiSet(int16_t kakeiCd, QWidget* opener);
// The year dialogs and the data reset, modal.
void SubShowNendoChange(QWidget* opener);
void SubShowNendoSime(QWidget* opener);
void SubShowDatInit(QWidget* opener);

}  // namespace homeledger::SetupDialogs
