#pragma once

#include <cstdint>

#include "homeledger/salary/KyuyoNaviPage.h"

class QComboBox;
class QPushButton;

namespace homeledger {

// Page 2/4 of the set-up wizard: the names of the definition's five kinds, each written at
// once when the user renames it.
class frmKyuyoNavi2 : public salary::KyuyoNaviPage
{
    Q_OBJECT
    Q_PROPERTY(int ProKyuyoCd READ ProKyuyoCd WRITE setProKyuyoCd)

public:
    explicit frmKyuyoNavi2(QWidget* parent = nullptr);

    int ProKyuyoCd() const { return m_kyuyoCd; }
    void setProKyuyoCd(int code);
    void ProRedraw();

Q_SIGNALS:
    void HideForm(int mode);

protected:
    void naviClicked(int mode) override;

private:
    void renameKind();

    QComboBox* cboKyuyoNmSub = nullptr;
    QPushButton* cmdKyuyoNmSub = nullptr;
    int16_t m_kyuyoCd = 0;
};

}  // namespace homeledger
