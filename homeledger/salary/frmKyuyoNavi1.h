#pragma once

#include <QPointer>
#include <cstdint>

#include "homeledger/app/cKouza.h"
#include "homeledger/salary/KyuyoNaviPage.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace homeledger {

// Page 1/4 of the set-up wizard: the definition's name and how the pay arrives. "次へ >" writes
// the 給与明細 row (a new one the first time, the same one after "< 戻る").
class frmKyuyoNavi1 : public salary::KyuyoNaviPage, public KouzaSubscriber
{
    Q_OBJECT
    Q_PROPERTY(QString ProKyuyoNm READ ProKyuyoNm WRITE setProKyuyoNm)
    Q_PROPERTY(int ProBankCd READ ProBankCd WRITE setProBankCd)

public:
    explicit frmKyuyoNavi1(QWidget* parent = nullptr);
    ~frmKyuyoNavi1() override;

    QString Keyget() const override { return objectName(); }
    QString ProKyuyoNm() const { return m_name; }
    void setProKyuyoNm(const QString& name) { m_name = name; }
    int ProBankCd() const { return m_bankCd; }
    void setProBankCd(int code) { m_bankCd = int16_t(code); }
    // The accounts listed again and the name and account shown from the properties.
    void ProRedraw();
    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) override;

Q_SIGNALS:
    void HideForm(int mode, int kyuyoCd, const QString& name, int bankCd);

protected:
    void naviClicked(int mode) override;

private:
    void paymentChosen(bool cash);
    void accountChosen();
    bool FncInputCheck();
    bool FncKyuyoWrite();

    QLineEdit* txtKyuyoNm = nullptr;
    QRadioButton* optSikyu1 = nullptr;
    QRadioButton* optSikyu2 = nullptr;
    QComboBox* cboKouza = nullptr;
    QString m_name;
    int16_t m_bankCd = 0;
    int16_t m_kyuyoCd = 0;
    int m_lastAccount = -1;
    bool m_guard = false;
    bool m_accountsChanged = false;
    QPointer<QWidget> m_kouzaSet;
};

}  // namespace homeledger
