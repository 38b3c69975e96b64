#pragma once

#include <QWidget>

class QPlainTextEdit;

// The memo window of the record the health view shows ("メモ記入"): it edits the memo of the
// current-record state, marks the memo as changed when the text changes, and hands the text
// back when it loses activation (except on the check-up tab, kind 212) and when it closes.
namespace dailylog {

class frmCardMemo : public QWidget
{
    Q_OBJECT

public:
    explicit frmCardMemo(QWidget* parent = nullptr);
    ~frmCardMemo() override;
    QPlainTextEdit* memoBox() const { return txtMemo; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void handBack();
    QPlainTextEdit* txtMemo = nullptr;
    QString m_accepted;  // the last text within the limit
    bool m_filling = false;
    bool m_loaded = false;
};

}  // namespace dailylog
