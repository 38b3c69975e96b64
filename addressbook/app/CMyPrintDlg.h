#pragma once

#include <QPrintDialog>

// The print dialog of the record list: the range is all records or the selected records
// ("レコード指定"), never page numbers, and printing to a file is left to the printer list.
namespace addressbook {

class CMyPrintDlg : public QPrintDialog
{
    Q_OBJECT

public:
    explicit CMyPrintDlg(QWidget* parent = nullptr);
    CMyPrintDlg(QPrinter* printer, QWidget* parent);
    // Offers the selection (and starts on it) when rows are selected.
    void SetHasSelection(bool hasSelection);

private:
    void init();
};

}  // namespace addressbook
