#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// The print button of the ledger's list windows (the credit cards, the accounts): one routine
// for what each of them does when it is pressed.
namespace homeledger::ListPrintButton {

// Checks the printer, then shows the print-start dialog ("frmPRSELECT", opened by name and kept
// in dialog while it is open) application-modal over owner with the title and the window's
// print modality; the dialog calls back the owner's PRStart. A program without that dialog
// prints at once through printAtOnce.
void SubShow(QWidget* owner, QPointer<QWidget>& dialog, const QString& title, int printModal,
             const std::function<void()>& printAtOnce);

}  // namespace homeledger::ListPrintButton
