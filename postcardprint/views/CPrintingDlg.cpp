/*
 * Shows a run's progress box and turns a cancel into a flag that the run polls. The cancel button
 * and a rejected dialog both set the flag; cancelled lets Qt deliver waiting events and then
 * reports it. The page loop therefore has to call cancelled regularly, or the box neither repaints
 * nor notices a click. PrintingDeviceName supplies a text for the printer label.
 */
#include "postcardprint/views/CPrintingDlg.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace postcardprint {

CPrintingDlg::CPrintingDlg(const QString& document, const QString& printer, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CPrintingDlg"));
    setWindowTitle(QString::fromUtf8("印刷中"));
    setWindowModality(Qt::ApplicationModal);
    auto* name = new QLabel(document, this);
    name->setObjectName(QStringLiteral("lblDocument"));
    auto* particle = new QLabel(QString::fromUtf8("を"), this);
    particle->setObjectName(QStringLiteral("lblTo"));
    auto* device = new QLabel(printer, this);
    device->setObjectName(QStringLiteral("lblPrinter"));
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {name, particle, device}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addStretch();
    layout->addLayout(row);
    // The button sets the flag without closing the box, which stays up until its owner ends it.
    connect(cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    // Closing the box by its title bar is a cancel too; the run closes it when it ends.
    connect(this, &QDialog::rejected, this, [this] { m_cancelled = true; });
}

// Events must run before the flag is read, because a click made while a page was printing is still
// waiting in the queue. Other handlers can run during this call too, so callers need their own
// guard against being entered again. The flag is never cleared, so each run needs a new dialog.
bool CPrintingDlg::cancelled()
{
    QCoreApplication::processEvents();
    return m_cancelled;
}

// A null device, or one that is not a QPrinter, gives an empty string. For output to a file only
// the last part of the path is returned: /tmp/cards.pdf becomes cards.pdf.
QString PrintingDeviceName(const QPagedPaintDevice* device)
{
    const auto* printer = dynamic_cast<const QPrinter*>(device);
    if (!printer) return QString();
    if (!printer->outputFileName().isEmpty())
        return QFileInfo(printer->outputFileName()).fileName();
    return printer->printerName();
}

}  // namespace postcardprint
