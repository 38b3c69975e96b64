#pragma once

#include <QPrintDialog>

// The print dialog of the record list: the range is all records or the selected records
// ("レコード指定"), never page numbers. Printing to a file is left to the printer list, except
// on a machine without a printer: there a PDF file is offered.
namespace addressbook {

class CMyPrintDlg : public QPrintDialog
{
    Q_OBJECT

public:
    explicit CMyPrintDlg(QWidget* parent = nullptr);
    CMyPrintDlg(QPrinter* printer, QWidget* parent);
    // Offers the selection (and starts on it) when rows are selected.
    void SetHasSelection(bool hasSelection);
    // Without a printer the printer writes a PDF file, by default "住所録.pdf" in the user's
    // documents folder; called before the dialog is made on it.
    static void PreparePrinter(QPrinter& printer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void init();
    // The range controls name records, not pages.
    void relabel();
};

}  // namespace addressbook
