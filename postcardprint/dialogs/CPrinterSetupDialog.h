#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace postcardprint {

// The printer set-up: which printer the program prints on and measures text for (the PDF
// printer too, with its file), and whether it prints in colour or in greys. The properties
// "printerName", "pdfFile" and "grayscale" set before showing choose the printer shown; after
// OK they hold the choice.
class CPrinterSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CPrinterSetupDialog(QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void printerChanged();

    QComboBox* m_printer = nullptr;
    QLineEdit* m_pdfFile = nullptr;
    QPushButton* m_browse = nullptr;
    QRadioButton* m_colour = nullptr;
    QRadioButton* m_grey = nullptr;
};

}  // namespace postcardprint
