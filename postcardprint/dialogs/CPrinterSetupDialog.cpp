/*
 * Lets the user choose a printer, the PDF file and colour or grey printing, with dynamic
 * properties as input and output. Showing the dialog copies the properties into the controls, and
 * closing it with OK copies the controls back. Choosing a printer resets the colour mode to that
 * printer's default, so a stored mode has to be applied after the printer.
 */
#include "postcardprint/dialogs/CPrinterSetupDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "postcardprint/dialogs/PrinterChoiceBox.h"
#include "postcardprint/document/PrinterDefaults.h"

namespace postcardprint {

CPrinterSetupDialog::CPrinterSetupDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPrinterSetupDialog"));
    setWindowTitle(QStringLiteral("プリンタの設定"));
    auto* layout = new QVBoxLayout(this);

    const PrinterChoiceBox printer = PrinterChoiceBox::add(this, layout);
    m_printer = printer.printer;
    m_pdfFile = printer.pdfFile;
    m_browse = printer.browse;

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

    AddPrintDialogButtons(this, layout);

    // activated fires for the user's choice but not for setCurrentIndex, so code that changes the
    // row calls printerChanged itself.
    connect(m_printer, &QComboBox::activated, this, &CPrinterSetupDialog::printerChanged);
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
        // This follows printerChanged, which would otherwise overwrite the stored mode with the
        // default. If the stored printer is not in the list, the stored mode is passed over and
        // the printer shown keeps its own default.
        if (index >= 0 && property("grayscale").isValid())
            (property("grayscale").toBool() ? m_grey : m_colour)->setChecked(true);
    }
    m_pdfFile->setText(property("pdfFile").toString());
    QDialog::showEvent(event);
}

void CPrinterSetupDialog::printerChanged()
{
    const QString name = m_printer->currentText();
    PrinterChoiceBox{m_printer, m_pdfFile, m_browse}.enableFile();
    // Each printer starts in its own colour mode.
    (PrinterDefaults::printsGrey(name) ? m_grey : m_colour)->setChecked(true);
}

void CPrinterSetupDialog::done(int result)
{
    // Cancel writes nothing, so the properties keep the values they had before.
    if (result == QDialog::Accepted) {
        setProperty("printerName", m_printer->currentText());
        setProperty("pdfFile", m_pdfFile->text());
        setProperty("grayscale", m_grey->isChecked());
    }
    QDialog::done(result);
}

}  // namespace postcardprint
