#pragma once

#include "platform/ui/ByteNameFileDialog.h"

class QLabel;

namespace postcardprint {

class CLayoutPreview;

// The open dialogs of the layout files: the file dialog (not the desktop's own, so that it can
// carry a panel; its list holds the files named in CP932 bytes too) painted in the program's dialog
// colour, with a preview of the selected layout and its paper, orientation and comment. It starts
// in the folder of the side's last file and remembers the side's filter for the run; after OK the
// chosen path is the side's last file and the property "path".
class CLayoutFileDialog : public platform::ui::ByteNameFileDialog
{
    Q_OBJECT

public:
    CLayoutFileDialog(bool addressSide, QWidget* parent = nullptr);
    CLayoutPreview* preview() const { return m_preview; }
    int DoModal();
    void done(int result) override;

private:
    void onCurrentChanged(const QString& path);
    void clearPanel();

    bool m_addressSide;
    CLayoutPreview* m_preview = nullptr;
    QLabel* m_paper = nullptr;
    QLabel* m_orientation = nullptr;
    QLabel* m_comment = nullptr;
};

class CHeadFileDialog : public CLayoutFileDialog
{
    Q_OBJECT

public:
    explicit CHeadFileDialog(QWidget* parent = nullptr) : CLayoutFileDialog(true, parent)
    {
        setObjectName(QStringLiteral("CHeadFileDialog"));
    }
};

class CTailFileDialog : public CLayoutFileDialog
{
    Q_OBJECT

public:
    explicit CTailFileDialog(QWidget* parent = nullptr) : CLayoutFileDialog(false, parent)
    {
        setObjectName(QStringLiteral("CTailFileDialog"));
    }
};

}  // namespace postcardprint
