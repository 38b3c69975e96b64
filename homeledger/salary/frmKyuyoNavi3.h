#pragma once

#include <QPointer>
#include <cstdint>

#include "homeledger/app/CHimoku.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/salary/KyuyoMaster.h"
#include "homeledger/salary/KyuyoNaviPage.h"

class QComboBox;

namespace homeledger {

namespace salary {
class KyuyoItemGrids;
}

// Page 3/4 of the set-up wizard: per kind, the income items, deductions and deposit accounts,
// collected into the wizard's item table; nothing is written until the last page saves.
class frmKyuyoNavi3 : public salary::KyuyoNaviPage, public HimokuSubscriber, public KouzaSubscriber
{
    Q_OBJECT
    Q_PROPERTY(int ProKyuyoCd READ ProKyuyoCd WRITE setProKyuyoCd)

public:
    explicit frmKyuyoNavi3(QWidget* parent = nullptr);
    ~frmKyuyoNavi3() override;

    QString Keyget() const override { return objectName(); }
    // The wizard's item table; set before ProKyuyoCd.
    void SetTable(salary::KyuyoHimokuTbl* table);
    int ProKyuyoCd() const { return m_kyuyoCd; }
    // Reads the definition's items into the table and shows the first kind.
    void setProKyuyoCd(int code);
    // Back at this page: the kinds listed again, the table as it is.
    void ProRedraw();

    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;
    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) override;

Q_SIGNALS:
    void HideForm(int mode);

protected:
    void naviClicked(int mode) override;
    bool event(QEvent* event) override;

private:
    QComboBox* cboKyuyoNmSub = nullptr;
    salary::KyuyoItemGrids* m_grids = nullptr;
    salary::KyuyoHimokuTbl* m_table = nullptr;
    int16_t m_kyuyoCd = 0;
    QPointer<QWidget> m_himoku;
    QPointer<QWidget> m_kouzaSet;
};

}  // namespace homeledger
