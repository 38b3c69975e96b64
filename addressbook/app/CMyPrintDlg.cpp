/*
 * Rewords and trims Qt's own print dialog by looking up its widgets by object name. Both
 * constructors run init(), which sets the options and relabels once; showEvent relabels again
 * after the base class has handled the show. So relabel() must give the same result however often
 * it runs. PreparePrinter works on the printer, not on the dialog, and settles PDF output where no
 * printer is installed.
 */
#include "addressbook/app/CMyPrintDlg.h"

#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>

#include "platform/printer/PrintDialogs.h"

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
    // With no printer there is nothing to print on but a file.
    setOption(QAbstractPrintDialog::PrintToFile, QPrinterInfo::availablePrinterNames().isEmpty());
    setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    setOption(QAbstractPrintDialog::PrintSelection, false);
    relabel();
}

namespace {

// The layout that holds the widget directly, searched from the top layout down.
QLayout* layoutHolding(QLayout* layout, QWidget* widget)
{
    // Widgets and spacers have a null layout(), so the recursion ends here for them.
    if (!layout) return nullptr;
    // indexOf sees direct items only; widgets in nested layouts are found by the loop below.
    if (layout->indexOf(widget) >= 0) return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget)) return found;
    return nullptr;
}

}  // namespace

void CMyPrintDlg::relabel()
{
    // The range is of records: "レコード指定 [1] レコードから [n] レコードまで".
    if (auto* range = findChild<QRadioButton*>(QStringLiteral("printRange")))
        range->setText(QStringLiteral("レコード指定"));
    auto* from = findChild<QSpinBox*>(QStringLiteral("from"));
    auto* to = findChild<QSpinBox*>(QStringLiteral("to"));
    if (from && to) {
        for (QLabel* label : from->parentWidget()->findChildren<QLabel*>()) {
            QLayout* holder = layoutHolding(from->parentWidget()->layout(), label);
            // findChildren also returns labels deeper down or in other rows. Only one that shares
            // its layout with the "to" box belongs to the range and is reworded.
            if (!holder || holder != layoutHolding(from->parentWidget()->layout(), to)) continue;
            // On a later run the label added below sits beside "to" as well, and without this
            // check it would be turned into "レコードから".
            if (label->objectName() == QLatin1String("lblRecordsTo")) continue;
            label->setText(QStringLiteral("レコードから"));
            label->setObjectName(QStringLiteral("lblRecordsFrom"));
        }
        if (!findChild<QLabel*>(QStringLiteral("lblRecordsTo"))) {
            auto* until = new QLabel(QStringLiteral("レコードまで"), to->parentWidget());
            until->setObjectName(QStringLiteral("lblRecordsTo"));
            QLayout* holder = layoutHolding(to->parentWidget()->layout(), to);
            if (auto* box = qobject_cast<QBoxLayout*>(holder)) {
                box->insertWidget(box->indexOf(to) + 1, until);
            } else if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                // The label goes just past the cells "to" covers: at column 3 with a span of 1 it
                // lands in column 4 of the same row.
                grid->getItemPosition(grid->indexOf(to), &row, &column, &rows, &columns);
                grid->addWidget(until, row, column + columns);
            } else {
                // No place for a label is known in other layouts, so the spin box carries the
                // words itself. A later run finds no lblRecordsTo, comes here again and sets the
                // same suffix.
                delete until;
                to->setSuffix(QStringLiteral(" レコードまで"));
            }
        }
    }
    platform::printer::relabelPrintDialog(this);
    // A list of page numbers has no meaning for records.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"})
        if (auto* w = findChild<QWidget*>(QLatin1String(name))) w->hide();
}

void CMyPrintDlg::showEvent(QShowEvent* event)
{
    QPrintDialog::showEvent(event);
    // Runs after the base class, so that wording set while showing does not replace ours.
    relabel();
}

void CMyPrintDlg::SetHasSelection(bool hasSelection)
{
    setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    setPrintRange(hasSelection ? QAbstractPrintDialog::Selection : QAbstractPrintDialog::AllPages);
}

void CMyPrintDlg::PreparePrinter(QPrinter& printer)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A file name already set on the printer is kept.
    if (!printer.outputFileName().isEmpty()) return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown or not created yet; the home folder stands in for it.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("住所録.pdf")));
}

}  // namespace addressbook
