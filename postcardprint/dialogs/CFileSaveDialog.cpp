/*
 * Extends Qt's own file dialog with a button that opens an information dialog about the document
 * being saved. SetDocument supplies the document and the starting comment; the pointer is kept, so
 * the document must live as long as the button can be used. An edited comment stays in this
 * dialog, and the document is not written to.
 */
#include "postcardprint/dialogs/CFileSaveDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "platform/qln3cmn32/ColorProp.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CViewFileDialog.h"
#include "postcardprint/document/CHeadDoc.h"

namespace postcardprint {

namespace {

QString orientationText(bool horizontal)
{
    return horizontal ? QStringLiteral("横") : QStringLiteral("縦");
}

}  // namespace

CFileSaveDialog::CFileSaveDialog(QWidget* parent) : QFileDialog(parent)
{
    setObjectName(QStringLiteral("CFileSaveDialog"));
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    new platform::qln3cmn32::CColorDlg(QColor(255, 252, 196), this);
    auto* info = new QPushButton(QStringLiteral("ﾌｧｲﾙの情報..."), this);
    info->setObjectName(QStringLiteral("cmdFileInfo"));
    // An auto-default button could take the Enter key from the save button.
    info->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(info);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addLayout(row, grid->rowCount(), 0, 1, grid->columnCount());
    connect(info, &QPushButton::clicked, this, &CFileSaveDialog::onFileInfo);
    FitFileDialogTexts(*this);
}

// A null document leaves the comment as it was.
void CFileSaveDialog::SetDocument(const CBaseDocument* document)
{
    m_document = document;
    if (document) m_comment = platform::text::fromCp932(document->memo);
}

void CFileSaveDialog::onFileInfo()
{
    // The unique_ptr deletes the dialog on every way out, instead of leaving it to its parent. If
    // the registry yields nothing, or a widget that is no dialog, the click has no effect.
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CFileInfoDialog"), this));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    if (!dialog) return;
    QString paper, orientation;
    if (m_document) {
        paper = platform::text::fromCp932(m_document->paperName);
        orientation = orientationText(m_document->orientation == 1);
        auto* head = dynamic_cast<const CHeadDoc*>(m_document);
        if (head && head->paperId == 10000) {
            // A label sheet names the paper it is printed on.
            const QSize size = head->labelSheet.PaperSize;
            const CLane2App& app = CLane2App::instance();
            // The search takes the shorter side first, so the orientation is worked out
            // separately: 297 x 210 is looked up as 210, 297 and shown as 横. A square sheet counts
            // as 縦.
            const int index = app.FindPaperBySize(std::min(size.width(), size.height()),
                                                  std::max(size.width(), size.height()));
            paper = platform::text::fromCp932(app.GetPaperName(index));
            orientation = orientationText(size.width() > size.height());
        }
    }
    // Called by name because only a QDialog is known here; setInfo and comment must stay invokable
    // under these names and with these argument types.
    QMetaObject::invokeMethod(dialog, "setInfo", Q_ARG(QString, paper), Q_ARG(QString, orientation),
                              Q_ARG(QString, m_comment));
    if (dialog->exec() != QDialog::Accepted) return;
    QString edited;
    if (QMetaObject::invokeMethod(dialog, "comment", Q_RETURN_ARG(QString, edited)))
        m_comment = edited;
}

}  // namespace postcardprint
