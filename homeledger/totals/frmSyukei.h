#pragma once

#include <QPointer>
#include <array>
#include <cstdint>

#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/totals/SyukeiKikan.h"

class QAction;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;
namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "予算集計表", the main window's fourth tab: the totals of a period, a month or the
// accounting year by income and expense item and by account, beside the previous month, the
// previous year or the budget, with the difference. A completed run makes the graph and the
// print available; both receive copies of the tables. The companion SyukeiKikan computes.
class frmSyukei : public KakeiTabWindow
{
    Q_OBJECT

public:
    explicit frmSyukei(QWidget* parent = nullptr);
    ~frmSyukei() override;

    void FrmUnLoad(int16_t& pCancel) override;

    // The run of the shown page; true when graph and print became available.
    bool SubSyukeiExec();
    void SubGraphShow();
    void SubPrintShow();
    bool graphAvailable() const { return m_available; }
    const SyukeiKikanResult& result() const { return m_result; }
    // First opening for a ledger: false once, after which [予算集計] 予算 reads "1".
    static bool FncYosanFirstCheck();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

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

    int16_t SyukeiKind = 0;
    int16_t HikakuKind = 2;
    int16_t KikanKind = 0;
    SyukeiMonths m_months;
    SyukeiKikanResult m_result;
    bool m_available = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_laying = false;
    QPointer<QWidget> mfrmPrSelect3;
    QPointer<QWidget> m_graph;
};

}  // namespace homeledger
