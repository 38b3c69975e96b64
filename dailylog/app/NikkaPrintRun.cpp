/*
 * Wraps a drawing callback in the steps a print run needs: choose the target, hide the dialog,
 * show progress, draw, then undo it all in turn.
 */
#include "dailylog/app/NikkaPrintRun.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basPrint3.h"
#include "common/print/basSetPrn.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"

namespace dailylog::NikkaPrintRun {

bool FncSetupOrClose(QWidget* dialog, int index)
{
    if (index == 1) {
        common::basSetPrn::SubShowPrtSetup(dialog);
        return true;
    }
    if (index == 2) {
        dialog->close();
        return true;
    }
    return false;
}

bool FncRun(QWidget* dialog, bool preview, const std::function<bool()>& draw)
{
    // Guarded, so the code after drawing sees null if the preview window was destroyed in the
    // meantime.
    QPointer<common::frmPreViewMain> previewWindow;
    if (preview) {
        previewWindow = new common::frmPreViewMain(dialog);
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, previewWindow);
        previewWindow->SubStartDoc();
    } else {
        // Asked before anything is hidden or shown, so a refusal has nothing to undo.
        if (!common::basPrint3::FncPrintKill(false)) return false;
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    }
    dialog->hide();
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    cancel->setProDispTYpe(preview ? 1 : 0);
    cancel->show();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool done = draw();
    QApplication::restoreOverrideCursor();
    common::frmPrCancel::Unload();
    if (previewWindow) {
        if (done) {
            previewWindow->SubEndDoc();
            previewWindow->exec();
        }
        delete previewWindow.data();
    }
    common::PrnTarget = nullptr;
    // True even when draw answered false: that answer merely decides whether the preview is shown.
    return true;
}

}  // namespace dailylog::NikkaPrintRun
