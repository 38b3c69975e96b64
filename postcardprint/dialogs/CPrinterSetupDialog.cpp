#include "postcardprint/dialogs/CPrinterSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/printer/PrintDialogs.h"
#include "postcardprint/document/PrinterDefaults.h"

namespace postcardprint {

CPrinterSetupDialog::CPrinterSetupDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPrinterSetupDialog"));
    setWindowTitle(QStringLiteral("プリンタの設定"));
    auto* layout = new QVBoxLayout(this);

    auto* printerBox = new QGroupBox(QStringLiteral("プリンタ"), this);
    auto* printerForm = new QFormLayout(printerBox);
    m_printer = new QComboBox(printerBox);
    m_printer->setObjectName(QStringLiteral("cboPrinter"));
    m_printer->addItems(platform::printer::printerNames());
    printerForm->addRow(QStringLiteral("プリンタ名(&N):"), m_printer);
    auto* fileRow = new QHBoxLayout;
    m_pdfFile = new QLineEdit(printerBox);
    m_pdfFile->setObjectName(QStringLiteral("txtPdfFile"));
    m_browse = new QPushButton(QStringLiteral("参照..."), printerBox);
    m_browse->setObjectName(QStringLiteral("cmdBrowse"));
    fileRow->addWidget(m_pdfFile, 1);
    fileRow->addWidget(m_browse);
    printerForm->addRow(QStringLiteral("ファイル名:"), fileRow);
    layout->addWidget(printerBox);

    auto* colourBox = new QGroupBox(QStringLiteral("色"), this);
    auto* colourLayout = new QHBoxLayout(colourBox);
    m_colour = new QRadioButton(QStringLiteral("カラー"), colourBox);
    m_colour->setObjectName(QStringLiteral("optColour"));
    m_colour->setChecked(true);
    m_grey = new QRadioButton(QStringLiteral("グレースケール"), colourBox);
    m_grey->setObjectName(QStringLiteral("optGray"));
    colourLayout->addWidget(m_colour);
    colourLayout->addWidget(m_grey);
    layout->addWidget(colourBox);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_printer, &QComboBox::activated, this, &CPrinterSetupDialog::printerChanged);
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, QStringLiteral("PDF ファイル"), m_pdfFile->text(),
            QStringLiteral("PDF ファイル (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
        if (!path.isEmpty()) m_pdfFile->setText(path);
    });
    printerChanged();
}

void CPrinterSetupDialog::showEvent(QShowEvent* event)
{
    const QString name = property("printerName").toString();
    if (!name.isEmpty()) {
        // A printer no longer installed shows as the first one of the list.
        const int index = m_printer->findText(name);
        m_printer->setCurrentIndex(std::max(0, index));
        printerChanged();
        if (index >= 0 && property("grayscale").isValid())
            (property("grayscale").toBool() ? m_grey : m_colour)->setChecked(true);
    }
    m_pdfFile->setText(property("pdfFile").toString());
    QDialog::showEvent(event);
}

void CPrinterSetupDialog::printerChanged()
{
    const QString name = m_printer->currentText();
    const bool pdf = name == platform::printer::kPdfPrinterName;
    m_pdfFile->setEnabled(pdf);
    m_browse->setEnabled(pdf);
    // Each printer starts in its own colour mode.
    (PrinterDefaults::printsGrey(name) ? m_grey : m_colour)->setChecked(true);
}

void CPrinterSetupDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        setProperty("printerName", m_printer->currentText());
        setProperty("pdfFile", m_pdfFile->text());
        setProperty("grayscale", m_grey->isChecked());
    }
    QDialog::done(result);
}

}  // namespace postcardprint
