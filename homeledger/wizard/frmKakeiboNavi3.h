#pragma once

#include <QPointer>
#include <array>

#include "homeledger/app/CHimoku.h"
#include "homeledger/wizard/NaviStep.h"

class QCheckBox;
class QRadioButton;

namespace homeledger {

class NaviImageButton;

// Page 3 of the new-ledger wizard: one of nine item sets, looked at and edited in the item
// editor, and whether the environmental book's default data come with it. "次へ >" copies the
// chosen set into the new ledger's master database. The ledger keeps its own copy of the sets
// ("himokdef.mdb"), so edits made to a set stay with that set.
class frmKakeiboNavi3 : public KakeiboNaviStep, public HimokuSubscriber
{
    Q_OBJECT

public:
    frmKakeiboNavi3();
    ~frmKakeiboNavi3() override;

    QString Keyget() const override { return objectName(); }
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;

    int16_t ChosenIndex() const { return m_index; }
    // True while the environment box is enabled and ticked.
    bool WithKankyou() const;
    // The item editor while it is open.
    QWidget* HimokuEditor() const { return m_editor; }

protected:
    void FormLoad() override;
    bool FncNext() override;

private:
    void OptHimokuClick(int16_t index);
    void CmdHimokuClick();
    QString setTable() const;

    std::array<QRadioButton*, 9> optHimoku{};
    QCheckBox* chkKankyou = nullptr;
    NaviImageButton* picCmdBase = nullptr;
    QPointer<QWidget> m_editor;
    int16_t m_index = 0;
    QString m_tableName;
};

}  // namespace homeledger
