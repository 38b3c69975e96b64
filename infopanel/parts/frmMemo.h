#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace infopanel {

class MemoDialogHost;

// "メモ編集": edits one memo of the panel's memo part — whether it has a date and which, its
// colour and its text. It reaches the memo part through the panel object only: the part fills
// it on load and stores it on each command (0 OK, 1 close, 2 apply, 3 delete).
class frmMemo : public QDialog
{
    Q_OBJECT

public:
    explicit frmMemo(MemoDialogHost* panel, QWidget* parent = nullptr);
    // The load step: the memo part fills the dialog. False when it could not; the dialog then
    // stores nothing.
    bool load();
    // Refills the day list for the chosen year and month; -1 keeps the day shown.
    void update_day_combo(int lngCurrent_day = -1);

    QCheckBox* chkHas_date = nullptr;
    QComboBox* cboYear = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboDay = nullptr;
    QComboBox* imgcboColors = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdDelete = nullptr;

    bool changed() const { return m_bChanged; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool check_input();
    bool trimText();
    void mark_changed();
    void mark_unchanged();
    // Sends a command; false when the memo part could not store it.
    bool send(int32_t command);
    void finish(int32_t command);

    MemoDialogHost* m_panel;
    bool m_bChanged = false;
    bool m_filled = false;
    bool m_done = false;
    // The text refused to be left (too long): the click that would have left it is not made.
    bool m_leaveRefused = false;
};

}  // namespace infopanel
