#include "addressbook/app/CMyPrintDlg.h"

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
    setOption(QAbstractPrintDialog::PrintToFile, false);
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
}

void CMyPrintDlg::SetHasSelection(bool hasSelection)
{
    setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    setPrintRange(hasSelection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
}

}  // namespace addressbook
