#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QListWidget;
class QPushButton;

// "メモ": the reusable memo texts. In selection mode a pick goes to the monthly memo window that
// opened the list (when there is one) and the list closes; edit mode adds ("登録"), replaces
// ("置換") and deletes ("削除") texts of at most 12 bytes. A write that fails says so and the
// list stays as it was.
namespace dailylog::eco {

class frmMemoSet;

class frmMemoCmb : public QDialog
{
    Q_OBJECT

public:
    explicit frmMemoCmb(QWidget* parent = nullptr);
    ~frmMemoCmb() override;

    // 1 selection, 0 edit.
    uint8_t mode() const { return m_mode; }
    void SubEdt();
    void SubAdd();
    void SubChg();
    void SubDel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SubSetMemoList();
    void onCurrentChanged(int row);
    void handOver();
    frmMemoSet* memoSet() const;

    uint8_t m_mode = 1;
    bool m_filling = false;
    bool m_wasActive = false;
    QListWidget* LstMemo = nullptr;
    QPushButton* cmdEdt = nullptr;
    QPushButton* cmdClose = nullptr;
    QLineEdit* txtMemo = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdChg = nullptr;
    QPushButton* cmdDel = nullptr;
    QWidget* m_editArea = nullptr;
};

}  // namespace dailylog::eco
