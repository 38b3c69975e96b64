#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "recipebook/cards/RecipeCardWindow.h"
#include "recipebook/cards/RyoriCardStore.h"
#include "recipebook/search/SearchWindows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QAction;
class QMenuBar;
class QTabWidget;
class QToolButton;

namespace common {
class clsDBIO;
}
namespace common::cards {
class frmPhoto;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {
class FoodCardWindow;
class frmP001;
class frmP002;
class frmP003;
}  // namespace recipebook

namespace recipebook::cards {

class frmPr001;
class frmC015;
class frmS001;

// "料理カード": one recipe card at a time, its header, ingredient grid, method and memo, with
// the commands to search, start a new card, add, overwrite, delete, page and close. The card
// on screen is kept in the controls and in the members below; RyoriCardStore reads and writes
// it. Every command that would replace or close an edited card asks first (FncRyChgCheck).
class frmC010 : public RecipeCardWindow
{
    Q_OBJECT

public:
    // The names of the rows the nutrient panel's last computation left out (a quantity without
    // a unit the food converts to grams), in row order.
    QStringList notCountedRows() const { return m_notCounted; }
    explicit frmC010(QWidget* parent = nullptr);
    ~frmC010() override;

    void ProSansyo(uint8_t mode) override { m_ProSansyo = mode; }
    void SubNaiyouRyCd(uint8_t kubun, int32_t cd, int16_t sub) override;
    bool FncShowAnother() override;
    void ProDispRyNum(float num) override;
    void ProKeisu(float keisu) override;
    void FrmUnload(int16_t& cancel) override;
    // Closes the food card opened from this card for reference; false when it refused.
    bool FncSansyoUnload(int16_t& flag) override;

    // The command of a tool icon (0 search ... 11 close in reference mode).
    void SubToolCommand(int16_t index);
    // Loads the stored card into the window.
    void SubDispRyCard(uint8_t kubun, int32_t cd, int16_t sub);
    bool SubOpenDraft(const common::drafts::Draft& draft) override;
    void SubGetKoKijunData(const std::array<float, 47>& lower,
                           const std::array<float, 47>& upper) override;

    int16_t RyChgFlg() const { return m_RyChgFlg; }
    uint8_t CardKubun() const { return m_CardKubun; }
    int32_t CardCd() const { return m_CardCd; }
    int16_t CardCdSub() const { return m_CardCdSub; }
    const ZaiRowList& ZaiRows() const { return m_ZaiRows; }
    // The search windows, the pad and the pick lists while they are up, as the caller names
    // them: the card knows them only through their views.
    template <class W = frmP001>
    W* recipeSearch() const
    {
        return qobject_cast<W*>(m_EvtRKensaku.data());
    }
    template <class W = frmP001>
    W* foodSearch() const
    {
        return qobject_cast<W*>(m_EvtSKensaku.data());
    }
    template <class W = frmP002>
    W* numberPad() const
    {
        return qobject_cast<W*>(m_EvtSNumpad.data());
    }
    template <class W = frmP003>
    W* unitPicker() const
    {
        return qobject_cast<W*>(m_EvtSTani.data());
    }
    frmPr001* printDialog() const;
    frmC015* kanzanDialog() const;
    template <class W = frmP003>
    W* commentPicker(int kind) const
    {
        return qobject_cast<W*>(m_EvtComment[size_t(kind)].data());
    }
    common::cards::frmPhoto* photoDialog() const;
    frmS001* renameWindow() const;
    const QString& cardPhoto() const { return m_CardPhoto; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    // Shows the page button at rest (8) or with its previous (10) or next (9) half pointed at.
    void SubPageHalf(int icon);
    // Fits the tool strip, the tabs, the grid and the tab's side panel to the window's size.
    void SubFormLayout();
    void ensureLoaded();
    void openDatabases();
    void SubSetFormItems();
    void SubSetRyKubunList();
    void onKubunChosen(int index);
    void SubSetCmdMode(int16_t mode);
    void SubClearRyCard();
    void SubClearCardKey();
    void SubGridRows(int32_t row, int16_t mode);
    void SubZaiRowsExtend(int32_t row);
    void SubSetShokuhin(uint8_t kind, const QString& code, int16_t shape, int32_t row);
    void SubDispBunryo(float quantity, int16_t unit, int16_t dispType, int32_t row);
    void SubDispKeisu(int16_t keisu, int32_t row);
    void SubZaiRowClear(int32_t row, bool withComments);
    // The ingredient rows (from 1) into the grid and the card's rows, as a stored card shows them.
    void SubShowZaiRows(const ZaiRowList& rows);
    // The card as typed when its close would ask about it, for the session's end.
    std::optional<common::drafts::Draft> draft() const;
    int FncTimeIndex(uint8_t code) const;
    void SubDispPhoto(int16_t kind);
    void setSpecial(int16_t flag);

    // Commands and checks.
    bool FncRyChgCheck(int16_t index);
    bool FncRyPageMove(int16_t mode);
    bool FncRyInputCheck();
    bool FncRyNmCheck(int16_t mode);
    bool FncRyInsert();
    bool FncRyUpdate();
    bool FncKondtUseCheck(QString& where);
    bool FncRyDelete();
    RyCardData cardFromScreen() const;
    void showStoreFailure(const StoreFailure& failure);
    void SubCloseSubForms(uint8_t keepFoodSearch);
    void SubShowRKensaku();
    void SubClearRKensakuList();
    void onRListClick(uint8_t kubun, int32_t cd, int16_t sub);
    void markChanged();
    void SubShowPrint();
    void SubShowHelp();
    void SubCloseMainWhenAlone();
    void SubShowRKanzan();
    void SubShowShokuCard();
    void onShokuCardCmd(int cmdNo, int kubun, const QString& code, int keijyo, const QString& name);
    void SubShowComment(uint8_t kind);
    void SubShowRPhoto();
    void onRenameCollections();
    void onCommentText(uint8_t kind, const QString& text);
    void onCommentCmd(uint8_t kind, int16_t command, const QString& text, int16_t code);
    // The nutrient panel: one serving of the card against the chosen standards.
    void SubCalcRySeibun(float servings);
    void SubDispSeibunChart();
    void onKijunChosen(int index);
    void recompute();
    // A number box's figure; 0 when it holds none.
    static double numberIn(const QLineEdit* box);

    // The ingredient grid.
    void onGridClick();
    void SubShowSKensaku();
    void SubShowNumpad(int16_t mode);
    void SubShowTani();
    void onSListClick(uint8_t kubun, const QString& code, int16_t keijyo);
    void onNumpadCmd(int16_t kind, const QString& text, float value, int16_t fraction);
    void onTaniClick(const QString& name, int16_t code);
    void SubRowEdit(int16_t operation);
    void SubRowInsert(int32_t row);
    void SubRowDelete(int32_t row);
    void onNameCommitted(QObject* target, const QString& committed, const QString& reading);

    bool m_loaded = false;
    uint8_t m_ProSansyo = 0;
    int16_t m_LoadFlg = 0;
    uint8_t m_SansyoRetFlg = 0;
    int16_t m_RyChgFlg = 0;
    int16_t m_SpFlg = 0;
    uint8_t m_SelKubun = 0;
    uint8_t m_CardKubun = 0;
    int32_t m_CardCd = 0;
    int16_t m_CardCdSub = 0;
    QString m_CardYomi;
    QString m_CardPhoto;
    QString m_InfoPhoto;
    QString m_CardNmSub;
    QString m_BmpPath = QStringLiteral("rycook/");
    ZaiRowList m_ZaiRows{RyZaiRec{}};
    ZaiRowList m_ZaiCopyRows;
    QString m_ZaiCopyText;  // cells of columns 1-8: TAB between cells, CR between rows
    std::vector<QString> m_KubunEdit;
    int m_DefKubunIdx = 0;
    int m_InfoKubunIdx = 0;
    std::unique_ptr<common::clsDBIO> m_DbRyori, m_DbShoku, m_DbKondt, m_DbKJNKo;

    QPointer<FoodSearchWindow> m_EvtRKensaku;
    QPointer<FoodSearchWindow> m_EvtSKensaku;
    QPointer<NumberPadWindow> m_EvtSNumpad;
    QPointer<PickListWindow> m_EvtSTani;
    std::array<QPointer<PickListWindow>, 2> m_EvtComment;
    QPointer<common::cards::frmPhoto> m_EvtRPhoto;
    QPointer<frmPr001> m_EvtPrint;
    QPointer<frmC015> m_EvtRKanzan;
    QPointer<frmS001> m_EvtSetRyNm;

    // Controls (object names as the window's design names them).
    std::array<QToolButton*, 12> imgToolIcon{};
    std::array<QToolButton*, 5> imgToolIconF{};
    QComboBox* cboRyKubun = nullptr;
    QPushButton* cmdRYNm = nullptr;
    QLabel* lblNAME = nullptr;
    QLabel* lblNAME2 = nullptr;
    QLineEdit* txtRyNm = nullptr;
    QLineEdit* txtRyYomi = nullptr;
    QLineEdit* txtRyNum = nullptr;
    QLineEdit* txtRyPrice = nullptr;
    QComboBox* cboRyTyoriKubun = nullptr;
    QComboBox* cboRyZaiKubun = nullptr;
    QComboBox* cboRyKisetuKubun = nullptr;
    QComboBox* cboTime = nullptr;
    QToolButton* btnSpecial = nullptr;
    QToolButton* btnSpecialF = nullptr;
    std::array<QGroupBox*, 2> FrameRyKeyNm{};
    std::array<std::array<QCheckBox*, 8>, 2> chkRyKey{};
    QCheckBox* chkRyDispType = nullptr;
    QLabel* imgRyPhoto = nullptr;
    QPushButton* btnPic = nullptr;
    QTabWidget* tabRY = nullptr;
    QPlainTextEdit* txtRyHouhou = nullptr;
    QPlainTextEdit* txtRyMemo = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QLabel* imgInfo = nullptr;
    QWidget* picRy = nullptr;
    platform::flexgrid::FlexGrid* grdRY = nullptr;
    std::array<QToolButton*, 4> imgRowEdit{};
    QComboBox* cboKijun = nullptr;
    QLabel* picSeibun = nullptr;
    // Names the ingredient rows whose quantity has no unit the food converts to grams, which the
    // nutrient panel therefore leaves out; hidden while every row counts.
    QLabel* lblNotCounted = nullptr;
    QPushButton* cmdDetail = nullptr;
    QPointer<QWidget> m_EvtDetail;
    QStringList m_notCounted;
    QPointer<FoodCardWindow> m_EvtShokuCard;  // the food card opened for reference
    std::array<QLabel*, 5> imgToolBase{};
    int m_ToolIconIdx =
        -1;  // 8 while a half of the page button shows  // the food card opened for reference
    QWidget* picBody = nullptr;
    QMenuBar* mnuBar = nullptr;
    QList<QAction*> mnuDataItem;
    QList<QAction*> mnuPageItem;
    QList<QAction*> mnuHelpItem;
};

}  // namespace recipebook::cards
