#pragma once

#include <cstdint>

class QWidget;

// How the cash book opens the ledger's set-up dialogs. The opener, when given, is the cash book
// (a SetupOpener) and is told when the year or the lists changed. The ledger selection opens
// the initial settings by name ("frmSyokiSet") through the window registry instead.
namespace homeledger::SetupDialogs {

// The initial settings of the ledger, modeless; one at a time (a second call brings it up).
void SubShowSyokiSet(int16_t kakeiCd, QWidget* opener);
// The year dialogs and the data reset, modal.
void SubShowNendoChange(QWidget* opener);
void SubShowNendoSime(QWidget* opener);
void SubShowDatInit(QWidget* opener);

}  // namespace homeledger::SetupDialogs
