#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

namespace suiteutil {

// The import of the postcard product's address files: the user picks a folder and an ".adb"
// file in it; the file is checked, copied (a fifth-version file converted) into the data
// root's work folder and handed to the social book, which reads it as a new address book.
// The work folder is removed afterwards. The window stays open after each message.
class frmCvtQuill : public QDialog
{
    Q_OBJECT

public:
    explicit frmCvtQuill(QWidget* parent = nullptr);
    ~frmCvtQuill() override;

    // Shows folder in the tree (tests and the start).
    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void folderChanged(const QString& folder);
    void drvDrive_Change(int index);
    void cmdEdit_Click(int index);

    QComboBox* m_drive = nullptr;
    QTreeView* m_tree = nullptr;
    QFileSystemModel* m_model = nullptr;
    QLabel* m_dirNm = nullptr;
    QListWidget* m_files = nullptr;
    QString m_folder;
    bool m_loaded = false;
};

}  // namespace suiteutil
