#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace common::cards {

// "メモ記入": the modeless window in which the memo of the card in view is written. It edits
// CardState.MemoText, marks the memo digit of ChgFlg on every edit and keeps the card window's
// balloon in step whenever the user leaves it; the memo reaches the database only when the card
// is saved. The daily log's variant stores the memo without a balloon (kind 212).
class frmCardMemo : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxBytes = 800;

    explicit frmCardMemo(QWidget* parent = nullptr);
    ~frmCardMemo() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextChanged();
    // MemoText from the box, and the balloon of the card window in view.
    void storeMemo();

    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* cmdClose = nullptr;
    bool m_loading = true;
    bool m_unloaded = false;
};

}  // namespace common::cards
