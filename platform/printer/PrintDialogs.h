#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace platform::printer {

// The printer that writes a PDF file; there on every machine, with or without printers.
inline const QString kPdfPrinterName = QStringLiteral("PDF");

// Installed printers, the default first, then the PDF printer.
QStringList printerNames();

// Where a PDF goes when the user chose the PDF printer without naming a file: the user's
// documents folder, named by application and time so nothing is overwritten.
QString defaultPdfPath();

// Qt's print dialog on the given printer; true when the user confirmed. Tests (and machines
// without a display) put their own answer in with setPrintDialogRunner.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
void setPrintDialogRunner(PrintDialogRunner runner);
bool runPrintDialog(QPrinter& printer, QWidget* parent = nullptr);
// Gives Qt's print dialog the Japanese texts its own translation lacks (the double-sided
// group); call it once the dialog is built, and again when it is shown.
void relabelPrintDialog(QWidget* dialog);

}  // namespace platform::printer
