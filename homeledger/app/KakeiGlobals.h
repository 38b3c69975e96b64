#pragma once

#include <QPointer>
#include <QString>

#include "common/ui/CtrForms.h"
#include "homeledger/data/KakeiState.h"

// What the shell of the household-accounts application keeps beside the application's state
// object (homeledger/data/KakeiState.h): the two window collections and the references to the
// main window and the ledger selection. Windows close themselves, so these need no reset.
namespace homeledger {

class frmMain;
class frmKakeiSel;

// The tab windows and the ledger selection; the dialogs.
common::CtrForms& TabForms();
common::CtrForms& DlgForms();

// Unloads the dialog of that form name when one is loaded (shown or hidden): for editors the
// application keeps one of, before a fresh one opens.
void SubUnloadDialog(const QString& formName);

// The main window and the ledger selection that MainShow created (null when absent).
QPointer<frmMain>& MainForm();
QPointer<frmKakeiSel>& KakeiSelForm();

// "nendo.ini" of the open ledger.
QString NendoIniPath();

}  // namespace homeledger
