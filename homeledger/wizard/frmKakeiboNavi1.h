#pragma once

#include <QTimer>

#include "homeledger/wizard/NaviStep.h"

class QCheckBox;
class QLineEdit;

namespace homeledger {

// Page 1 of the new-ledger wizard: the ledger's name and optional password. Its first
// successful "次へ >" reserves the ledger's code and makes the ledger's folder with its
// master database; later ones only replace name and password.
class frmKakeiboNavi1 : public KakeiboNaviStep
{
    Q_OBJECT

public:
    frmKakeiboNavi1();

    int16_t KakeiCd() const { return m_kakeiCd; }
    // True when the reservation created the ledger's folder (false when it found one).
    bool FolderMadeHere() const { return m_folderMadeHere; }

protected:
    bool FncNext() override;
    void FormLoad() override;
    void UserClose() override;
    void HideAndRaise(uint8_t mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onPasswordToggled();
    bool FncReserve();

    QLineEdit* txtKakeiNm = nullptr;
    QCheckBox* chkPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QTimer timCancel;
    int16_t m_kakeiCd = 0;
    QString m_kakeiNm;
    uint8_t m_passwordFlg = 0;
    QString m_password;
    bool m_folderMadeHere = false;
    bool m_kakeisetReady = false;
};

}  // namespace homeledger
