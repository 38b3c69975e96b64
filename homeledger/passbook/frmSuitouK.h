#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/ui/BaseNotify.h"
#include "common/ui/Drafts.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/app/cKakeiboMei.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cTani.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/entryaids/SuitouDialogOwner.h"
#include "homeledger/entryaids/SuitouSearchOwner.h"
#include "homeledger/graphs/frmPRSELECT.h"
#include "homeledger/passbook/KouzaBook.h"
#include "homeledger/suitou/SuitouLists.h"
#include "homeledger/suitou/SuitouTypes.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QRadioButton;
class QPushButton;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

namespace homeledger {
class SuitouAssistWindow;
}
namespace platform::flexgrid {
class FlexGrid;
}
namespace common {
class frmCal;
}

namespace homeledger {

class SuitouTotals;

// The passbook "口座・通帳": one accounting month of the open ledger's bank, asset and FeliCa
// accounts, for one account or for all ("全口座"), each row with the running balance of its
// account. Rows are typed into the grid (items and accounts through the list editor laid over
// the cell), transfers get their partner row in the other account, card withdrawals come from
// the card data, and the month is written back as a whole.
class frmSuitouK : public KakeiTabWindow,
                   public KakeiboMeiSubscriber,
                   public common::CalcSubscriber,
                   public HimokuSubscriber,
                   public KouzaSubscriber,
                   public TaniSubscriber,
                   public PrStartOwner,
                   public SuitouSearchOwner,
                   public SuitouDialogOwner
{
    Q_OBJECT
    // The account the search filters on (0 for all accounts).
    Q_PROPERTY(int ProKouzaCd READ kouzaCd)
    // The phrase editor a card dialog opened: the passbook hears its news too.
    Q_PROPERTY(QObject* bikouSetForm READ bikouSetForm WRITE setBikouSetForm)
public:
    explicit frmSuitouK(QWidget* parent = nullptr);
    ~frmSuitouK() override;

    QString Keyget() const override { return QStringLiteral("frmSuitouK"); }
    int16_t LoadFlg = 0;

    // The transfer dialog, asked of common::WindowRegistry by this form name (a QDialog with
    // SetMode(int mode, int item, int account, int account2) and the signal
    // Kouza2Notify(QString, QString, int, int)); without one a transfer row's account is
    // chosen from the list.
    static inline const QString kHurikaeForm = QStringLiteral("frmKouzaHurikae");

    // --- Month and account -------------------------------------------------------------------
    void SubSetKikanIndex();
    void cboDate_Click();
    void ssBtnMonth_Click(int16_t index);  // 0 "<", 1 ">"
    void cmdSuitouRedraw_Click();          // 日付順
    void cboKouza_Click();
    void SubKikanJump(int32_t date);
    // Loads the chosen month and shows it.
    void SubKouzaRedraw();
    // Refills the grid from the rows in memory for account `filter` (0 all).
    void SubGridDisp(int16_t filter, int16_t mode);
    void SubZandakaDisp();
    void SubRowMark(int16_t mode, int from, int to);
    // The column dialog stored a new layout: the columns and the grid follow.
    void PosNotify();
    // Shows or hides an optional column group (0 購入量 and 単位, 1 容器包装 and 容器数,
    // 2 済み/消費期限日) after the save question, in the ledger's column settings.
    void chkKoumoku_Click(int16_t index);
    // The three group boxes follow the shown columns.
    void SetKoumokuChecks();

    // --- Totals panel --------------------------------------------------------------------------
    // 1 while the month's totals of the whole ledger are shown beside the grid (月計表示).
    int16_t ProSuitouSyukei = 0;
    // Shows or hides the panel (after the save question) and keeps the choice.
    void chkSuitouSyukei_Click();
    // The panel again from its bases and the rows as they stand now.
    void SubGekkeiRedraw();
    // A click into the panel: after the question and the save, the main window turns to the
    // budget.
    void SubYosanLink();
    SuitouTotals* totals() const { return grdSyukei; }

    // --- Saving and closing --------------------------------------------------------------
    int16_t SuitoHozon();
    void FrmUnLoad(int16_t& pCancel) override;
    void SubKouzaEnd();

    // --- Ledger list -------------------------------------------------------------------------
    void KakeiChange(int16_t code);
    void KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    void cmbKSel_Click();

    // --- Master-data news ------------------------------------------------------------------
    // -1 while the card entry dialog is shown over the passbook: news leave the row alone.
    int16_t ProSetteiDispFlag = 0;
    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) override;
    void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    void PackNotify(const QString& name, int16_t packCd, int16_t syorino);
    // The item window's news: 0 an item chosen for the current row; 1, 2, 3, 6, 9 the item
    // master changed; 4 the window closed (the totals follow a changed master then).
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;
    // The search window's double-click: the month of the date, with every row of the item
    // selected and the first one on that date at the top.
    void SearchResult(int32_t date, uint8_t hmkType, int32_t hmkSeqCd) override;

    // --- What the card entry dialog asks ---------------------------------------------------
    // The account of the partner row of the current row's transfer (0 without one).
    int16_t ProGetFurikaeKouza() const override;
    int32_t KouzaWorkDate() const override;
    // A card's payment item picked on the card: the passbook's own check, with its messages.
    bool FncCreditChk(int32_t& pCode0, int32_t& pCode1, int32_t& pCode2, const QString& hmkNm,
                      int16_t& creditCd, int16_t& kouzaCd, int32_t& hikiDate) override;

    // --- Editing ---------------------------------------------------------------------------
    // An item chosen for the current row (the list editor, the item window).
    void TekiyouNotifySub(const QString& name, uint8_t type, int32_t code0, int32_t code1,
                          int32_t code2, const QString& tani, int16_t packCd, int16_t pullDays);
    // The transfer dialog's answer for the current row.
    void Kouza2Notify(const QString& sMessage1, const QString& sMessage2, int16_t pCode1,
                      int16_t pCode2);
    // The card statement, asked of common::WindowRegistry by this form name (a
    // CreditMeisaiWindow); without one a card payment's amount is typed.
    static inline const QString kMeisaiForm = QStringLiteral("frmCreditMeisai");
    // The confirmed statement of the current card payment row: its amount, and per level-0
    // expense item the change of its lines (counted in the totals panel when card purchases
    // count at their withdrawal).
    void CreMeisai(int32_t pSum, const std::vector<int32_t>& pSumTblOut1);
    // 0 行コピー, 1 行貼付け, 2 行削除, 3 行挿入 on the selected rows.
    void SubRowEdit(int16_t mode);
    // Adds the tax to the amount of the current row (the 外税 button).
    void cmdZei_Click();
    // Shows the 外税 button at the right end of the cell.
    void SubZeiButtonAt(int row, int col);
    // Lays the highlight frame over the current cell (shown only while the cell is in view);
    // the editors over the cell stay above it.
    void SubCellShapeSet();
    // The record of a grid row, giving a blank row a new one.
    int16_t SubNewRowRec(int row);
    int16_t FncRowIndex(int row) const;
    int FncColOf(SuitouCol kind) const;
    SuitouCol FncKindOf(int col) const;
    // Enter in the list editor: the entry goes into the row; shift 1 stays, else moves on.
    void cboInput_KeyDown(int key, int shift);

    // --- Input mode ------------------------------------------------------------------------
    // 0 typed into the grid, 1 entered row by row through the card entry dialog (asked of the
    // window registry by this form name; without one the mode stays direct). Kept in
    // suitou.ini [出納帳] 入力モード.
    static inline const QString kEntryDialogForm = QStringLiteral("frmSuitouDialog");
    int16_t mInputMode = 0;
    void optInputMode_Click(int16_t index);
    // Opens the card entry dialog on the current row.
    void SubSuitouDialogShow();
    // The dialog's entered row goes into the current row through the window's own entry
    // routines; pShoriNo 1 "入力", 2 "続けて入力" (then the next free row).
    void EvtFrmSuitouDialog_SuitouInput(int16_t pShoriNo, const QString& name1,
                                        const QString& name2, int16_t code1, int16_t code2);
    SuitouEntryDialog* suitouDialog() const { return EvtFrmSuitouDialog; }

    // --- Quick input -------------------------------------------------------------------------
    // The quick-input list (tool icon 4): the application's one "frmSuitouAssist", modeless
    // beside the passbook. It takes the selected rows (not card payments nor salary rows) and
    // hands entries back into the current row.
    void SubAssistShow();
    void EvtFrmSuitouAssist_GetSelectData();
    void EvtFrmSuitouAssist_ListClick(uint8_t pHmkType, int32_t pHmkSeqCd, const QString& pHmkNm,
                                      int32_t pPrice, const QString& pMemo);
    SuitouAssistWindow* suitouAssist() const;
    // Rows picked in the selection column give the focus to the open quick-input list.
    void SubAssistFocus(int button, int shift, double x, double y);
    QObject* bikouSetForm() const { return m_bikouSetForm; }
    void setBikouSetForm(QObject* form);

    // --- Calendars and FeliCa ------------------------------------------------------------------
    // The month calendar (the "月指定" button): a picked date shows its accounting month.
    void SubMiniCalendarShow();
    // The use-by date picked for the current row: a date, -1 cleared, 0 nothing.
    void EvtFrmCalPullDate_CalenderClick(int32_t date);
    // The FeliCa reading (asked of the window registry): after the save question, the month
    // is loaded again with what the reading posted.
    void cmdFelica_Click();
    // At most five ledgers are offered: the new-ledger entry goes once five exist.
    void Form_Activate();

    // --- Calculator --------------------------------------------------------------------------
    // 1: amounts, quantities and pack counts are entered through the number pad (suitou.ini
    // [電卓] 使用).
    int16_t DentakuFlg = 0;
    void SubDentakuSwitch();
    // The item list switch: while on, the item picker accompanies the item cell in direct input.
    void SubHimokuListToggle();
    void SubHimokuListOpen();
    // The number pad's result for the column it was opened for.
    void CalcNotify(QString& sMessage) override;

    // --- Menus ---------------------------------------------------------------------------------
    // 検索: after the save question, the search window (asked of the window registry).
    void OpenSearch();
    void ShowHelp();
    QMenuBar* menuBar() const { return m_menuBar; }
    QMenu* editMenu() const { return mnuEdit; }

    // --- Printing ----------------------------------------------------------------------------
    // The print command: saves and reloads the month, then opens the print dialog, whose print
    // entry PRStart prints it (kind 1 leaves the columns hidden in the grid out). PRStart
    // answers 1 when nothing was printed.
    void SubPrintSelect();
    int16_t PRStart(int16_t& kind) override;

    KouzaBook& book() { return m_book; }
    // The month's rows left as a draft at the session's end (the close would have asked to
    // save them), shown again as they were, changed; false when the draft is of another ledger
    // or year or its month cannot be shown.
    bool SubOpenDraft(const common::drafts::Draft& draft);
    platform::flexgrid::FlexGrid* grid() const { return grdSuitou; }
    QComboBox* listEditor() const { return cboInput; }
    QComboBox* accountList() const { return cboKouza; }
    QComboBox* monthList() const { return cboDate; }
    QComboBox* ledgerList() const { return cmbKSel; }
    const std::vector<SuitouColumn>& columns() const { return m_cols; }
    int16_t kouzaCd() const { return mKouzaCd; }

public Q_SLOTS:
    void onKouza2Answer(const QString& name1, const QString& name2, int code1, int code2);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // The tool bar, the edit strip and the option strips (frmSuitouKBars.cpp).
    void buildToolBar(QVBoxLayout* top);
    void buildEditStrip(QHBoxLayout* edits);
    void buildOptionStrips(QHBoxLayout* options);
    // The number pad switch shows the picture of its state: on (T) or off (F).
    void SubDentakuPictures();
    void buildMenus();
    void connectGrid();
    void SubColumnsSet();
    // A column border dragged by the user: a width past the limits is refused, else it is kept
    // in suitou.ini for the next reading of the columns.
    void onColumnResized(int row, int col);
    void SubColWidthsKeep();
    // A column at its default width shows the family's texts whole: it widens to the widest
    // text written into it since the columns were laid out or the rows shown again; a width
    // the user gave it is kept as it is.
    void SubFitColumnsKeep();
    void SubFitColumnsReset();
    void SubFitColumn(int col, const QString& text);
    void SubLedgerListSet();
    void SubListsSet();
    void writeRow(int row, const SuitouRecord& r);
    void writeAmount(int row, const SuitouRecord& r);
    void setCell(int row, SuitouCol kind, const QString& text);
    int16_t currentPeriod() const;
    // The use-by cell: a press on its date part (past the check box) is for the calendar, on the
    // box for the grid's check box; the click then opens the calendar of an expense row.
    void SubPullPress(double x);
    void SubPullRelease(int button);
    bool FncPullClick();
    // Card input: a click on the check box of an expense row's dated use-by cell ticks it.
    bool FncPullBoxClick();
    void SubCardModeCellEntered();
    void onCellEntered();
    void onBeforeEdit(int row, int col, bool& cancel);
    void onAfterEdit(int row, int col);
    void onGridKeyDown(int& key, int shift);
    void SubCboInputShow(int col, const QString& text, int16_t kind);
    void SubCboInputHide();
    void onListTextEdited(const QString& text);
    void txtHimoku_Change(const QString& reading);
    // False when the typed name is no item and the user declined to register it.
    bool SubListEnterItem(int16_t index, const QString& text, int shift);
    // The cursor is leaving a list editor cell: a typed entry of the list goes in, an item
    // name that is not registered is offered for registration and a No keeps the cursor.
    void SubListCellLeave(int row, int col, bool& cancel);
    void SubListEnterKouza(int16_t index, const QString& text, int shift);
    void SubListMoveOn(int col, int row, int shift);
    void SubTransferDialog(int16_t index);
    void SubCreditMeisaiShow(int16_t index);
    // "<<追加>>" in the 口座 column: the account editor, whose news then reach this window.
    void SubKouzaAdd();
    void SubPackAdd();
    // registered: the text was just stored in its list (no question about storing it).
    void SubListEnterText(int16_t index, const QString& text, int shift, bool registered = false);
    void SubListAddText();
    // "<<追加>>" of the list editor: the column's registration, on the typed text.
    void SubListAddChosen();
    void SubMoveFreeRow();
    // The calculator registered as "frmNumpad"; false when there is none.
    bool openNumpad(int col);
    void openPullCalendar(int16_t index);
    void SubInsertPartnerRow(int16_t partner);
    void clearInput();
    void markChanged();
    // True while the card is in the ledger's card list.
    bool FncCreditExist(int16_t creditCd) const;

    KouzaBook m_book;
    SuitouLists m_lists;
    std::vector<SuitouColumn> m_cols;
    std::vector<int> m_colWidthsBefore;
    // Per grid column: the width the layout gave it, and 0 where the column keeps that width
    // whatever it shows (a width of the user's, the selection, month and day columns).
    std::vector<int> m_layoutWidths;
    std::vector<char> m_fitsTexts;
    // The total width of the grid's columns at the last accepted drag (0 until the first).
    int32_t KoumokuHabaKei = 0;
    platform::flexgrid::FlexGrid* grdSuitou = nullptr;
    QComboBox* cmbKSel = nullptr;
    QLabel* lblKName = nullptr;
    QComboBox* cboKouza = nullptr;
    QComboBox* cboDate = nullptr;
    QLabel* lblKikanData = nullptr;
    QPushButton* ssBtnMonth[2] = {};
    QPushButton* cmdSuitouRedraw = nullptr;
    QPushButton* cmdZei = nullptr;
    QFrame* shaWaku = nullptr;  // the frame around the current cell in direct input
    QWidget* picTool = nullptr;
    QWidget* picCmdBase = nullptr;
    // The edit strip's pictures: T the plain buttons and the switches' on state (1-4 the row
    // commands, 0 the number pad, 5 the item list, 6 the mini calendar), F the switches' off.
    QToolButton* imgEditT[7] = {};
    QComboBox* cboInput = nullptr;
    QLineEdit* txtHimoku = nullptr;  // never shown: the reading typed into cboInput's item
    QMenuBar* m_menuBar = nullptr;
    QCheckBox* chkKoumoku[3] = {};
    QToolButton* imgEditF0 = nullptr;  // the number pad switch, off
    QToolButton* imgEditF5 = nullptr;  // the item list switch, off
    QLabel* imgOptOn = nullptr;        // hidden: the pictures the options copy
    QLabel* imgOptOff = nullptr;
    int16_t mHimokuListFlg = 0;
    QPointer<QWidget> m_numpad;
    QPointer<common::frmCal> EvtFrmCalSuitou;
    QPointer<common::frmCal> EvtFrmCalPullDate;
    QPushButton* cmdFelica = nullptr;
    int mNumpadCol = 0;
    QRadioButton* optInputMode[2] = {};
    QPointer<SuitouEntryDialog> EvtFrmSuitouDialog;
    QPointer<SuitouAssistWindow> EvtFrmSuitouAssist;
    QPointer<QObject> m_bikouSetForm;
    QMenu* mnuEdit = nullptr;
    SuitouTotals* grdSyukei = nullptr;
    QCheckBox* chkSuitouSyukei = nullptr;
    int16_t mKouzaCd = 0;
    int16_t mKSelFlg = 0;
    int mKSelIndex = -1;
    int16_t mRowEditFlg = 0;
    int16_t m_listBusy = 0;
    int m_listCol = 0;
    int16_t m_listKind = 0;
    // -1 when a click on the use-by cell is for its calendar, 0 when for its check box.
    int16_t mPullCalFlg = 0;  // the accounts the 口座 list offers (3 both kinds)
    QString mInputText;
    // -1 while an arrow key is down in the grid, its editor or the list editor.
    int16_t mArrowFlg = 0;
    // The direction of the last Left (mLeftFlg) or Right (mRightFlg) key, -1 until its release.
    int16_t mLeftFlg = 0;
    int16_t mRightFlg = 0;
    // A key code: an arrow sets the flags above, 0 (a key released) clears them.
    void SubArrowFlgSet(int key);
    std::vector<SuitouRecord> mCopySuitou;
    std::vector<QStringList> mCopyText;
    int16_t mCopyFlg = 0;
    bool m_enterTravel = false;
    bool m_unloaded = false;
    // The month's rows as a draft, when the close would ask to save them.
    std::optional<common::drafts::Draft> draft() const;
    int16_t mKouzaChgFlg = 0;
    int16_t mHimokuChgFlg = 0;
    bool m_building = true;
};

}  // namespace homeledger
