#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QPushButton;

namespace postcardprint {

// The print dialog of the postcard views: the printer (the PDF printer too, with its file),
// all records or a range of records counted from 1, and the copies (only where the printer
// makes them, unless the property "copiesAsPages" says the caller prints a page for each
// copy). After OK the properties
// "printerName", "pdfFile", "all", "from", "to" and "copies" hold the choice.
class CRecPrintDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CRecPrintDlg(QWidget* parent = nullptr);
    // The range offered: minimum and maximum record (the properties "minRecord" and
    // "maxRecord" set before showing do the same).
    void setMinMax(int minimum, int maximum);
    // Without a range choice (the picture side prints one card).
    void setRangeEnabled(bool enabled);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateControls();
    bool check();

    QComboBox* m_printer = nullptr;
    QLineEdit* m_pdfFile = nullptr;
    QPushButton* m_browse = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_range = nullptr;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QSpinBox* m_copies = nullptr;
    int m_min = 1;
    int m_max = 1;
};

}  // namespace postcardprint
