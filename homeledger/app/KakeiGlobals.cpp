/*
 * Keeps the shell's window references and collections in function-local statics, each built on
 * first use. The QPointers turn null by themselves when their window is destroyed.
 */
#include "homeledger/app/KakeiGlobals.h"

#include <QPointer>
#include <QWidget>

#include "common/print/frmPrCancel.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

QPointer<frmMain>& MainForm()
{
    static QPointer<frmMain> form;
    return form;
}

QPointer<frmKakeiSel>& KakeiSelForm()
{
    static QPointer<frmKakeiSel> form;
    return form;
}

common::CtrForms& TabForms()
{
    static common::CtrForms forms;
    return forms;
}

common::CtrForms& DlgForms()
{
    static common::CtrForms forms;
    // The print-progress window of the common printing code registers here while shown.
    static const bool registered = (common::frmPrCancel::SetDialogs(&forms), true);
    (void)registered;
    return forms;
}

void SubUnloadDialog(const QString& formName)
{
    QPointer<QWidget> loaded = DlgForms().Item(formName);
    if (!loaded) return;
    loaded->close();
    // close() merely hides a window without WA_DeleteOnClose, so it is deleted here; one with the
    // attribute is left to Qt.
    if (loaded && !loaded->testAttribute(Qt::WA_DeleteOnClose)) delete loaded.data();
}

// No separator is added, so KakeiFolder must end with one.
QString NendoIniPath() { return kakei().KakeiFolder.trimmed() + QStringLiteral("nendo.ini"); }

}  // namespace homeledger
