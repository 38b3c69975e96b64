#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/basKikan.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace homeledger {

// "初期設定": the name, password, first day and data year, accounting months, opening cash and
// FeliCa option of one ledger. Shown modeless; while it is up the other windows are disabled.
// OK saves everything in one transaction; a save that fails is reported and the dialog stays
// open with what was typed. One is up at a time; it deletes itself when it unloads.
class frmSyokiSet : public QDialog, public KakeiCalledWindow
{
    Q_OBJECT

public:
    explicit frmSyokiSet(QWidget* parent = nullptr);
    ~frmSyokiSet() override;

    // The ledger to edit; set before the dialog is shown.
    void setProKakeiCd(int16_t code) { m_kakeiCd = code; }
    // The window whose ChangeNendo runs after a save (a SetupOpener); may be none.
    void SetForm(QWidget* frm) { m_opener = frm; }
    QString Keyget() const { return objectName(); }
    // Shows this dialog for the ledger with the opener (a SetupOpener or none); when another
    // initial settings dialog is up, that one comes forward instead and false is returned.
    bool SubCallStart(int16_t kakeiCd, QWidget* opener) override;

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    struct StartFields
    {
        int year = 0, month = 0, day = 0, dataYear = 0;
        int32_t balance = 0;
    };
    void Load();
    void onDateChosen();
    void onNenEdited();
    void onNenLeft();
    void onPasswordToggled(bool on);
    bool checkStart(StartFields& f);
    void onOk();
    bool save(const StartFields& f, const QString& name, const QString& storedPass, QString* why);
    void onKikanSet();
    void onFelica(bool on);
    void unload(bool writeFelica);
    int32_t typedFirstDay() const;
    void showLastDay(int32_t last);
    void setNendoList(int year);

    QLabel* lblTitle = nullptr;
    QLineEdit* txtKakeiNm = nullptr;
    QCheckBox* chkPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkFelica = nullptr;
    QLineEdit* txtNen = nullptr;
    std::array<QComboBox*, 2> cboDate{};
    std::array<QLineEdit*, 3> txtLimit{};
    QComboBox* cboNendo = nullptr;
    QPushButton* cmdKikanSet = nullptr;
    QLineEdit* txtZandaka = nullptr;
    std::array<QPushButton*, 2> Btn{};

    int16_t m_kakeiCd = 0;
    QPointer<QWidget> m_opener;
    QString OrgPass;
    KikanTable m_tbl{};
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_settingDate = false;
};

}  // namespace homeledger
