#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "common/ui/basModalShow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace homeledger {

// The ledger password prompt "パスワード入力". It holds the modal-busy flag at 1 while it is up,
// so that closing requests of the application are refused meanwhile, and writes the gate state
// of basPassWord just before it closes: 0 after the right password, 1 after 中止.
class frmPassword : public QDialog
{
    Q_OBJECT

public:
    explicit frmPassword(QWidget* parent = nullptr);
    ~frmPassword() override;

    void ProKakeiNm(const QString& name);
    // The stored password (a hash, or plain text of older data); never shown.
    void ProKakeiPass(const QString& stored);
    void SubSetForm(QWidget* owner);
    // The text that passed, for re-storing an older password as a hash.
    QString acceptedText() const { return m_accepted; }

protected:
    void reject() override;

private:
    void onOk();
    void onCancel();
    void onTextChanged(const QString& text);

    QLabel* lblName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QString m_stored;
    QString m_accepted;
    QPointer<QWidget> m_owner;
    std::unique_ptr<common::basModalShow::ModalFlagGuard> m_modal;
};

}  // namespace homeledger
