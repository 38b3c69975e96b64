#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace liveupgrade {

// The run-mode list of the -X switch: OK or a double click returns the chosen mode. OK with
// nothing chosen does nothing, so the list stays until a mode or Cancel is chosen.
class CModeSelectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CModeSelectDlg(const QStringList& modes, QWidget* parent = nullptr);
    QString Mode() const { return m_Mode; }

private:
    void Choose();

    QListWidget* m_List;
    QString m_Mode;
};
}  // namespace liveupgrade
