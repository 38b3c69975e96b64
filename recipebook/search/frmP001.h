#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/search/SearchQueries.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/RyoriChildWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace common {
class clsDBIO;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {

class frmP006;

// "たべもの検索": the search through which the recipe book's card windows pick foods and
// recipes. Three tabs (0 recipes, 1 foods, 2 both), a panel of search methods per tab whose
// button grids stand for the values of the chosen method, a recipe list, a food list and a
// count. A picked food is reported with SListClick, a picked recipe with RListClick; the
// opener decides what to do with it. The window only reads the databases.
//
// ProKenOpt (1 foods, 2 recipes, 3 both, 9 recipes from the fridge check), ProDispChk and
// ProDispMode are set before the window loads; it loads on its first showing or on the first
// of ProRyoNo, ProActiveTab and ProDispKekkaA. The events are raised synchronously; a handler
// may hide the window but must not delete it.
class frmP001 : public FoodSearchWindow, public IngredientSearchHost
{
    Q_OBJECT

public:
    explicit frmP001(QWidget* owner = nullptr);
    ~frmP001() override;

    void ProActiveTab(int16_t tab) override;
    void ProDispKekkaA() override;
    void ProKenOpt(int16_t option) override { m_KenOpt = option; }
    void ProDispChk(int16_t value) override;
    void ProDispMode(uint8_t mode) override { m_DispMode = mode; }
    void ProRyoNo(int16_t collection) override;
    bool NextCode(int16_t step) override;
    void FrmUnload() override;
    void SubListClearLocal(uint8_t kind) override;

    // The search by ingredients, as the ingredient windows drive it.
    void SubCmdClearClick(int16_t index) override;
    void SubCmdSearchClearClick() override;
    void setOptAndOr(int16_t index) override;
    void SubSetReizoukoMode() override;
    void SubCmdSearchStartClick() override;
    int16_t ProKekkaNum() const override;

    int16_t currentTab() const override;
    bool optAndOr(int16_t index) const;
    const SearchQueries* queries() const { return m_q.get(); }
    // The ingredient windows this window holds (null when none is open).
    frmP006* compactSearch() const;
    FridgeCheckWindow* fridgeCheck() const { return EvtReizouko; }
    // Carries out a hide asked for while the window's show event ran, once the show is done.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureLoaded();
    void SubSetButtonData();
    void SubSetTabVisible();
    void SubSetTabCtl(int tab);
    void onTabChanged(int tab);
    void SubFormLayout();
    void selectOption(QRadioButton* option);
    void onOptA(int index);
    void onOptS(int index);
    void onOptR(int index);
    void SubSetButton(const QString& caption, const QString& list, int16_t count);
    // fixedCols and fixedRows, when given, set the grid's shape instead of the count.
    void shapeGrid(platform::flexgrid::FlexGrid* grid, const QString& list, int16_t count,
                   int fixedCols = 0, int fixedRows = 0);
    QString SubGetKenHouhou() const;
    void onButton1Click();
    void onButton2Click();
    void onTimeChosen(int index);
    void onYosanSearch();
    void onFoodClick();
    void selectRecipe(int line);
    void onPrint();
    void onGoPrint();
    void SubSubFrmUnload();
    void openFridgeCheck();
    void openCompactSearch();
    void addIngredient(uint8_t kubun, const QString& cd, int16_t keijyo, const QString& name);
    void showFoods();
    void showRecipes();
    QList<int32_t> collections() const;
    int markedCell(platform::flexgrid::FlexGrid* grid) const;
    QString tessalyIni(bool forWriting) const;
    bool optionChosen(QRadioButton* option) const;

    QTabWidget* SSTab1 = nullptr;
    QWidget* picFrame = nullptr;
    QComboBox* cboRyori = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 4> optA{};
    std::array<QRadioButton*, 3> optS{};
    std::array<QRadioButton*, 7> optR{};
    platform::flexgrid::FlexGrid* grdButton1 = nullptr;
    platform::flexgrid::FlexGrid* grdButton2 = nullptr;
    QWidget* picYosan = nullptr;
    QLineEdit* txtYosan = nullptr;
    QPushButton* cmdSearchYosan = nullptr;
    QWidget* picTime = nullptr;
    QLabel* lbl3 = nullptr;
    QComboBox* cboTime = nullptr;
    QWidget* picZai = nullptr;
    QListWidget* lstZairyou = nullptr;
    QGroupBox* fraZaiKensaku = nullptr;
    std::array<QRadioButton*, 2> optAndOrBtn{};
    QListWidget* lstname = nullptr;
    platform::flexgrid::FlexGrid* grdList = nullptr;
    std::array<QLabel*, 2> lblList{};
    QLineEdit* txtKensu = nullptr;
    std::array<QPushButton*, 2> cmdEdit{};

    int16_t m_KenOpt = 0;
    int16_t m_DispChk = 0;
    uint8_t m_DispMode = 0;
    int32_t m_RyoNo = 0;
    std::unique_ptr<common::clsDBIO> m_set, m_shoku, m_ryori;
    std::unique_ptr<SearchQueries> m_q;
    SearchButtonData m_data;
    std::array<int16_t, 3> m_TabKenHou{};
    uint8_t m_PrKind = 0;
    int m_curTab = -1;
    int m_lastAddedSlot = -1;
    bool m_loaded = false;
    bool m_inShowEvent = false;
    bool m_hideWhenShown = false;
    bool m_layingOut = false;
    bool m_unloading = false;
    bool m_grid1Current = false;
    QPointer<FridgeCheckWindow> EvtReizouko;
    QPointer<frmP006> EvtZaikensaku;
    QPointer<PrintDialogWindow> EvtPrint;
};

}  // namespace recipebook
