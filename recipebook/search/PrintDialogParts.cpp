/*
 * Holds the steps that the print dialogs share, as free functions that keep no state of their own.
 * A click from addPrintButtons carries an index that doPrintButton turns into a run, the printer
 * set-up or closing. A run first calls preparePrintTarget, which directs the output, and then
 * shows its progress box. The caller owns the preview pointer and hands the same one to
 * dropPreview.
 */
#include "recipebook/search/PrintDialogParts.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPreViewMain.h"
#include "recipebook/search/frmP005.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

std::array<QPushButton*, 4> addPrintButtons(QWidget* dialog, int top,
                                            const std::function<void(int)>& click)
{
    // Listed from left to right as on screen; left and width are in twips, 15 to a pixel, so 150
    // and 1080 become 10 and 72 pixels.
    const struct
    {
        int index;
        const char* caption;
        int left, width;
    } buttons[4] = {{0, "印刷開始", 150, 1080},
                    {3, "印刷ﾌﾟﾚﾋﾞｭｰ", 1350, 1320},
                    {1, "ﾌﾟﾘﾝﾀの設定", 2790, 1410},
                    {2, "閉じる", 4320, 930}};
    std::array<QPushButton*, 4> made{};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), dialog);
        button->setObjectName(QStringLiteral("cmdPR_%1").arg(b.index));
        button->setGeometry(b.left / 15, top / 15, b.width / 15, 370 / 15);
        const int index = b.index;
        // Copies of click and index are captured, because both the parameter and the loop variable
        // are gone when the button is pressed.
        QObject::connect(button, &QPushButton::clicked, dialog, [click, index] { click(index); });
        made[size_t(b.index)] = button;
    }
    return made;
}

void doPrintButton(QWidget* dialog, int index, const std::function<void(bool preview)>& run,
                   const std::function<void()>& close)
{
    switch (index) {
        case 0:
            run(false);
            break;
        case 1: {
            common::clsPrint pr;
            pr.SubSetPrint(dialog);
            break;
        }
        case 2:
            close();
            break;
        case 3:
            run(true);
            break;
        default:
            break;
    }
}

bool preparePrintTarget(QWidget* dialog, bool preview, QPointer<common::frmPreViewMain>& pane)
{
    if (preview) {
        pane = new common::frmPreViewMain(dialog);
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, pane);
        pane->SubStartDoc();
        return true;
    }
    // This test comes before SubSetPrinter so that a refusal leaves the current target as it was.
    if (!common::basPrint3::FncPrintKill(false)) return false;
    common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    return true;
}

void dropPreview(QPointer<common::frmPreViewMain>& pane)
{
    delete pane.data();
    // Cleared together with the deletion, so that no later page is sent to the deleted preview.
    common::PrnTarget = nullptr;
}

PrintProgressWindow* showPrintProgress(QWidget* dialog, bool preview,
                                       const std::function<void(PrintProgressWindow*)>& beforeShow)
{
    auto* box = new frmP005(dialog);
    box->ProPrType(preview ? 1 : 0);
    box->setWindowTitle(preview ? msg::kPreviewingCaption : msg::kPrintingCaption);
    // Runs before the box is visible, so the caller can finish setting it up unseen.
    if (beforeShow) beforeShow(box);
    // At the dialog's own left and top, over the dialog.
    box->move(dialog->pos());
    box->show();
    // Lets the box paint itself before the caller goes on with a print that may keep the event
    // loop waiting.
    QCoreApplication::processEvents();
    return box;
}

}  // namespace recipebook
