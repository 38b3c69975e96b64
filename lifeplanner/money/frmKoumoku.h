#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;
class QLineEdit;
class QPushButton;

namespace common {
class clsDBIO;
}

namespace lifeplanner {

// "項目入力": the item names offered for one block of the money plan. In selection mode a
// click hands the name to the opener and closes the dialog; in edit mode names are registered,
// changed and deleted at once.
class frmKoumoku : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmKoumoku");

    explicit frmKoumoku(QWidget* owner = nullptr);

    // Set before showing: the opener's form name ("frmMoney" for the money sheet), its block
    // (the savings list always gets block 2) and the default place for other openers.
    void setProFormNm(const QString& name) { m_formNm = name; }
    void setBlock(uint8_t block) { m_block = block; }
    void setProFormTop(int32_t top) { m_formTop = top; }
    void setProFormLeft(int32_t left) { m_formLeft = left; }
    void setIniFile(const QString& file) { m_iniFile = file; }
    // Written by the opener while it handles LstClick: 1 refuses the name.
    void setProMoneyChk(int16_t value) { m_result = value; }

    uint8_t block() const { return m_block; }
    int16_t mode() const { return m_mode; }

Q_SIGNALS:
    void LstClick(uint8_t block, const QString& name);
    void ULoadForm(int16_t result);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void formLoad();
    void SubKoumokuRead();
    void cmdKirikae_Click();
    void lstKoumoku_Click(int row);
    void cmdInsart_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void resetButtons();
    void typedButtons();
    QString section() const;
    common::clsDBIO* db() const;

    QString m_formNm;
    uint8_t m_block = 2;
    int32_t m_formTop = 0;
    int32_t m_formLeft = 0;
    QString m_iniFile;
    int16_t m_mode = 0;
    QString m_picked;
    int16_t m_pickedFlg = 0;
    int16_t m_result = 1;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_closingAfterPick = false;  // the close after a click in selection mode

    QListWidget* lstKoumoku = nullptr;
    QPushButton* cmdKirikae = nullptr;
    QPushButton* cmdClose = nullptr;
    QLineEdit* txtKoumoku = nullptr;
    QPushButton* cmdInsart = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdDelete = nullptr;
    QWidget* m_editPart = nullptr;
};

}  // namespace lifeplanner
