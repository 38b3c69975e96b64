#pragma once

#include <QDialog>
#include <cstdint>

#include "homeledger/app/cKakeiboMei.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace homeledger {

// The ledger selection "家計簿 （家計簿選択＆初期設定）": choose, set up or create a ledger, or end
// the application. Created hidden by MainShow and loaded when first shown; it unloads after a
// ledger opened, and unloading with its end flag raises Notify("END").
class frmKakeiSel : public QDialog, public KakeiboMeiSubscriber
{
    Q_OBJECT

public:
    // The initial settings of a ledger ("frmSyokiSet") and the new-ledger wizard
    // ("frmKakeiboNavi") are opened by name through the window registry; while none is
    // registered the buttons only close the ledgers.
    explicit frmKakeiSel(QWidget* parent = nullptr);
    ~frmKakeiSel() override;

    QString Keyget() const override { return objectName(); }
    bool isLoaded() const { return m_loaded; }
    void KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    void FrmUnLoad(int16_t& pCancel);
    void WizardChk(int16_t value);
    // Loads (when needed) and shows the dialog modeless.
    void SubShow();
    // Unloads the dialog (its close), as the client's end check does.
    void Unload();
    void BtnClick(int16_t index);

Q_SIGNALS:
    void Notify(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override { close(); }

private:
    void Load();
    void Activate();
    void onListClicked();
    void onKidouClicked();
    int16_t selectedCode() const;

    QLabel* lbl = nullptr;
    QListWidget* lstKName = nullptr;
    QCheckBox* ChkKidou = nullptr;
    QGroupBox* fra = nullptr;
    QPushButton* btn[4] = {};
    int16_t m_endFlg = 0;
    bool m_loaded = false;
    bool m_closingByCode = false;
};

}  // namespace homeledger
