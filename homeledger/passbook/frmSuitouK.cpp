/*
 * Builds the passbook window and keeps its controls, its grid and the book's rows in step. A month
 * change runs through cboDate_Click, the save question and SubKouzaRedraw, which reads the month
 * into m_book; SubGridDisp then lays the rows out and ties each grid row to its record through
 * RowData. An account change just lays out the rows already in memory. Code that reloads or drops
 * the rows must first call SuitoHozon and stop when it answers 1. Flags such as m_building and
 * mKSelFlg silence the combo boxes' handlers while code, not the user, moves them.
 */
#include "homeledger/passbook/frmSuitouK.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basImeGet.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/passbook/KouzaPrint.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouColumns.h"
#include "homeledger/suitou/SuitouGrid.h"
#include "homeledger/suitou/SuitouListEditor.h"
#include "homeledger/suitou/SuitouToolIcons.h"
#include "homeledger/suitou/SuitouWindow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace homeledger {

using platform::flexgrid::FlexGrid;
namespace basModalShow = common::basModalShow;

namespace {

// Finds a column's kind from its title in the ledger's layout. The match is exact, so a title
// spelled in another way becomes None and the lookups by kind pass it over.
SuitouCol kindOfTitle(const QString& t)
{
    static const std::pair<const char*, SuitouCol> kinds[] = {
        {"月", SuitouCol::Month},
        {"日付", SuitouCol::Day},
        {"費目", SuitouCol::Himoku},
        {"収入", SuitouCol::In},
        {"支出", SuitouCol::Out},
        {"口座", SuitouCol::Kouza},
        {"備考", SuitouCol::Bikou},
        {"残高", SuitouCol::Zandaka},
        {"済み/消費期限日", SuitouCol::PullDate},
        {"購入量", SuitouCol::Bunryo},
        {"単位", SuitouCol::Tani},
        {"容器包装", SuitouCol::Pack},
        {"容器数", SuitouCol::PackBunryo}};
    for (const auto& k : kinds)
        if (t == QString::fromUtf8(k.first)) return k.second;
    return SuitouCol::None;
}

// Position of an account in KouzaTbl, or -1 when no entry has the code. KouzaOverFlg is indexed by
// the same position, but its size has to be checked separately.
int accountIndex(int16_t bankCd)
{
    for (size_t i = 0; i < kakei().KouzaTbl.size(); ++i)
        if (kakei().KouzaTbl[i].BankCd == bankCd) return int(i);
    return -1;
}

QString balanceText(const SuitouRecord& r)
{
    // A row without an account, or with one that is not in the table, shows an empty balance
    // instead of a 0 that could be taken for a real one.
    const int a = accountIndex(r.KouzaCd);
    if (r.KouzaCd <= 0 || a < 0) return QString();
    const bool over =
        size_t(a) < kakei().KouzaOverFlg.size() && kakei().KouzaOverFlg[size_t(a)] == 1;
    // 2147483647 is the largest 32-bit value. It turns into hash signs when the account's overflow
    // flag is set too; without the flag the digits are shown.
    if (over && r.RowZandaka > 2147483646) return QStringLiteral("#########");
    return FncGroupDigits(r.RowZandaka);
}

}  // namespace

// The order matters here. Controls and grid exist before the columns and lists are set, and
// m_building is cleared after the lists are filled and the stored settings applied, so that
// filling the combo boxes loads no month. The first load comes last, when account, columns and
// totals panel are ready to receive it.
frmSuitouK::frmSuitouK(QWidget* parent) : KakeiTabWindow(parent)
{
    // The totals panel checks the work table of the items when it is made; the window's first
    // month totals, read below, rely on that check.
    const basKeisan::QuerySuitouCheckOnce checkOnce;
    setObjectName(QStringLiteral("frmSuitouK"));
    setWindowTitle(QStringLiteral("口座・通帳"));
    buildControls();
    buildMenus();
    connectGrid();
    // Lets the book ask where a record stands in the grid without knowing the grid. The answer is
    // 0 when no row shows it, for example because another account is shown.
    m_book.GridRowOf = [this](int16_t index) {
        for (int r = 1; r < grdSuitou->Rows() && r <= m_book.SuitouCnt; ++r)
            if (FncRowIndex(r) == index) return int32_t(r);
        return int32_t(0);
    };

    // The opening.
    LoadFlg = 0;
    mKSelIndex = -1;
    TabForms().Add(this);
    cKakeiboMei().Add(this);
    SubLedgerListSet();
    if (MainForm()) {
        MainForm()->setWindowTitle(QStringLiteral("家計簿 Version%1.%2.%3（口座・通帳）")
                                       .arg(KAKEI_VERSION_MAJOR)
                                       .arg(KAKEI_VERSION_MINOR)
                                       .arg(KAKEI_VERSION_PATCH));
    }
    SubColumnsSet();
    SetKoumokuChecks();
    setWindowTitle(QStringLiteral("口座・通帳 - ") + kakei().KakeiNm.trimmed());
    m_book.ClearChanged();
    DentakuFlg = basNew4::FncGetDentakuUse() == QLatin1String("1") ? 1 : 0;
    SubDentakuPictures();
    // The stored item list switch is applied by presetting the other value and switching once,
    // which writes it back.
    const QString listShown = basNew4::FncGetHimokuListDisp();
    mHimokuListFlg = listShown == QLatin1String("0") ? 1 : 0;
    SubHimokuListToggle();

    SubListsSet();
    // The input mode as it was left ("1" card entry, "0" direct input).
    if (basNew4::FncGetInputMode() == QLatin1String("1")) optInputMode_Click(1);
    // The panel opens as it was left (shown unless the setting says "0").
    ProSuitouSyukei = basNew4::FncGetGekkeiDisp() == QLatin1String("0") ? 0 : 1;
    grdSyukei->setVisible(ProSuitouSyukei == 1);
    grdSyukei->SubCaptionsSet();
    chkSuitouSyukei->setChecked(ProSuitouSyukei == 1);
    m_building = false;
    SubSetKikanIndex();
    // Choosing a month loads it through cboDate_Click, but the combo box sends no signal when it
    // already stands on that month. Period is then still 0 and the month is loaded here.
    if (m_book.Period == 0) SubKouzaRedraw();
    LoadFlg = 1;
    // At the session's end the rows typed are kept as a draft, their close would ask about them.
    common::drafts::keepAtSessionEnd(this, [this] { return draft(); });
}

frmSuitouK::~frmSuitouK()
{
    // The list editor outlives this object's members while the widget tree is torn down: its
    // last signals (a focus change may settle its text) must not reach them.
    common::basImeGet::SubImeUnhook(cboInput);
    txtHimoku->disconnect(this);
    cboInput->disconnect(this);
    cboInput->lineEdit()->disconnect(this);
    cboInput->lineEdit()->removeEventFilter(this);
    cboInput->removeEventFilter(this);
    grdSuitou->disconnect(this);
    // The dialog is disconnected before it is closed, so that nothing it sends while closing
    // reaches this half-destroyed window.
    if (EvtFrmSuitouDialog) {
        EvtFrmSuitouDialog->disconnect(this);
        EvtFrmSuitouDialog->close();
    }
    // closeEvent removes the same registrations. They are repeated here so that a window destroyed
    // without having been closed leaves no entry behind in the shared lists.
    cKakeiboMei().Remove(Keyget());
    cKouza().Remove(Keyget());
    cTani().Remove(Keyget());
    CHimoku().Remove(Keyget());
    common::BaseNotify().Remove(Keyget());
    TabForms().Remove(Keyget());
}

void frmSuitouK::buildControls()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    cmbKSel = new QComboBox(this);
    cmbKSel->setObjectName(QStringLiteral("cmbKSel"));
    // The ledger list stays hidden and lblKName shows the name instead. The list still holds the
    // choice, and the notifications about ledgers work on it.
    cmbKSel->hide();
    // This signal also comes when code changes the selection. Code that must not open a ledger
    // therefore sets mKSelFlg around its change.
    connect(cmbKSel, &QComboBox::currentIndexChanged, this, [this] { cmbKSel_Click(); });
    lblKName = new QLabel(QStringLiteral("家計簿の名前"), this);
    lblKName->setObjectName(QStringLiteral("lblKName"));
    head->addWidget(lblKName);
    cboKouza = new QComboBox(this);
    cboKouza->setObjectName(QStringLiteral("cboKouza"));
    connect(cboKouza, &QComboBox::currentIndexChanged, this, [this] { cboKouza_Click(); });
    head->addWidget(cboKouza);
    ssBtnMonth[0] = new QPushButton(QStringLiteral("<"), this);
    ssBtnMonth[0]->setObjectName(QStringLiteral("ssBtnMonth_0"));
    head->addWidget(ssBtnMonth[0]);
    cboDate = new QComboBox(this);
    cboDate->setObjectName(QStringLiteral("cboDate_0"));
    connect(cboDate, &QComboBox::currentIndexChanged, this, [this] { cboDate_Click(); });
    head->addWidget(cboDate);
    ssBtnMonth[1] = new QPushButton(QStringLiteral(">"), this);
    ssBtnMonth[1]->setObjectName(QStringLiteral("ssBtnMonth_1"));
    head->addWidget(ssBtnMonth[1]);
    // The arrows hold one character: at a push button's usual width the bar would not fit the
    // main window on the smallest screen.
    for (QPushButton* arrow : ssBtnMonth) arrow->setFixedWidth(arrow->fontMetrics().height() + 12);
    for (int i = 0; i < 2; ++i)
        connect(ssBtnMonth[i], &QPushButton::clicked, this,
                [this, i] { ssBtnMonth_Click(int16_t(i)); });
    lblKikanData = new QLabel(this);
    lblKikanData->setObjectName(QStringLiteral("lblKikanData"));
    head->addWidget(lblKikanData);
    cmdSuitouRedraw = new QPushButton(QStringLiteral("日付順"), this);
    cmdSuitouRedraw->setObjectName(QStringLiteral("cmdSuitouRedraw"));
    connect(cmdSuitouRedraw, &QPushButton::clicked, this, &frmSuitouK::cmdSuitouRedraw_Click);
    head->addWidget(cmdSuitouRedraw);
    head->addStretch(1);
    top->addLayout(head);

    // The tool bar across the top; below the month the option strips, then the edit strip.
    buildToolBar(top);
    auto* options = new QHBoxLayout;
    buildOptionStrips(options);
    top->addLayout(options);
    auto* edits = new QHBoxLayout;
    cmdFelica = new QPushButton(QStringLiteral("Felica読込み"), this);
    cmdFelica->setObjectName(QStringLiteral("cmdFelica"));
    cmdFelica->setVisible(kakei().FelicaFlg != 0);
    connect(cmdFelica, &QPushButton::clicked, this, &frmSuitouK::cmdFelica_Click);
    edits->addWidget(cmdFelica);
    edits->addStretch(1);
    buildEditStrip(edits);
    top->addLayout(edits);

    grdSuitou = new FlexGrid(this);
    grdSuitou->setObjectName(QStringLiteral("grdSuitou"));
    grdSuitou->setSelectionMode(platform::flexgrid::flexSelectionListBox);
    auto* body = new QHBoxLayout;
    body->addWidget(grdSuitou, 1);
    grdSyukei = new SuitouTotals(this);
    grdSyukei->hide();
    body->addWidget(grdSyukei);
    top->addLayout(body, 1);
    // A click in any of the three totals grids leads to the same question about opening the budget
    // window.
    for (int i = 0; i < 3; ++i)
        connect(grdSyukei->grid(i), &FlexGrid::Click, this, &frmSuitouK::SubYosanLink);

    cboInput = suitou::FncListEditorCreate(grdSuitou, this);
    cboInput->installEventFilter(this);
    connect(cboInput->lineEdit(), &QLineEdit::textEdited, this, &frmSuitouK::onListTextEdited);
    // The input method's reading of an item being composed (hooked when the editor opens on
    // an item cell): the item list follows it.
    txtHimoku = new QLineEdit(this);
    txtHimoku->setObjectName(QStringLiteral("txtHimoku"));
    txtHimoku->hide();
    connect(txtHimoku, &QLineEdit::textChanged, this, &frmSuitouK::txtHimoku_Change);
    connect(cboInput, &QComboBox::activated, this, [this](int index) {
        // The list can be refilled while the user is choosing, so the index is checked against the
        // entries that now exist before it is used.
        if (index < 0 || index >= int(m_lists.Entries.size()) || m_listBusy == -1) return;
        // Code -1 marks the entry that adds a new name. It must not be taken as a value for the
        // cell.
        if (m_lists.Entries[size_t(index)].Code == -1) {
            SubListAddChosen();
            return;
        }
        cboInput->setEditText(m_lists.Entries[size_t(index)].Name);
        // A choice with the mouse is finished as if Enter (13) had been pressed, so that clicked
        // and typed entries go through the same checks.
        cboInput_KeyDown(13, 2);
    });
    // Button and frame are children of the viewport, so cell coordinates can place them directly
    // and they are clipped to the visible cells.
    cmdZei = new QPushButton(QStringLiteral("外税"), grdSuitou->viewport());
    cmdZei->setObjectName(QStringLiteral("cmdZei"));
    cmdZei->hide();
    connect(cmdZei, &QPushButton::clicked, this, &frmSuitouK::cmdZei_Click);
    shaWaku = new QFrame(grdSuitou->viewport());
    shaWaku->setObjectName(QStringLiteral("shaWaku"));
    shaWaku->setStyleSheet(QStringLiteral(
        "QFrame#shaWaku { border: 2px solid rgb(0, 192, 192); background: transparent; }"));
    // The frame lies on top of the cell it marks. Without this attribute it would swallow the
    // clicks meant for the grid.
    shaWaku->setAttribute(Qt::WA_TransparentForMouseEvents);
    shaWaku->hide();
}

// The accounting months of the open data year and the account choice ("全口座" first).
void frmSuitouK::SubListsSet()
{
    // Clearing and filling send change signals from both combo boxes. Callers keep m_building set
    // meanwhile; otherwise the handlers would load and draw a half-filled state.
    cboDate->clear();
    basKakeiDate::SubSetKikanMonthCombo(cboDate);
    // Matches the entry for all accounts, code 0, that is selected at the end. cboKouza_Click is
    // silent during the filling and would not set it.
    mKouzaCd = 0;
    cboKouza->clear();
    cboKouza->addItem(QStringLiteral("全口座"), 0);
    for (const KouzaListRec& k : kakei().KouzaTbl) {
        cboKouza->addItem(
            (k.CancelFlg != 0 ? QStringLiteral("解約済：") : QString()) + k.BankNm.trimmed(),
            int(k.BankCd));
    }
    cboKouza->setCurrentIndex(0);
}

// 口座・通帳 (検索, 印刷, 終了), ヘルプ, and the row commands of the right button.
void frmSuitouK::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("mnuBar"));
    layout()->setMenuBar(m_menuBar);
    auto* data = m_menuBar->addMenu(QStringLiteral("口座・通帳"));
    data->setObjectName(QStringLiteral("mnuData"));
    auto* search = data->addAction(QStringLiteral("検索"));
    search->setObjectName(QStringLiteral("mnuDataItem_0"));
    connect(search, &QAction::triggered, this, &frmSuitouK::OpenSearch);
    data->addSeparator();
    auto* print = data->addAction(QStringLiteral("印刷"));
    print->setObjectName(QStringLiteral("mnuDataItem_2"));
    connect(print, &QAction::triggered, this, &frmSuitouK::SubPrintSelect);
    data->addSeparator();
    auto* quit = data->addAction(QStringLiteral("終了"));
    quit->setObjectName(QStringLiteral("mnuDataItem_4"));
    connect(quit, &QAction::triggered, this, &frmSuitouK::SubKouzaEnd);
    auto* help = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    auto* helpItem = help->addAction(QStringLiteral("ヘルプ"));
    helpItem->setObjectName(QStringLiteral("mnuHelpItem_0"));
    connect(helpItem, &QAction::triggered, this, &frmSuitouK::ShowHelp);

    mnuEdit = suitou::FncRowMenuCreate(this, [this](int16_t i) { SubRowEdit(i); });
}

void frmSuitouK::OpenSearch()
{
    // The search reads what is stored, so the typed rows have to be settled before it opens. A
    // cancel leaves everything as it is.
    if (SuitoHozon() == 1) return;
    if (!common::WindowRegistry::IsRegistered(QStringLiteral("frmSuitouSearch"))) return;
    DlgForms().AllClose(QString());
    // The search finds this window by its form name and filters on its account.
    FncOpenCalledWindow(QStringLiteral("frmSuitouSearch"), 0, this);
}

void frmSuitouK::ShowHelp() { common::basApiOld::SubShowHelp(this); }

void frmSuitouK::SubLedgerListSet()
{
    // Keeps cmbKSel_Click from treating the filling of the list as the choice of another ledger.
    mKSelFlg = 1;
    kakeibo::SubSetKakeiboCombo(cmbKSel);
    // The entry for a new ledger carries code -1 and is added while the list has fewer than six
    // entries. With five ledgers it becomes the sixth, at index 5, and Form_Activate takes it away
    // again.
    if (cmbKSel->count() < 6) cmbKSel->addItem(QStringLiteral("<<新規家計簿作成>>"), -1);
    mKSelIndex = cmbKSel->currentIndex();
    mKSelFlg = 0;
    lblKName->setText(cmbKSel->currentText());
}

// The columns from the ledger's stored layout (the defaults without one): grid column
// numbers, widths in characters of "B" and the input widths.
void frmSuitouK::SubColumnsSet()
{
    // The defaults are set when no layout is present; a ledger with its own settings then has its
    // stored column order read over them.
    if (kakei().KouzaKoumoku.empty()) basNarab::SubInitColumnDefs();
    if (!kakei().SuitouIniPath.isEmpty()) basNarab::SubReadColumnOrder(2);
    m_cols.clear();
    for (const KoumokuType& k : kakei().KouzaKoumoku) {
        SuitouColumn c;
        c.KoumokuNm = k.Title;
        c.KoumokuCol = int(k.GridCol);
        c.KoumokuWidth = k.Width;
        c.KoumokuLen = k.InputLen;
        c.Kind = kindOfTitle(k.Title);
        m_cols.push_back(c);
    }
    // The earlier redraw state is put back at the end, so a caller that has already stopped
    // drawing does not find it switched on again.
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    // Column 0 is the selection column and 1 to 13 hold the layout's columns. The check on
    // KoumokuCol below skips numbers outside that range.
    grdSuitou->setCols(14);
    grdSuitou->setFixedCols(0);
    grdSuitou->setFixedRows(1);
    if (grdSuitou->Rows() < 2) grdSuitou->setRows(30);
    grdSuitou->setRowHeightMin(suitou::kRowTwips);
    // Widths count letters "B" of the grid's font, with a margin of 120 twips a column, as the
    // cash book counts them: without the margin a column of amounts cut its own figures.
    const double unit =
        platform::ui::pixelsToTwipsX(QFontMetrics(grdSuitou->font()).horizontalAdvance('B'));
    // With a "B" of 100 twips, a column of 10 letters becomes 10 * 100 + 120 = 1120 twips.
    const auto twips = [&](int letters) { return int(std::nearbyint(letters * unit + 120)); };
    // A narrow column still shows its whole heading.
    const auto head = [&](const QString& title) {
        return (QFontMetrics(grdSuitou->font()).horizontalAdvance(title) + 8) *
               int(platform::ui::twipsPerPixelX());
    };
    grdSuitou->setTextMatrix(0, 0, QStringLiteral("選択"));
    grdSuitou->setColWidth(0, std::max(500, head(QStringLiteral("選択"))));
    for (const SuitouColumn& c : m_cols) {
        if (c.KoumokuCol < 1 || c.KoumokuCol > 13) continue;
        grdSuitou->setTextMatrix(0, c.KoumokuCol, c.KoumokuNm);
        const int headTwips = head(c.KoumokuNm);
        // Month and day cannot be hidden: their stored width is ignored and they get three
        // letters, or their heading's width if that is larger. For the other columns a stored
        // width of 0 hides the column.
        const bool always = c.Kind == SuitouCol::Month || c.Kind == SuitouCol::Day;
        grdSuitou->setColWidth(c.KoumokuCol, always ? std::max(twips(3), headTwips)
                                             : c.KoumokuWidth == 0
                                                 ? 0
                                                 : std::max(twips(c.KoumokuWidth), headTwips));
        const bool right = c.Kind == SuitouCol::In || c.Kind == SuitouCol::Out ||
                           c.Kind == SuitouCol::Zandaka || c.Kind == SuitouCol::Bunryo ||
                           c.Kind == SuitouCol::PackBunryo || c.Kind == SuitouCol::Month ||
                           c.Kind == SuitouCol::Day;
        grdSuitou->setColAlignment(c.KoumokuCol, right ? platform::flexgrid::flexAlignRightCenter
                                                       : platform::flexgrid::flexAlignLeftCenter);
    }
    SubFitColumnsKeep();
    grdSuitou->setRedraw(redraw);
    SubColWidthsKeep();
}

void frmSuitouK::SetKoumokuChecks()
{
    for (int16_t k = 0; k < 3; ++k) {
        // A box is ticked as soon as one column of its group has a width, so a group that is shown
        // in part counts as shown.
        bool shown = false;
        for (const SuitouColumn& c : m_cols)
            shown =
                shown || (suitou::FncKoumokuGroup(k).contains(c.KoumokuNm) && c.KoumokuWidth != 0);
        chkKoumoku[k]->setChecked(shown);
    }
}

void frmSuitouK::chkKoumoku_Click(int16_t index)
{
    if (index < 0 || index > 2) return;
    // Showing or hiding columns ends in a reload of the month, which would drop unsaved rows.
    // After a cancel the box has already flipped and is set back from the layout.
    if (SuitoHozon() == 1) {
        SetKoumokuChecks();
        return;
    }
    const QStringList group = suitou::FncKoumokuGroup(index);
    if (kakei().SuitouIniPath.isEmpty()) {
        // Without a ledger's settings the switch lasts as long as the window.
        std::vector<KoumokuType> defaults = kakei().KouzaKoumoku;
        // This call puts the defaults into KouzaKoumoku, and the swap then brings the current
        // layout back and leaves the defaults in the local copy.
        basNarab::SubInitColumnDefs();
        std::swap(defaults, kakei().KouzaKoumoku);
        for (KoumokuType& k : kakei().KouzaKoumoku) {
            if (!group.contains(k.Title)) continue;
            int16_t def = 0;
            for (const KoumokuType& d : defaults)
                if (d.Title == k.Title) def = d.Width;
            // A column with default width 10 goes from 10 to 0 and back to 10. A width that
            // differed from the default is not restored.
            k.Width = k.Width == 0 ? def : 0;
        }
    } else {
        suitou::SubKoumokuGroupStore(2, QStringLiteral("口座・通帳"), group);
    }
    SubColumnsSet();
    SubKouzaRedraw();
    SetKoumokuChecks();
}

void frmSuitouK::PosNotify()
{
    // The open editor lies over a cell whose column may move or disappear, so it is closed before
    // the layout is applied. The rows are then drawn from memory, which keeps unsaved input.
    SubCboInputHide();
    SubColumnsSet();
    SubGridDisp(mKouzaCd, 1);
}

int frmSuitouK::FncColOf(SuitouCol kind) const { return suitou::FncColOf(m_cols, kind); }

SuitouCol frmSuitouK::FncKindOf(int col) const { return suitou::FncKindOf(m_cols, col); }

int16_t frmSuitouK::FncRowIndex(int row) const
{
    // RowData holds the index of the record a grid row shows. The heading, blank rows and stale
    // indexes above SuitouCnt all give 0, which callers take as no record.
    if (row < 1 || row >= grdSuitou->Rows()) return 0;
    const int16_t i = int16_t(grdSuitou->RowData(row).toInt());
    return i >= 1 && i <= m_book.SuitouCnt ? i : int16_t(0);
}

// Periods count from 1 and the list from 0. With nothing selected the index is -1 and the result
// 0, which is outside 1-12 and is refused by the callers that load a month.
int16_t frmSuitouK::currentPeriod() const { return int16_t(cboDate->currentIndex() + 1); }

// --- Month and account -----------------------------------------------------------------------

void frmSuitouK::SubSetKikanIndex()
{
    // A period of 0 means the passbook's own work date lies outside the open data year. The
    // ledger's general work date is tried next, and if that fails too, the selection stays as it
    // is.
    int16_t n = basKikan::FncKikanNo(kakei().KouzaWorkDate);
    if (n == 0) {
        kakei().KouzaWorkDate = kakei().WorkDate;
        n = basKikan::FncKikanNo(kakei().KouzaWorkDate);
    }
    if (n > 0) cboDate->setCurrentIndex(n - 1);
}

static QString monthText(int16_t year, int16_t month)
{
    // The month is padded to two places with a space, as in "2024年 4月". cboDate_Click compares
    // this text with the entries of the month list, so both must be built in the same form.
    return QStringLiteral("%1年%2月").arg(year).arg(month, 2, 10, QLatin1Char(' '));
}

void frmSuitouK::cboDate_Click()
{
    if (m_building) return;
    const int16_t n = currentPeriod();
    if (n >= 1 && n <= 12) {
        const KikanType& k = kakei().KikanTbl[size_t(n)];
        // For an accounting month from March 21 to April 20 the label reads 3/21-4/20.
        lblKikanData->setText(QStringLiteral("%1/%2-%3/%4")
                                  .arg(basKakeiDate::FncGetMonth(k.KikanStartDate))
                                  .arg(basKakeiDate::FncGetDay(k.KikanStartDate))
                                  .arg(basKakeiDate::FncGetMonth(k.KikanEndDate))
                                  .arg(basKakeiDate::FncGetDay(k.KikanEndDate)));
    }
    if (cboDate->currentIndex() < 0 || cboKouza->currentIndex() < 0) return;
    // Stops when the chosen month is the one already loaded. This also ends the second call caused
    // by the step back below. A Period of 0 passes, since nothing is loaded then.
    if (m_book.Period != 0 &&
        cboDate->currentText() == monthText(kakei().KouzaWorkYear, kakei().KouzaWorkMonth))
        return;
    if (SuitoHozon() != 1) {
        SubKouzaRedraw();
        return;
    }
    // The user kept the rows, so the list returns to their month. That change calls this method
    // again, which corrects the label and then leaves at the test above.
    const int shown = cboDate->findText(monthText(kakei().KouzaWorkYear, kakei().KouzaWorkMonth));
    if (shown >= 0) cboDate->setCurrentIndex(shown);
}

void frmSuitouK::ssBtnMonth_Click(int16_t index)
{
    if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
    if (SuitoHozon() == 1) return;
    const int at = cboDate->currentIndex();
    if (at < 0) return;
    // Before the first and after the last month of the data year the arrows do not move. The user
    // gets a message that names the year before or after.
    if (index == 0 && at == 0) {
        basNew4::FncKikanOutMsg(QString::number(kakei().CurDataYear - 1), 0);
        return;
    }
    if (index == 1 && at == cboDate->count() - 1) {
        basNew4::FncKikanOutMsg(QString::number(kakei().CurDataYear + 1), 1);
        return;
    }
    // The arrow just moves the list; the month itself is loaded by cboDate_Click, which the change
    // sets off.
    cboDate->setCurrentIndex(index == 0 ? at - 1 : at + 1);
}

void frmSuitouK::SubMiniCalendarShow()
{
    // One calendar at a time: an open use-by calendar or mini calendar gives way to a new one.
    cboDate->setFocus();
    if (EvtFrmCalPullDate) EvtFrmCalPullDate->close();
    if (EvtFrmCalSuitou) EvtFrmCalSuitou->close();
    EvtFrmCalSuitou = new common::frmCal(&DlgForms(), this);
    // The calendar deletes itself when closed. Its chosen day goes to SubKikanJump, which can only
    // go to a month of the open data year.
    EvtFrmCalSuitou->setAttribute(Qt::WA_DeleteOnClose);
    connect(EvtFrmCalSuitou, &common::frmCal::CalenderClick, this, &frmSuitouK::SubKikanJump);
    EvtFrmCalSuitou->ProDate(kakei().KouzaWorkDate);
    EvtFrmCalSuitou->ProWinTitle(QStringLiteral("入力日指定"));
    EvtFrmCalSuitou->show();
}

void frmSuitouK::cmdFelica_Click()
{
    // The redraw afterwards replaces the rows in memory with the stored ones, so typed rows must
    // be settled before the read window opens.
    if (SuitoHozon() == 1) return;
    // Modal: the month is drawn again once the read window has posted and closed.
    if (FncShowModalWindow(QStringLiteral("frmFelica"), this)) SubKouzaRedraw();
}

bool frmSuitouK::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return KakeiTabWindow::event(e);
}

void frmSuitouK::Form_Activate()
{
    // With five ledgers the entry for a new one is at index 5 and is removed here. mKSelFlg is set
    // because removing an entry can change the selection.
    if (cmbKSel->count() > 5) {
        mKSelFlg = 1;
        cmbKSel->removeItem(5);
        mKSelFlg = 0;
    }
}

void frmSuitouK::SubKikanJump(int32_t date)
{
    if (date <= 0) return;
    // Another accounting year would need other data to be opened, so the date is refused with a
    // message and the shown month stays.
    if (date < kakei().NendoFrDate || date > kakei().NendoToDate) {
        basModalShow::FncMsgBox(QStringLiteral("現在の出納帳と会計年度が違います。") + QChar(13) +
                                    QStringLiteral("該当する年度の出納帳を呼び出してください"),
                                basModalShow::vbOKOnly);
        return;
    }
    if (SuitoHozon() == 1) return;
    // The date picks the month and nothing more. A day in the month already shown changes no
    // index, so no reload follows.
    cboDate->setCurrentIndex(basKikan::FncKikanNo(date) - 1);
}

void frmSuitouK::cmdSuitouRedraw_Click()
{
    if (SuitoHozon() != 1) SubKouzaRedraw();
}

void frmSuitouK::cboKouza_Click()
{
    if (m_building || cboDate->currentIndex() < 0 || cboKouza->currentIndex() < 0) return;
    const int16_t code = int16_t(cboKouza->currentData().toInt());
    // The same account chosen again needs no work. A different one needs neither the save question
    // nor a read, because m_book holds the month's rows of all accounts.
    if (code == mKouzaCd) return;
    SubCboInputHide();
    mKouzaCd = code;
    SubGridDisp(mKouzaCd, 2);
}

void frmSuitouK::SubKouzaRedraw()
{
    const int16_t n = currentPeriod();
    // This method replaces the rows without asking. Callers that may have unsaved rows must have
    // called SuitoHozon before.
    if (n < 1 || n > 12 || cboKouza->currentIndex() < 0) return;
    const KikanType& k = kakei().KikanTbl[size_t(n)];
    kakei().KouzaWorkYear = k.KikanYear;
    kakei().KouzaWorkMonth = k.KikanMonth;
    const QDate today = kakeibo::FncToday();
    const auto inMonth = [&](int32_t d) { return d >= k.KikanStartDate && d <= k.KikanEndDate; };
    auto dayIn = [&](int32_t ym) {
        const QDate first(basKakeiDate::FncGetYear(ym), basKakeiDate::FncGetMonth(ym), 1);
        // The day is counted on from the first of the month, so day 31 in April becomes May 1 and
        // may fall outside the accounting month.
        const QDate d = first.addDays(today.day() - 1);
        return d.year() * 10000 + d.month() * 100 + d.day();
    };
    // The work date takes today's day in the shown month. For March 21 to April 20, day 25 gives
    // March 25, while day 5 gives March 5, which lies outside, and then April 5. If neither fits,
    // as with day 31 in a month from April 1 to 30, the first day is used.
    int32_t work = dayIn(k.KikanStartDate);
    if (!inMonth(work)) work = dayIn(k.KikanEndDate);
    if (!inMonth(work)) work = k.KikanStartDate;
    kakei().KouzaWorkDate = work;
    // The editor belongs to a row of the old month and has to be gone before the read replaces the
    // records behind it.
    SubCboInputHide();
    m_book.SubKouzaRead(n);
    // These two values supply the year and month in the title of the printed passbook.
    kakeibo::SubSetKikanFrYear(kakei().KouzaWorkYear);
    kakeibo::SubSetKikanFrMonth(kakei().KouzaWorkMonth);
    SubGridDisp(mKouzaCd, 1);
}

void frmSuitouK::writeAmount(int row, const SuitouRecord& r)
{
    const int in = FncColOf(SuitouCol::In);
    const int out = FncColOf(SuitouCol::Out);
    const QString text = FncPriceText(r.Price);
    const bool expense = KouzaBook::FncAmountSide(r) == 2;
    // Both cells are written each time, so an amount whose item changes sides does not stay behind
    // in the other column.
    if (in > 0) grdSuitou->setTextMatrix(row, in, expense ? QString() : text);
    if (out > 0) grdSuitou->setTextMatrix(row, out, expense ? text : QString());
}

void frmSuitouK::writeRow(int row, const SuitouRecord& r)
{
    // Columns missing from the layout are skipped by setCell, so this method can name them all
    // without asking which ones exist.
    const auto put = [&](SuitouCol kind, const QString& text) { setCell(row, kind, text); };
    put(SuitouCol::Month,
        r.SuitouDate ? QString::number(basKakeiDate::FncGetMonth(r.SuitouDate)) : QString());
    put(SuitouCol::Day,
        r.SuitouDate ? QString::number(basKakeiDate::FncGetDay(r.SuitouDate)) : QString());
    put(SuitouCol::Himoku, r.DispHmkNm.trimmed());
    writeAmount(row, r);
    put(SuitouCol::Kouza, r.DispKouzaNm.trimmed());
    put(SuitouCol::Zandaka, balanceText(r));
    put(SuitouCol::Bunryo, FncCountText(r.HmkBunryo));
    put(SuitouCol::Tani, r.HmkTaniNm.trimmed());
    put(SuitouCol::Bikou, r.SMemo.trimmed());
    if (r.PullDate != 0) {
        put(SuitouCol::PullDate,
            QStringLiteral(" %1/%2/%3")
                .arg(basKakeiDate::FncGetYear(r.PullDate))
                .arg(basKakeiDate::FncGetMonth(r.PullDate), 2, 10, QLatin1Char('0'))
                .arg(basKakeiDate::FncGetDay(r.PullDate), 2, 10, QLatin1Char('0')));
        const int pc = FncColOf(SuitouCol::PullDate);
        // The grid's check value is 1 for ticked and 2 for not ticked; 0 would mean no check box
        // at all, so the flag cannot be passed on as it is.
        if (pc > 0) grdSuitou->setCellChecked(row, pc, r.PullChkFlg == 1 ? 1 : 2);
    } else {
        put(SuitouCol::PullDate, QString());
    }
    put(SuitouCol::Pack, r.DispPackNm.trimmed());
    put(SuitouCol::PackBunryo, FncCountText(r.PackBunryo));
}

void frmSuitouK::setCell(int row, SuitouCol kind, const QString& text)
{
    const int col = FncColOf(kind);
    // Covers kinds without a column as well as rows outside the grid; the heading in row 0 is
    // never overwritten here.
    if (col <= 0 || row < 1 || row >= grdSuitou->Rows()) return;
    grdSuitou->setTextMatrix(row, col, text);
    SubFitColumn(col, text);
}

void frmSuitouK::SubGridDisp(int16_t filter, int16_t mode)
{
    // Marks that the grid is being rebuilt by code, so changes of cells and selection meanwhile
    // are not taken for the user's; it is cleared once the rows stand.
    mRowEditFlg = 1;
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    SubFitColumnsReset();
    // Cutting the grid down to its heading drops texts, check marks and record links of the former
    // rows before the new ones are added.
    grdSuitou->setRows(1);
    grdSuitou->setRows(30);
    for (int r = 1; r < 30; ++r) {
        grdSuitou->setRowData(r, 0);
        grdSuitou->setIsSelected(r, false);
    }
    if (grdSuitou->Rows() < m_book.SuitouCnt + 1) grdSuitou->setRows(m_book.SuitouCnt + 1);
    int n = 0;
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        const SuitouRecord& r = m_book.Suitou[size_t(i)];
        // Records without an item and those marked 3 get no grid row. They stay in m_book, so the
        // save can still deal with them.
        if (r.HmkSeqCd <= 0 || r.EditFlg == 3) continue;
        if (filter != 0 && r.KouzaCd != filter) continue;
        ++n;
        // Grid rows are packed while records keep their index: if record 2 belongs to another
        // account, grid row 2 shows record 3 and its RowData is 3.
        grdSuitou->setRowData(n, int(i));
        writeRow(n, r);
    }
    // There must be room for the heading, n rows and one blank row for new input. With 30 records
    // shown the grid has 31 rows, fewer than 32, and grows to 36.
    if (grdSuitou->Rows() < n + 2) grdSuitou->setRows(grdSuitou->Rows() + 5);
    SubRowMark(1, n + 1, n + 1);
    grdSuitou->Select(n + 1, 0);
    grdSuitou->setRedraw(redraw);
    mRowEditFlg = 0;
    if (mInputMode == 0) SubCellShapeSet();
    if (ProSuitouSyukei == 1) {
        // Mode 1 follows a load or a new layout and has the totals read again for the month. Other
        // modes calculate them anew from the rows, which is enough when just the account changed.
        if (mode == 1)
            grdSyukei->SubGekkeiRead(m_book.Suitou, m_book.SuitouCnt, currentPeriod());
        else
            SubGekkeiRedraw();
    }
}

void frmSuitouK::SubGekkeiRedraw()
{
    if (ProSuitouSyukei == 1) grdSyukei->SubGekkeiCalc(m_book.Suitou, m_book.SuitouCnt);
}

void frmSuitouK::chkSuitouSyukei_Click()
{
    if (SuitoHozon() == 1) {
        // The click has already turned the box, so after a cancel it is set back to the panel's
        // real state.
        chkSuitouSyukei->setChecked(ProSuitouSyukei == 1);
        return;
    }
    if (ProSuitouSyukei != 0) {
        grdSyukei->hide();
        ProSuitouSyukei = 0;
    } else {
        // The flag is still 0 here, so this redraw leaves the totals alone. They are read once
        // below, after the item table has been loaded.
        SubKouzaRedraw();
        grdSyukei->show();
        grdSyukei->SubCaptionsSet();
        ProSuitouSyukei = 1;
        basHimoku::SubLoadHimokuTbl();
        grdSyukei->SubGekkeiRead(m_book.Suitou, m_book.SuitouCnt, currentPeriod());
    }
    chkSuitouSyukei->setChecked(ProSuitouSyukei == 1);
    basNew4::SubSetGekkeiDisp(ProSuitouSyukei == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmSuitouK::SubYosanLink()
{
    const int16_t answer = basModalShow::FncMsgBox(
        QStringLiteral("予算の設定または予算金額の編集は予算集計表でおこないます｡") +
            QStringLiteral("\r\n") +
            QStringLiteral("［ＯＫ］をクリックすると予算設定画面を開きます。 よろしいですか？"),
        basModalShow::vbOKCancel);
    if (answer != basModalShow::vbOK) return;
    // Disabled so that no further click or input arrives while the change to the budget window is
    // under way. A cancelled save enables the window again; otherwise it stays disabled when the
    // main window takes over.
    setEnabled(false);
    if (SuitoHozon() == 1) {
        setEnabled(true);
        return;
    }
    if (MainForm())
        MainForm()->StartYosanTimer();
    else
        setEnabled(true);
}

void frmSuitouK::SubZandakaDisp()
{
    for (int row = 1; row < grdSuitou->Rows(); ++row) {
        const int16_t i = FncRowIndex(row);
        if (i == 0) continue;
        const SuitouRecord& r = m_book.Suitou[size_t(i)];
        // Writes new balances without rebuilding the grid, so selection and editor stay where they
        // are. The running balances in m_book must already be up to date.
        if (r.KouzaCd > 0 && accountIndex(r.KouzaCd) >= 0)
            setCell(row, SuitouCol::Zandaka, balanceText(r));
    }
}

void frmSuitouK::SubRowMark(int16_t mode, int from, int to)
{
    suitou::SubRowMarkSet(grdSuitou, mode, from, to);
}

// --- Saving and closing ---------------------------------------------------------------------

int16_t frmSuitouK::SuitoHozon() { return m_book.SuitoHozon(); }

void frmSuitouK::FrmUnLoad(int16_t& pCancel)
{
    // While a modal window is open the passbook cannot be unloaded. The caller learns this through
    // pCancel, and the save question is not asked.
    if (basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    if (SuitoHozon() == 1) {
        pCancel = 1;
        TabForms().setCancelflag(-1);
        return;
    }
    close();
}

void frmSuitouK::closeEvent(QCloseEvent* event)
{
    // A second close of a window that is already unloaded passes straight through, without asking
    // again or removing its registrations twice.
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (SuitoHozon() == 1) {
        // The flag tells code that started the close, such as SubKouzaEnd, that the user stopped
        // it.
        TabForms().setCancelflag(-1);
        event->ignore();
        return;
    }
    m_unloaded = true;
    TabForms().setCancelflag(0);
    // Dialogs and registrations go before the window does, so no notification is sent to a window
    // that is closing.
    DlgForms().AllClose(Keyget());
    cKakeiboMei().Remove(Keyget());
    cKouza().Remove(Keyget());
    cTani().Remove(Keyget());
    CHimoku().Remove(Keyget());
    common::BaseNotify().Remove(Keyget());
    if (m_numpad) m_numpad->close();
    TabForms().Remove(Keyget());
    event->accept();
    emit ULoadForm();
}

void frmSuitouK::SubKouzaEnd()
{
    close();
    // close() has run closeEvent by the time it returns, so the flag already shows the answer.
    // After a cancel the main window stays open as well.
    if (TabForms().cancelflag() != -1 && MainForm()) MainForm()->close();
}

// --- Ledger list ----------------------------------------------------------------------------

void frmSuitouK::KakeiChange(int16_t code)
{
    for (int i = 0; i + 1 < cmbKSel->count(); ++i) {
        if (cmbKSel->itemData(i).toInt() == code) {
            // Just moves the selection to the ledger. Without the flag, cmbKSel_Click would take
            // this as the user's choice and open it.
            mKSelFlg = 1;
            cmbKSel->setCurrentIndex(i);
            mKSelFlg = 0;
            return;
        }
    }
}

void frmSuitouK::KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    if (suitou::FncKakeiListNotify(cmbKSel, mKSelFlg, mKSelIndex, sMessage, Code, syorino)) return;
    if (syorino != 4) return;
    if (Code != 0) {
        const int found = cmbKSel->findData(int(Code));
        // The flag is not set here on purpose of effect: the change runs cmbKSel_Click, which
        // opens the ledger. With code 0 the selection goes back silently to the open one.
        if (found >= 0) cmbKSel->setCurrentIndex(found);
    } else {
        mKSelFlg = 1;
        cmbKSel->setCurrentIndex(mKSelIndex);
        mKSelFlg = 0;
    }
}

void frmSuitouK::cmbKSel_Click()
{
    const int index = cmbKSel->currentIndex();
    // mKSelIndex is the entry of the ledger now open, so choosing it again does nothing.
    if (index < 0 || index == mKSelIndex || mKSelFlg == 1) return;
    const int16_t code = int16_t(cmbKSel->itemData(index).toInt());
    if (code == -1) {
        if (!common::WindowRegistry::IsRegistered(QStringLiteral("frmKakeiboNavi"))) {
            mKSelFlg = 1;
            cmbKSel->setCurrentIndex(mKSelIndex);
            mKSelFlg = 0;
            return;
        }
        FncOpenCalledWindow(QStringLiteral("frmKakeiboNavi"), 0,
                            MainForm() ? static_cast<QWidget*>(MainForm().data()) : window());
        return;
    }
    // Another ledger drops the rows in memory: the save question comes first, and a cancel
    // keeps the open ledger.
    const auto back = [this] {
        mKSelFlg = 1;
        cmbKSel->setCurrentIndex(mKSelIndex);
        mKSelFlg = 0;
    };
    if (SuitoHozon() == 1) {
        back();
        return;
    }
    // The password is asked after the save question but before anything is closed, so a refusal
    // leaves the open ledger untouched.
    if (LoadFlg == 1 && basPassWord::FncKakeiPassCheck(1, code, this) == 1) {
        back();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The old ledger's data and settings are closed before the new ones are opened, because both
    // use the same shared state in kakei().
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseKakeiset();
    int16_t opened = code;
    basKakei::SubOpenKakeibo(opened);
    mKSelIndex = index;
    setWindowTitle(QStringLiteral("口座・通帳 - ") + kakei().KakeiNm.trimmed());
    lblKName->setText(kakei().KakeiNm.trimmed());
    SubColumnsSet();
    SetKoumokuChecks();
    DentakuFlg = basNew4::FncGetDentakuUse() == QLatin1String("1") ? 1 : 0;
    SubDentakuPictures();
    // Without this, refilling the lists would set off the month and account handlers while lists
    // and columns are still changing.
    m_building = true;
    SubListsSet();
    m_building = false;
    // The new ledger may open on the same month as the old one. A Period of 0 gets past the
    // same-month test in cboDate_Click, and the check below covers the case where the list does
    // not move at all.
    m_book.Period = 0;
    SubSetKikanIndex();
    if (m_book.Period == 0) SubKouzaRedraw();
    LoadFlg = 1;
    QApplication::restoreOverrideCursor();
}

// --- Printing -----------------------------------------------------------------------------------

void frmSuitouK::SubPrintSelect()
{
    // The printer is checked first, so the user is not asked to save for a print that cannot take
    // place.
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (SuitoHozon() == 1) return;
    // Reads the month back after the save, so the paper shows the stored rows, and sets the year
    // and month used in the title.
    SubKouzaRedraw();
    suitou::SubPrintDialogShow(this, this, 0, QStringLiteral("口座・通帳"));
}

int16_t frmSuitouK::PRStart(int16_t& kind)
{
    // The print object keeps references to the book and the columns, so it lives just for this
    // call. A kind of 1 leaves out the columns hidden in the grid.
    KouzaPrint print(m_book, m_cols, mKouzaCd, cboKouza->currentText(), currentPeriod());
    return print.PRStart(kind);
}

}  // namespace homeledger
