#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "common/ui/basModalShow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace common::cards {

// The password dialog: enter mode (ProEditType 0) asks for the password before something
// protected opens; set mode (1) sets, changes or removes it. The stored value it is given is
// a salted hash (or plain text of older data) and is only compared, never shown. Results by
// ULoadForm: 0 closed with the close box, 1 the entered password matched, 11 cancelled in
// enter mode, 2 a new password was accepted (pPassWord the new password as typed, trimmed,
// for the caller to store as a hash; flag 1, or 0 when it was removed), 22 cancelled in set
// mode. A new password is 4 half-width letters or digits.
class frmPassword : public QDialog
{
    Q_OBJECT

public:
    explicit frmPassword(QWidget* parent = nullptr);
    ~frmPassword() override;

    void ProEditType(uint8_t type) { m_editType = type; }
    void ProWindowTitle(const QString& title) { m_windowTitle = title; }
    void ProLabelTitle(const QString& title) { m_labelTitle = title; }
    void ProPassWord(const QString& stored) { m_password = stored; }
    void ProPassWordFlg(uint8_t flag) { m_passwordFlg = flag; }

    // Lays the dialog out for its mode; called by showEvent, so set the properties first.
    void SubLoad();
    uint8_t result() const { return m_result; }
    // The password typed in the first box when it matched the stored one (enter mode, or the
    // current password in set mode); empty otherwise. The box's key is derived from it.
    const QString& FncTypedPassword() const { return m_typed; }

Q_SIGNALS:
    void ULoadForm(uint8_t pFlg, const QString& pPassWord, uint8_t pPassWordFlg);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void onOk();
    void onCancel();
    void finish(uint8_t result);

    QLabel* lblTitle = nullptr;
    QLabel* lblPass0 = nullptr;
    QLabel* lblPass1 = nullptr;
    QLabel* lblHint = nullptr;
    QLineEdit* txtPass0 = nullptr;
    QLineEdit* txtPass1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    uint8_t m_editType = 0;
    QString m_typed;
    QString m_windowTitle;
    QString m_labelTitle;
    QString m_password;
    uint8_t m_passwordFlg = 0;
    uint8_t m_result = 0;
    bool m_loaded = false;
    bool m_finished = false;
    std::unique_ptr<common::basModalShow::ModalFlagGuard> m_modal;
};

}  // namespace common::cards
