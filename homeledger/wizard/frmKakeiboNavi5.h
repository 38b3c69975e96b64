#pragma once

#include <QPointer>

#include "homeledger/wizard/NaviStep.h"
#include "homeledger/wizard/frmKakeiboNaviSub5.h"

namespace homeledger {

// Page 5 of the new-ledger wizard: the ledger is ready; the other settings (accounts, cards,
// payslips, automatic entries) can be made here, and "完了" finishes the wizard.
class frmKakeiboNavi5 : public KakeiboNaviStep
{
    Q_OBJECT

public:
    frmKakeiboNavi5();
    ~frmKakeiboNavi5() override;

    frmKakeiboNaviSub5* SettingsWindow() const { return m_sub5; }

private:
    void CmdSonotaClick();

    QPointer<frmKakeiboNaviSub5> m_sub5;
};

}  // namespace homeledger
