/*
 * Handles a press of a list window's print button by checking the printer, then reusing or
 * creating the print dialog and passing it its settings as properties.
 */
#include "homeledger/app/ListPrintButton.h"

#include <QVariant>

#include "common/print/basPrint3.h"
#include "common/ui/WindowRegistry.h"

namespace homeledger::ListPrintButton {

void SubShow(QWidget* owner, QPointer<QWidget>& dialog, const QString& title, int printModal,
             const std::function<void()>& printAtOnce)
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!dialog) {
        dialog = common::WindowRegistry::Create(QStringLiteral("frmPRSELECT"), owner);
        if (!dialog) {
            printAtOnce();
            return;
        }
        // Closing deletes the dialog, which clears the caller's QPointer, so the next press
        // creates a new one.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->setProperty("TitleCap", title);
    dialog->setProperty("ProPrintMukiFlg", 0);
    dialog->setProperty("ProPrintModal", printModal);
    dialog->setProperty("SetForm", QVariant::fromValue<QObject*>(owner));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

}  // namespace homeledger::ListPrintButton
