#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/ui/Drafts.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cKyuyoMei.h"
#include "homeledger/salary/KyuyoMaster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace homeledger {

namespace salary {
class KyuyoItemGrids;
}

// "給与明細票設定": one definition's name, payment, kind names and the items of its five
// kinds. Edit mode reads the definition and stays open after "登録"; navigation mode is the
// set-up wizard's last page: it shows what the wizard collected (its table and properties),
// saves it with "登録" or hands back with "< 戻る" / "ｷｬﾝｾﾙ". The mode and the definition are
// set before the window is first shown.
class frmKyuyoSet : public QDialog,
                    public HimokuSubscriber,
                    public KouzaSubscriber,
                    public KyuyoMeiSubscriber
{
    Q_OBJECT
    Q_PROPERTY(int ProKyuyoCd READ ProKyuyoCd WRITE setProKyuyoCd)
    Q_PROPERTY(int ProBankCd READ ProBankCd WRITE setProBankCd)
    Q_PROPERTY(QString ProKyuyoNm READ ProKyuyoNm WRITE setProKyuyoNm)
    Q_PROPERTY(int ProNaviMode READ ProNaviMode WRITE setProNaviMode)

public:
    explicit frmKyuyoSet(QWidget* parent = nullptr);
    ~frmKyuyoSet() override;

    QString Keyget() const override { return objectName(); }
    int ProKyuyoCd() const { return m_kyuyoCd; }
    void setProKyuyoCd(int code) { m_kyuyoCd = int16_t(code); }
    int ProBankCd() const { return m_bankCd; }
    void setProBankCd(int code) { m_bankCd = int16_t(code); }
    QString ProKyuyoNm() const { return m_name; }
    void setProKyuyoNm(const QString& name) { m_name = name; }
    int ProNaviMode() const { return m_naviMode; }
    // 1: navigation mode. Loads the window, which reads the mode.
    void setProNaviMode(int mode);
    // Navigation mode: the items the wizard collected (the wizard keeps the table).
    void SetTable(salary::KyuyoHimokuTbl* table) { m_table = table; }
    // Navigation mode, back at this page: the accounts, name, kinds and grids shown again.
    void ProRedraw();
    // Clears the changed flag, so that the next close asks nothing.
    void ProUnload() { m_changed = 0; }
    // Closes without the navigation-mode refusal of a close from the window menu.
    void Unload();
    void SetForm(QWidget* owner) { m_owner = owner; }

    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;
    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) override;
    void KyuyoMeiNotify(QString&, int16_t&, int16_t&) override {}

    // True when saved; a refused or failed save has shown why and keeps everything.
    bool FncKyuyoSetHozon();
    int changed() const { return m_changed; }
    // Shows a definition's settings typed and not registered, left as a draft at the session's
    // end, changed; false when it is not of this definition of the open ledger, names what the
    // ledger lacks, or something is typed here already.
    bool SubOpenDraft(const common::drafts::Draft& draft);

Q_SIGNALS:
    void HideForm(int mode, int kyuyoCd, const QString& name, int bankCd);
    void ULoadForm(int mode, int kyuyoCd, const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void load();
    void readDefinition();
    void kindChosen();
    void renameKind();
    void accountChosen();
    void paymentChosen(bool cash);
    void saveClicked();
    void naviClicked(int mode);
    int16_t chosenAccount() const;
    // What the close would ask to register, as a draft; nothing when nothing is typed.
    std::optional<common::drafts::Draft> draft() const;

    QLabel* lbl2 = nullptr;
    QLabel* lblPage = nullptr;
    QLineEdit* txtKyuyoNm = nullptr;
    QRadioButton* optSikyu1 = nullptr;
    QRadioButton* optSikyu2 = nullptr;
    QComboBox* cboKouza = nullptr;
    QComboBox* cboKyuyoNmSub = nullptr;
    QPushButton* cmdKyuyoNmSub = nullptr;
    salary::KyuyoItemGrids* m_grids = nullptr;
    QPushButton* cmdHozon = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdNavi0 = nullptr;
    QPushButton* cmdNavi2 = nullptr;
    QLabel* imgFormBase = nullptr;

    salary::KyuyoHimokuTbl m_ownTable;
    salary::KyuyoHimokuTbl* m_table = &m_ownTable;
    int16_t m_kyuyoCd = 0;
    int16_t m_bankCd = 0;
    QString m_name;
    QString m_nameLoaded;
    int m_naviMode = 0;
    int m_result = 0;
    int m_changed = 0;
    int m_lastKind = -1;
    int m_lastAccount = -1;
    bool m_accountGuard = false;
    bool m_accountsChanged = false;
    bool m_loaded = false;
    bool m_programClose = false;
    bool m_unloaded = false;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_himoku;
    QPointer<QWidget> m_kouzaSet;
};

}  // namespace homeledger
