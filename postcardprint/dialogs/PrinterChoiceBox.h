#pragma once

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace postcardprint {

// The printer group both print dialogs open with: the installed printers and the PDF printer,
// and the PDF file with its browse button, which only the PDF printer uses.
struct PrinterChoiceBox
{
    QComboBox* printer = nullptr;
    QLineEdit* pdfFile = nullptr;
    QPushButton* browse = nullptr;

    // Builds the group into the dialog's layout; the browse button asks for the file.
    static PrinterChoiceBox add(QWidget* dialog, QVBoxLayout* layout);
    // Enables the file and its button for the PDF printer only.
    void enableFile() const;
};

// The "OK" and "キャンセル" buttons both print dialogs close with, OK the default.
void AddPrintDialogButtons(QDialog* dialog, QVBoxLayout* layout);

}  // namespace postcardprint
