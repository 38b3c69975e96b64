#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace homeledger {

class frmKankyoSyukei;

// "環境の集計CSV": writes the view the totals window shows to a CSV file, proposed in the
// user's Documents folder as 環境0n.csv; asks before it replaces a file and says whether the
// file was made.
class frmKankyoSyukeiCsv : public QDialog
{
    Q_OBJECT

public:
    explicit frmKankyoSyukeiCsv(QWidget* parent = nullptr);
    ~frmKankyoSyukeiCsv() override;

    void SetForm(frmKankyoSyukei* owner) { m_owner = owner; }
    void setSyurui(int kind);
    int syurui() const { return m_syurui; }
    void setMCount(int count) { m_mCount = count; }
    int MCount() const { return m_mCount; }
    // True when the file was written (the dialog then closes).
    bool FncCsvWrite();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void browse();

    frmKankyoSyukei* m_owner = nullptr;
    int m_syurui = 0;
    int m_mCount = 1;
    bool m_loaded = false;
    QLabel* LblCap1 = nullptr;
    QLabel* lblKikan = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* BtnSearch = nullptr;
    QPushButton* CmdStart = nullptr;
    QPushButton* CmdCancel = nullptr;
};

}  // namespace homeledger
