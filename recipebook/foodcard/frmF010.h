#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/Drafts.h"
#include "recipebook/foodcard/FoodCardStore.h"
#include "recipebook/foodcard/FoodCardWindow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace common {
class clsDBIO;
}

namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {

class FoodSearchWindow;
class NumberPadWindow;
class PickListWindow;

// The food card: one food of "Shoku.mdb" with its names, readings, nutrients per 100 g,
// conversion units and flags; the family adds, changes and deletes its own foods here. In
// reference mode (ProSansyo 1) it shows the food of a recipe card's or menu table's row and
// reports back through CmdClick, NextPage and PrePage.
class frmF010 : public FoodCardWindow
{
    Q_OBJECT
    Q_PROPERTY(int ProSansyo READ proSansyo WRITE setProSansyo)

public:
    explicit frmF010(QWidget* parent = nullptr);
    ~frmF010() override;

    int proSansyo() const { return m_Sansyo; }
    void setProSansyo(int flag) override;
    Q_INVOKABLE void SubSetShCd(int kubun, const QString& code, int keijyo) override;
    bool FncShowAnother() override;
    void FrmUnload(int16_t& cancel) override;
    void SubNextCode(int dir);
    // Runs the command of a tool icon (0 search, 1 new, 2 save as new, 3 overwrite,
    // 4 delete, 6 help, 7 and 11 close, 9 next, 10 previous).
    void SubToolClick(int icon);

    bool modified() const { return m_Modified; }
    // A food left as a draft at the session's end, shown again as it was typed.
    bool SubOpenDraft(const common::drafts::Draft& draft);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void SubSetup();
    // Shows the stored food; false when it is missing (nothing told; missing is set when given)
    // or could not be read (told).
    bool FncDispShokuhin(uint8_t kubun, const QString& code, int16_t keijyo,
                         bool* missing = nullptr);
    void SubCallUp();
    void SubClearCard();
    void SubCmdState(int saveNew, int overwrite, int del);
    // 0 unlocks, 1 locks the two names, the two readings and the two official names; other
    // values change nothing. The brand stays open.
    void SubNameLock(int flag);
    void selectCollection(int index);
    int selectedKubun() const;
    QString FncCode() const;
    foodcard::FoodKey cardKey() const;
    bool FncInputCheck() const;
    bool FncOverwriteCheck();
    void SubSaveShokuhin(int mode);
    void SubDelete();
    void SubAutoNumber(int group);
    void SubCalcEiyou(int row);
    void setCell(int row, const QString& text);
    int rowOf(int valueIndex) const;
    foodcard::FoodData collect() const;
    void openSearch();
    bool askUnsaved();
    // The food as typed when the card's close would ask about it, for the session's end.
    std::optional<common::drafts::Draft> draft() const;
    void setModified()
    {
        if (!m_Loading) m_Modified = true;
    }

    std::unique_ptr<common::clsDBIO> m_Shoku;
    int m_Sansyo = 0;
    bool m_Modified = false;
    bool m_Loading = false;
    bool m_Shown = false;        // a stored food is on the card
    bool m_Picked = false;       // reference mode: the user made the card show another food
    bool m_SearchShown = false;  // the search opened with the card (normal mode)
    int16_t m_Keijyo = 0;
    int16_t m_Year = 2000;
    uint8_t m_ShownKubun = 0;
    foodcard::FoodKey m_LoadedKey;
    std::vector<uint8_t> m_Editable;  // per collection entry
    int m_DefaultUser = -1;
    std::array<uint8_t, 10> m_KeyFlg{};
    std::array<float, 3> m_Ratios{};
    // The stored values of the food on the card (element 0 unused) and whether there is one: a
    // save as new copies the values the card does not show, and a shown value whose text is
    // unchanged keeps its stored figure, so a copy differs from its food only where typed.
    std::array<float, foodcard::kValueCount + 1> m_LoadedValues{};
    bool m_HasLoadedValues = false;
    std::vector<foodcard::BunruiRow> m_Bunrui;
    std::vector<int> m_RowIndex;  // value index of each nutrient grid row
    QPointer<FoodSearchWindow> sKensaku;
    QPointer<NumberPadWindow> sNumpadEiyou;
    QPointer<NumberPadWindow> sNumpadGram;
    QPointer<PickListWindow> mKeijyofrm;
    QPointer<PickListWindow> mGunbetu;
    QPointer<PickListWindow> mTanifrm;
    void openShapes();
    NumberPadWindow* openPad(QPointer<NumberPadWindow>& pad, bool eiyou, int32_t defaultTop,
                             int32_t defaultLeft);
    void openUnits();
    void onTaniClick(const QString& name, int16_t code);
    void onEiyouClick(bool hideFirst);
    void onKanzanClick();
    void onNameCommitted(QObject* target, const QString& committed, const QString& reading);
    // Hides every sub-window (pads, pickers, the search); each keeps its place.
    void SubSubFormHide();
    // Closes the pads and pickers (their places are stored); the search stays.
    void SubSubFormUnload();
    void placeSub(RyoriChildWindow* w, const QString& key, int32_t defaultTop, int32_t defaultLeft);
    void showHiddenData();
    // Shows the page button at rest (8) or with its previous (10) or next (9) half pointed at.
    void SubPageHalf(int icon);
    bool m_PageHalf = false;

    QComboBox* cboShokuhin = nullptr;
    QLineEdit* txtShCd1 = nullptr;
    QLineEdit* txtShCd2 = nullptr;
    QLineEdit* txtShCd3 = nullptr;
    QLabel* lblGun = nullptr;
    QCheckBox* chkReferlist = nullptr;
    QCheckBox* chkUse = nullptr;
    std::array<QRadioButton*, 2> optSname{};
    std::array<QLineEdit*, 2> txtShNm{};
    std::array<QLineEdit*, 2> txtShYomi{};
    QLineEdit* txtShSnm = nullptr;
    QLineEdit* txtShSnmSub = nullptr;
    QLineEdit* txtForm = nullptr;
    QLineEdit* txtShBnm = nullptr;
    QLineEdit* txtWaste = nullptr;
    platform::flexgrid::FlexGrid* grdEiyou = nullptr;
    platform::flexgrid::FlexGrid* grdKanzan = nullptr;
    // Never shown: the group shares and animal ratios of the loaded food, kept for the save.
    platform::flexgrid::FlexGrid* grdBunrui = nullptr;
    platform::flexgrid::FlexGrid* grdAnimal = nullptr;
    QWidget* picTool = nullptr;
    std::array<QLabel*, 5> imgToolBase{};
    std::array<QToolButton*, 12> imgToolIcon{};
    QList<QAction*> mnuDataItem;
    QList<QAction*> mnuPageItem;
    QList<QAction*> mnuHelpItem;
};

}  // namespace recipebook
