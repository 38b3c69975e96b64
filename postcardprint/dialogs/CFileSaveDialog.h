#pragma once

#include <QFileDialog>

#include "postcardprint/dialogs/FileSavePrompt.h"

namespace postcardprint {

// The save dialog of the layout files: the file dialog (not the desktop's own, so that it can
// carry a button) painted in the program's dialog colour, with "ﾌｧｲﾙの情報..." showing the
// paper and orientation of the document being saved and letting the user edit its comment.
// The comment is the dialog's until the caller takes it after OK; cancelling the information
// dialog keeps it as it was.
class CFileSaveDialog : public QFileDialog, public FileSavePrompt
{
    Q_OBJECT

public:
    explicit CFileSaveDialog(QWidget* parent = nullptr);
    void SetDocument(const CBaseDocument* document) override;
    QString comment() const override { return m_comment; }
    int DoModal() { return exec(); }

private:
    void onFileInfo();

    QString m_comment;
    const CBaseDocument* m_document = nullptr;
};

}  // namespace postcardprint
