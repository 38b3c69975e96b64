/*
 * Builds the printer choice, the PDF file row and the closing buttons of a print dialog. add
 * creates the widgets inside the dialog and hands back plain pointers to them, which enableFile
 * later uses to switch the file row on or off. No signal of the printer box is connected here, so
 * the caller runs enableFile itself, at the start and after a change of printer.
 */
#include "postcardprint/dialogs/PrinterChoiceBox.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/printer/PrintDialogs.h"

namespace postcardprint {

PrinterChoiceBox PrinterChoiceBox::add(QWidget* dialog, QVBoxLayout* layout)
{
    PrinterChoiceBox box;
    auto* group = new QGroupBox(QStringLiteral("プリンタ"), dialog);
    auto* form = new QFormLayout(group);
    box.printer = new QComboBox(group);
    box.printer->setObjectName(QStringLiteral("cboPrinter"));
    box.printer->addItems(platform::printer::printerNames());
    form->addRow(QStringLiteral("プリンタ名(&N):"), box.printer);
    auto* fileRow = new QHBoxLayout;
    box.pdfFile = new QLineEdit(group);
    box.pdfFile->setObjectName(QStringLiteral("txtPdfFile"));
    box.browse = new QPushButton(QStringLiteral("参照..."), group);
    box.browse->setObjectName(QStringLiteral("cmdBrowse"));
    fileRow->addWidget(box.pdfFile, 1);
    fileRow->addWidget(box.browse);
    form->addRow(QStringLiteral("ファイル名:"), fileRow);
    layout->addWidget(group);
    // The click handler copies this pointer because box is a local that is gone by the time the
    // button is pressed.
    QLineEdit* file = box.pdfFile;
    QObject::connect(box.browse, &QPushButton::clicked, dialog, [dialog, file] {
        const QString path = QFileDialog::getSaveFileName(
            dialog, QStringLiteral("PDF ファイル"), file->text(),
            QStringLiteral("PDF ファイル (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
        // A cancelled file dialog returns an empty path, and the name already entered stays.
        if (!path.isEmpty()) file->setText(path);
    });
    return box;
}

void PrinterChoiceBox::enableFile() const
{
    // The choice is recognised by its shown text, so the list entry must read exactly as
    // kPdfPrinterName.
    const bool pdf = printer->currentText() == platform::printer::kPdfPrinterName;
    pdfFile->setEnabled(pdf);
    browse->setEnabled(pdf);
}

void AddPrintDialogButtons(QDialog* dialog, QVBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK also answers the Enter key.
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

}  // namespace postcardprint
