#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/ui/BaseNotify.h"
#include "common/ui/Drafts.h"
#include "homeledger/app/CCREDIT.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/app/cKakeiboMei.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cTani.h"
#include "homeledger/cashbook/SuitouBook.h"
#include "homeledger/cashbook/SuitouLists.h"
#include "homeledger/entryaids/SuitouSearchOwner.h"
#include "homeledger/graphs/frmPRSELECT.h"
#include "homeledger/setup/SetupOpener.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace platform::flexgrid {
class FlexGrid;
}
namespace common {
class frmCal;
}

namespace homeledger {
namespace suitoug {
class SuitouToolStrip;
class SkinStrip;
}  // namespace suitoug

class SuitouEntryDialog;
class BunkatuWindow;
class BikouSetWindow;
class SuitouAssistWindow;
class SuitouTotals;

// The cash book: one accounting month or one day of the open ledger's data year in a grid
// that is typed into directly (or row by row through the card-style entry dialog), with the
// period's cash sums and the cash in hand below it. It follows the master windows' news of
// items, units, accounts and cards, and the number pad's results.
class frmSuitouG : public KakeiTabWindow,
                   public HimokuSubscriber,
                   public KouzaSubscriber,
                   public CreditSubscriber,
                   public TaniSubscriber,
                   public common::CalcSubscriber,
                   public KakeiboMeiSubscriber,
                   public SetupOpener,
                   public PrStartOwner,
                   public SuitouSearchOwner
{
    Q_OBJECT
    // The automatic-entry and phrase windows the settings hub opened: the cash book hears
    // their news as if it had opened them itself.
    Q_PROPERTY(QObject* jidouForm READ jidouForm WRITE setJidouForm)
    Q_PROPERTY(QObject* bikouSetForm READ bikouSetForm WRITE setBikouSetForm)
public:
    explicit frmSuitouG(QWidget* parent = nullptr);
    // The rows of a period left as a draft at the session's end (the close would have asked
    // to save them), shown again as they were, changed, so that the close asks again; false
    // when the draft is of another ledger or year or its period cannot be shown.
    bool SubOpenDraft(const common::drafts::Draft& draft);
    ~frmSuitouG() override;

    // The twelve columns in the order they apply without stored settings.
    static std::vector<SuitouColumn> FncDefaultColumns(bool felica);

    QString Keyget() const override { return QStringLiteral("frmSuitouG"); }

    // Lays out the columns (from the ledger's column settings when it has them, else the
    // defaults); first 0 also resets the column count and the cursor.
    void SubKoumokuSet(int first);
    void SetColumns(const std::vector<SuitouColumn>& columns);
    const std::vector<SuitouColumn>& columns() const { return m_cols; }
    // Rebuilds all grid rows from the row list.
    void SubSuitouDisp();
    // Loads a period (an accounting month, or one day when from equals to in the day view)
    // and shows it.
    void SubKikanLoad(int32_t from, int32_t to);
    void SubDayLoad(int32_t date);
    // Reloads what is shown: the accounting month or the day.
    void SubSuitouRedraw();

    // Answers of the set-up dialogs opened from the settings menu: another data year or new
    // accounting months, a data reset (mode 1: the master lists too), new packaging kinds.
    void ChangeNendo() override;
    void SubSuitouRedraw(uint8_t mode) override;
    void SubGetPackRedraw() override;
    // Shows the cash sums of the shown rows and the cash in hand.
    void SubZandakaRefresh();
    // 0 saved or nothing to save, 1 the user cancelled or the save failed.
    int16_t SuitoHozon();

    // The main window's request to close the tab: offers to save first; pCancel 1 when the
    // user cancelled, the save failed or a message box is up; else the window has closed and
    // raised ULoadForm.
    void FrmUnLoad(int16_t& pCancel) override;

    // --- Views and navigation ------------------------------------------------------------
    // 0 one accounting month, 1 one day (stored in suitou.ini [出納帳] 表示).
    void optKikan_Click(int16_t index);
    void cmdDay_Click(int16_t index);    // 0 previous day, 1 next day
    void cmdMonth_Click(int16_t index);  // 0 previous month, 1 next month
    // Loads what the date lists show (nothing while DateSetFlg is 1).
    void SubDateComboChange();
    // Puts WorkDate into the date lists without loading.
    void SubDateComboSet();
    // Shows the period or day of the date (the "今日" button, the entry-date calendar).
    void SubDateJump(int32_t date);
    // Shows the period of a search hit and marks every row of that item.
    void SearchResult(int32_t date, uint8_t hmkType, int32_t hmkSeqCd) override;
    int16_t LoadFlg = 0;

    // --- Ledger choice -------------------------------------------------------------------------
    // The ledger list's choice: opens the chosen ledger here (after the save question and its
    // password), or starts the new-ledger wizard for "<<新規家計簿作成>>".
    void cmbKSel_Click();
    // Shows the ledger of that code in the list without opening it.
    void KakeiChange(int16_t pKakeiRecNo);
    // The wizard entry leaves the list once the household has five ledgers.
    void Form_Activate();
    void KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    QComboBox* ledgerList() const { return cmbKSel; }

    // --- Input mode ------------------------------------------------------------------------
    // 0 typed into the grid, 1 entered row by row through the card-style dialog.
    void optInputMode_Click(int16_t index);
    int16_t InputMode = 0;
    // 1: amounts, quantities and pack counts are entered through the number pad.
    int16_t DentakuFlg = 0;
    // -1 while a settings window opened from here is up: news then only refresh the lists.
    int16_t ProSetteiDispFlag = 0;

    // --- News of the master windows and the dialogs -----------------------------------------
    void CalcNotify(QString& sMessage) override;
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;
    void TekiyouNotifySub(const QString& name, int16_t tekiyouFlg, int32_t code0, int32_t code1,
                          int32_t code2, const QString& tani, int16_t packCd, int16_t pullDays);
    void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) override;
    void CreditNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    void PackNotify(const QString& name, int16_t packCd, int16_t syorino);
    // The grid columns were rearranged in the settings.
    void PosNotify();

    // --- Display options -------------------------------------------------------------------
    // Shows or hides a column group (0 購入量 and 単位, 1 容器包装 and 容器数, 2 済み/消費期限日),
    // in the grid and in the ledger's column settings.
    void chkKoumoku_Click(int16_t index);
    // The three group boxes follow the shown columns.
    void SubKoumokuChkSet();
    // Shows or hides the month totals beside the grid (after the save question), and keeps
    // the choice in the ledger's settings.
    void chkSuitouSyukei_Click();
    void placeSyukeiLabel();

    // --- Cell editors ------------------------------------------------------------------------
    // The list editor over the current cell: kind 0 ordinary accounts, 1 asset accounts,
    // 2 cards for the ｸﾚｼﾞｯﾄ･口座 column; keep 1 leaves the editor's text alone.
    void SubCboInputShow(int col, const QString& text, int16_t kind, int16_t keep);
    void SubCboInputHide(uint8_t unused, uint8_t hideWaku, uint8_t hideZei);
    // Enter in the list editor: applies the entry to the row; shift 0 moves to the amount,
    // 1 stays, 2 moves to the next cell.
    void cboInput_KeyDown(int key, int shift);
    // The typed item is not registered: asks, registers it and enters it. False when not.
    bool FncHimokuAddAsk(uint8_t mode);
    // 2 no item, 1 expense side, 0 income side (the column that takes the amount).
    static int16_t FncAmountSide(const SuitouRecord& r);
    void SubNextCell(int col, int row);
    void SubPrevCell(int col, int row);
    // Mode 1 marks rows from..to; mode 0 writes the marks from the selected flags.
    void SubRowMarkSet(int16_t mode, int from, int to);
    // Ends cell editing: the list editor closes and column 0 becomes current.
    void SubEditEnd();
    // Adds the tax to the amount of the current cell (the 外税 button).
    void cmdZei_Click();
    // Moves to the first grid row without a filled record, giving it a record.
    void SubEmptyRowSelect();

    // --- Row commands ------------------------------------------------------------------------
    // 0 行コピー, 1 行貼付け, 2 行削除, 3 行挿入 on the selected rows.
    void SubRowCommand(int16_t code);
    static bool FncRowCopyOk(const SuitouRecord& r) { return r.OrgFlg != 2; }
    int16_t CopyFlg = 0;
    const std::vector<SuitouRecord>& copiedRows() const { return m_copyTbl; }

    // --- The card-style entry dialog ---------------------------------------------------------
    // The dialog the window opens in card entry, asked of common::WindowRegistry by this form
    // name (it must be a SuitouEntryDialog); without one card entry stays off.
    static inline const QString kEntryDialogForm = QStringLiteral("frmSuitouDialog");
    // The payment plan of a card purchase (a BunkatuWindow), asked of the window registry.
    static inline const QString kPlanForm = QStringLiteral("frmBunkatu");
    // Opens the dialog on the row of the current grid row.
    void SubSuitouDialogShow();
    // A click on a cell in card entry: the card cell of a card purchase opens its payment plan
    // in place, a salary-slip row is refused, every other row opens the dialog; while the
    // quick-input list is up a click only makes its row current. moved: the click has just
    // moved the cursor, so the cell's own handling has run.
    void SubCardEntryClick(bool moved);
    void EvtFrmSuitouDialog_SuitouInput(int16_t pShoriNo);
    void EvtFrmSuitouDialog_HideForm();
    void EvtFrmSuitouDialog_UloadForm(uint8_t bikou, uint8_t kouza, uint8_t credit, uint8_t pack,
                                      uint8_t tani);
    SuitouEntryDialog* suitouDialog() const;
    // The use-by check window (the option menu and the tool icon): saves the shown period,
    // shows it again and opens the window modally. Asked of common::WindowRegistry by this
    // form name (a QDialog); without one nothing opens.
    static inline const QString kPullDateChkForm = QStringLiteral("frmPullDateChk");
    void SubPullDateChkShow();
    // The suite's help, opened at its contents (tool icon 4 and the menu's ヘルプ).
    void SubHelpShow();
    // The search window ("frmSuitouSearch", 検索(&S) and the tool icon), after saving: the
    // open dialogs close, the row marks clear, and a picked hit comes back to SearchResult.
    void SubSearchShow();
    // The remark phrase editor ("frmBikouSet", 備考設定(&B)), after saving: modeless over the
    // disabled main window until it closes.
    void SubBikouSetShow();
    // The automatic entries ("frmJidou", 自動記入設定(&J)), after saving: modeless over the
    // disabled main window; the rows are read again when an entry was stored.
    void SubJidouShow();
    // 電卓設定(&C) and 項目並替設定(&N): the calculator settings and the column order, modal,
    // given this window.
    void SubNumpadSetShow();
    void SubListSetShow();
    // The calculator settings were stored: the number pad switch shows the stored use.
    Q_INVOKABLE void ChkCalcValue();
    // The main window waits, disabled, for a modeless window it owns; that window stays
    // enabled.
    void SubOwnerWait(QWidget* window);
    // The quick-input list (tool icon 6): the application's one "frmSuitouAssist", modeless
    // beside the cash book, which stays usable. It takes the selected rows and hands entries
    // back into the current row.
    void SubAssistShow();
    void EvtFrmSuitouAssist_GetSelectData();
    void EvtFrmSuitouAssist_ListClick(uint8_t pHmkType, int32_t pHmkSeqCd, const QString& pHmkNm,
                                      int32_t pPrice, const QString& pMemo);
    SuitouAssistWindow* suitouAssist() const;
    // Gives the focus to the quick-input list when it is open and visible.
    void SubAssistFocus();
    QObject* jidouForm() const { return m_jidouForm; }
    void setJidouForm(QObject* form);
    QObject* bikouSetForm() const { return m_bikouSetForm; }
    void setBikouSetForm(QObject* form);
    // The settings hub (form "frmSuitouSet"), after saving: modeless over the disabled main
    // window until it closes.
    void SubSuitouSetShow();
    // The end icon and menu item: closes the cash book and then the main window, unless the
    // cash book's closing was refused.
    void SubSuitouEnd();
    // The mini calendar: picks the date to show ("入力日指定").
    void SubMiniCalendarShow();
    void EvtFrmCalSuitou_CalenderClick(int32_t date);
    // The totals grid's budget link: after the question and the save, the main window turns
    // to the budget tab.
    void SubYosanLink();
    // The use-by date picked for the current row: a date, -1 cleared, 0 nothing.
    void EvtFrmCalPullDate_CalenderClick(int32_t date);

    // The plan dialog of a card purchase answered: the plan of the current row.
    void EvtFrmBunkatu_CreditNotify(const QString& name, int16_t code);
    void EvtFrmBunkatu_BunkatuNotify(const BunkatuPlan& plan, int32_t total, uint8_t bonusFlg);
    void EvtFrmBunkatu_RevoNotify(int16_t revoFlg);

    // Registers a new unit or remark typed in the list editor (asks its name first).
    // Defaults to a small dialog; returns the name registered, empty when none.
    std::function<QString(SuitouCol kind, const QString& text)> EntryRegistrar;
    // Registers a new item; defaults to a small dialog. True when registered.
    std::function<bool(const QString& name)> ItemRegistrar;

    // How to save: 1 asks first (suitou.ini [出納帳の保存] モード), 0 saves without asking.

    SuitouBook& book() { return m_book; }
    platform::flexgrid::FlexGrid* grid() const { return grdSuitou; }
    QComboBox* listEditor() const { return cboInput; }
    // The entries the list editor shows now.
    const std::vector<SuitouListEntry>& listEntries() const { return m_lists.Entries; }
    // The grid column of a column kind; 0 when it has none.
    int FncColOf(SuitouCol kind) const;
    SuitouCol FncKindOf(int gridCol) const;
    // The record index a grid row shows (0 none).
    int16_t FncRowIndex(int row) const;
    // The record of the current grid row, giving an empty row one (0 on the caption row).
    int16_t FncRowRecordEnsure(int row);

    // The month totals panel beside the grid, and the print entry of the print dialog
    // (kind: 1 only the shown columns, 2 with the list of expenses); 1 when nothing was printed.
    SuitouTotals* totals() const { return grdSyukei; }
    int16_t PRStart(int16_t& shorino) override;
    void SubPrintDialog();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    void buildToolBar(QVBoxLayout* top);
    void buildViewBar(QVBoxLayout* top);
    void buildInputModeSwitch(QHBoxLayout* bar);
    QHBoxLayout* newOptStrip(int index, QHBoxLayout* bar);
    void SubTileBackground();
    void buildGroupBar(QVBoxLayout* top);
    void buildEditBar(QVBoxLayout* top);
    void buildGrid(QVBoxLayout* top);
    void buildFooter(QVBoxLayout* top);
    void connectGrid();
    void buildMenus();
    void buildDataMenu();
    void buildToolMenu();
    void buildOtherMenus();
    bool FncListEditorKey(QKeyEvent* key);
    void onCellChanged();
    void SubCellEdit(int col, int row);
    void SubAmountCellEdit(int col, int row, SuitouCol kind);
    void SubKouzaCellEdit(int col, int row, int16_t index);
    void onBeforeEdit(int row, int col, bool& cancel);
    void onKeyDownEdit(int row, int col, int& key, int shift);
    void onKeyPressEdit(int row, int col, int& key);
    void onValidateEdit(int row, int col, bool& cancel);
    void onAfterEdit(int row, int col);
    void onGridKeyDown(int& key, int shift);
    void onGridMouseDown(int button, int shift, double x, double y);
    void onColumnResized(int row, int col);
    void onPeriodChosen();
    void onDayChosen(bool dayChosen);
    void onListActivated(int index);
    void onListTextEdited(const QString& text);
    void txtHimoku_Change(const QString& reading);
    void writeRow(int row, const SuitouRecord& r);
    void writeAmount(int row, const SuitouRecord& r);
    void setCell(SuitouCol kind, const QString& text);
    int editMaxLen(SuitouCol kind) const;
    void markChanged();
    void applyViewControls();
    void SubCboInputMove();
    void openPlanDialog(int16_t index);
    // The calculator ("frmNumpad") on an amount, quantity or pack-count cell; false when there
    // is none (the cell is typed into instead).
    bool openNumpad(int col);
    void openPullCalendar(int16_t index);
    void reloadItemNames();
    // The steps of TekiyouNotifySub.
    bool FncItemRefused(int16_t tekiyouFlg, int32_t code0, int32_t code2);
    void SubItemDateFill(SuitouRecord& r);
    void SubItemExtrasSet(int row, SuitouRecord& r, const QString& tani, int16_t packCd,
                          int16_t pullDays);
    // CreditNotify's news of a card chosen for the current row.
    void SubCreditSet(int row, const QString& name, int16_t code);
    void loadEntryLists();
    bool registerListEntry(SuitouCol kind, const QString& text);
    // Enter in the list editor, by column: the entry goes into the row (index) and the cursor
    // moves on as shift says (see cboInput_KeyDown).
    void SubListEnterItem(int16_t index, const QString& text, int shift);
    void SubListEnterKouza(const QString& text, int shift);
    void SubListEnterTani(const QString& text, int shift);
    void SubListEnterPack(const QString& text, int shift);
    void SubListEnterBikou(int16_t index, const QString& text, int shift);
    bool FncBikouSetModal(BikouSetWindow* editor, const QString& typed);
    void SubListMoveOn(int col, int row, int shift);
    // The row commands of SubRowCommand; r0 the current row.
    void SubRowCopy();
    void SubRowPaste(int r0);
    void SubRowDelete(int r0);
    void SubRowInsert(int r0);
    void SubRowReselect(int from, int to);
    int32_t FncPasteDate(const SuitouRecord& rec) const;
    void SubPastedRowShow(int row, const SuitouRecord& rec, const QStringList& texts);
    int16_t currentPeriod() const;
    void showOutOfYear(int16_t direction);
    void SubKakeiListSet();
    void SubKakeiListSelect(int index);
    void SubKakeiOpen(int index, int16_t code);
    void SubDialogAccountSet(const SuitouRecord& e, const SuitouRecord& r);
    void SubDialogExtrasSet(const SuitouRecord& e);
    int16_t SubKoumokuGroupStore(const QStringList& group);
    void SubGekkeiToggle();
    void SubDentakuShow();
    // The item list switch: while on, the item picker accompanies the item cell in direct input.
    void SubHimokuListToggle();
    void SubHimokuListOpen();
    void SubHimokuListRestore();
    void SubDatePrefill(int row, SuitouCol kind);
    void SubCellShapeSet();
    void onGridMouseUp(int button, int shift, double x, double y);

    SuitouBook m_book;
    std::vector<SuitouColumn> m_cols;
    platform::flexgrid::FlexGrid* grdSuitou = nullptr;
    SuitouTotals* grdSyukei = nullptr;
    QComboBox* cboDate = nullptr;   // accounting months, or calendar months in the day view
    QComboBox* cboDate1 = nullptr;  // days 1-31 in the day view
    QRadioButton* optKikan[2] = {};
    QRadioButton* optInputModeBtn[2] = {};
    class QCheckBox* chkKoumoku[3] = {};
    QPushButton* cmdMonth[2] = {};
    QPushButton* cmdDay[2] = {};
    QPushButton* cmdNow = nullptr;
    QPushButton* cmdSuitouRedraw = nullptr;
    // The FeliCa reading (shown while the FeliCa option is on).
    QPushButton* cmdFelica = nullptr;
    void cmdFelica_Click();
    QPushButton* cmdZei = nullptr;
    class QFrame* shaWaku = nullptr;  // the frame around the current cell in direct input
    QLabel* lblYoubi = nullptr;
    QFrame* lblKikanWaku = nullptr;
    QLabel* lblKikanData = nullptr;
    QLabel* lblInSum = nullptr;
    QLabel* lblOutSum = nullptr;
    QLabel* lblZandaka = nullptr;
    QLabel* lblCaption[3] = {};
    QComboBox* cboInput = nullptr;
    QLineEdit* txtHimoku = nullptr;  // never shown: the reading typed into cboInput's item
    QComboBox* cmbKSel = nullptr;
    QCheckBox* chkSuitouSyukei = nullptr;
    QLabel* lblSuitouSyukei = nullptr;
    int KakeiListIndex = -1;    // the open ledger's entry in cmbKSel
    int16_t KakeiSelFlg = 0;    // 1 while the window itself moves cmbKSel's choice
    int16_t KakeiNaviPick = 0;  // 1 while the wizard's end chooses the ledger to open
    QMenuBar* m_menuBar = nullptr;
    QMenu* mnuEdit = nullptr;
    suitoug::SuitouToolStrip* picTool = nullptr;
    // The on and off pictures every check box and option copies; the option strips and the
    // edit tool strip they stand on.
    QLabel* imgOptOn = nullptr;
    QLabel* imgOptOff = nullptr;
    std::array<suitoug::SkinStrip*, 4> picOptBase{};
    suitoug::SkinStrip* picCmdBase = nullptr;
    // The six background pieces the window is tiled with below its tool strip.
    std::array<QLabel*, 6> imgMainTabBase{};
    std::array<QToolButton*, 7> imgToolIcon{};
    std::array<QToolButton*, 7> imgEditT{};
    QToolButton* imgEditF0 = nullptr;  // the number pad's switch in its off state
    QToolButton* imgEditF5 = nullptr;  // the item list's switch in its off state
    int16_t HimokuListFlg = 0;
    double MojiWidth = 90;
    int16_t RowCmdFlg = 0;
    int16_t DateSetFlg = 0;
    int16_t CboMode = 0;
    int CalcCol = 0;
    QString CboInputText;
    int16_t ArrowKeyFlg = 0;
    int16_t MoveRightFlg = 0;
    int16_t MoveLeftFlg = 0;
    int16_t CboClickFlg = 0;
    int16_t PullCalFlg = 0;  // -1: a click on the use-by cell opens the date picker
    int16_t m_listBusy = 0;
    int32_t KoumokuWidthSum = 0;
    std::array<int16_t, 3> m_pending{};  // item, account and card changes waiting for a close
    SuitouLists m_lists;                 // the list editor's entries and the item search's hits
    int m_listCol = 0;
    int m_listLimit = 0;  // the shown list column's limit in CP932 bytes, 0 for none
    std::vector<SuitouRecord> m_copyTbl;
    std::vector<QStringList> m_copyText;
    std::vector<int> m_colWidthsBefore;
    QPointer<SuitouEntryDialog> EvtFrmSuitouDialog;
    QPointer<BunkatuWindow> EvtFrmBunkatu;
    QPointer<QWidget> m_numpad;
    QPointer<QObject> m_jidouForm;
    QPointer<SuitouAssistWindow> EvtFrmSuitouAssist;
    QPointer<QObject> m_bikouSetForm;
    QPointer<common::frmCal> EvtFrmCalPullDate;
    QPointer<common::frmCal> EvtFrmCalSuitou;
    bool m_unloaded = false;
    // The rows shown as a draft, when the close would ask to save them.
    std::optional<common::drafts::Draft> draft() const;
    bool m_enterTravel = false;
    bool m_cellChanged = false;
    bool m_cardPullTick = false;  // card input: this press ticks the use-by box in place
    bool m_building = true;
};

}  // namespace homeledger
