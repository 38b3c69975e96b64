#pragma once

#include <QPointer>
#include <cstdint>
#include <vector>

#include "homeledger/cashbook/BunkatuWindow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/SuitouRecord.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basRevo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "クレジットカード支払いの設定": how one card purchase of the cash book is paid: with which
// card (or in cash) and by lump sum or instalments, a bonus lump sum or revolving credit. It
// shows the withdrawals with their dates (moved to bank business days for display only; the
// plan keeps the card's nominal dates) and their total, and hands the choice back on OK. It
// writes nothing to the databases.
class frmBunkatu : public BunkatuWindow
{
    Q_OBJECT

public:
    explicit frmBunkatu(QWidget* parent = nullptr);

    platform::flexgrid::FlexGrid* planGrid() const { return grdList; }
    platform::flexgrid::FlexGrid* totalGrid() const { return grdTotal; }
    // The plan shown (the bonus plan while the bonus view is shown) and the amount to pay.
    const basRevo::BunkatuPlan& shownPlan() const { return m_plan[BonusFlag == 1 ? 1 : 0]; }
    int32_t total() const { return m_total; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void load();
    void select(QRadioButton* option);
    void cardChosen(int index);
    void SubEnableInput(bool enabled);
    void SubDispClear();
    void bunkatuClicked();
    void bonusAllClicked();
    void revoClicked();
    void SubBonusDateSet(int16_t season);
    void SubInputCheck();
    void SubBunkatuKeisan();
    void SubPlanGridInit();
    void SubPlanDisp();
    void SubRevoGridInit();
    bool FncRevoDisp();
    void SubRevoTblDisp();
    QString FncCellCheck(int col, int index, const QString& text);
    int32_t SubGetGridTotal();
    void gridClicked();
    void gridEdited(int row, int col);
    void makeDefault(int which, int32_t date);
    void okClicked();

    QComboBox* cboCredit = nullptr;
    QLabel* lblKouzaNm = nullptr;
    QRadioButton* optBunkatu = nullptr;
    QRadioButton* optBonusAll = nullptr;
    QRadioButton* optRevo = nullptr;
    QGroupBox* frBunkatu = nullptr;
    QGroupBox* fraBonus = nullptr;
    QGroupBox* frRevo = nullptr;
    QLineEdit* Txt1[2] = {};
    QPushButton* cmdKettei = nullptr;
    QRadioButton* optBonus[2] = {};
    QLabel* lblPayflag1 = nullptr;
    QLabel* lblChargFlag1 = nullptr;
    QLabel* lblChargFlag2 = nullptr;
    QPushButton* cmdRevo = nullptr;
    QLabel* lbl2 = nullptr;
    platform::flexgrid::FlexGrid* grdList = nullptr;
    platform::flexgrid::FlexGrid* grdTotal = nullptr;

    SuitouRecord m_row;
    CreditRecord m_card;
    int16_t m_code = 0;
    basRevo::BunkatuPlan m_plan[2];  // instalments, bonus
    int32_t m_total = 0;
    int16_t m_shown = 0;
    int16_t m_startMonth = 0;
    int32_t m_firstDate = 0;
    basRevo::RevoTbl m_t0, m_t1;
    std::vector<ListItemRec> m_list;
    int m_limit = 9;
    bool m_loaded = false;
    bool m_guard = false;
};

}  // namespace homeledger
