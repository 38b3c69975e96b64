#pragma once

#include <vector>

#include "lifeplanner/app/LifeSheet.h"

class QComboBox;
class QLabel;

namespace platform::flexgrid {
class FlexGrid;
}

namespace lifeplanner {

// The life design sheet: one plan's family goals and persons over 80 years, with the budget
// total of every year. The plan shown is saved whenever it is left; a save that fails keeps the
// plan on screen with its changes and the switch or close is not done.
class frmPlan : public LifeSheet
{
    Q_OBJECT

public:
    static inline const QString kFormName = QStringLiteral("frmPlan");
    static inline const QString kNewPlan = QStringLiteral("＜新規＞");

    explicit frmPlan(QWidget* parent = nullptr);
    ~frmPlan() override;

    void FrmUnLoad(int16_t& cancel) override;

    // Rebuilds the plan list and selects the plan in hand (the first plan when none).
    void SubNameListSet();
    // Reads the selected plan again and shows it.
    void SubPlanShow();
    // Shows the budget total of column col (1-80) in the totals row.
    void SubTotalShow(int col);
    // Saves the sheet when it changed; false (and the message shown) when it could not.
    bool FncSaveIfChanged();

    // Opens the loan simulation for the current cell's sticker (menu "設定" - "ローン設定").
    void SubLoanShow();
    // The loan simulation handed its yearly repayments back.
    void EvtLoan03_CmdTenki(const std::vector<int32_t>& yearly);
    // A loan window closed; the sheet is usable again unless the result window follows.
    void EvtLoan02_ULoadForm(int16_t result);
    void EvtLoan03_ULoadForm();

    int16_t ChgFlg = 0;

Q_SIGNALS:
    // The sheet has set CurLoan and wants the loan input window for this sticker.
    void LoanShowRequested(const QString& stickerName, const QString& stickerPicture);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SubGridInit();
    void SubGridFill();
    void cboNameClick(int index);
    void gridClick(int16_t grid);
    void setSheetEnabled(bool enabled);

    QComboBox* m_cboName = nullptr;
    QLabel* m_lbl = nullptr;
    QLabel* m_lblTani = nullptr;
    platform::flexgrid::FlexGrid* m_grdLife1 = nullptr;
    platform::flexgrid::FlexGrid* m_grdLife2 = nullptr;
    platform::flexgrid::FlexGrid* m_grdLifeTotal = nullptr;
    int m_shownIndex = -1;  // the list entry whose plan the grids show
    bool m_closing = false;
};

}  // namespace lifeplanner
