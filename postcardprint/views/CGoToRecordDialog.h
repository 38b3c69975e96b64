#pragma once

#include <QDialog>

class QLineEdit;
class QLabel;

namespace postcardprint {

// "ページの指定": the record number to show, from 1 to the record count. A number out of range
// is refused with its message and the focus goes back to the edit.
class CGoToRecordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CGoToRecordDialog(QWidget* parent = nullptr);
    void setRecord(int record, int count);
    int record() const { return m_record; }
    void accept() override;

private:
    QLineEdit* m_edit;
    QLabel* m_range;
    int m_record = 1;
    int m_count = 0;
};

}  // namespace postcardprint
