#pragma once

#include <QPointer>
#include <QStringList>
#include <array>
#include <vector>

#include "lifeplanner/app/LifeSheet.h"
#include "lifeplanner/money/basMoney.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
class FlexGridStack;
}  // namespace platform::flexgrid

namespace lifeplanner {

class frmKeisan;
class frmKoumoku;
class frmCyochiku;
class frmLineGraph;

// "マネーコーディネートシート": one plan's yearly income, savings and expenses over its 80 years,
// the design sheet's stickers and loans summed in the six fixed expense rows, the totals and the
// savings balance. Typed amounts are kept flagged and written when the plan is left; a write
// that fails keeps the plan on screen with its changes, and the switch or close that asked is
// not done.
class frmMoney : public LifeSheet
{
    Q_OBJECT

public:
    static inline const QString kFormName = QStringLiteral("frmMoney");

    explicit frmMoney(QWidget* parent = nullptr);
    ~frmMoney() override;

    void SubNameListSet();
    // Commands of the menus and tool icons.
    void SubRePlan();
    void SubPrintStart();
    void SubGraphShow();
    void SubCyochikuShow();
    void SubHelpShow();
    void SubRowClear();
    void SubKakeiboShow();
    // The ledger window's copy: income and expense items with their yearly yen amounts.
    void EvtKakeibo2_KCopyClick(const QStringList& incomeNames,
                                const std::vector<int32_t>& incomeYen,
                                const QStringList& expenseNames,
                                const std::vector<int32_t>& expenseYen);
    // Draws the sheet's pages on the print target; false after a cancel.
    bool FncPrintSheet();
    // The print dialog the program opened for PrintRequested, and its events.
    void setPrintDialog(QWidget* dialog);
    bool EvtPrSelect_CmdPrStart();
    void EvtPrSelect_SetCancelFlag() { m_printCancel = 1; }
    void EvtPrSelect_ULoadForm();

    basMoney::MoneyPlan& plan() { return m_plan; }
    int16_t CurGrid() const { return m_curGrid; }
    QWidget* keisan() const;
    QWidget* koumoku() const;
    QWidget* cyochiku() const;
    QWidget* lineGraph() const;
    QWidget* printDialog() const;

Q_SIGNALS:
    // 印刷 was chosen and a printer is set up: the program opens the print dialog.
    void PrintRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubGridInit();
    void SubGridLayout(int p, int q, int r);
    void cboNameClick(int index);
    void SubShowAll();
    void SubShowBlock(int b);
    void SubShowTotals();
    bool FncChgSave();
    bool FncSaveChanges() override { return FncChgSave(); }
    void gridFocus(int k);
    // Opens the editor of the current amount cell with the input method off.
    static void editAmount(platform::flexgrid::FlexGrid* g);
    void gridClick(int k);
    void keyPressEdit(int k, int row, int col, int& key);
    void afterEdit(int k, int row, int col);
    void blockKeyUp(int k, int key);
    void totalKeyUp(int k, int key);
    void fixedRowMessage(int row, bool item);
    void openKeisan(int b, int row, int col);
    void openKoumoku(int b, int row);
    void EvtKoumoku_LstClick(uint8_t block, const QString& name);
    void EvtKoumoku_ULoadForm(int16_t result);
    void EvtKeisan_CmdClick(int16_t command, const QString& fromYear);
    void EvtCyochiku_ULoadForm();
    void setSheetEnabled(bool enabled);
    QWidget* owner() const;
    void showOwned(QWidget* dialog);
    platform::flexgrid::FlexGrid* blockGrid(int b) const { return m_grdMoney[size_t(b - 1)]; }
    platform::flexgrid::FlexGrid* totalGrid(int b) const { return m_grdMoneyTotal[size_t(b - 1)]; }

    basMoney::MoneyPlan m_plan;
    int16_t m_curGrid = 0;
    int16_t m_saveCol = 0;
    double m_mouseX = 0;
    int m_keisanBlock = 0;
    int m_keisanRow = -1;
    int m_koumokuRow = -1;
    int16_t m_printCancel = 0;
    int m_listIndex = -1;

    QComboBox* m_cboName = nullptr;
    QToolButton* m_imgKakeibo = nullptr;
    QToolButton* m_imgEditIcon = nullptr;
    platform::flexgrid::FlexGridStack* m_stack = nullptr;
    platform::flexgrid::FlexGrid* m_grdName = nullptr;
    std::array<platform::flexgrid::FlexGrid*, 3> m_grdMoney{};
    std::array<platform::flexgrid::FlexGrid*, 3> m_grdMoneyTotal{};
    platform::flexgrid::FlexGrid* m_grdAllTotal = nullptr;
    std::array<QLabel*, 3> m_lblMoney{};

    QPointer<frmKeisan> m_evtKeisan;
    QPointer<frmKoumoku> m_evtKoumoku;
    QPointer<frmCyochiku> m_evtCyochiku;
    QPointer<frmLineGraph> m_evtLineGraph;
    QPointer<QWidget> m_evtPrSelect;
    QPointer<QWidget> m_evtKakeibo2;
};

}  // namespace lifeplanner
