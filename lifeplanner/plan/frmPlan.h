#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "lifeplanner/app/LifeSheet.h"

class QComboBox;
class QLabel;
class QMimeData;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
class FlexGridStack;
}  // namespace platform::flexgrid

namespace lifeplanner {

struct LifeCellRec;

// The life design sheet: one plan's family goals and persons over 80 years, with the budget
// total of every year. Stickers dragged from the palette are placed on its cells, the pad sets
// their budgets, loans turn them into yearly repayments. The plan shown is saved whenever it is
// left; a save that fails keeps the plan on screen with its changes and the switch, the settings
// or the close that asked is not done.
class frmPlan : public LifeSheet
{
    Q_OBJECT

public:
    static inline const QString kFormName = QStringLiteral("frmPlan");
    static inline const QString kNewPlan = QStringLiteral("＜新規＞");
    // What the palette's drags carry (the sticker's code); the drop itself works on the current
    // sticker the palette set when the drag began.
    static inline const QString kStickerMime =
        QStringLiteral("application/x-jp-orvanta-lumora6-life-sticker");

    explicit frmPlan(QWidget* parent = nullptr);
    ~frmPlan() override;

    // Rebuilds the plan list and selects the plan in hand (the first plan when none).
    void SubNameListSet();
    // Reads the selected plan again and shows it.
    void SubPlanShow();
    // Shows the budget total of column col (1-80) in the totals row.
    void SubTotalShow(int col);
    // Saves the sheet when it changed; false (and the message shown) when it could not.
    bool FncSaveIfChanged();
    bool FncSaveChanges() override { return FncSaveIfChanged(); }
    // Heights of the three grids for e extra goal rows.
    void SubGridLayout(int extraRows);

    // A drop on the goal grid (1) or the person grid (2) at (row, col).
    void SubDrop(int16_t grid, int row, int col);
    // Places the current sticker on (row, col) of the current grid.
    void SubSealSet(int row, int col);
    // Erases the item covering (row, col) of the current grid; quiet 1 asks nothing.
    void SubCellErase(int row, int col, int16_t quiet);

    // Opens the loan simulation for the current cell's sticker (menu "設定" - "ローン設定").
    void SubLoanShow();
    // The loan simulation handed its yearly repayments back.
    void EvtLoan03_CmdTenki(const std::vector<int32_t>& yearly);
    // A loan window closed; the sheet is usable again unless the result window follows.
    void EvtLoan02_ULoadForm(int16_t result);
    void EvtLoan03_ULoadForm();
    // The pad's 記入 and ローン設定.
    void EvtNumpad_CmdClick(const QString& text);
    void EvtNumpad_CmdLoanClick(int32_t value);
    // The palette deleted a sticker kind.
    void EvtCalIco_CmdClick(int16_t sealNo, int16_t kubun);

    // Settings of plan `code` (0 a new plan), the sticker palette, printing, help, the end.
    void SubKazokuShow(int32_t code);
    void SubCalIcoShow();
    void SubPrintStart();
    void SubHelpShow();

    // The plan settings' reports: 0 deleted, 1 registered or renamed, 2 closed, 3 a person
    // removed, 4 persons followed the family registry.
    void EvtLifeKazoku_CmdClick(int16_t message, int32_t code, const QString& name);
    void EvtLifeKazoku_CmdCancel(int16_t state);
    void EvtLifeKazoku_ULoadForm();

    // The pad the program opened for NumpadRequested, and the print dialog for PrintRequested.
    void setNumpad(QWidget* pad);
    QWidget* numpad() const { return m_numpad.data(); }
    void EvtNumpad_ULoadForm() { m_numpad = nullptr; }
    void setPrintDialog(QWidget* dialog);
    // The print dialog's events: draw the pages (true when every page was drawn), the cancel,
    // the dialog gone.
    bool EvtPrSelect_CmdPrStart();
    void EvtPrSelect_SetCancelFlag() { m_printCancel = 1; }
    void EvtPrSelect_ULoadForm();
    QWidget* stickerPalette() const { return m_calIco; }

    int16_t ChgFlg = 0;

Q_SIGNALS:
    // The sheet has set CurLoan and wants the loan input window for this sticker.
    void LoanShowRequested(const QString& stickerName, const QString& stickerPicture);
    // The sheet wants the pad for the current cell, opened with `value` and five digits.
    void NumpadRequested(int32_t value);
    // The sheet wants its print dialog.
    void PrintRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SubGridInit();
    void SubGridFill();
    void showCell(int16_t grid, int row, int col);
    void cboNameClick(int index);
    void gridClick(int16_t grid);
    void gridKeyDown(int16_t grid, int& keyCode);
    void openNumpad(int32_t value);
    void closeNumpad();
    void setSheetEnabled(bool enabled);
    void blockSheet();
    void unblockSheet();
    void clearSheet();
    QWidget* owner() const;
    LifeCellRec* currentCell();

    QComboBox* m_cboName = nullptr;
    QLabel* m_lbl = nullptr;
    QLabel* m_lblTani = nullptr;
    platform::flexgrid::FlexGridStack* m_stack = nullptr;
    platform::flexgrid::FlexGrid* m_grdLife1 = nullptr;
    platform::flexgrid::FlexGrid* m_grdLife2 = nullptr;
    platform::flexgrid::FlexGrid* m_grdLifeTotal = nullptr;
    QPointer<QWidget> m_numpad;
    QPointer<QWidget> m_calIco;
    QPointer<QWidget> m_lifeKazoku;
    QPointer<QWidget> m_prSelect;
    int m_shownIndex = -1;  // the list entry whose plan the grids show
    int16_t m_noClickFlg = 0;
    int16_t m_life1Row = 0;
    int16_t m_life2Row = 0;
    int16_t m_printCancel = 0;
    bool m_activated = false;
};

}  // namespace lifeplanner
