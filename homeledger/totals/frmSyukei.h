#pragma once

#include <QPointer>
#include <array>
#include <cstdint>

#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/totals/SyukeiKikan.h"
#include "homeledger/totals/SyukeiSuii.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;
namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// A click acts on the cell under the mouse, which becomes the current cell.
void followMouse(platform::flexgrid::FlexGrid* grid);

// "予算集計表", the main window's fourth tab, in three pages. 期間集計: the totals of a period,
// a month or the accounting year by income and expense item and account, a free selection of
// items, or per credit card, beside the previous month, the previous year or the budget, with
// the difference, a breakdown of an item and a card's detail. 年間推移: the twelve accounting
// months side by side with the budget or the previous year. 予算設定: the monthly budget of
// every item and the savings target of every account, saved without a question when the kind,
// the page or the window changes; a save that fails keeps the amounts and stays put. A
// completed run makes the graph and the print available; both receive copies of the tables.
// The companions SyukeiKikan and SyukeiSuii compute.
class frmSyukei : public KakeiTabWindow, public HimokuSubscriber
{
    Q_OBJECT

public:
    explicit frmSyukei(QWidget* parent = nullptr);
    ~frmSyukei() override;

    void FrmUnLoad(int16_t& pCancel) override;
    QString Keyget() const override { return QStringLiteral("frmSyukei"); }
    // A pick of the item list: written into the free selection's current row.
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;

    // The run of the shown page; true when graph and print became available.
    bool SubSyukeiExec();
    void SubGraphShow();
    void SubPrintShow();
    bool graphAvailable() const { return m_available; }
    const SyukeiKikanResult& result() const { return m_result; }
    const SyukeiSuii::SuiiTable& suiiJisseki() const { return SuiiJisseki; }
    const SyukeiSuii::SuiiTable& suiiZennen() const { return SuiiZennen; }
    const SyukeiSuii::SuiiTable& suiiYosan() const { return SuiiYosan; }
    bool yosanChanged() const { return YosanChgFlg == 1; }
    void SubSyukeiSetShow();
    // First opening for a ledger: false once, after which [予算集計] 予算 reads "1".
    static bool FncYosanFirstCheck();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadWindow();
    void fillPeriodCombos();
    void SubSetKikanSyukeiGrid();
    void SubToolBarSet(int page);
    void setAvailable(bool available);
    void stale();
    void tabChanged(int page);
    void clampDay(int monthIndex);
    void SubGridSyukeiSet(const HimokuTbl& items, const basKeisan::Totals& amounts, int column,
                          int grid);
    void SubKouzaGridSet();
    void SubSetGoukei(int grid, int column, int32_t amount);
    void SubSetSagaku();
    void fadedClicked();
    void SubEnd();
    void SubPageChange(int page);
    void buildPeriodPage(QWidget* page);
    void buildTrendPage(QWidget* page);
    void buildBudgetPage(QWidget* page);
    void applyKindChoice(int kind);
    void rowDelete();
    int kindOfBudget() const;

    // Period page: free selection, cards, clicks.
    void SubJiyuLoad();
    void SubJiyuGridSet();
    void SubJiyuTblPack();
    void openItemPicker();
    void SubCreditGridSet();
    void gridClick(int index);
    void SubMeisaiShow(int row);
    void openBreakdown(int grid, int row);

    // Trend page.
    void SubSuiiInit();
    void SubSuiiSyukei();
    void SubSuiiDisp();
    void SubSuiiHikaku(int mode);
    void SubSuiiWidth(int mode);
    int suiiMode() const;
    void SubYosanSet0();
    void suiiToolTip(platform::flexgrid::FlexGrid* g, int band, int part);

    // Budget page.
    void SubYosanHimokuGrid();
    void SubYosanKouzaGrid();
    void SubYosanDisp(int kind);
    void SubYosanGoukei(int flag, int row, int col);
    void SubYosanSouGoukei();
    bool SubYosanSave(int kind);
    bool SubYosanSaveCheck(int kind);
    bool FncKaiyakuCheck(int index) const;
    void optYosanClick(int kind);
    void fitYosanMonths();
    void yosanOpenEditor(int grid, int row, int col, bool byClick);
    void yosanAfterEdit(int grid, int row, int col);
    void yosanKeyDownEdit(int grid, int& keyCode);
    void placeWaku(int grid);

    QLabel* lblKName = nullptr;
    QTabWidget* tabSyukei = nullptr;
    std::array<QToolButton*, 6> imgToolIcon{};
    std::array<QToolButton*, 2> imgToolIconF{};
    QAction* mnuRun = nullptr;
    QAction* mnuGraph = nullptr;
    QAction* mnuPrint = nullptr;
    std::array<QRadioButton*, 4> opt2{};
    std::array<QRadioButton*, 3> opt3{};
    std::array<QRadioButton*, 3> optKikan{};
    std::array<QComboBox*, 4> cmb1{};
    QComboBox* cmb2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* lblAdvice = nullptr;
    std::array<QLabel*, 2> lbl{};
    std::array<QLabel*, 3> lblTitle{};
    std::array<platform::flexgrid::FlexGrid*, 3> grdKikanSyukei{};
    std::array<platform::flexgrid::FlexGrid*, 3> grdTotal{};
    QGroupBox* Frame1 = nullptr;
    QWidget* picCmdBase = nullptr;
    QToolButton* imgEditT = nullptr;

    std::array<QRadioButton*, 3> optSyukeiType{};
    std::array<platform::flexgrid::FlexGrid*, 3> grdHimokuIn{}, grdHimokuInTotal{};
    std::array<platform::flexgrid::FlexGrid*, 3> grdHimokuOut{}, grdHimokuOutTotal{};
    std::array<platform::flexgrid::FlexGrid*, 3> grdKouza{}, grdKouzaTotal{};

    std::array<QRadioButton*, 2> optYosan{};
    std::array<platform::flexgrid::FlexGrid*, 3> grdYosanHimoku{}, grdYosanHimokuTotal{};
    std::array<QFrame*, 2> shaWaku{};

    int16_t SyukeiKind = 0;
    int16_t HikakuKind = 2;
    int16_t KikanKind = 0;
    int16_t JiyuCount = 0;
    int16_t SuiiFlg = 0;
    int16_t SuiiYosanFlg = 0;
    int16_t YosanChgFlg = 0;
    int32_t YosanOldValue = 0;
    int m_yosanKind = 0;  // the budget kind the grid shows
    int m_page = 0;       // the page shown, for the switch back when leaving fails
    SyukeiSuii::SuiiTable SuiiJisseki, SuiiZennen, SuiiYosan;
    SyukeiMonths m_months;
    SyukeiKikanResult m_result;
    bool m_available = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_laying = false;
    QPointer<QWidget> mfrmPrSelect3;
    QPointer<QWidget> m_graph;
    QPointer<QWidget> m_line;
    QPointer<QWidget> m_picker;
};

}  // namespace homeledger
