#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

#include "common/ui/BaseNotify.h"
#include "homeledger/app/CCREDIT.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cTani.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/SuitouEntryDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace common {
class frmCal;
}

namespace homeledger {

class SuitouDialogOwner;

// The card-style entry dialog "カード式入力": one cash-book row entered on a card. The ledger
// window hands the row over (SubSetSuitouRec, kept in the hand-over store), sets the period and
// its kind, shows the dialog and calls SubDispSuitou; the entered row comes back through the
// store when SuitouInput is raised. One instance serves both ledger windows and is hidden, not
// unloaded, after each row.
class frmSuitouDialog : public SuitouEntryDialog,
                        public TaniSubscriber,
                        public KouzaSubscriber,
                        public CreditSubscriber,
                        public HimokuSubscriber,
                        public common::CalcSubscriber
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmSuitouDialog");

    explicit frmSuitouDialog(QWidget* parent = nullptr);
    ~frmSuitouDialog() override;

    void SubSetSuitouRec(const SuitouRecord& row) override;
    SuitouRecord SubGetSuitouRec() const override;
    void SubDispSuitou() override;

    // The ledger window that opened the card (the passbook implements SuitouDialogOwner).
    void SetForm(QWidget* form) override;

    // True when the row has an item; otherwise says so.
    bool FncInputCheck();
    // True when the dialog must stay open (the user declined to drop the filled card).
    bool FncInputCheck2();
    // Takes an item into the row under the ledger window's rules; false when refused.
    bool SubSetHimoku(const QString& name, uint8_t hmkType, int32_t hmkSeqCd, int32_t hmkCd1,
                      int32_t hmkCd2, const QString& taniNm, int16_t packCd, int16_t pullDays);

    QString Keyget() const override { return kFormName; }
    void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    // The account and card editors opened from "<<編集>>": 1-3 (and 7, 10 for accounts) the
    // lists changed, 4 the editor closed.
    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) override;
    void CreditNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    // The packaging editor's news, as for units.
    void PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo);
    // The item editor opened by "費目編集": changes are noted; its closing rebuilds the tree.
    void TekiyouNotify(int16_t& pSyori, QString& pMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;
    // The calculator's answer into the amount.
    void CalcNotify(QString& sMessage) override;
    // Draws the item list for the print dialog; 0 printed, 1 nothing drawn.
    Q_INVOKABLE int PRStart(int option);
    // The use-by date picked in the calendar: a date, below 0 cleared, 0 nothing.
    void EvtFrmCalPullDate_CalenderClick(int32_t date);

public Q_SLOTS:
    // The remark editor closed: 1 when its phrases changed.
    void EvtFrmBikouSet_ULoadForm(int pRetMode, int pBikouCd, const QString& pBikouNm);
    // The transfer window's answer: the paying and the receiving account (both -1: cancelled).
    void Kouza2Notify(const QString& sMessage1, const QString& sMessage2, int pCode1, int pCode2);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SubSetTreTekiyou();
    void SubSetCombos();
    void SubClearInput();
    void SubDispSuitouRec();
    void SubSetLayout();
    void SubShowKind(int16_t kind);
    void SubSelectKouza(int16_t code, int16_t mode);
    void SubDispPullDate();
    void onPullScroll(int index, int value);
    void SubPullDateClear();
    // Both use-by boxes in the highlight colours while an arrow holds the focus, white again
    // when it leaves.
    void SubPullDateHighlight(bool on);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool FncCollect();
    void SubHideSteps();
    void onTreeClicked(QTreeWidgetItem* item);
    void onEdit(int index);
    void onSotozei();
    void onDateStep(int step);
    void onHensyu();
    void onTaniActivated(int index);
    void onKouzaActivated(int which, int index);
    void onCreditActivated(int index);
    void onPackActivated(int index);
    void onBikouActivated(int index);
    void onDentaku();
    void onKigen();
    void onPrint();
    // A window the dialog waits for, disabled, owned by the dialog; the window stays usable.
    void SubWaitFor(QWidget* window);
    bool FncCardPayment() const;
    QString FncCardPaymentMessage() const;
    void SubRefillKouza();
    void SubNumberLeave(QLineEdit* box);
    // The remark register button is active while the typed remark is no phrase yet.
    void SubBikouButtonSet();
    void onBikouRegister();
    int32_t workDate() const;
    QComboBox* visibleKouza() const;

    QWidget* m_owner = nullptr;
    int16_t mHimokuType = 1;
    int16_t mUwagakiFlg = 0;
    SuitouRecord mSuitouRec;
    int16_t mFurikaeKouzaCode1 = 0, mFurikaeKouzaCode2 = 0;
    QString mFurikaeKouzaName1, mFurikaeKouzaName2;
    uint8_t mTaniEditFlg = 0;
    uint8_t mBikouEditFlg = 0, mKouzaEditFlg = 0, mCreditEditFlg = 0, mPackEditFlg = 0;
    int16_t mHimokuChgFlg = 0;
    QPointer<QWidget> EvtFrmBikouSet;
    QPointer<QWidget> EvtFrmHimoku;
    QPointer<common::frmCal> EvtFrmCalPullDate;
    QPointer<QWidget> mfrmPrSelect;
    QPointer<QWidget> m_numpad;
    std::vector<ListItemRec> mKouzaList0, mKouzaList1, mCreditList, mTaniList, mPackList,
        mBikouList;

    std::array<QRadioButton*, 3> OptHimokuType{};
    QTreeWidget* treTekiyou = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnHensyu = nullptr;
    QPushButton* cmdCloseTree = nullptr;
    std::array<QPushButton*, 2> cmdDate{};
    QComboBox* cboDate = nullptr;
    QLabel* lblYoubi = nullptr;
    QLabel* lblTekiyou = nullptr;
    QLineEdit* txtKingaku = nullptr;
    QPushButton* imgSotozei = nullptr;
    QPushButton* imgDentaku = nullptr;
    QPushButton* imgKigen = nullptr;
    QPushButton* imgBikou = nullptr;
    std::array<QComboBox*, 3> cboKouza{};
    QComboBox* cboCredit = nullptr;
    QComboBox* cboBikou = nullptr;
    std::array<QLineEdit*, 2> txtPullDate{};
    std::array<QScrollBar*, 2> scrPullDate{};
    std::array<int, 2> mScrPullDate{};
    int16_t mPullHandFlg = 0;  // -1 the use-by date was set by hand
    QLineEdit* txtRyo = nullptr;
    QComboBox* cboTani = nullptr;
    QComboBox* cboPack = nullptr;
    QLineEdit* txtPackNum = nullptr;
    std::array<QPushButton*, 3> cmdEdit{};
};

}  // namespace homeledger
