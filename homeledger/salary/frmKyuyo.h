#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

#include "common/ui/BaseNotify.h"
#include "common/ui/Drafts.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/app/cKyuyoMei.h"
#include "homeledger/data/basKyuyo.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "給与明細票": the slips of one definition, salary or bonus, by month and pay date, with the
// three grids of income, deductions and deposits; registers, deletes, posts and prints a slip.
// The main window's second tab.
class frmKyuyo : public KakeiTabWindow,
                 public common::CalcSubscriber,
                 public KyuyoMeiSubscriber,
                 public KyuyoMeiSubSubscriber
{
    Q_OBJECT

public:
    explicit frmKyuyo(QWidget* parent = nullptr);
    ~frmKyuyo() override;

    QString Keyget() const override { return objectName(); }
    void FrmUnLoad(int16_t& pCancel) override;
    void CalcNotify(QString& sMessage) override;
    void KyuyoMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    void KyuyoMeiSubNotify(int16_t& Code, QString& KyuyoNmSub, int16_t& KyuyoCdSub,
                           int16_t& syorino) override;
    // Draws the slip for the print dialog; 1 when nothing was printed.
    Q_INVOKABLE int PRStart(int option);
    // The definition at a list index after a change: the selected one gets the period's month
    // when none is chosen and, with flag 1, is chosen anew; another entry is selected.
    void KyuyoSetChange(int16_t index, int16_t flag);
    // Registers the slip shown; true when registered.
    bool FncMeisaiWrite();
    bool FncSuitouTenki();
    // The amounts left as a draft at the session's end (the close would have asked to register
    // them), shown again on their slip, changed; false when the draft is of another ledger or
    // year or its slip cannot be shown as it was.
    bool SubOpenDraft(const common::drafts::Draft& draft);

public Q_SLOTS:
    // The definitions list closed with the definition to show (0: none).
    void EvtKyuyoNameList_UloadForm(int code);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectNameList();
    void SubKyuyoSetShow();
    void SubKyuyoListShow();
    void SubMeisaiCopy();
    void SubFormClose();
    void definitionChosen();
    void typeChosen(uint8_t type);
    void monthChosen();
    void dayChosen();
    void kindChosen();
    void dateListClicked();
    void loadDates();
    bool selectDate(int32_t date);
    void readDate(int32_t date);
    void fillGrids();
    void showAmounts();
    void clearAmounts();
    void showSums();
    void deleteSlip();
    void gridClicked(int section);
    void editDone(int section, int row);
    void setAmount(int section, int row, int64_t amount);
    void editKeyDown(int section, int& keyCode);
    void selectPeriodMonth();
    void openPrint();
    void setCalc(bool on);
    // Yes registers (false when that failed), No drops, Cancel refuses: 1 go on, 0 stop.
    int askUnsaved(bool dropOnNo);
    bool needDefinition();
    int32_t shownDate(bool lastAccepted) const;
    int16_t kyuyoCd() const;
    // The slip's amounts as a draft, when the close would ask to register them.
    std::optional<common::drafts::Draft> draft() const;

    QLabel* lblKName = nullptr;
    QComboBox* cboKyuyoNm = nullptr;
    std::array<QRadioButton*, 2> optKyuyoType{};
    std::array<QComboBox*, 2> cboDate{};
    std::array<QPushButton*, 2> cmdMonth{};
    QLabel* lblType = nullptr;
    QListWidget* lstKyuyoDate = nullptr;
    QComboBox* cboKyuyoNmSub = nullptr;
    QPushButton* cmdMeisaiWrite = nullptr;
    QPushButton* cmdMeisaiDel = nullptr;
    QPushButton* cmdSuitou = nullptr;
    std::array<platform::flexgrid::FlexGrid*, 3> grdKyuyo{};
    std::array<platform::flexgrid::FlexGrid*, 3> grdKyuyoSum{};
    QLabel* lblKingaku = nullptr;
    std::array<QLabel*, 2> lblAdvice{};
    QToolButton* imgEditT = nullptr;
    QToolButton* imgEditF = nullptr;
    std::array<QToolButton*, 6> imgToolIcon{};

    std::vector<KyuyoItemRec> m_items;
    uint8_t m_type = 0;
    int16_t m_kind = 0;
    int16_t m_bankCd = 0;
    // The definition whose slip is shown. It changes only once a choice of another definition
    // was accepted, so registering on the way out of the old one writes under the old code.
    int16_t m_slipCd = 0;
    int m_changed = 0;
    int m_prevDefinition = -1, m_prevKind = -1, m_prevMonth = -1;
    bool m_guardDefinition = false, m_guardKind = false, m_guardMonth = false;
    int m_activeGrid = 0;
    bool m_unloaded = false;
    QPointer<QWidget> m_numpad;
    QPointer<QWidget> m_prSelect;
    QPointer<QWidget> m_nameList;
    QPointer<QWidget> m_kyuyoList;
};

}  // namespace homeledger
