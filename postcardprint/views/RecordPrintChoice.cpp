#include "postcardprint/views/RecordPrintChoice.h"

#include <QDialog>
#include <QPrinter>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "platform/printer/PrintDialogs.h"

namespace postcardprint {

bool RunRecordPrintDialog(QWidget* parent, int minimum, int maximum, bool rangeEnabled,
                          RecordPrintChoice& choice, PrintTarget& target)
{
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CRecPrintDlg"), parent));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    if (!dialog) return false;
    dialog->setProperty("minRecord", minimum);
    dialog->setProperty("maxRecord", maximum);
    dialog->setProperty("rangeEnabled", rangeEnabled);
    if (dialog->exec() != QDialog::Accepted) return false;
    choice.all = dialog->property("all").toBool();
    choice.from = dialog->property("from").toInt();
    choice.to = dialog->property("to").toInt();
    choice.copies = std::max(1, dialog->property("copies").toInt());

    static QPrinter printer(QPrinter::HighResolution);
    const QString name = dialog->property("printerName").toString();
    if (name == platform::printer::kPdfPrinterName) {
        QString file = dialog->property("pdfFile").toString();
        if (file.isEmpty()) file = platform::printer::defaultPdfPath();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
    }
    printer.setCopyCount(1);
    target.device = &printer;
    target.dpi = printer.resolution();
    target.physicalOffset = printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
    return true;
}

}  // namespace postcardprint
