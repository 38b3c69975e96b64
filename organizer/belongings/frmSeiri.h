#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "common/cards/frmPrint.h"
#include "organizer/app/SeiriWindows.h"
#include "organizer/belongings/SeiriLayouts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace common {
class clsPrint;
}

namespace platform::familyctl {
class ComFamily;
}

namespace common::cards {
class LeadImage;
class frmPhoto;
class frmSyurui;
}  // namespace common::cards

namespace organizer::belongings {

// The card window of the belongings box: one card of the kind in view (books, music, video,
// software, clothes, small items, the four added lists) in one pool of controls laid out per
// kind, kept in step with the list by the card services.
class frmSeiri : public CardWindowBase, public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmSeiri(QWidget* parent = nullptr);
    ~frmSeiri() override;

    QString Keyget() const override { return m_unloaded ? QString() : objectName(); }
    bool CardNotify(int16_t shori, QString& no) override;
    void PROSelelct(int16_t tab) override;
    bool FncPrStart(int16_t pShoriNo) override;

    // The commands of the tool icons and the menus.
    void SubMenuPrint();
    void SubMenuList();
    void SubMenuMemo();
    void SubPictureImport();
    // "<<編集>>" of choice combo index: the pick-list editor of its list.
    void SubEditChoices(int index);
    // "<<編集>>" of the owner list: the family registration, modal; the list is filled again
    // when the family changed.
    void SubFamilyEdit();
    // "<<編集>>" of the storage places: the pick-list editor of the places all cards share.
    void SubEditPlaces();
    // The picture dialog's answer: a changed path marks the picture changed and is shown.
    void EvtPhoto_PhotoUnload(bool changed, const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPool();
    void emptyUnlessNumber(QLineEdit* box, const QString& name);
    void buildMenus();
    void SubLayout(int16_t kind, bool show);
    void SubFillLists();
    void fillOwners();
    // Year and month typed to their full length move on to the next box of the date.
    void dateKeyUp(QLineEdit* box, int key);
    void SubFirstFocus() override;
    int64_t recordNumber(int16_t kind, const QString& column) const override;
    void SubCardCls();
    void SubCardDisp();
    void SubCardGet();
    void SubCardChk();
    void markChanged();
    QString kindTitle() const;
    void unload();

    std::array<QComboBox*, 2> m_reki{};
    std::array<QLineEdit*, 2> m_nen{}, m_tuki{}, m_hi{};
    // The captions "年", "月" and "日" behind the date boxes of each date row.
    std::array<std::array<QLabel*, 3>, 2> m_dateUnits{};
    std::array<QString, 2> m_eraBefore;
    QString m_keyedFrom;      // a box's text when its last key was pressed
    bool m_pasteKey = false;  // whether that key was the paste key
    std::array<QCheckBox*, 4> m_seasons{};
    QLabel* lblHukidasi = nullptr;
    common::cards::LeadImage* ImgPhoto = nullptr;
    QMenuBar* m_menu = nullptr;
    QPointer<common::cards::frmPhoto> EvtPhoto;
    QPointer<common::cards::frmSyurui> EvtFrmSyurui;
    platform::familyctl::ComFamily* ComFamily = nullptr;
    std::unique_ptr<common::clsPrint> m_print;
    int16_t m_tab = -1;
    int16_t m_filling = 0;
    bool m_unloaded = false;
};

}  // namespace organizer::belongings
