#pragma once

#include <QDialog>
#include <array>

#include "addressbook/data/basNames.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 抽出条件の設定: one extraction condition as 32 three-state classification boxes (checked:
// the record must have it, unchecked: must not, indeterminate: ignored), a name and how the
// boxes combine. 登録 keeps it with the book, 一時設定 for this session, 削除 removes it.
namespace addressbook {

class CConditionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CConditionDlg(QWidget* parent = nullptr);
    // Entry 0 makes a new condition, entry k edits condition k-1 of the book.
    void SetEntry(int entry);
    // After one of the three action buttons: the condition as edited and the combo entry that
    // shows it (0 after a removal); the book already holds the change.
    const ConditionEdit& result() const { return m_result; }
    int selectedEntry() const { return m_selected; }

private:
    void finish(bool temporary, bool remove);

    int m_entry = 0;
    int m_selected = 0;
    ConditionEdit m_result;
    QLineEdit* m_name;
    std::array<QCheckBox*, 32> m_boxes{};
    QRadioButton* m_any;
    QRadioButton* m_all;
    QPushButton* m_delete;
    QPushButton* m_register;
    QPushButton* m_temporary;
};

}  // namespace addressbook
