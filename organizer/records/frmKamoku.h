#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

class QComboBox;
class QListWidget;
class QPushButton;

namespace common::cards {
class frmSyurui;
}

namespace platform::flexgrid {
class FlexGrid;
}

namespace organizer::records {

// "科目パターン": named lists of up to 23 subjects kept in the grades database, composed from
// the reference list of subject names (choice list 4), and transferred ("転記") into the subject
// column of the open grades card.
class frmKamoku : public QDialog
{
    Q_OBJECT

public:
    explicit frmKamoku(QWidget* parent = nullptr);
    ~frmKamoku() override;

    void SubGridInit();
    void SubRefListLoad();
    // The buttons' work, callable as the clicks are.
    void SubEntry();
    void SubDelete();
    void SubNew();
    void SubDeleteLine();
    void SubTenki();
    void SubEditList();
    // A name of the reference list picked: into the current line, then on to the next.
    void SubPick(const QString& subject);
    // A stored pattern chosen in the name box (its item index).
    void SubChoose(int index);

Q_SIGNALS:
    void KamokuCopy(const std::array<QString, 24>& subjects);
    void UloadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLock(bool on);
    std::array<QString, 24> subjects() const;
    void unload();

    platform::flexgrid::FlexGrid* grdKamoku = nullptr;
    QListWidget* List = nullptr;
    QComboBox* cboPattern = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPointer<common::cards::frmSyurui> m_editor;
    int m_chosen = -1;  // the item of the pattern chosen from the box; -1 for a typed name
    bool m_lock = false;
    bool m_unloaded = false;
};

}  // namespace organizer::records
