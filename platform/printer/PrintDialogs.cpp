/*
 * Lists the printers, picks a path for PDF output and asks the user for print settings. The
 * question goes to a replaceable runner when one is set, otherwise to Qt's dialog, whose
 * double-sided choices are relabelled before it opens.
 */
#include "platform/printer/PrintDialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace platform::printer {

namespace {
// A local static is built on first use, so a runner can be set even while other globals are still
// being initialised.
PrintDialogRunner& dialogRunner()
{
    static PrintDialogRunner runner;
    return runner;
}
}  // namespace

QStringList printerNames()
{
    QStringList names;
    const QString fallback = QPrinterInfo::defaultPrinterName();
    if (!fallback.isEmpty()) names << fallback;
    // The default printer is already in front and must not appear twice.
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (!names.contains(name)) names << name;
    // Added without condition, so a list of one name means that no printer is installed;
    // PreviewControl::qprinter relies on this.
    names << kPdfPrinterName;
    return names;
}

QString defaultPdfPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    QString base = QCoreApplication::applicationName();
    if (base.isEmpty()) base = QStringLiteral("print");
    return QDir(folder).filePath(
        base + QDateTime::currentDateTime().toString(QStringLiteral("-yyyyMMdd-hhmmss")) +
        QStringLiteral(".pdf"));
}

void setPrintDialogRunner(PrintDialogRunner runner) { dialogRunner() = std::move(runner); }

bool runPrintDialog(QPrinter& printer, QWidget* parent)
{
    if (dialogRunner()) return dialogRunner()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    relabelPrintDialog(&dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

void relabelPrintDialog(QWidget* dialog)
{
    if (!dialog) return;
    // Widgets are looked up by object name; one that is not found is skipped.
    if (auto* group = dialog->findChild<QGroupBox*>(QStringLiteral("duplex")))
        group->setTitle(QStringLiteral("両面印刷"));
    const std::pair<const char*, const char*> choices[] = {
        {"noDuplex", "なし"}, {"duplexLong", "長辺綴じ"}, {"duplexShort", "短辺綴じ"}};
    for (const auto& [name, text] : choices)
        if (auto* b = dialog->findChild<QAbstractButton*>(QLatin1String(name)))
            b->setText(QString::fromUtf8(text));
}

}  // namespace platform::printer
