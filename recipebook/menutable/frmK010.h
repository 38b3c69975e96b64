#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "recipebook/data/MenuTableLink.h"
#include "recipebook/menutable/KondtDay.h"
#include "recipebook/nutrition/SeibunDetailWindow.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/RyoriChildWindow.h"

class QComboBox;
class QLabel;
class QLayout;
#include <QMenu>
class QMenuBar;
class QPoint;
class QPushButton;
class QToolButton;
class QWidget;

namespace common {
class clsDBIO;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {
class frmCal;
class MenuCollectionWindow;
class frmKOSeibun;
class frmP001;
class frmP002;
class frmP003;
}  // namespace recipebook

namespace recipebook::menutable {

class BalanceChart;
class frmK014;

// "献立表": the recipe book's first tab. One day at a time, for the whole family ("全体": the
// plan page, five meal grids of what is made) or for one member (the check page: what the
// member eats, the eaten marks, the calories, the day's total and the balance chart against
// the member's chosen standards, and what the member ate out). Items come from the food
// search, quantities from the number pad and units from the unit list; the day is kept by a
// KondtDay and written back whole whenever the user leaves the day or closes the window. A
// failed save keeps the user on the day with the edits.
//
// While open the window is the recipe book's menu table link (ryori().MenuTable): the menu
// collections hand their adopted rows to it.
class frmK010 : public RyoriTabWindow, public MenuTableLink
{
    Q_OBJECT

public:
    explicit frmK010(QWidget* parent = nullptr);
    ~frmK010() override;

    // The day the window opens on; tests set one (invalid: the system date).
    static void SetTodayProvider(std::function<QDate()> provider);

    // MenuTableLink
    int currentPersonTab() const override { return CurPerson; }
    void acceptRow(const MenuRowHandOver& row) override;

    // The frame's requests (RyoriTabWindow).
    void FrmUnload(int16_t& cancel) override;
    bool FncSansyoUnload(int16_t& flag) override;
    void SubSansyoRSClose() override;

    // Saves the day when it changed; false (after the error box) when the save failed.
    bool FncSaveKondt();
    // Shows another day (servings and rows read afresh, nothing saved here).
    bool FncSetDate(int16_t year, int16_t month, int16_t day);
    // The date buttons: 0 "<", 1 ">".
    void btnDay_Click(int index);
    void btnMonth_Click(int index);
    void btnYear_Click(int index);
    void btnToday_Click();
    void btnJUMP_Click();
    // Tool bar commands 0-6 and the row operations 0-3 (copy, paste, insert, delete).
    void SubToolCommand(int16_t index);
    void SubRowEdit(int16_t operation);
    // A tab (0 全体, 1-3 members) and the page arrows (0 "←", 1 "→").
    void lblKonTab_Click(int16_t tab);
    void cmdPage_Click(int16_t index);
    void cmdSyosai_Click();
    // The "設定" menu: 0 food search mode, 1 servings, 2 standards.
    void SubSettingsMenu(int16_t index);

    // Picks that other windows report (also reached from the search window's events).
    void SubPutPickedItem(uint8_t kind, uint8_t kubun, int32_t recipeCd, const QString& foodCd,
                          int16_t sub);
    void EvtNumpad_CmdClick(const QString& text, float value, int16_t fraction);
    void EvtTani_ListClick(const QString& name, int16_t unit);
    void EvtGaisyokuList_ListClick(uint8_t kind, int32_t number, const QString& name);

    // What tests and the frame read.
    const KondtDay& day() const { return m_day; }
    KondtDay& day() { return m_day; }
    int16_t CurGrid() const { return m_CurGrid; }
    uint8_t CurMeal() const { return m_CurMeal; }
    platform::flexgrid::FlexGrid* planGrid(int index) const;
    platform::flexgrid::FlexGrid* checkGrid(int index) const;
    // The sub-windows while they are up, as the caller names them: the menu table knows them
    // only through their views.
    template <class W = frmP001>
    W* searchWindow() const
    {
        return qobject_cast<W*>(EvttKensaku.data());
    }
    template <class W = frmP002>
    W* numberPad() const
    {
        return qobject_cast<W*>(EvtNumpad.data());
    }
    template <class W = frmP003>
    W* unitList() const
    {
        return qobject_cast<W*>(EvtTani.data());
    }
    frmCal* calendar() const;
    template <class W = frmKOSeibun>
    W* detailWindow() const
    {
        return qobject_cast<W*>(EvtSeibun.data());
    }
    QWidget* subWindow(const QString& formName) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class BalanceChart;
    using FlexGrid = platform::flexgrid::FlexGrid;

    void buildControls();
    void mergeMenus();
    void removeMenus();
    QWidget* buildMealPage(bool plan);
    QLayout* buildKijunPanel(QWidget* page);
    void setUpGrid(FlexGrid* grid, bool plan);
    void openDatabases();
    void FormActivate();
    void SubInitView();

    // Day and display.
    bool FncLoadShownDay();
    void SubLoadServings();
    void SubDispDate();
    void SubDispKondt(int32_t kazokuCd);
    void SubClearGrids();
    void SubEnsureGridRows(int16_t index, int16_t row, int16_t force);
    void SubDispQuantity(float quantity, int16_t unit, uint8_t dispType, FlexGrid* grid,
                         int16_t row);
    void SubDispTotal();
    void calcRow(int person, int meal, int16_t row);
    QString itemName(const MenuRow& row) const;
    bool moveTo(const QDate& date);
    bool saveBeforeLeaving();
    void reloadAfterSettings();

    // Tabs and grids.
    void SubSetFamilyTabs(int16_t first, bool reset);
    void SubSelectTab(int16_t tab);
    void SubResetOtherGrids(int16_t index, int page);
    void SubMarkSelected(FlexGrid* grid);
    void SubClearSelection(FlexGrid* grid);
    void onPlanMouseDown(int index, int button);
    void onCheckMouseDown(int index, int button);
    void onPlanClick(int index);
    void onCheckClick(int index);
    QPoint takeClick(FlexGrid* grid, int index);
    void markOnly(FlexGrid* grid, int row);
    void onTitleResized(bool plan, FlexGrid* title, int col);
    void SubShowGridRow(int16_t row);
    FlexGrid* viewGrid() const;
    void SubSetKijunCombo();
    void cboKijun_Click();
    void storeKijunChoice();
    void toggleEaten(int index, int16_t row);

    // Picking.
    void SubSetRowItem(uint8_t kind, uint8_t kubun, int32_t recipeCd, const QString& foodCd,
                       int16_t sub, int16_t row);
    void SubShowSearch();
    void SubShowNumpad();
    void SubShowTaniList();
    void SubOpenReference();
    void refreshConnection(bool recipe);
    void EvtRycard_SubRetRYData(int16_t cmd, uint8_t kubun, int32_t cd, int16_t sub,
                                const QString& name);
    void EvtShokuCard_CmdClick(int16_t cmd, uint8_t kubun, const QString& code, int16_t shape,
                               const QString& name);
    // The card shows the next (1) or previous (-1) selected row of its kind.
    void pageCard(bool recipe, int step);
    void SubOpenCollections(bool withSelection);
    // The selected rows of the current plan grid, handed to the collections window.
    void handCollectionRows(MenuCollectionWindow* collections);

    // Row operations.
    void SubClearSelRows(FlexGrid* grid);
    void SubRowInsert(FlexGrid* grid, int16_t row);
    void clearGridRow(FlexGrid* grid, int16_t row);

    // Borrowed windows.
    void SubCloseSubForms(uint8_t mode);
    QWidget* openByName(const QString& formName, const QString& caption);
    // Closes the window a reference holds; false when it refused (the reference stays).
    bool closeNamed(QPointer<QWidget>& ref);
    void showMessage(const QString& text, int32_t buttons = 0, const QString& title = QString());

    KondtDay m_day;
    std::unique_ptr<common::clsDBIO> DbShoku, DbRyori, DbKondt, DbKjnKo, DbShoku2;
    int16_t CurPerson = 0;
    int16_t CurTab = 0;
    int16_t TabTop = 0;
    int16_t m_CurGrid = 0;
    uint8_t m_CurMeal = 1;
    int16_t Activated = 0;
    int32_t MovedDate = 0;
    int16_t RefRow = -1;
    uint8_t RefChoice = 0;
    bool m_unloading = false;
    bool m_unloaded = false;
    bool m_shown = false;
    std::vector<int32_t> m_familyCodes;
    std::vector<QString> m_familyNames;
    std::vector<int16_t> m_familySeals;

    // Copy buffer of the row operations; lives as long as the window.
    std::vector<MenuRow> CopyRows;
    QString CopyText;
    int16_t CopyTop = 0, CopyBottom = 0, CopyLast = 0;

    // Controls.
    QMenuBar* m_menuBar = nullptr;
    QMenu* mnuEdit = nullptr;
    std::array<QPointer<QMenu>, 3> m_menus{};
    std::array<QToolButton*, 7> imgToolIcon{};
    std::array<QPushButton*, 2> btnYear{}, btnMonth{}, btnDay{};
    QPushButton* btnJUMP = nullptr;
    QPushButton* btnToday = nullptr;
    std::array<QLabel*, 4> lblDate{};
    std::array<QLabel*, 6> lblNIN{};
    std::array<QLabel*, 4> lblKonTab{};
    std::array<QLabel*, 4> imgFamily{};  // 1-3
    std::array<QPushButton*, 2> cmdPage{};
    QLabel* lblGuide = nullptr;
    QWidget* picCmdBase3 = nullptr;
    QWidget* picCmdBase = nullptr;
    std::array<QToolButton*, 2> imgDatButton{};
    std::array<QToolButton*, 4> imgRowEdit{};
    std::array<QWidget*, 2> picKondt{};
    std::array<FlexGrid*, 2> grdTitle1{}, grdTitle2{};
    std::array<FlexGrid*, 5> grdKondate1{};
    std::array<FlexGrid*, 6> grdKondate2{};
    QComboBox* cboKijun = nullptr;
    QPushButton* cmdSyosai = nullptr;
    BalanceChart* picChart = nullptr;
    QLabel* lblTotal = nullptr;

    // Borrowed windows, held while open.
    QPointer<FoodSearchWindow> EvttKensaku;
    QPointer<NumberPadWindow> EvtNumpad;
    QPointer<PickListWindow> EvtTani;
    QPointer<frmCal> EvtCalender;
    QPointer<SeibunDetailWindow> EvtSeibun;
    QPointer<QWidget> EvtKondtSyu, EvtKikanSet, EvtTblAdvice, EvtSettei, EvtGaisyokuList, EvtSetNin,
        EvtSetKijun, EvtSetShoku, EvtRycard, EvtShokuCard;
};

}  // namespace recipebook::menutable
