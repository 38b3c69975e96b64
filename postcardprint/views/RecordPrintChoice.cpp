/*
 * Runs the record print dialog and turns its answers into a choice of records and a print target.
 * The dialog is created by name and spoken to through Qt properties alone, so the property names
 * here must match those of the form. Values go in before exec and are read back after OK; the
 * printer is then set up, and the target is filled from it last.
 */
#include "postcardprint/views/RecordPrintChoice.h"

#include <QDialog>
#include <QPrinter>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "platform/printer/PrintDialogs.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/document/PrinterDefaults.h"

namespace postcardprint {

bool RunRecordPrintDialog(QWidget* parent, int minimum, int maximum, bool rangeEnabled,
                          bool copiesAsPages, RecordPrintChoice& choice, PrintTarget& target)
{
    // The unique_ptr deletes the dialog on every return path, although it also has a parent.
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CRecPrintDlg"), parent));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    // Covers both a form that was not created and one that is not a QDialog. Here and after
    // cancel, choice and target are left untouched.
    if (!dialog) return false;
    dialog->setProperty("minRecord", minimum);
    dialog->setProperty("maxRecord", maximum);
    dialog->setProperty("rangeEnabled", rangeEnabled);
    dialog->setProperty("copiesAsPages", copiesAsPages);
    // The printer chosen in the printer set-up is offered first.
    const PrinterData& setUp = CLane2App::instance().printerData;
    if (!setUp.name.isEmpty()) {
        dialog->setProperty("printerName", setUp.name);
        dialog->setProperty("pdfFile", setUp.pdfFile);
    }
    if (dialog->exec() != QDialog::Accepted) return false;
    choice.all = dialog->property("all").toBool();
    choice.from = dialog->property("from").toInt();
    choice.to = dialog->property("to").toInt();
    // A missing or unreadable property reads as 0, which is raised to one copy.
    choice.copies = std::max(1, dialog->property("copies").toInt());

    // The printer set-up's printer keeps its colour mode; another printer prints in its own.
    const CLane2App& app = CLane2App::instance();
    PrinterData data;
    data.name = dialog->property("printerName").toString();
    data.pdfFile = dialog->property("pdfFile").toString();
    data.grayscale = data.name == app.printerData.name ? app.printerData.grayscale
                                                       : PrinterDefaults::printsGrey(data.name);
    // The target keeps a pointer to this printer, so it must outlive the call. Each later call
    // sets up the same object again, which also changes the printer behind targets handed out
    // earlier.
    static QPrinter printer(QPrinter::HighResolution);
    PrinterDefaults::applyTo(data, printer);
    // The printer makes the copies; otherwise the caller repeats the page, or there is one.
    printer.setCopyCount(!copiesAsPages && printer.supportsMultipleCopies() ? choice.copies : 1);
    target.device = &printer;
    // Resolution and margin belong to the chosen printer, so they are read after applyTo.
    target.dpi = printer.resolution();
    target.physicalOffset = printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
    return true;
}

}  // namespace postcardprint
