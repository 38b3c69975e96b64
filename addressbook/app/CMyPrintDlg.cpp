#include "addressbook/app/CMyPrintDlg.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace addressbook {

CMyPrintDlg::CMyPrintDlg(QWidget* parent) : QPrintDialog(parent) { init(); }

CMyPrintDlg::CMyPrintDlg(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    init();
}

void CMyPrintDlg::init()
{
    setObjectName(QStringLiteral("CMyPrintDlg"));
    // Setting the range turns page numbers on, so it comes before the options.
    setMinMax(1, 65535);
    setOption(QAbstractPrintDialog::PrintPageRange, false);
    // With no printer there is nothing to print on but a file.
    setOption(QAbstractPrintDialog::PrintToFile, QPrinterInfo::availablePrinterNames().isEmpty());
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
}

void CMyPrintDlg::SetHasSelection(bool hasSelection)
{
    setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    setPrintRange(hasSelection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
}

void CMyPrintDlg::PreparePrinter(QPrinter& printer)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (!printer.outputFileName().isEmpty()) return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("住所録.pdf")));
}

}  // namespace addressbook
