#pragma once

#include <QDialog>
#include <QString>

// The windows of other parts of the ledger that the wizard opens on the new ledger: the item
// editor "frmHimoku", the account editor "frmKouzaSet", the card editor "frmCreditSet", the
// payslip list "frmKyuyoNameList" and the automatic entries "frmJidou". The wizard reaches
// them by form name through the window registry: a window that its own area registers there is
// used; until then a plain stand-in with that name takes its place. The wizard sets their
// options as dynamic properties ("uMode", "hensyu", "ProKouzaFlag", "ProEditType",
// "ProPrintModal", "SetForm"), finds their controls by object name ("btn2") and learns that one
// unloaded when it is destroyed (the windows delete themselves when they close).
namespace homeledger::naviwindows {

// A new, hidden window of the form name: the registered one, or the stand-in.
QWidget* FncCreate(const QString& formName);

// A stand-in: an empty window with the form's name and caption that deletes itself when it
// closes. Its "btn2" exists for the card editor's "選択ﾓｰﾄﾞへ".
class NaviStandIn : public QDialog
{
    Q_OBJECT

public:
    NaviStandIn(const QString& formName, const QString& caption);

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The item editor's stand-in: it edits nothing itself (the items stay as they are in the
// ledger's master database), and its closing is announced through the item notifier with
// pSyori 4 and the source "frmHimoku", as the editor does.
class HimokuStandIn : public NaviStandIn
{
    Q_OBJECT

public:
    HimokuStandIn();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace homeledger::naviwindows
