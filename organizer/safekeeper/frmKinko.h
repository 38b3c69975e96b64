#pragma once

#include <QPointer>
#include <QString>
#include <QValidator>
#include <array>
#include <cstdint>
#include <memory>

#include "common/cards/frmPrint.h"
#include "organizer/app/SeiriWindows.h"
#include "organizer/safekeeper/KinkoLayouts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace common {
class clsPrint;
}

namespace common::cards {
class LeadImage;
class frmPassword;
class frmPhoto;
class frmSyurui;
}  // namespace common::cards

namespace platform::familyctl {
class ComFamily;
}

namespace organizer::safekeeper {

// The card window of the safe-keeper box: one card of the kind in view (deposits, payment cards,
// shares, insurance, health-insurance cards, pensions, goods, the four added lists) in one pool
// of controls laid out per kind, kept in step with the list by the card services. The box can
// be locked with a password, stored only as a salted hash.
class frmKinko : public CardWindowBase, public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmKinko(QWidget* parent = nullptr);
    ~frmKinko() override;

    QString Keyget() const override { return m_unloaded ? QString() : objectName(); }
    bool CardNotify(int16_t shori, QString& no) override;
    // The kind of card tab n (0-10); 99 rebuilds the card-tab table and refreshes captions only.
    void PROSelelct(int16_t tab) override;
    bool FncPrStart(int16_t pShoriNo) override;

    int16_t currentTab() const { return m_tab; }

    // The commands of the tool icons and the menus.
    void SubPrintShow();
    void SubListShow();
    void SubMemoShow();
    void SubPassWordSet();
    void SubPictureImport();
    // The picture dialog's answer: a changed path marks the picture changed and is shown.
    void EvtPhoto_PhotoUnload(bool changed, const QString& path);
    // The password dialog's answer: result 2 stores the new password (as a hash) or removes it.
    void EvtPassWord_ULoadForm(uint8_t result, const QString& password, uint8_t flag);
    // The loan option of the goods card: 0 "無し" greys and empties the loan boxes, 1 "有り"
    // enables them (with the stored values of a stored card with a loan).
    void SubOptBuppin(int element);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TabEntry
    {
        int16_t kind = 0;
        int16_t koumokuCd = 0;
        QString title;
    };

    void buildPool();
    void buildToolBar();
    void buildMenus();
    void SubSetCardTab();
    void SubSetCardCombo();
    // refresh: the kind is shown again in place (PROSelelct 99), its loan option kept.
    void SubKindLayout(int16_t kind, bool show, bool refresh = false);
    void setLoanEnabled(bool loan);
    void SubFirstFocus() override;
    int64_t recordNumber(int16_t kind, const QString& column) const override;
    void SubCardCls();
    void SubCardDsp();
    void SubCardGet();
    void SubCardChk();
    void SubEditChoices(QComboBox* box);
    void SubFamilyEdit();
    void SubUnitPicked(int k);
    // txtDataNum_1 with the goods card's number reader on (count) or off (a text of the others).
    void SubCountBox(bool count);
    void SubEraClicked(int row);
    void markChanged();
    QString tabTitle() const;
    void saveTab();
    void unload();

    std::array<TabEntry, 11> m_tabs{};
    int16_t m_tabCount = 0;
    int16_t m_tab = 0;
    int16_t m_shownKind = 0;

    QWidget* picPage = nullptr;
    std::array<QLabel*, 16> lbl{};
    std::array<QLineEdit*, 3> txtData{}, txtDataNum{};
    std::array<QPlainTextEdit*, 3> txtDataB{};
    std::array<QLineEdit*, 5> txtKingaku{};
    std::array<QLabel*, 5> lblEn{};
    std::array<QComboBox*, 5> cboEn{}, cboData{};
    std::array<QComboBox*, 2> cboReki{};
    std::array<QWidget*, 2> picDate{};
    std::array<QLineEdit*, 2> txtNen{}, txtTuki{}, txtHi{}, txtDay{};
    std::array<QLabel*, 2> lblDay{};
    std::array<QString, 2> m_eraBefore;
    QString m_keyedFrom;      // a date part's text when its last key was pressed
    bool m_pasteKey = false;  // whether that key was the paste key
    QComboBox* cboTuki = nullptr;
    QComboBox* cboPersonNm = nullptr;
    QComboBox* cboPlaceNm = nullptr;
    QComboBox* cboBankNm = nullptr;
    QComboBox* cboSitenNm = nullptr;
    QLineEdit* txtTel = nullptr;
    QLineEdit* txtURL = nullptr;
    QPushButton* cmdURL = nullptr;
    QGroupBox* fraBuppin = nullptr;
    std::array<QRadioButton*, 2> optBuppin{};
    std::array<QLabel*, 3> lblRoon{};
    QGroupBox* fraKabu = nullptr;
    std::array<QRadioButton*, 2> optKabu{};
    std::array<QLabel*, 3> lblKabuTani{};
    QPushButton* btnGazou = nullptr;
    QLabel* lblHukidasi = nullptr;
    QLabel* lblSubTabNm = nullptr;
    common::cards::LeadImage* ImgPhoto = nullptr;
    platform::familyctl::ComFamily* ComFamily = nullptr;
    QMenuBar* m_menu = nullptr;

    QPointer<common::cards::frmPhoto> EvtPhoto;
    QPointer<common::cards::frmPassword> EvtPassWord;
    QPointer<common::cards::frmSyurui> EvtFrmSyurui;
    std::unique_ptr<common::clsPrint> m_print;
    int16_t m_filling = 0;
    bool m_unloaded = false;
};

}  // namespace organizer::safekeeper
