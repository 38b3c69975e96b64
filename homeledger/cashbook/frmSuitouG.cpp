// The cash-book window: its controls and menus, the columns, showing the rows of a period,
// saving and closing. The other parts of the window live in frmSuitouG*.cpp beside it.
#include "homeledger/cashbook/frmSuitouG.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/print/basPrint3.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basImeGet.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/SkinToolStrip.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmKidouSet.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouLists.h"
#include "homeledger/cashbook/SuitouPrint.h"
#include "homeledger/cashbook/SuitouSkin.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/cashbook/frmSuitouGParts.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouListEditor.h"
#include "homeledger/suitou/SuitouToolIcons.h"
#include "homeledger/suitou/SuitouWindow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using common::basMoji::FncCutByte;
using common::basMoji::FncLenB;
using platform::flexgrid::FlexGrid;
namespace basModalShow = common::basModalShow;
using namespace common::basModalShow;
using namespace suitoug;

std::vector<SuitouColumn> frmSuitouG::FncDefaultColumns(bool felica)
{
    std::vector<SuitouColumn> c = {
        {QStringLiteral("月"), 1, 0, 2, SuitouCol::Month},
        {QStringLiteral("日付"), 2, 0, 2, SuitouCol::Day},
        {QStringLiteral("費目"), 3, 9, 20, SuitouCol::Himoku},
        {QStringLiteral("収入"), 4, 5, 10, SuitouCol::In},
        {QStringLiteral("支出"), 5, 5, 10, SuitouCol::Out},
        {QStringLiteral("済み/消費期限日"), felica ? 8 : 6, 11, 10, SuitouCol::PullDate},
        {QStringLiteral("ｸﾚｼﾞｯﾄ･口座"), felica ? 6 : 7, 8, 20, SuitouCol::Kouza},
        {QStringLiteral("備考"), felica ? 7 : 8, 8, 60, SuitouCol::Bikou},
        {QStringLiteral("購入量"), 9, 6, 6, SuitouCol::Bunryo},
        {QStringLiteral("単位"), 10, 9, 10, SuitouCol::Tani},
        {QStringLiteral("容器包装"), 11, 9, 20, SuitouCol::Pack},
        {QStringLiteral("容器数"), 12, 6, 6, SuitouCol::PackBunryo},
    };
    return c;
}

std::vector<SuitouColumn> suitoug::storedColumns()
{
    std::vector<SuitouColumn> cols = frmSuitouG::FncDefaultColumns(kakei().FelicaFlg != 0);
    if (kakei().SuitouIniPath.isEmpty()) return cols;
    basNarab::SubInitColumnDefs();
    basNarab::SubReadColumnOrder(1);
    for (SuitouColumn& c : cols) {
        const KoumokuType* d = basNarab::FncColumnDef(1, c.KoumokuNm);
        if (!d || d->GridCol < 1 || d->GridCol > 12) continue;
        c.KoumokuCol = d->GridCol;
        c.KoumokuWidth = d->Width;
        if (d->InputLen > 0) c.KoumokuLen = d->InputLen;
    }
    return cols;
}

frmSuitouG::frmSuitouG(QWidget* parent) : KakeiTabWindow(parent)
{
    // The totals panel checks the work table of the items when it is made; the window's first
    // month totals, read below, rely on that check.
    const basKeisan::QuerySuitouCheckOnce checkOnce;
    LoadFlg = 0;
    setObjectName(QStringLiteral("frmSuitouG"));
    setWindowTitle(kakei().KakeiNm.trimmed().isEmpty()
                       ? QStringLiteral("出納帳")
                       : QStringLiteral("出納帳 - ") + kakei().KakeiNm.trimmed());
    buildControls();
    buildMenus();

    MojiWidth =
        platform::ui::pixelsToTwipsX(QFontMetrics(font()).horizontalAdvance(QLatin1Char('B')));
    if (MojiWidth <= 0) MojiWidth = 90;

    m_book.SharedChgFlg = &kakei().SuitouChgFlg[1];
    m_book.GridRowOf = [this](int16_t index) {
        for (int r = 1; r < grdSuitou->Rows(); ++r)
            if (grdSuitou->RowData(r).toInt() == index) return int32_t(r);
        return int32_t(0);
    };

    ItemRegistrar = [this](const QString& name) { return registerItemDialog(this, name); };
    EntryRegistrar = [this](SuitouCol kind, const QString& text) {
        return kind == SuitouCol::Tani ? registerUnitDialog(this, text) : QString();
    };

    SubKakeiListSet();
    cKakeiboMei().Add(this);

    // The main window names the program, its version and the cash book.
    if (MainForm())
        MainForm()->setWindowTitle(QStringLiteral("家計簿 Version%1.%2.%3（出納帳）")
                                       .arg(KAKEI_VERSION_MAJOR)
                                       .arg(KAKEI_VERSION_MINOR)
                                       .arg(KAKEI_VERSION_PATCH));

    m_cols = storedColumns();
    SubKoumokuSet(0);
    loadEntryLists();

    // The accounting months of the data year; the one holding WorkDate is shown first.
    DateSetFlg = 1;
    basKakeiDate::SubSetKikanCombo(cboDate, cboDate1, 0);
    const int32_t period = basKikan::FncKikanNo(kakei().WorkDate);
    cboDate->setCurrentIndex(cboDate->count() > 0 ? std::max(0, int(period) - 1) : -1);
    DateSetFlg = 0;
    connect(cboDate, &QComboBox::currentIndexChanged, this, [this] { onPeriodChosen(); });
    connect(cboDate1, &QComboBox::currentIndexChanged, this, [this] { onDayChosen(true); });
    applyViewControls();
    SubDateComboChange();
    SubKoumokuChkSet();

    // The stored switches are applied by presetting the other value and switching once.
    const int16_t storedView =
        kakei().SuitouIniPath.isEmpty() ? 0 : int16_t(basNew4::FncGetSuitouDisp().toInt());
    if (storedView == 1) optKikan_Click(1);
    const int16_t storedMode =
        kakei().SuitouIniPath.isEmpty() ? 0 : int16_t(basNew4::FncGetInputMode().toInt());
    InputMode = storedMode == 1 ? 0 : 1;
    optInputMode_Click(storedMode == 1 ? 1 : 0);
    // The number pad switch as the ledger last left it.
    DentakuFlg = !kakei().SuitouIniPath.isEmpty() &&
                         basNew4::FncGetDentakuUse().trimmed() == QLatin1String("1")
                     ? 1
                     : 0;
    SubDentakuShow();
    SubHimokuListRestore();
    {
        const QSignalBlocker block(chkSuitouSyukei);
        chkSuitouSyukei->setChecked(grdSyukei->GekkeiDispFlg == 1);
    }

    m_building = false;
    LoadFlg = 1;
    // At the session's end the rows typed are kept as a draft, their close would ask about them.
    common::drafts::keepAtSessionEnd(this, [this] { return draft(); });
}

frmSuitouG::~frmSuitouG()
{
    common::basImeGet::SubImeUnhook(cboInput);
    cboInput->removeEventFilter(this);
    CHimoku().Remove(Keyget());
    cKouza().Remove(Keyget());
    CCREDIT().Remove(Keyget());
    cTani().Remove(Keyget());
    common::BaseNotify().Remove(Keyget());
    cKakeiboMei().Remove(Keyget());
    if (!m_unloaded) TabForms().Remove(Keyget());
}

void frmSuitouG::buildControls()
{
    // The tool strip spans the window under the menus; the rest keeps a small margin.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("mnuBar"));
    whole->setMenuBar(m_menuBar);
    buildToolBar(whole);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(2, 2, 2, 2);
    whole->addLayout(top, 1);

    imgMainTabBase = common::ui::SkinToolStrip::FncBackgroundPieces(this);
    for (QLabel** picture : {&imgOptOn, &imgOptOff}) {
        *picture = new QLabel(this);
        (*picture)->setObjectName(picture == &imgOptOn ? QStringLiteral("imgOptOn")
                                                       : QStringLiteral("imgOptOff"));
        (*picture)->setPixmap(suitoug::FncOptPicture(picture == &imgOptOn));
        (*picture)->hide();
    }
    buildViewBar(top);
    buildGroupBar(top);
    buildEditBar(top);
    buildGrid(top);
    buildFooter(top);
    connectGrid();
}

// The grid with the totals panel beside it, and the controls laid over the grid.
void frmSuitouG::buildGrid(QVBoxLayout* top)
{
    grdSuitou = new FlexGrid(this);
    grdSuitou->setObjectName(QStringLiteral("grdSuitou"));
    grdSuitou->setSelectionMode(platform::flexgrid::flexSelectionListBox);
    auto* body = new QHBoxLayout;
    body->addWidget(grdSuitou, 1);
    body->addWidget(grdSyukei = new SuitouTotals(this));
    top->addLayout(body, 1);
    connect(grdSyukei->grid(0), &FlexGrid::Click, this, &frmSuitouG::SubYosanLink);

    cboInput = suitou::FncListEditorCreate(grdSuitou, this);
    connect(cboInput->lineEdit(), &QLineEdit::textEdited, this, &frmSuitouG::onListTextEdited);
    connect(cboInput, &QComboBox::activated, this, &frmSuitouG::onListActivated);
    cboInput->installEventFilter(this);
    // While the user composes an item's name, the input method's reading arrives here and the
    // item list follows it (hooked when the editor opens on an item cell).
    txtHimoku = new QLineEdit(this);
    txtHimoku->setObjectName(QStringLiteral("txtHimoku"));
    txtHimoku->hide();
    connect(txtHimoku, &QLineEdit::textChanged, this, &frmSuitouG::txtHimoku_Change);

    // The frame that marks the current cell in direct input; clicks pass through it.
    shaWaku = new QFrame(grdSuitou->viewport());
    shaWaku->setObjectName(QStringLiteral("shaWaku"));
    shaWaku->setFrameShape(QFrame::Box);
    shaWaku->setLineWidth(4);
    shaWaku->setStyleSheet(QStringLiteral(
        "QFrame#shaWaku { border: 4px solid rgb(0, 192, 192); background: transparent; }"));
    shaWaku->setAttribute(Qt::WA_TransparentForMouseEvents);
    shaWaku->hide();
    cmdZei = new QPushButton(QStringLiteral("外税"), grdSuitou->viewport());
    cmdZei->setObjectName(QStringLiteral("cmdZei"));
    cmdZei->hide();
    connect(cmdZei, &QPushButton::clicked, this, &frmSuitouG::cmdZei_Click);
}

// The period's cash sums and the cash in hand.
void frmSuitouG::buildFooter(QVBoxLayout* top)
{
    // A white strip: the sums' captions in dark blue, the cash in hand's in purple.
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("p_1"));
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    auto* foot = new QHBoxLayout(strip);
    foot->setContentsMargins(4, 2, 4, 2);
    const QString captions[3] = {QStringLiteral("今月の収入合計"), QStringLiteral("今月の支出合計"),
                                 QStringLiteral("現金残高")};
    const QColor inks[3] = {QColor(0, 0, 128), QColor(0, 0, 128), QColor(192, 0, 192)};
    QLabel** values[3] = {&lblInSum, &lblOutSum, &lblZandaka};
    const char* names[3] = {"lblInSum", "lblOutSum", "lblZandaka"};
    for (int i = 0; i < 3; ++i) {
        lblCaption[i] = new QLabel(captions[i], strip);
        lblCaption[i]->setObjectName(QStringLiteral("lbl%1").arg(i));
        QPalette ink = lblCaption[i]->palette();
        ink.setColor(QPalette::WindowText, inks[i]);
        lblCaption[i]->setPalette(ink);
        *values[i] = new QLabel(strip);
        (*values[i])->setObjectName(QLatin1String(names[i]));
        (*values[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i > 0) foot->addSpacing(12);
        foot->addWidget(lblCaption[i]);
        foot->addWidget(*values[i], 1);
    }
    top->addWidget(strip);
}

// What the grid's events do.
void frmSuitouG::connectGrid()
{
    grdSuitou->setEditable(2);
    connect(grdSuitou, &FlexGrid::AfterRowColChange, this, [this] { onCellChanged(); });
    connect(grdSuitou, &FlexGrid::Click, this, [this] {
        if (InputMode == 1) {
            const bool moved = m_cellChanged;
            m_cellChanged = false;
            SubCardEntryClick(moved);
            return;
        }
        // On a dated use-by cell the check box takes the click; right of it the date picker opens.
        if (FncKindOf(grdSuitou->Col()) == SuitouCol::PullDate) {
            const int16_t i = FncRowIndex(grdSuitou->Row());
            const bool open = PullCalFlg == -1 && i > 0 &&
                              m_book.SuitouTbl[size_t(i)].HmkType == 1 &&
                              m_book.SuitouTbl[size_t(i)].HmkSeqCd != 0 &&
                              m_book.SuitouTbl[size_t(i)].PullDate != 0;
            PullCalFlg = 0;
            if (open) {
                m_cellChanged = false;
                openPullCalendar(i);
                return;
            }
        }
        // A click that moved the cursor has had the cell handled already.
        if (m_cellChanged) {
            m_cellChanged = false;
            return;
        }
        if (grdSuitou->Col() >= 1 && !cboInput->isVisible()) onCellChanged();
    });
    connect(grdSuitou, &FlexGrid::MouseDown, this, [this] { m_cellChanged = false; });
    connect(grdSuitou, &FlexGrid::SelChange, this, [this] { SubRowMarkSet(0, 0, 0); });
    connect(grdSuitou, &FlexGrid::BeforeEdit, this, &frmSuitouG::onBeforeEdit);
    connect(grdSuitou, &FlexGrid::KeyDownEdit, this, &frmSuitouG::onKeyDownEdit);
    connect(grdSuitou, &FlexGrid::KeyPressEdit, this, &frmSuitouG::onKeyPressEdit);
    connect(grdSuitou, &FlexGrid::ValidateEdit, this, &frmSuitouG::onValidateEdit);
    // Leaving the cell of the list editor asks the same check as an edit of the grid's own.
    connect(grdSuitou, &FlexGrid::BeforeRowColChange, this,
            [this](int oldRow, int oldCol, int, int, bool& cancel) {
                if (cboInput->isVisible() && m_listBusy == 0 && CboClickFlg == 0 && oldRow >= 1 &&
                    oldCol >= 1)
                    onValidateEdit(oldRow, oldCol, cancel);
            });
    connect(grdSuitou, &FlexGrid::AfterEdit, this, &frmSuitouG::onAfterEdit);
    // The grid's own editor serves the dates, amounts, counts and the use-by mark (items,
    // accounts, units, packaging and remarks go through the list editor): they are typed with
    // the input method closed.
    // The amounts and counts read through the suite's number reader, named by their column.
    connect(grdSuitou, &FlexGrid::StartEdit, this, [this](int, int col) {
        for (QLineEdit* e : grdSuitou->findChildren<QLineEdit*>(QStringLiteral("flexEditor"))) {
            common::basApi::SubImeMode(e, 0);
            if (suitou::FncIsNumberCol(FncKindOf(col)))
                common::numberbox::SubNumberBox(e, grdSuitou->TextMatrix(0, col).trimmed(),
                                                common::numberbox::NumberKind::Whole);
        }
    });
    connect(grdSuitou, &FlexGrid::KeyDown, this, &frmSuitouG::onGridKeyDown);
    connect(grdSuitou, &FlexGrid::KeyUp, this, [this](int& key, int) {
        if (key >= 37 && key <= 40) ArrowKeyFlg = 0;
        MoveLeftFlg = 0;
        MoveRightFlg = 0;
    });
    connect(grdSuitou, &FlexGrid::MouseDown, this, &frmSuitouG::onGridMouseDown);
    connect(grdSuitou, &FlexGrid::MouseUp, this, &frmSuitouG::onGridMouseUp);
    connect(grdSuitou, &FlexGrid::AfterUserResize, this, &frmSuitouG::onColumnResized);
}

void frmSuitouG::buildMenus()
{
    buildDataMenu();
    buildToolMenu();
    buildOtherMenus();
}

// 出納帳: search, print, end.
void frmSuitouG::buildDataMenu()
{
    auto* data = m_menuBar->addMenu(QStringLiteral("出納帳(&D)"));
    data->setObjectName(QStringLiteral("mnuData"));
    auto* search = data->addAction(QStringLiteral("検索(&S)"));
    search->setObjectName(QStringLiteral("mnuDataItem_0"));
    connect(search, &QAction::triggered, this, &frmSuitouG::SubSearchShow);
    data->addSeparator();
    auto* print = data->addAction(QStringLiteral("印刷(&P)"));
    print->setObjectName(QStringLiteral("mnuDataItem_2"));
    connect(print, &QAction::triggered, this, &frmSuitouG::SubPrintDialog);
    data->addSeparator();
    auto* quit = data->addAction(QStringLiteral("終了(&E)"));
    quit->setObjectName(QStringLiteral("mnuDataItem_4"));
    connect(quit, &QAction::triggered, this, &frmSuitouG::SubSuitouEnd);
}

void frmSuitouG::buildToolMenu()
{
    // The ledger's settings. The master-data windows come with their own areas; until then
    // their entries stay in place, greyed.
    auto* tool = m_menuBar->addMenu(QStringLiteral("設定(&T)"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    const auto toolItem = [this, tool](int index, const QString& caption,
                                       std::function<void()> action) {
        auto* a = tool->addAction(caption);
        a->setObjectName(QStringLiteral("mnuToolItem_%1").arg(index));
        if (action)
            connect(a, &QAction::triggered, this, [action] { action(); });
        else
            a->setEnabled(false);
    };
    // The item tree and the account editor open by form name, as editors only.
    const auto openEditor = [this](const QString& form) -> QWidget* {
        if (SuitoHozon() == 1) return nullptr;
        QWidget* editor = common::WindowRegistry::Create(form, window());
        if (!editor) return nullptr;
        editor->setProperty("hensyu", 1);
        editor->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
        if (auto* mode = editor->findChild<QWidget*>(QStringLiteral("Btn_0")))
            mode->setEnabled(false);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        // The main window waits, as for every settings window that stays open beside it.
        SubOwnerWait(editor);
        connect(editor, &QObject::destroyed, this, [] {
            if (MainForm()) MainForm()->setEnabled(true);
        });
        return editor;
    };
    // The item tree as editor: the picker gives way, and the item news go to this window alone.
    toolItem(0, QStringLiteral("費目設定(&H)"), [this, openEditor] {
        if (SuitoHozon() == 1) return;
        if (QWidget* picker =
                findChild<QWidget*>(QStringLiteral("frmHimoku"), Qt::FindDirectChildrenOnly))
            picker->close();
        CHimoku().Clear();
        CHimoku().Add(this);
        openEditor(QStringLiteral("frmHimoku"));
    });
    // The account editor for settings: the cash book follows its news to reload its account
    // lists, but writes nothing chosen there into the current row while it is up.
    toolItem(1, QStringLiteral("口座設定(&K)"), [this, openEditor] {
        if (SuitoHozon() == 1) return;
        cKouza().Clear();
        cKouza().Add(this);
        ProSetteiDispFlag = -1;
        QWidget* editor = openEditor(QStringLiteral("frmKouzaSet"));
        if (!editor) {
            ProSetteiDispFlag = 0;
            cKouza().Remove(Keyget());
            return;
        }
        connect(editor, &QObject::destroyed, this, [this] { ProSetteiDispFlag = 0; });
    });
    // The card register, modeless in edit mode; the cash book follows its card news.
    toolItem(2, QStringLiteral("クレジットカード設定(&C)"), [this] {
        if (SuitoHozon() == 1) return;
        QWidget* editor = common::WindowRegistry::Create(QStringLiteral("frmCreditSet"), window());
        if (!editor) return;
        CCREDIT().Remove(Keyget());
        CCREDIT().Add(this);
        // A card chosen there is not written into the current row while it is up.
        ProSetteiDispFlag = -1;
        connect(editor, &QObject::destroyed, this, [this] {
            ProSetteiDispFlag = 0;
            if (MainForm()) MainForm()->setEnabled(true);
        });
        editor->setProperty("hensyu", 1);
        if (auto* mode = editor->findChild<QWidget*>(QStringLiteral("btn2")))
            mode->setEnabled(false);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        SubOwnerWait(editor);
    });
    // The automatic entries: the item picker gives way to them.
    toolItem(3, QStringLiteral("自動記入設定(&J)"), [this] {
        if (QWidget* picker =
                findChild<QWidget*>(QStringLiteral("frmHimoku"), Qt::FindDirectChildrenOnly))
            picker->close();
        SubJidouShow();
    });
    toolItem(4, QStringLiteral("備考設定(&B)"), [this] { SubBikouSetShow(); });
    // The unit editor, shown modally in edit mode; the cash book follows its news.
    toolItem(5, QStringLiteral("単位設定(&T)"), [this] {
        if (SuitoHozon() == 1) return;
        // One unit list at a time: one still loaded (hidden after a pick) goes first.
        SubUnloadDialog(QStringLiteral("frmTaniSet"));
        QWidget* editor = common::WindowRegistry::Create(QStringLiteral("frmTaniSet"), window());
        auto* dialog = qobject_cast<QDialog*>(editor);
        if (!dialog) {
            delete editor;
            return;
        }
        dialog->setProperty("hensyu", 1);
        if (auto* mode = dialog->findChild<QWidget*>(QStringLiteral("btn1")))
            mode->setEnabled(false);
        cTani().Add(this);
        // A unit chosen there is not written into the current row.
        ProSetteiDispFlag = -1;
        dialog->exec();
        ProSetteiDispFlag = 0;
        delete dialog;
        loadEntryLists();
    });
    tool->addSeparator();
    toolItem(7, QStringLiteral("電卓設定(&C)"), [this] { SubNumpadSetShow(); });
    toolItem(8, QStringLiteral("保存モード設定(&S)"),
             [this] { FncShowModalWindow(QStringLiteral("frmHozonMode"), this); });
    tool->addSeparator();
    toolItem(10, QStringLiteral("項目並替設定(&N)"), [this] { SubListSetShow(); });
    toolItem(11, QStringLiteral("消費期限設定(&P)"),
             [this] { FncShowModalWindow(QStringLiteral("frmPullDateSet"), this); });
    tool->addSeparator();
    // The initial settings reload the grid when they are saved: typed rows are settled first.
    toolItem(13, QStringLiteral("初期設定(&I)"), [this] {
        if (SuitoHozon() != 1)
            FncOpenCalledWindow(QStringLiteral("frmSyokiSet"), kakei().KakeiCd, this);
    });
    toolItem(14, QStringLiteral("ﾃﾞｰﾀ初期化(&D)"), [this] {
        if (SuitoHozon() != 1) FncShowModalWindow(QStringLiteral("frmDatInit"), this);
    });
    toolItem(15, QStringLiteral("次年度繰越(&N)"), [this] {
        if (SuitoHozon() != 1) FncShowModalWindow(QStringLiteral("frmNendoSime"), this);
    });
    toolItem(16, QStringLiteral("他年度呼出し"), [this] {
        if (SuitoHozon() != 1) FncShowModalWindow(QStringLiteral("frmNendoChange"), this);
    });
    tool->addSeparator();
    toolItem(18, QStringLiteral("家計簿起動時設定"), [this] {
        frmKidouSet dialog(this);
        dialog.exec();
    });
}

// オプション and ヘルプ, and the grid's context menu of row commands.
void frmSuitouG::buildOtherMenus()
{
    auto* option = m_menuBar->addMenu(QStringLiteral("オプション(&P)"));
    option->setObjectName(QStringLiteral("mnuOption"));
    auto* pullDate = option->addAction(QStringLiteral("消費期限表示"));
    pullDate->setObjectName(QStringLiteral("mnuOptionItem_0"));
    connect(pullDate, &QAction::triggered, this, &frmSuitouG::SubPullDateChkShow);

    auto* help = m_menuBar->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    auto* helpItem = help->addAction(QStringLiteral("ヘルプ"));
    helpItem->setObjectName(QStringLiteral("mnuHelpItem_0"));
    connect(helpItem, &QAction::triggered, this, &frmSuitouG::SubHelpShow);

    mnuEdit = suitou::FncRowMenuCreate(this, [this](int16_t i) { SubRowCommand(i); });
}

void frmSuitouG::SubHelpShow() { common::basApiOld::SubShowHelp(this); }

void frmSuitouG::SetColumns(const std::vector<SuitouColumn>& columns)
{
    m_cols = columns;
    SubKoumokuSet(1);
    SubSuitouDisp();
}

int frmSuitouG::FncColOf(SuitouCol kind) const { return suitou::FncColOf(m_cols, kind); }

SuitouCol frmSuitouG::FncKindOf(int gridCol) const { return suitou::FncKindOf(m_cols, gridCol); }

int16_t frmSuitouG::FncRowIndex(int row) const
{
    if (row < 1 || row >= grdSuitou->Rows()) return 0;
    return int16_t(grdSuitou->RowData(row).toInt());
}

int16_t frmSuitouG::FncRowRecordEnsure(int row)
{
    if (row < 1 || row >= grdSuitou->Rows()) return 0;
    if (FncRowIndex(row) == 0) grdSuitou->setRowData(row, m_book.SubRowAdd(kakei().WorkDate));
    return FncRowIndex(row);
}

void frmSuitouG::SubKoumokuSet(int first)
{
    grdSuitou->setRows(13);
    if (first == 0) {
        grdSuitou->setCols(13);
        grdSuitou->setFixedRows(1);
        grdSuitou->setFixedCols(0);
        grdSuitou->setRow(0);
    }
    grdSuitou->setColWidth(0, 500);
    grdSuitou->setTextMatrix(0, 0, QStringLiteral("選択"));
    for (const SuitouColumn& c : m_cols) {
        int width = 0;
        if (c.Kind == SuitouCol::Month || c.Kind == SuitouCol::Day)
            width = m_book.DispMode == 0 ? platform::vb::CLng(3 * MojiWidth + 120) : 0;
        else if (c.KoumokuWidth > 0)
            width = platform::vb::CLng(c.KoumokuWidth * MojiWidth + 120);
        grdSuitou->setColWidth(c.KoumokuCol, width);
        grdSuitou->setTextMatrix(0, c.KoumokuCol, c.KoumokuNm);
    }
    grdSuitou->setRowHeightMin(kRowTwips);
    m_colWidthsBefore.assign(13, 0);
    for (int c = 0; c < 13; ++c) m_colWidthsBefore[size_t(c)] = grdSuitou->ColWidth(c);
}

void frmSuitouG::writeAmount(int row, const SuitouRecord& r)
{
    const bool income = SuitouBook::FncPriceSide(r) == 0;
    if (FncColOf(SuitouCol::In) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::In),
                                 income ? FncPriceText(r.Price) : QString());
    if (FncColOf(SuitouCol::Out) > 0)
        grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Out),
                                 income ? QString() : FncPriceText(r.Price));
}

void frmSuitouG::writeRow(int row, const SuitouRecord& r)
{
    auto put = [&](SuitouCol kind, const QString& text) {
        const int col = FncColOf(kind);
        if (col > 0) grdSuitou->setTextMatrix(row, col, text);
    };
    put(SuitouCol::Month, QString::number(basKakeiDate::FncGetMonth(r.SuitouDate)));
    put(SuitouCol::Day, QString::number(basKakeiDate::FncGetDay(r.SuitouDate)));
    put(SuitouCol::Himoku, r.DispHmkNm.trimmed());
    writeAmount(row, r);
    put(SuitouCol::PullDate, r.PullDate != 0 ? pullText(r.PullDate) : QString());
    put(SuitouCol::Kouza, r.DispKouzaNm.trimmed());
    put(SuitouCol::Bikou, r.SMemo.trimmed());
    put(SuitouCol::Bunryo, FncCountText(r.HmkBunryo));
    put(SuitouCol::Tani, r.HmkTaniNm.trimmed());
    put(SuitouCol::Pack, r.DispPackNm.trimmed());
    put(SuitouCol::PackBunryo, FncCountText(r.PackBunryo));
    const int pull = FncColOf(SuitouCol::PullDate);
    if (pull > 0)
        grdSuitou->setCellChecked(row, pull, r.PullDate != 0 ? (r.PullChkFlg == 1 ? 1 : 2) : 0);
}

void frmSuitouG::SubSuitouDisp()
{
    SubCboInputHide(0, 0, 1);
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    RowCmdFlg = 1;
    grdSuitou->setRows(1);
    grdSuitou->setRows(kMinRows);
    for (int r = 1; r < kMinRows; ++r) {
        grdSuitou->setRowData(r, 0);
        grdSuitou->setIsSelected(r, false);
    }
    int shown = 0;
    int live = 0;
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i)
        if (SuitouBook::isLive(m_book.SuitouTbl[size_t(i)])) ++live;
    if (live > grdSuitou->Rows() - 1) grdSuitou->setRows(live + 1);
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        const SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        if (!SuitouBook::isLive(r)) continue;
        ++shown;
        grdSuitou->setRowData(shown, i);
        writeRow(shown, r);
    }
    *m_book.SharedChgFlg = m_book.ChgFlg;

    // The first empty row is marked and current, with the last rows shown above it.
    const int visible =
        std::max(0, (platform::ui::pixelsToTwipsY(grdSuitou->viewport()->height())) / kRowTwips);
    int topRow = 1;
    if (visible < 2)
        topRow = shown < 3 ? 1 : shown;
    else if (visible < shown)
        topRow = shown - visible + 2;
    if (shown + 1 >= grdSuitou->Rows()) grdSuitou->setRows(grdSuitou->Rows() + 5);
    const int mark = shown + 1;
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setTextMatrix(r, 0, QString());
    grdSuitou->setTextMatrix(mark, 0, QStringLiteral(" ●"));
    grdSuitou->setIsSelected(mark, true);
    grdSuitou->setRowHeightMin(kRowTwips);
    grdSuitou->setRedraw(redraw);
    grdSuitou->setTopRow(std::max(1, topRow));
    grdSuitou->setRow(mark);
    grdSuitou->setCol(0);
    RowCmdFlg = 0;
    if (grdSyukei && grdSyukei->GekkeiDispFlg == 1)
        grdSyukei->SubGekkeiRead(m_book, int16_t(cboDate->currentIndex() + 1));
}

void frmSuitouG::SubZandakaRefresh()
{
    int32_t in = 0, out = 0;
    m_book.Zandaka_Kei(in, out);
    const auto t = m_book.SubZandakaDisp(in, out);
    lblInSum->setText(t.InSum);
    lblOutSum->setText(t.OutSum);
    lblZandaka->setText(t.Zandaka);
    // Every change of the shown rows ends here, so the month totals follow them too.
    if (grdSyukei && grdSyukei->GekkeiDispFlg == 1) grdSyukei->SubGekkeiCalc(m_book);
}

void frmSuitouG::SubKikanLoad(int32_t from, int32_t to)
{
    SubCboInputHide(0, 1, 1);
    m_book.SubKikanLoad(from, to);
    SubSuitouDisp();
    SubZandakaRefresh();
}

void frmSuitouG::SubDayLoad(int32_t date) { SubKikanLoad(date, date); }

void frmSuitouG::SubSuitouRedraw()
{
    if (m_book.DispMode == 1)
        SubDayLoad(kakei().WorkDate);
    else
        SubKikanLoad(m_book.KikanFrDate, m_book.KikanToDate);
}

void frmSuitouG::ChangeNendo()
{
    basKikan::SubKikanFromStart(kakei().KikanTbl);
    basKikan::SubMakeKikan(kakei().NendoFrDate, kakei().KikanTbl);
    basKakeiDate::SubWorkDateInNendo();
    const int16_t keep = DateSetFlg;
    DateSetFlg = 1;
    basKakeiDate::SubSetKikanCombo(cboDate, cboDate1, m_book.DispMode);
    SubDateComboSet();
    DateSetFlg = keep;
    basKeisan::SubMakeQuerySuitou();
    SubDateComboChange();
}

void frmSuitouG::SubSuitouRedraw(uint8_t mode)
{
    basKeisan::SubMakeQuerySuitou();
    if (mode == 1) loadEntryLists();
    SubSuitouRedraw();
}

void frmSuitouG::SubGetPackRedraw() { loadEntryLists(); }

// The period is saved first; the read window then posts into the year's cash book, and the
// rows are drawn again in date order when it closes.
void frmSuitouG::cmdFelica_Click()
{
    if (SuitoHozon() == 1) return;
    if (FncShowModalWindow(QStringLiteral("frmFelica"), this)) SubSuitouRedraw();
}

int16_t frmSuitouG::SuitoHozon()
{
    if (m_book.ChgFlg != 1) return 0;
    if (kakei().HozonMode == 1) {
        const int16_t answer = basModalShow::FncMsgBox(
            QStringLiteral("出納帳が変更されています。変更内容を保存しますか？"),
            vbYesNoCancel | vbQuestion);
        if (answer == vbCancel) return 1;
        if (answer == vbNo) {
            m_book.ClearChanged();
            return 0;
        }
    }
    if (!m_book.FncDateCheck()) {
        basModalShow::FncMsgBox(SuitouMsg::kNoDate, vbOKOnly);
        return 1;
    }
    const int32_t from = m_book.DispMode == 0 ? m_book.KikanFrDate : kakei().WorkDate;
    const int32_t to = m_book.DispMode == 0 ? m_book.KikanToDate : kakei().WorkDate;
    // A save that failed has told the user; the rows and their change marks stay.
    if (!m_book.SubSuitouWrite(from, to)) return 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_book.SubRevoLoad(from, to);
    m_book.SubRevoRecalc(FncRowIndex(grdSuitou->Row()));
    QApplication::restoreOverrideCursor();
    m_book.ClearChanged();
    return 0;
}

void frmSuitouG::closeEvent(QCloseEvent* event)
{
    if (basModalShow::FncGetModalFlg() == 1 || SuitoHozon() == 1) {
        TabForms().setCancelflag(-1);
        event->ignore();
        return;
    }
    event->accept();
    if (!m_unloaded) {
        m_unloaded = true;
        TabForms().setCancelflag(0);
        if (EvtFrmSuitouDialog) EvtFrmSuitouDialog->close();
        if (m_numpad) m_numpad->close();
        CHimoku().Remove(Keyget());
        cKouza().Remove(Keyget());
        CCREDIT().Remove(Keyget());
        cTani().Remove(Keyget());
        common::BaseNotify().Remove(Keyget());
        cKakeiboMei().Remove(Keyget());
        // The window leaves the tab-window collection as it closes, so that the main window's
        // end sequence finds the collection empty.
        DlgForms().AllClose(Keyget());
        TabForms().Remove(Keyget());
        Q_EMIT ULoadForm();
    }
}

void frmSuitouG::FrmUnLoad(int16_t& pCancel)
{
    if (basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    pCancel = close() ? 0 : 1;
}

void frmSuitouG::resizeEvent(QResizeEvent* event)
{
    KakeiTabWindow::resizeEvent(event);
    if (cboInput->isVisible()) SubCboInputMove();
    SubTileBackground();
}

// Below the tool strip the window is tiled with the skin's background pieces, in cells 70
// pixels wide and 69 high.
void frmSuitouG::SubTileBackground()
{
    const int top = picTool->geometry().bottom() + 1;
    common::basFrmDisp::SubTileBackground(
        this, int16_t(platform::ui::pixelsToTwipsY(top)), imgMainTabBase[0], imgMainTabBase[1],
        imgMainTabBase[2], imgMainTabBase[3], imgMainTabBase[4], imgMainTabBase[5], 69, 70, 1);
    update();
}

bool frmSuitouG::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return KakeiTabWindow::event(event);
}

void frmSuitouG::SubSuitouEnd()
{
    close();
    // A refused close (the save question cancelled, or a failed save) keeps everything open.
    if (!m_unloaded || TabForms().cancelflag() == -1) return;
    if (MainForm()) MainForm()->close();
}

void frmSuitouG::SubYosanLink()
{
    const int16_t answer = FncMsgBox(
        QStringLiteral("予算の設定または予算金額の編集は予算集計表でおこないます｡\r\n") +
            QStringLiteral("［ＯＫ］をクリックすると予算設定画面を開きます。 よろしいですか？"),
        vbOKCancel);
    if (answer != vbOK) return;
    setEnabled(false);
    if (SuitoHozon() == 1) {
        setEnabled(true);
        return;
    }
    if (MainForm()) MainForm()->StartYosanTimer();
}

int16_t frmSuitouG::PRStart(int16_t& shorino)
{
    return SuitouPrint(m_book, m_cols, grdSyukei->FncPrintSums(),
                       int16_t(cboDate->currentIndex() + 1))
        .PRStart(shorino);
}

void frmSuitouG::SubPrintDialog()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (SuitoHozon() == 1) return;
    SubSuitouRedraw();
    suitou::SubPrintDialogShow(this, this,
                               (m_book.DispMode == 0 && grdSyukei->GekkeiDispFlg == 1) ? 1 : 0,
                               QStringLiteral("出納帳"));
}

}  // namespace homeledger
