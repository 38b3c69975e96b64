#pragma once

#include "postcardprint/dialogs/CViewFileDialog.h"

class QCheckBox;
class QProgressBar;

namespace postcardprint {

class CThumbnailList;

// "画像ファイルを開く": the picture file dialog with a panel under it that shows the pictures
// of the current folder as thumbnails ("プレビュー表示"). Clicking a thumbnail chooses the
// file, a double click opens it. When the suite's illustration disc is mounted the dialog
// starts in its root folder; otherwise it says once where the illustrations come from (until
// the user ticks that the notice is no longer wanted) and looks for the disc again.
// After OK the chosen path is the property "path".
class CImageFileDialog : public CViewFileDialog
{
    Q_OBJECT

public:
    // An empty initial folder leaves the dialog's own choice.
    explicit CImageFileDialog(QWidget* parent = nullptr, const QString& initialFolder = {});

    int DoModal() { return exec(); }
    void done(int result) override;

    CThumbnailList* thumbnails() const { return m_thumbnails; }
    // The filter chosen, from 1.
    int filterIndex() const;
    // The height the panel adds to the dialog while the thumbnails show.
    int panelHeight() const { return m_panelHeight; }

    // Process-wide: the user asked not to see the disc notice again in this run.
    static bool& discHintOff();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onPreviewToggled(bool checked);
    void onFolderChanged();
    void onFilterChanged();
    void onSelectionChanged(const QString& path);
    void fillThumbnails();
    void showPanel(bool shown);
    void enablePreview();
    void showDiscHint();

    QCheckBox* m_preview = nullptr;
    QProgressBar* m_progress = nullptr;
    CThumbnailList* m_thumbnails = nullptr;
    QWidget* m_panel = nullptr;
    QString m_folder;  // the folder the panel was last made for
    int m_panelHeight = 0;
    int m_lastFilter = 1;
    bool m_hintDone = false;
    bool m_started = false;
};

}  // namespace postcardprint
