/*
 * Asks for a printer, a range of records and a number of copies, and hands the answers to the
 * caller as dynamic properties. Properties set beforehand are read when the dialog is shown;
 * updateControls then enables what the chosen printer and range allow. OK passes through a range
 * check that can keep the dialog open.
 */
#include "postcardprint/dialogs/CRecPrintDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/printer/PrintDialogs.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/DialogMessages.h"
#include "postcardprint/dialogs/PrinterChoiceBox.h"
#include "postcardprint/document/PrinterDefaults.h"

namespace postcardprint {

CRecPrintDlg::CRecPrintDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CRecPrintDlg"));
    setWindowTitle(QStringLiteral("印刷"));
    auto* layout = new QVBoxLayout(this);

    const PrinterChoiceBox printer = PrinterChoiceBox::add(this, layout);
    m_printer = printer.printer;
    m_pdfFile = printer.pdfFile;
    m_browse = printer.browse;

    auto* rangeBox = new QGroupBox(QStringLiteral("印刷範囲"), this);
    auto* rangeLayout = new QVBoxLayout(rangeBox);
    m_all = new QRadioButton(QStringLiteral("全て"), rangeBox);
    m_all->setObjectName(QStringLiteral("optAll"));
    m_all->setChecked(true);
    m_range = new QRadioButton(QStringLiteral("レコード指定"), rangeBox);
    m_range->setObjectName(QStringLiteral("optRange"));
    rangeLayout->addWidget(m_all);
    rangeLayout->addWidget(m_range);
    auto* numbers = new QHBoxLayout;
    m_from = new QLineEdit(rangeBox);
    m_from->setObjectName(QStringLiteral("txtFrom"));
    m_to = new QLineEdit(rangeBox);
    m_to->setObjectName(QStringLiteral("txtTo"));
    // The validator limits typing to digits of a plausible size; the real limits are tested in
    // check() when OK is pressed.
    for (QLineEdit* e : {m_from, m_to}) e->setValidator(new QIntValidator(0, 999999, e));
    auto* fromLabel = new QLabel(QStringLiteral("レコードから"), rangeBox);
    fromLabel->setObjectName(QStringLiteral("lblFrom"));
    fromLabel->setBuddy(m_from);
    auto* toLabel = new QLabel(QStringLiteral("レコードまで"), rangeBox);
    toLabel->setObjectName(QStringLiteral("lblTo"));
    toLabel->setBuddy(m_to);
    numbers->addWidget(m_from);
    numbers->addWidget(fromLabel);
    numbers->addWidget(m_to);
    numbers->addWidget(toLabel);
    rangeLayout->addLayout(numbers);
    layout->addWidget(rangeBox);

    auto* copiesRow = new QFormLayout;
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("spnCopies"));
    m_copies->setRange(1, 999);
    copiesRow->addRow(QStringLiteral("部数(&C):"), m_copies);
    layout->addLayout(copiesRow);

    AddPrintDialogButtons(this, layout);

    // currentIndexChanged also fires when showEvent selects the stored printer, so the file and
    // copies controls follow without a further call.
    connect(m_printer, &QComboBox::currentIndexChanged, this, &CRecPrintDlg::updateControls);
    connect(m_all, &QRadioButton::toggled, this, &CRecPrintDlg::updateControls);
    connect(m_range, &QRadioButton::toggled, this, &CRecPrintDlg::updateControls);
    setMinMax(1, 1);
    updateControls();
}

void CRecPrintDlg::setMinMax(int minimum, int maximum)
{
    // The limits are forced to be at least 1 and in order: (0, 0) gives 1 to 1, and (3, 2) gives 3
    // to 3. Both edits are reset to the full range, so numbers typed before are lost.
    m_min = std::max(1, minimum);
    m_max = std::max(m_min, maximum);
    m_from->setText(QString::number(m_min));
    m_to->setText(QString::number(m_max));
}

void CRecPrintDlg::setRangeEnabled(bool enabled)
{
    m_range->setEnabled(enabled);
    // A disabled range button must not stay checked, or done() would still report the typed
    // numbers. Enabling the choice again does not bring the range back.
    if (!enabled) m_all->setChecked(true);
    updateControls();
}

void CRecPrintDlg::showEvent(QShowEvent* event)
{
    // A property that was not set leaves the values from earlier setMinMax and setRangeEnabled
    // calls in force. A maximum without a minimum starts the range at record 1.
    if (property("maxRecord").isValid())
        setMinMax(property("minRecord").isValid() ? property("minRecord").toInt() : 1,
                  property("maxRecord").toInt());
    if (property("rangeEnabled").isValid()) setRangeEnabled(property("rangeEnabled").toBool());
    // Called even if no property changed a control, because "copiesAsPages" may have been set
    // after the constructor ran.
    updateControls();
    if (const int index = m_printer->findText(property("printerName").toString()); index >= 0) {
        m_printer->setCurrentIndex(index);
        m_pdfFile->setText(property("pdfFile").toString());
    }
    QDialog::showEvent(event);
}

void CRecPrintDlg::updateControls()
{
    PrinterChoiceBox{m_printer, m_pdfFile, m_browse}.enableFile();
    m_from->setEnabled(m_range->isChecked());
    m_to->setEnabled(m_range->isChecked());
    // Copies are made by the printer, or by printing the page again where the caller does so.
    const bool copies = property("copiesAsPages").toBool() ||
                        PrinterDefaults::makesCopies(m_printer->currentText());
    m_copies->setEnabled(copies);
    // The count goes back to 1, so a number entered for another printer is not reported for one
    // that cannot make copies. Returning to the first printer does not restore it.
    if (!copies) m_copies->setValue(1);
}

bool CRecPrintDlg::check()
{
    if (!m_range->isChecked()) return true;
    const int from = m_from->text().toInt();
    const int to = m_to->text().toInt();
    // With limits 1 to 20, "5" to "20" passes and "5" to "3" is refused. An empty edit reads as 0,
    // which lies below the minimum, since m_min is at least 1.
    if (from < m_min || to > m_max || from > to) {
        CLane2App::instance().showMessage(
            QString::fromUtf16(DialogMessages::kRecordRange).arg(m_min).arg(m_max));
        return false;
    }
    return true;
}

void CRecPrintDlg::done(int result)
{
    // Returning without calling QDialog::done keeps the dialog open for a correction.
    if (result == QDialog::Accepted && !check()) return;
    setProperty("printerName", m_printer->currentText());
    setProperty("pdfFile", m_pdfFile->text());
    setProperty("all", m_all->isChecked());
    // With all records chosen, the full limits are reported, so "from" and "to" are usable without
    // looking at "all".
    setProperty("from", m_range->isChecked() ? m_from->text().toInt() : m_min);
    setProperty("to", m_range->isChecked() ? m_to->text().toInt() : m_max);
    setProperty("copies", m_copies->value());
    QDialog::done(result);
}

}  // namespace postcardprint
