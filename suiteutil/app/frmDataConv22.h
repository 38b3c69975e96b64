#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "suiteutil/data/OldInstallation.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace suiteutil {

// The take-over's first step: the older installations found on the disks, one of which the
// user picks (or chooses a folder by hand). "次へ >" goes on only for a folder of a known
// version, whose older data folders it then sets. The step hides itself and reports through
// HideForm (0 back, 1 next, 2 cancel) with the chosen folder and version; closing it by other
// means reports a cancel.
class frmDataConv22 : public QDialog
{
    Q_OBJECT

public:
    explicit frmDataConv22(QWidget* parent = nullptr);
    ~frmDataConv22() override;

    void setProOldPathTbl(const QList<OldInstallation::Found>& table);
    void setProOldPathCnt(int count) { m_count = count; }

Q_SIGNALS:
    void HideForm(quint8 pRetMode, const QString& pOldInstallPath, qint16 pVersion);
    void UloadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void lstPathNm_Click(int row);
    void cmdDir_Click();
    void navigate(quint8 mode);
    void fillList();

    QList<OldInstallation::Found> m_table;
    int m_count = 0;
    QString m_path;
    int m_version = 0;
    QListWidget* m_list = nullptr;
    QLabel* m_pathLabel = nullptr;
    bool m_loaded = false;
};

}  // namespace suiteutil
