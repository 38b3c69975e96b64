#pragma once

#include <array>

#include "homeledger/wizard/NaviStep.h"

class QRadioButton;

namespace homeledger {

class NaviImageButton;

// Page 4 of the new-ledger wizard: whether the ledger is kept with a budget, and the budget
// dialog for one monthly amount per main item. "次へ >" makes the new ledger's "suitou.ini"
// the current one and writes whether the cash book shows month totals.
class frmKakeiboNavi4 : public KakeiboNaviStep
{
    Q_OBJECT

public:
    frmKakeiboNavi4();

protected:
    void FormLoad() override;
    bool FncNext() override;

private:
    void CmdHimokuClick();

    QRadioButton* optYosan0 = nullptr;
    QRadioButton* optYosan6 = nullptr;
    NaviImageButton* picCmdBase = nullptr;
};

}  // namespace homeledger
