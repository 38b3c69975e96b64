#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

namespace suiteutil {

// The folder picker of the take-over's first step: a disk box (the search roots of the older
// installations and the file-system root) over a folder tree. "OK" reports the tree's folder,
// "ｷｬﾝｾﾙ" the folder shown at the start; both hide and unload the picker.
class frmDataConv2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmDataConv2(QWidget* parent = nullptr);
    ~frmDataConv2() override;

    void setProOldInstallPath(const QString& path) { m_start = path; }
    // The folder the tree shows (ends with "/").
    QString folder() const;

Q_SIGNALS:
    void HideForm(quint8 pRetMode, const QString& pOldInstallPath);
    void UloadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void moveTo(const QString& path);
    void drvDrive_Change(int index);
    void finish(quint8 mode, const QString& path);

    QString m_start;
    QString m_current;
    QComboBox* m_drive = nullptr;
    QTreeView* m_tree = nullptr;
    QFileSystemModel* m_model = nullptr;
    QLabel* m_dir = nullptr;
    bool m_loaded = false;
    bool m_done = false;
};

}  // namespace suiteutil
