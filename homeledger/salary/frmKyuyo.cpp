/*
 * Runs the salary slip window, from choosing a slip through typing and registering its amounts to
 * posting, printing and deleting it. A choice of definition, type, month or day leads to the pay
 * date list and readDate, which picks the slip's kind; the kind's own handler then builds the grid
 * rows, reads the amounts and shows the sums. The grids and m_items mirror each other, and
 * registering and posting hand over m_items. m_changed is 1 while amounts are not registered, and
 * guard flags silence the combo handlers while code moves an index. Posting works on the
 * registered slip of the date selected in the list.
 */
#include "homeledger/salary/frmKyuyo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/salary/KyuyoSlip.h"
#include "homeledger/salary/KyuyoSlipPrint.h"
#include "homeledger/salary/KyuyoToolIcons.h"
#include "homeledger/salary/frmKyuyoNameList.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {
namespace {

using common::basModalShow::vbCancel;
using common::basModalShow::vbNo;
using common::basModalShow::vbOK;
using common::basModalShow::vbOKCancel;
using common::basModalShow::vbYes;
using common::basModalShow::vbYesNo;
using common::basModalShow::vbYesNoCancel;
using platform::flexgrid::FlexGrid;
using salary::KyuyoSlip;
using salary::SlipResult;

const QString kUnsaved = QStringLiteral("変更が登録されていません。登録しますか？");
// Counts the heading row, so a grid starts with 15 rows for items; fillGrids adds more when a
// section needs them.
constexpr int kGridRows = 16;

// Groups the digits by thousands: 1234567 shows as 1,234,567 and zero as 0.
QString money(int64_t value)
{
    return platform::vb::Format(double(value), QStringLiteral("#,##0"));
}

int64_t parseAmount(QString text)
{
    text.remove(QLatin1Char(','));
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;  // an empty text or a lone "-" is 0
}

}  // namespace

frmKyuyo::frmKyuyo(QWidget* parent) : KakeiTabWindow(parent)
{
    setObjectName(QStringLiteral("frmKyuyo"));
    setWindowTitle(QStringLiteral("給与明細票"));
    // The signals are connected in here, so filling the combos afterwards already runs the choice
    // handlers: the first definition added to the empty combo becomes the current one by itself
    // and starts definitionChosen.
    buildControls();
    basKakeiDate::SubSetMonthDayCombo(cboDate[0], cboDate[1]);
    cmdSuitou->setEnabled(false);
    cmdMeisaiDel->setEnabled(false);
    for (const KyuyoRecord& r : KyuyoSlip::definitions())
        cboKyuyoNm->addItem(r.KyuyoNm.trimmed(), int(r.KyuyoCd));
    if (cboKyuyoNm->count() > 0) {
        cboKyuyoNm->setCurrentIndex(0);
        selectPeriodMonth();
    }
    setCalc(basNew4::FncGetDentakuUse() != QStringLiteral("0"));
    TabForms().Add(this);
    cKyuyoMei().Add(this);
    cKyuyoMeiSub().Add(this);
    // Filling the combos has run the handlers above; the window starts with nothing to register.
    m_changed = 0;
    // At the session's end the amounts typed are kept as a draft, its close would ask about them.
    common::drafts::keepAtSessionEnd(this, [this] { return draft(); });

    // The first opening of a ledger without a definition starts the set-up wizard.
    const QString first =
        common::basApi::FncGetIniStr(QStringLiteral("給与"), QStringLiteral("初回起動"),
                                     QStringLiteral("0"), 8, kakei().SuitouIniPath);
    if (first == QStringLiteral("0")) {
        // The mark is written before the definitions are counted, so the wizard is offered at the
        // first opening at most, also when definitions exist already or the wizard is left without
        // making one.
        common::basApi::SubWriteIni(QStringLiteral("給与"), QStringLiteral("初回起動"),
                                    QStringLiteral("1"), kakei().SuitouIniPath);
        if (cboKyuyoNm->count() == 0) {
            // The list runs the wizard at once and shows itself only when the wizard ends.
            m_nameList = common::WindowRegistry::Create(QStringLiteral("frmKyuyoNameList"), this);
            if (m_nameList) {
                m_nameList->setAttribute(Qt::WA_DeleteOnClose);
                // Connected before the property is set, so that the list's closing report is not
                // missed when the wizard ends at once.
                connectNameList();
                m_nameList->setProperty("ProWizardStartFlg", 1);
            }
        }
    }
}

// Covers a window that is deleted without having been closed, so that the lists keep no pointer to
// it. After an accepted close the same removals run a second time.
frmKyuyo::~frmKyuyo()
{
    common::BaseNotify().Remove(Keyget());
    cKyuyoMei().Remove(Keyget());
    cKyuyoMeiSub().Remove(Keyget());
    TabForms().Remove(objectName());
}

// Makes and lays out the widgets first, then connects them, and adds the menus last because the
// menu bar is hung on the finished layout.
void frmKyuyo::buildControls()
{
    auto* top = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    const char* toolTexts[] = {"明細複写", "印刷", "給与明細設定", "一覧", "ヘルプ", "終了"};
    for (int i = 0; i < 6; ++i) {
        imgToolIcon[size_t(i)] = new QToolButton(this);
        imgToolIcon[size_t(i)]->setObjectName(QStringLiteral("imgToolIcon_%1").arg(i));
        imgToolIcon[size_t(i)]->setText(QString::fromUtf8(toolTexts[i]));
        imgToolIcon[size_t(i)]->setToolTip(QString::fromUtf8(toolTexts[i]));
        imgToolIcon[size_t(i)]->setIcon(salary::FncToolIcon(i));
        imgToolIcon[size_t(i)]->setIconSize(QSize(32, 32));
        imgToolIcon[size_t(i)]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        imgToolIcon[size_t(i)]->setAutoRaise(true);
        tools->addWidget(imgToolIcon[size_t(i)]);
    }
    tools->addStretch();
    lblKName = new QLabel(kakei().KakeiNm, this);
    lblKName->setObjectName(QStringLiteral("lblKName"));
    lblKName->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    tools->addWidget(lblKName);
    top->addLayout(tools);

    auto* head = new QGridLayout;
    cboKyuyoNm = new QComboBox(this);
    cboKyuyoNm->setObjectName(QStringLiteral("cboKyuyoNm"));
    head->addWidget(cboKyuyoNm, 0, 0);
    head->addWidget(new QLabel(QStringLiteral("種類："), this), 0, 1);
    // The button's index is the slip type handed to typeChosen: 0 salary, 1 bonus.
    for (int i = 0; i < 2; ++i) {
        optKyuyoType[size_t(i)] =
            new QRadioButton(i == 0 ? QStringLiteral("給与") : QStringLiteral("賞与"), this);
        optKyuyoType[size_t(i)]->setObjectName(QStringLiteral("optKyuyoType_%1").arg(i));
        head->addWidget(optKyuyoType[size_t(i)], 0, 2 + i);
    }
    optKyuyoType[0]->setChecked(true);
    cmdMonth[0] = new QPushButton(QStringLiteral("<"), this);
    cmdMonth[1] = new QPushButton(QStringLiteral(">"), this);
    for (int i = 0; i < 2; ++i) {
        cmdMonth[size_t(i)]->setObjectName(QStringLiteral("cmdMonth_%1").arg(i));
        cboDate[size_t(i)] = new QComboBox(this);
        cboDate[size_t(i)]->setObjectName(QStringLiteral("cboDate_%1").arg(i));
    }
    head->addWidget(cmdMonth[0], 1, 0);
    head->addWidget(cboDate[0], 1, 1);
    head->addWidget(cmdMonth[1], 1, 2);
    lblType = new QLabel(QStringLiteral("分の給与"), this);
    lblType->setObjectName(QStringLiteral("lbl_1"));
    head->addWidget(lblType, 1, 3);
    top->addLayout(head);

    auto* middle = new QHBoxLayout;
    lstKyuyoDate = new QListWidget(this);
    lstKyuyoDate->setObjectName(QStringLiteral("lstKyuyoDate"));
    middle->addWidget(lstKyuyoDate);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("支給日："), this), 0, 0);
    form->addWidget(cboDate[1], 0, 1);
    form->addWidget(new QLabel(QStringLiteral("明細種類 "), this), 1, 0);
    cboKyuyoNmSub = new QComboBox(this);
    cboKyuyoNmSub->setObjectName(QStringLiteral("cboKyuyoNmSub"));
    form->addWidget(cboKyuyoNmSub, 1, 1);
    cmdMeisaiWrite = new QPushButton(QStringLiteral("給与明細登録"), this);
    cmdMeisaiWrite->setObjectName(QStringLiteral("cmdMeisaiWrite"));
    cmdMeisaiDel = new QPushButton(QStringLiteral("給与明細削除"), this);
    cmdMeisaiDel->setObjectName(QStringLiteral("cmdMeisaiDel"));
    cmdSuitou = new QPushButton(QStringLiteral("出納帳へ転記"), this);
    cmdSuitou->setObjectName(QStringLiteral("cmdSuitou"));
    form->addWidget(cmdMeisaiWrite, 2, 0);
    form->addWidget(cmdMeisaiDel, 2, 1);
    form->addWidget(cmdSuitou, 3, 0, 1, 2);
    imgEditT = new QToolButton(this);
    imgEditT->setObjectName(QStringLiteral("imgEditT_0"));
    imgEditF = new QToolButton(this);
    imgEditF->setObjectName(QStringLiteral("imgEditF_0"));
    // Both buttons share one grid cell; setCalc shows one and hides the other, so they look like a
    // single switch.
    for (QToolButton* b : {imgEditT, imgEditF}) {
        b->setToolTip(QStringLiteral("電卓の表示／非表示を切替え"));
        form->addWidget(b, 4, 0);
    }
    imgEditT->setText(QStringLiteral("電卓"));
    imgEditF->setText(QStringLiteral("電卓"));
    middle->addLayout(form);
    top->addLayout(middle);

    auto* grids = new QHBoxLayout;
    const char* headings[] = {"収入", "支出", "口座預入れ"};
    for (int s = 0; s < 3; ++s) {
        auto* column = new QVBoxLayout;
        auto* heading = new QLabel(QString::fromUtf8(headings[s]), this);
        heading->setObjectName(QStringLiteral("lblKyuyo_%1").arg(s));
        column->addWidget(heading);
        FlexGrid* g = grdKyuyo[size_t(s)] = new FlexGrid(this);
        g->setObjectName(QStringLiteral("grdKyuyo_%1").arg(s));
        g->setCols(2);
        g->setFixedCols(0);
        g->setFixedRows(1);
        g->setColWidth(0, 2000);
        g->setEditable(platform::flexgrid::flexEDKbdMouse);
        column->addWidget(g);
        FlexGrid* sum = grdKyuyoSum[size_t(s)] = new FlexGrid(this);
        sum->setObjectName(QStringLiteral("grdKyuyoSum_%1").arg(s));
        sum->setRows(1);
        sum->setCols(2);
        sum->setFixedRows(0);
        sum->setFixedCols(0);
        sum->setColWidth(0, 2000);
        sum->setTextMatrix(0, 0, QStringLiteral("合計金額"));
        sum->setMaximumHeight(40);
        // The section's sum shows beside its caption without scrolling sideways.
        sum->setMinimumWidth(sum->WidthForColumns());
        column->addWidget(sum);
        grids->addLayout(column);
    }
    top->addLayout(grids);

    auto* bottom = new QHBoxLayout;
    lblAdvice[0] =
        new QLabel(QStringLiteral("■ 給与明細は登録後に、転記をおこなってください"), this);
    lblAdvice[1] = new QLabel(this);
    for (int i = 0; i < 2; ++i) {
        lblAdvice[size_t(i)]->setObjectName(QStringLiteral("lblAdvice_%1").arg(i));
        bottom->addWidget(lblAdvice[size_t(i)]);
    }
    bottom->addStretch();
    auto* netTitle = new QLabel(QStringLiteral("差引支給額"), this);
    netTitle->setObjectName(QStringLiteral("lblKingakuTitle"));
    bottom->addWidget(netTitle);
    lblKingaku = new QLabel(QStringLiteral("0"), this);
    lblKingaku->setObjectName(QStringLiteral("lblKingaku"));
    bottom->addWidget(lblKingaku);
    auto* netUnit = new QLabel(QStringLiteral("円"), this);
    netUnit->setObjectName(QStringLiteral("lblKingakuTani"));
    bottom->addWidget(netUnit);
    top->addLayout(bottom);

    for (int s = 0; s < 3; ++s) {
        FlexGrid* g = grdKyuyo[size_t(s)];
        g->setRows(kGridRows);
        g->setTextMatrix(0, 0, s == 2 ? QStringLiteral("口座名") : QStringLiteral("費目"));
        g->setTextMatrix(0, 1, QStringLiteral("金額"));
        connect(g, &FlexGrid::Click, this, [this, s] { gridClicked(s); });
        // Typing is allowed in the amount column of rows that carry an item, whose row data is not
        // 0, and just while the calculator setting is off. The setting is read at each attempt, so
        // switching it works at once.
        connect(g, &FlexGrid::BeforeEdit, this, [g](int row, int col, bool& cancel) {
            cancel = col != 1 || g->RowData(row).toInt() == 0 ||
                     basNew4::FncGetDentakuUse() == QStringLiteral("1");
        });
        // The amount reads through the suite's number reader, however it comes: full-width
        // digits and thousands separators are taken; what is no number, or past nine digits, is
        // told naming the amount and stays in the cell for correcting.
        connect(g, &FlexGrid::KeyPressEdit, this, [this](int, int, int&) { m_changed = 1; });
        connect(g, &FlexGrid::StartEdit, this, [g](int, int) {
            common::numberbox::SubNumberEditor(g->EditWindow(), QStringLiteral("金額"),
                                               common::numberbox::NumberKind::Whole);
            if (auto* line = qobject_cast<QLineEdit*>(g->EditWindow()))
                common::numberbox::SubNumberBoxLength(line, 10);  // nine digits and a sign
        });
        connect(g, &FlexGrid::ValidateEdit, this, [this, g](int, int, bool& cancel) {
            if (common::numberbox::FncEditorRefused(g->EditWindow())) {
                cancel = true;
                return;
            }
            auto* line = qobject_cast<QLineEdit*>(g->EditWindow());
            // The box takes ten characters to leave room for a sign, so ten digits without one get
            // this far: 1234567890 is refused here, while 999999999 and -999999999 pass.
            if (line != nullptr && std::abs(common::numberbox::FncBoxNumber(line)) > 999999999) {
                common::basModalShow::FncMsgBox(
                    common::numberbox::FncNotANumberMessage(QStringLiteral("金額")),
                    common::basModalShow::vbExclamation, windowTitle());
                cancel = true;
            }
        });
        connect(g, &FlexGrid::KeyDownEdit, this,
                [this, s](int, int, int& key, int) { editKeyDown(s, key); });
        connect(g, &FlexGrid::AfterEdit, this, [this, s](int row, int) { editDone(s, row); });
    }

    connect(cboKyuyoNm, &QComboBox::currentIndexChanged, this, [this] { definitionChosen(); });
    for (int i = 0; i < 2; ++i)
        connect(optKyuyoType[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { typeChosen(uint8_t(i)); });
    connect(cboDate[0], &QComboBox::currentIndexChanged, this, [this] { monthChosen(); });
    // Moving the index is enough, as the combo's change signal runs monthChosen. At the first or
    // last month the button does nothing.
    connect(cmdMonth[0], &QPushButton::clicked, this, [this] {
        if (cboDate[0]->currentIndex() > 0)
            cboDate[0]->setCurrentIndex(cboDate[0]->currentIndex() - 1);
    });
    connect(cmdMonth[1], &QPushButton::clicked, this, [this] {
        if (cboDate[0]->currentIndex() + 1 < cboDate[0]->count())
            cboDate[0]->setCurrentIndex(cboDate[0]->currentIndex() + 1);
    });
    // activated comes from the user alone, so readDate and dayChosen can set the day in code
    // without starting this handler. The other combos use currentIndexChanged, which code triggers
    // too, hence their guard flags.
    connect(cboDate[1], &QComboBox::activated, this, [this] { dayChosen(); });
    connect(cboKyuyoNmSub, &QComboBox::currentIndexChanged, this, [this] { kindChosen(); });
    // itemClicked is not sent when code selects a row, so whoever calls selectDate calls
    // dateListClicked as well to bring the slip up.
    connect(lstKyuyoDate, &QListWidget::itemClicked, this, [this] { dateListClicked(); });
    connect(cmdMeisaiWrite, &QPushButton::clicked, this, [this] {
        if (FncMeisaiWrite()) m_changed = 0;
    });
    connect(cmdMeisaiDel, &QPushButton::clicked, this, [this] { deleteSlip(); });
    connect(cmdSuitou, &QPushButton::clicked, this, [this] { FncSuitouTenki(); });
    connect(imgEditT, &QToolButton::clicked, this, [this] { setCalc(false); });
    connect(imgEditF, &QToolButton::clicked, this, [this] { setCalc(true); });
    // Icons 0 to 2 ask about amounts not yet registered first; No goes on with them.
    const auto askFirst = [this] {
        if (m_changed != 1) return true;
        const int16_t a = homeledger::FncMsgBox(kUnsaved, vbYesNoCancel);
        if (a == vbCancel) return false;
        // A slip that cannot be registered stops the action, since the user wanted it kept. No
        // leaves m_changed at 1, so the question comes again at the next icon.
        if (a == vbYes) {
            if (!FncMeisaiWrite()) return false;
            m_changed = 0;
        }
        return true;
    };
    connect(imgToolIcon[1], &QToolButton::clicked, this, [this, askFirst] {
        if (askFirst()) openPrint();
    });
    connect(imgToolIcon[2], &QToolButton::clicked, this, [this, askFirst] {
        if (askFirst()) SubKyuyoSetShow();
    });
    connect(imgToolIcon[3], &QToolButton::clicked, this, [this] { SubKyuyoListShow(); });
    connect(imgToolIcon[4], &QToolButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[5], &QToolButton::clicked, this, [this] { SubFormClose(); });
    connect(imgToolIcon[0], &QToolButton::clicked, this, [this, askFirst] {
        if (askFirst()) SubMeisaiCopy();
    });
    buildMenus();
}

void frmKyuyo::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    // The window is a plain widget and not a QMainWindow, so the layout has to hold the menu bar
    // above the controls.
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->setMenuBar(bar);
    const auto entry = [this](QMenu* menu, const QString& name, const QString& text, auto action) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, action);
    };
    QMenu* data = bar->addMenu(QStringLiteral("給与明細票"));
    data->setObjectName(QStringLiteral("mnuData"));
    // The number in an entry's object name is its place in the menu with separators counted, which
    // is why the next ones are 2 and 4.
    entry(data, QStringLiteral("mnuDataItem_0"), QStringLiteral("明細複写"),
          [this] { SubMeisaiCopy(); });
    data->addSeparator();
    entry(data, QStringLiteral("mnuDataItem_2"), QStringLiteral("印刷"), [this] { openPrint(); });
    data->addSeparator();
    entry(data, QStringLiteral("mnuDataItem_4"), QStringLiteral("終了"),
          [this] { SubFormClose(); });
    QMenu* tool = bar->addMenu(QStringLiteral("設定"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    entry(tool, QStringLiteral("mnuToolItem_0"), QStringLiteral("給与明細設定"),
          [this] { SubKyuyoSetShow(); });
    QMenu* option = bar->addMenu(QStringLiteral("オプション"));
    option->setObjectName(QStringLiteral("mnuOption"));
    entry(option, QStringLiteral("mnuOptionItem_0"), QStringLiteral("一覧表表示"),
          [this] { SubKyuyoListShow(); });
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    entry(help, QStringLiteral("mnuHelpItem_0"), QStringLiteral("ヘルプ"),
          [this] { common::basApiOld::SubShowHelp(this); });
}

void frmKyuyo::SubFormClose()
{
    // closeEvent has run by the time close() returns, so m_unloaded already tells whether the
    // window went. After a Cancel it is still false and the main window stays open.
    close();
    // Closing the slip window from its own menu or icon ends the ledger as well.
    if (m_unloaded && TabForms().cancelflag() != -1 && MainForm()) MainForm()->close();
}

void frmKyuyo::connectNameList()
{
    // The list tells which definition to show when it closes.
    if (auto* list = qobject_cast<frmKyuyoNameList*>(m_nameList.data()))
        connect(list, &frmKyuyoNameList::ULoadForm, this, &frmKyuyo::EvtKyuyoNameList_UloadForm);
}

// An open list is reused and brought to the front. It is connected once, when it is created, since
// a second connection would make its closing report arrive twice.
void frmKyuyo::SubKyuyoSetShow()
{
    if (!m_nameList) {
        m_nameList = common::WindowRegistry::Create(QStringLiteral("frmKyuyoNameList"), this);
        if (!m_nameList) return;
        m_nameList->setAttribute(Qt::WA_DeleteOnClose);
        connectNameList();
    }
    // The row is counted from 1: the first definition gives 1, and no selection, index -1, gives
    // 0.
    m_nameList->setProperty("ProKyuyoNmRow", cboKyuyoNm->currentIndex() + 1);
    m_nameList->show();
    m_nameList->raise();
}

void frmKyuyo::SubKyuyoListShow()
{
    if (!needDefinition()) return;
    // One list window: asking again while it is open brings it to the front as it is.
    if (!m_kyuyoList) {
        m_kyuyoList = common::WindowRegistry::Create(QStringLiteral("frmKyuyoList"), this);
        if (!m_kyuyoList) return;
        m_kyuyoList->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Cuts the day off the date: 20240425 becomes 202404. The properties are set again at each
    // call, so a list already open gets the current definition and month too.
    m_kyuyoList->setProperty("ProKyuyoYearMonth", shownDate(false) / 100);
    m_kyuyoList->setProperty("ProKyuyoNm", cboKyuyoNm->currentText());
    m_kyuyoList->setProperty("ProKyuyoCd", int(kyuyoCd()));
    m_kyuyoList->show();
    m_kyuyoList->raise();
}

void frmKyuyo::SubMeisaiCopy()
{
    if (!needDefinition()) return;
    // While the flag is 1, FrmUnLoad refuses to close this window. It has to go back to 0 before
    // the early return below, or the window could no longer be closed that way.
    common::basModalShow::SubSetModalFlg(1);
    int32_t date = 0;
    if (QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKyuyoCopy"), this)) {
        w->setProperty("ProKyuyoType", int(m_type));
        w->setProperty("ProKyuyoCd", int(kyuyoCd()));
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->exec();
        // The chosen date is read from the dialog after exec() and before it is deleted. A value
        // below 1 means there is nothing to copy.
        date = w->property("ProKyuyoDate").toInt();
        delete w;
    }
    common::basModalShow::SubSetModalFlg(0);
    if (date < 1) return;
    // The copied slip brings its own kind along, because its amounts belong to that kind's items.
    // When the combo does not hold that kind, the current one stays.
    const int16_t kind = basKyuyo::FncGetKyuyoSyurui(m_type, kyuyoCd(), date);
    const int at = cboKyuyoNmSub->findData(int(kind));
    // The guard keeps kindChosen from asking about changes and from reading the shown date's
    // amounts. Its work is done by hand below, with the source date instead of the shown one.
    m_guardKind = true;
    if (at >= 0) cboKyuyoNmSub->setCurrentIndex(at);
    m_guardKind = false;
    m_prevKind = cboKyuyoNmSub->currentIndex();
    m_kind = int16_t(cboKyuyoNmSub->currentData().toInt());
    fillGrids();
    KyuyoSlip::readAmounts(m_type, kyuyoCd(), date, m_items);
    showAmounts();
    showSums();
    // The copied amounts are not the registered ones of the date shown: they are posted only
    // after registering, and closing asks before they are lost.
    cmdSuitou->setEnabled(false);
    m_changed = 1;
}

// Receives the code of the definition to show once the list closes. Zero empties the window.
// Forgetting the pointer lets the next call for the settings create a new list, as the closed one
// deletes itself.
void frmKyuyo::EvtKyuyoNameList_UloadForm(int code)
{
    m_nameList = nullptr;
    if (code == 0) {
        cboKyuyoNm->setCurrentIndex(-1);
        for (FlexGrid* g : grdKyuyo) {
            // Shrinking to the heading row throws away the names, amounts and row data; growing
            // again gives blank rows.
            g->setRows(1);
            g->setRows(kGridRows);
        }
        m_items.clear();
        clearAmounts();
        return;
    }
    const int at = cboKyuyoNm->findData(code);
    // Setting the index it already has would send no signal, so the handler is called directly to
    // read a definition that may have been edited in the list.
    if (at >= 0 && at == cboKyuyoNm->currentIndex()) {
        definitionChosen();
        return;
    }
    // Noted before the index moves: after a time without a definition the month and the kind can
    // be unselected too, and choosing the first of each brings the rows back.
    const bool none = cboKyuyoNm->currentIndex() < 0;
    cboKyuyoNm->setCurrentIndex(at);
    if (none && at >= 0) {
        if (cboDate[0]->currentIndex() < 0) cboDate[0]->setCurrentIndex(0);
        if (cboKyuyoNmSub->currentIndex() < 0 && cboKyuyoNmSub->count() > 0)
            cboKyuyoNmSub->setCurrentIndex(0);
    }
}

// The definition the shown slip belongs to, not the one in the combo. The two differ while
// definitionChosen asks about unsaved amounts: the combo already shows the new definition, but a
// Yes must register under the old one.
int16_t frmKyuyo::kyuyoCd() const { return m_slipCd; }

// The calculator setting and the visible button change together; the grids read the same setting
// before they allow typing.
void frmKyuyo::setCalc(bool on)
{
    imgEditT->setVisible(on);
    imgEditF->setVisible(!on);
    basNew4::SubSetDentakuUse(on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Tells apart a ledger with no definition at all and one where none is selected, and informs the
// user in both cases, so callers just return on false.
bool frmKyuyo::needDefinition()
{
    if (cboKyuyoNm->count() == 0) {
        homeledger::FncMsgBox(QStringLiteral("[設定]で、給与明細を登録してください"));
        return false;
    }
    if (cboKyuyoNm->currentIndex() < 0) {
        homeledger::FncMsgBox(QStringLiteral("給与明細を選択してください"));
        cboKyuyoNm->setFocus();
        return false;
    }
    return true;
}

// Gives 1 when the caller may go on and 0 when it must stop, which is the case after Cancel and
// after a Yes whose registration failed. With dropOnNo, a No also clears m_changed, so the amounts
// are given up and not asked about again.
int frmKyuyo::askUnsaved(bool dropOnNo)
{
    if (m_changed != 1) return 1;
    const int16_t a = homeledger::FncMsgBox(kUnsaved, vbYesNoCancel);
    if (a == vbCancel) return 0;
    if (a == vbYes) {
        if (!FncMeisaiWrite()) return 0;
        m_changed = 0;
        return 1;
    }
    if (dropOnNo) m_changed = 0;
    return 1;
}

// Runs after the combo has moved. When the user cancels, the index goes back under a guard, as the
// handler would otherwise start again and ask once more.
void frmKyuyo::definitionChosen()
{
    if (m_guardDefinition) return;
    if (m_changed == 1 && askUnsaved(true) == 0) {
        m_guardDefinition = true;
        cboKyuyoNm->setCurrentIndex(m_prevDefinition);
        m_guardDefinition = false;
        return;
    }
    m_changed = 0;
    m_prevDefinition = cboKyuyoNm->currentIndex();
    // Set only after the question above, because registering the old slip still needs the old
    // code.
    m_slipCd = m_prevDefinition < 0 ? int16_t(0) : int16_t(cboKyuyoNm->currentData().toInt());
    if (m_prevDefinition < 0) return;
    // Refilling the combo would run kindChosen for a half-built choice. The index is left at -1,
    // and readDate below picks the kind and so starts the reading.
    m_guardKind = true;
    basKyuyo::SubSetSyuruiCombo(cboKyuyoNmSub, kyuyoCd());
    cboKyuyoNmSub->setCurrentIndex(-1);
    m_guardKind = false;
    lblAdvice[1]->setText(QStringLiteral("■ 支給方法は「") +
                          KyuyoSlip::paymentText(kyuyoCd(), m_bankCd) + QStringLiteral("」です"));
    cmdSuitou->setEnabled(false);
    cmdMeisaiDel->setEnabled(false);
    if (cboDate[0]->currentIndex() < 0) return;
    loadDates();
    readDate(0);
}

// Shows the same month under the other type: the first pay date is selected and read. When that
// month has none, loadDates has already emptied the amounts and switched the buttons off.
void frmKyuyo::typeChosen(uint8_t type)
{
    m_type = type;
    lblType->setText(type == 0 ? QStringLiteral("分の給与") : QStringLiteral("分の賞与"));
    if (cboDate[0]->currentIndex() >= 0 && cboKyuyoNm->currentIndex() >= 0) {
        loadDates();
        if (selectDate(0)) dateListClicked();
    }
}

void frmKyuyo::monthChosen()
{
    for (FlexGrid* g : grdKyuyo) g->setTopRow(1);
    if (cboKyuyoNm->currentIndex() < 0 || m_guardMonth) return;
    if (cboDate[0]->currentIndex() < 0) {
        // No month: no slip to show, and the items come back with the next month chosen.
        for (FlexGrid* g : grdKyuyo) {
            g->setRows(1);
            g->setRows(kGridRows);
        }
        m_items.clear();
        clearAmounts();
        return;
    }
    // The combo already shows the new month here. m_prevMonth still holds the old one, which
    // FncMeisaiWrite uses for the date and which Cancel puts back.
    if (cboDate[0]->currentIndex() != m_prevMonth && m_changed == 1 && askUnsaved(true) == 0) {
        m_guardMonth = true;
        cboDate[0]->setCurrentIndex(m_prevMonth);
        m_guardMonth = false;
        return;
    }
    m_changed = 0;
    loadDates();
    m_prevMonth = cboDate[0]->currentIndex();
    // A month without slips starts on day 1 with a kind chosen, so the item rows are ready for
    // typing; otherwise the month's first pay date comes up.
    if (lstKyuyoDate->count() == 0) {
        cboDate[1]->setCurrentIndex(0);
        readDate(shownDate(false));
    } else {
        selectDate(0);
        dateListClicked();
    }
}

// Builds the date as yyyymmdd from the month and day combos, or 0 without a month. With
// lastAccepted it takes the month confirmed last, which matters while a change of month is still
// being asked about. An unselected day counts as day 1.
int32_t frmKyuyo::shownDate(bool lastAccepted) const
{
    const int monthIndex =
        lastAccepted && m_prevMonth >= 0 ? m_prevMonth : cboDate[0]->currentIndex();
    if (monthIndex < 0) return 0;
    int year = kakei().NendoFrDate / 10000;
    int month = cboDate[0]->itemData(monthIndex).toInt();
    // Month values above 12 belong to the year after the one the period starts in: with a period
    // from 20240401, the value 15 becomes March 2025.
    if (month > 12) {
        month -= 12;
        ++year;
    }
    return KyuyoSlip::clampedDate(year, month, std::max(1, cboDate[1]->currentIndex() + 1));
}

// Refills the list for the shown type, definition and month, and empties the amounts because no
// row is selected afterwards. The buttons are switched off here when the list is empty, but
// switching them on is left to dateListClicked and the other callers.
void frmKyuyo::loadDates()
{
    lstKyuyoDate->clear();
    const int32_t ym = shownDate(false) / 100;
    const auto dates = KyuyoSlip::payDates(m_type, kyuyoCd(), ym / 100, ym % 100);
    if (dates.empty()) {
        cmdMeisaiDel->setEnabled(false);
        cmdSuitou->setEnabled(false);
    }
    for (const salary::SlipDate& d : dates) {
        auto* entry = new QListWidgetItem(KyuyoSlip::dateText(d.date, d.posted), lstKyuyoDate);
        // The plain date is kept beside the text, and selecting, deleting, posting and printing
        // read it back from here.
        entry->setData(Qt::UserRole, d.date);
    }
    clearAmounts();
}

// Marks a row and tells whether one is selected now; it does not read the slip. 0 stands for the
// first row. A date not in the list clears the selection. With an empty list the first kind is
// chosen if none is, so that the item names show.
bool frmKyuyo::selectDate(int32_t date)
{
    if (lstKyuyoDate->count() == 0) {
        if (cboKyuyoNmSub->count() > 0 && cboKyuyoNmSub->currentIndex() < 0)
            cboKyuyoNmSub->setCurrentIndex(0);
        return false;
    }
    if (date == 0) {
        lstKyuyoDate->setCurrentRow(0);
        return true;
    }
    for (int i = 0; i < lstKyuyoDate->count(); ++i)
        if (lstKyuyoDate->item(i)->data(Qt::UserRole).toInt() == date) {
            lstKyuyoDate->setCurrentRow(i);
            return true;
        }
    lstKyuyoDate->setCurrentRow(-1);
    return false;
}

void frmKyuyo::dateListClicked()
{
    if (lstKyuyoDate->currentRow() < 0) {
        clearAmounts();
        cmdMeisaiDel->setEnabled(false);
        cmdSuitou->setEnabled(false);
        return;
    }
    // Reading passes through kindChosen, which switches posting off, so the buttons are enabled
    // after it.
    readDate(lstKyuyoDate->currentItem()->data(Qt::UserRole).toInt());
    cmdMeisaiDel->setEnabled(true);
    cmdSuitou->setEnabled(true);
    lstKyuyoDate->scrollToItem(lstKyuyoDate->currentItem(), QAbstractItemView::PositionAtTop);
}

// Finds the kind registered for the date and selects it, which makes kindChosen read the amounts.
// A date other than 0 also sets the day combo. With 0 the day stays as it is, and the first listed
// date, or the 1st of the month, serves to find the kind.
void frmKyuyo::readDate(int32_t date)
{
    clearAmounts();
    if (cboKyuyoNmSub->count() == 0) return;
    if (date != 0) {
        cboDate[1]->setCurrentIndex(date % 100 - 1);
    } else {
        // With an empty list the day is replaced by 1: 20240425 / 100 * 100 + 1 gives 20240401.
        date = lstKyuyoDate->count() > 0 ? lstKyuyoDate->item(0)->data(Qt::UserRole).toInt()
                                         : shownDate(false) / 100 * 100 + 1;
    }
    const int16_t kind = basKyuyo::FncGetKyuyoSyurui(m_type, kyuyoCd(), date);
    m_guardKind = true;
    // Going through -1 makes sure that the next line changes the index, even when the kind is the
    // same as before. Without it no signal would come and the amounts just cleared would stay
    // empty.
    cboKyuyoNmSub->setCurrentIndex(-1);
    m_guardKind = false;
    // Kind 0 means none was found for the date, and the first kind is offered.
    cboKyuyoNmSub->setCurrentIndex(kind == 0 ? 0 : cboKyuyoNmSub->findData(int(kind)));
}

// Every path that shows a registered slip ends here. The order matters: the kind decides the
// items, the items get their rows, and then the amounts and sums can be shown.
void frmKyuyo::kindChosen()
{
    if (cboKyuyoNmSub->currentIndex() < 0 || m_guardKind) return;
    if (m_changed == 1) {
        const int16_t a = homeledger::FncMsgBox(
            QStringLiteral(
                "変更が登録されていません。\r\n明細種類を変更すると、変更内容が登録されませ"
                "ん。\r\n続けてよろしいですか？"),
            vbYesNo);
        // The combo has already moved, so No puts the earlier kind back under the guard and leaves
        // the rows and typed amounts alone.
        if (a == vbNo) {
            m_guardKind = true;
            cboKyuyoNmSub->setCurrentIndex(m_prevKind);
            m_guardKind = false;
            return;
        }
        m_changed = 0;
    }
    cmdSuitou->setEnabled(false);
    m_prevKind = cboKyuyoNmSub->currentIndex();
    m_kind = int16_t(cboKyuyoNmSub->currentData().toInt());
    fillGrids();
    // Without a month the item names are shown, but there is no date to read amounts for.
    if (cboDate[0]->currentIndex() < 0) return;
    const int32_t date = shownDate(false);
    KyuyoSlip::readAmounts(m_type, kyuyoCd(), date, m_items);
    showAmounts();
    showSums();
    int32_t net = 0, in = 0, out = 0, dep = 0;
    basKyuyo::SubKyuyoSum(net, in, out, dep, m_items, int16_t(m_items.size()));
    // Posting books the registered slip: only the kind registered for the selected pay date
    // shows its registered figures (another kind reads the date's amounts under other items).
    const bool registered = lstKyuyoDate->currentRow() >= 0 &&
                            lstKyuyoDate->currentItem()->data(Qt::UserRole).toInt() == date &&
                            basKyuyo::FncGetKyuyoSyurui(m_type, kyuyoCd(), date) == m_kind;
    // A net amount of 0 does not prove that the slip is empty, so the other totals are looked at
    // as well.
    if (registered && (net != 0 || in != 0 || out != 0 || dep != 0)) cmdSuitou->setEnabled(true);
}

// Links the items and the rows both ways: an item keeps its row in Reserved, and the row data
// keeps the item's index plus 1, so that 0 marks a blank row. Items of sections 0, 0 and 1 land in
// rows 1 and 2 of the first grid and row 1 of the second, with row data 1, 2 and 3. The order of
// m_items must not change while the rows are in use.
void frmKyuyo::fillGrids()
{
    std::array<int, 3> counts{};
    for (FlexGrid* g : grdKyuyo) {
        g->setRows(1);
        g->setRows(kGridRows);
    }
    m_items = KyuyoSlip::items(kyuyoCd(), m_kind);
    for (size_t i = 0; i < m_items.size(); ++i) {
        KyuyoItemRec& it = m_items[i];
        // Clamped so that a section outside 0 to 2 in the data cannot index past the three grids.
        const int s = std::clamp<int>(it.Section, 0, 2);
        FlexGrid* g = grdKyuyo[size_t(s)];
        const int row = ++counts[size_t(s)];
        it.Reserved = row;
        // Keeps at least one blank row under the last item: the 15th item of a section makes the
        // grid grow from 16 to 17 rows.
        if (g->Rows() < row + 2) g->setRows(row + 2);
        const QString name = s == 2 ? kakeibo::FncGetKouzaNm(it.BankCd, 0)
                                    : kakeibo::FncGetHimokuNm(uint8_t(s), it.HmkSeqCd);
        g->setTextMatrix(row, 0, name.trimmed());
        g->setRowData(row, int(i) + 1);
    }
}

void frmKyuyo::showAmounts()
{
    // Relies on the row numbers that fillGrids has put into Reserved, so it runs after it.
    for (const KyuyoItemRec& it : m_items)
        grdKyuyo[size_t(std::clamp<int>(it.Section, 0, 2))]->setTextMatrix(it.Reserved, 1,
                                                                           money(it.Price));
}

// Clears the prices in m_items along with the cells; with the cells alone, registering would still
// write the old amounts. The item names and row links stay, and m_changed is not touched.
void frmKyuyo::clearAmounts()
{
    for (KyuyoItemRec& it : m_items) it.Price = 0;
    for (int s = 0; s < 3; ++s) {
        for (int r = 1; r < grdKyuyo[size_t(s)]->Rows(); ++r)
            grdKyuyo[size_t(s)]->setTextMatrix(r, 1, QString());
        grdKyuyoSum[size_t(s)]->setTextMatrix(0, 1, QString());
    }
    lblKingaku->setText(QStringLiteral("0"));
}

void frmKyuyo::showSums()
{
    int32_t net = 0, in = 0, out = 0, dep = 0;
    // Adds up m_items and not the cell texts, so an edited amount has to be in m_items before the
    // sums are shown.
    basKyuyo::SubKyuyoSum(net, in, out, dep, m_items, int16_t(m_items.size()));
    grdKyuyoSum[0]->setTextMatrix(0, 1, money(in));
    grdKyuyoSum[1]->setTextMatrix(0, 1, money(out));
    grdKyuyoSum[2]->setTextMatrix(0, 1, money(dep));
    lblKingaku->setText(money(net));
}

void frmKyuyo::dayChosen()
{
    if (cboDate[0]->currentIndex() >= 0 && cboDate[1]->currentIndex() >= 0) {
        const int32_t date = shownDate(false);
        // Writes the day that shownDate settled on back into the combo, so that the day shown and
        // the date used agree.
        cboDate[1]->setCurrentIndex(date % 100 - 1);
    }
    if (m_changed == 1) {
        const int16_t a = homeledger::FncMsgBox(
            QStringLiteral("金額が入力されています。\r\n\r\nこのまま") + cboDate[1]->currentText() +
                QStringLiteral("のデータとして利用しますか？"),
            vbYesNo);
        // Yes moves the typed amounts to the new day. m_changed stays 1, as they are not
        // registered there yet, and posting waits for that.
        if (a == vbYes) {
            cmdSuitou->setEnabled(false);
            return;
        }
        m_changed = 0;
    }
    clearAmounts();
    // The list's own handling brings a registered slip up and lets the delete button follow
    // the selection; posting still waits for a click in the list.
    selectDate(shownDate(false));
    dateListClicked();
    cmdSuitou->setEnabled(false);
}

// Keeps the definition combo in step with changes made elsewhere: 2 adds an entry, 1 removes it
// and 3 renames it. Entries are found by their code, so equal names do no harm.
void frmKyuyo::KyuyoMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    const int at = cboKyuyoNm->findData(int(Code));
    if (syorino == 2) {
        if (at < 0) {
            m_guardDefinition = true;
            // An entry added to an empty combo becomes the current one by itself. Putting the
            // earlier index back under the guard leaves the window as it was.
            const int keep = cboKyuyoNm->currentIndex();
            cboKyuyoNm->addItem(sMessage.trimmed(), int(Code));
            cboKyuyoNm->setCurrentIndex(keep);
            m_guardDefinition = false;
        }
        return;
    }
    if (at < 0) return;
    if (syorino == 1) {
        // Compared before the removal, because the index of the entry is gone afterwards.
        const bool wasSelected = at == cboKyuyoNm->currentIndex();
        m_guardDefinition = true;
        cboKyuyoNm->removeItem(at);
        cboKyuyoNm->setCurrentIndex(-1);
        m_guardDefinition = false;
        // Amounts typed for another definition keep their mark, so the move to the first entry
        // below still asks about them.
        if (wasSelected) {
            m_changed = 0;  // the deleted definition's slip is gone with it
            m_slipCd = 0;
        }
        if (cboKyuyoNm->count() > 0) cboKyuyoNm->setCurrentIndex(0);
    } else if (syorino == 3) {
        cboKyuyoNm->setItemText(at, sMessage.trimmed());
    }
}

void frmKyuyo::KyuyoMeiSubNotify(int16_t& Code, QString& KyuyoNmSub, int16_t& KyuyoCdSub,
                                 int16_t& syorino)
{
    // Just a new name for a kind of the definition shown here matters; setting the text leaves the
    // selection and the amounts alone.
    if (syorino != 3 || Code != kyuyoCd()) return;
    const int at = cboKyuyoNmSub->findData(int(KyuyoCdSub));
    if (at >= 0) cboKyuyoNmSub->setItemText(at, KyuyoNmSub);
}

// Registers m_items for the chosen date and gives true only when that worked. Callers that asked
// about unsaved amounts rely on this and stop on false, so nothing typed is lost after a failure.
bool frmKyuyo::FncMeisaiWrite()
{
    if (!needDefinition()) return false;
    if (cboDate[0]->currentIndex() < 0) {
        homeledger::FncMsgBox(QStringLiteral("月を指定してください"));
        cboDate[0]->setFocus();
        return false;
    }
    if (cboDate[1]->currentIndex() < 0) {
        homeledger::FncMsgBox(QStringLiteral("支給日を指定してください"));
        cboDate[1]->setFocus();
        return false;
    }
    if (m_items.empty()) return false;
    // During a change of month the combo already shows the new one, while the amounts were typed
    // for the last accepted month: with April on show and May just chosen, the slip goes to April.
    const int32_t date = shownDate(true);
    switch (KyuyoSlip::registerSlip(m_type, kyuyoCd(), m_kind, date, m_items)) {
        case SlipResult::Ok:
            break;
        case SlipResult::OutOfPeriod:
            homeledger::FncMsgBox(KyuyoSlip::outOfPeriodMessage());
            return false;
        case SlipResult::NoItems:
            return false;
        default:
            homeledger::FncMsgBox(QStringLiteral("給与明細を登録できませんでした。"));
            return false;
    }
    // Cleared before the list is read again, since selecting the date runs kindChosen, which would
    // ask about changes just registered.
    m_changed = 0;
    loadDates();
    // While a change of month is pending, the list holds the new month and the date is normally
    // not found; monthChosen then goes on to load that month.
    if (selectDate(date)) dateListClicked();
    cmdSuitou->setEnabled(true);
    return true;
}

// Works on the date selected in the list, not on the combos. A slip already posted is refused
// until its rows are removed from the cash book; otherwise the user has to confirm.
void frmKyuyo::deleteSlip()
{
    if (lstKyuyoDate->currentRow() < 0) return;
    lstKyuyoDate->scrollToItem(lstKyuyoDate->currentItem(), QAbstractItemView::PositionAtTop);
    const int32_t date = lstKyuyoDate->currentItem()->data(Qt::UserRole).toInt();
    const QString what = m_type == 0 ? QStringLiteral("給与明細") : QStringLiteral("賞与明細");
    // Takes the date apart for the messages: 20240425 reads 2024年4月25日の followed by the slip's
    // name.
    const QString day = QString::number(date / 10000) + QStringLiteral("年") +
                        QString::number(date / 100 % 100) + QStringLiteral("月") +
                        QString::number(date % 100) + QStringLiteral("日の ") + what;
    if (basKyuyo::FncTenkiCheck(m_type, kyuyoCd(), date)) {
        homeledger::FncMsgBox(
            QStringLiteral("この給与明細は 出納帳に転記されているので削除できません。\r\n\r\n"
                           "出納帳で転記されている行を削除してから、この給与明細を削除してく"
                           "ださい。"));
        return;
    }
    if (homeledger::FncMsgBox(day + QStringLiteral("を削除します。\r\nよろしいですか？"),
                              vbOKCancel) != vbOK)
        return;
    const SlipResult r = KyuyoSlip::deleteSlip(m_type, kyuyoCd(), date);
    cmdSuitou->setEnabled(false);
    cmdMeisaiDel->setEnabled(false);
    // Read again whether or not the deletion worked, so the list shows what is stored before the
    // message appears. Nothing is selected afterwards, hence both buttons are off.
    loadDates();
    if (r == SlipResult::Ok)
        homeledger::FncMsgBox(day + QStringLiteral("を削除しました"));
    else
        homeledger::FncMsgBox(what + QStringLiteral("を削除できませんでした。"));
}

// Posts the slip of the selected pay date and gives true only when it was booked. The question
// about overwriting is handed to KyuyoSlip::post as a callback, which keeps the message box out of
// the posting code.
bool frmKyuyo::FncSuitouTenki()
{
    if (lstKyuyoDate->currentRow() < 0) return false;
    QListWidgetItem* entry = lstKyuyoDate->currentItem();
    lstKyuyoDate->scrollToItem(entry, QAbstractItemView::PositionAtTop);
    const int32_t date = entry->data(Qt::UserRole).toInt();
    const SlipResult r =
        KyuyoSlip::post(m_type, kyuyoCd(), cboKyuyoNm->currentText(), m_bankCd, date, m_items, [] {
            return homeledger::FncMsgBox(
                       QStringLiteral("同じ日に既に転記されています。上書きしますか？"), vbYesNo) ==
                   vbYes;
        });
    switch (r) {
        case SlipResult::Ok:
            // Marks the one entry as posted without reloading the list, so the selection and the
            // amounts on show stay.
            entry->setText(KyuyoSlip::dateText(date, true));
            homeledger::FncMsgBox(m_bankCd != 0 ? QStringLiteral("口座・通帳 に転記しました")
                                                : QStringLiteral("出納帳 に転記しました"));
            return true;
        case SlipResult::OutOfPeriod:
            homeledger::FncMsgBox(KyuyoSlip::outOfPeriodMessage());
            return false;
        case SlipResult::MissingItem:
            homeledger::FncMsgBox(
                QStringLiteral("対応する給与の費目がありません。\r＜設定＞－＜給与明細の設定＞で名"
                               "前の編集を選択し\r転記したい給与の名前を選択しそのまま置換で再登"
                               "録してください。"));
            return false;
        // Ends without a message, unlike the failures around it, since the user has turned the
        // posting down.
        case SlipResult::Declined:
            return false;
        default:
            homeledger::FncMsgBox(QStringLiteral("出納帳に転記できませんでした。"));
            return false;
    }
}

// Collects the texts on show into the print data and gives 0 when something was drawn, 1 when not.
// Without a selected row the date is 0.
int frmKyuyo::PRStart(int)
{
    // The printout shows what the grids show, unregistered amounts included.
    salary::SlipPrintData data;
    data.kyuyoNm = cboKyuyoNm->currentText();
    data.type = m_type;
    data.date = lstKyuyoDate->currentRow() >= 0
                    ? lstKyuyoDate->currentItem()->data(Qt::UserRole).toInt()
                    : 0;
    data.payment = KyuyoSlip::paymentText(kyuyoCd(), m_bankCd);
    data.net = lblKingaku->text();
    for (int s = 0; s < 3; ++s) {
        FlexGrid* g = grdKyuyo[size_t(s)];
        // Starts below the heading and takes rows that carry an item, so the blank rows at the end
        // of a grid are not printed.
        for (int r = 1; r < g->Rows(); ++r)
            if (g->RowData(r).toInt() != 0)
                data.sections[size_t(s)].push_back({g->TextMatrix(r, 0), g->TextMatrix(r, 1)});
    }
    return salary::FncPrintSlip(data) ? 0 : 1;
}

// Lets outside code ask the window to close and answers through pCancel: 1 means it stays open.
// While the copy dialog runs it refuses at once; otherwise close() asks about unsaved amounts and
// m_unloaded shows the outcome.
void frmKyuyo::FrmUnLoad(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = m_unloaded ? 0 : 1;
}

void frmKyuyo::closeEvent(QCloseEvent* event)
{
    // A second close after an accepted one passes straight through, without another question,
    // removal or signal.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // Saved before the question, so the position is kept even when the user then cancels the
    // close.
    if (!kakei().SuitouIniPath.isEmpty())
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("給与"), kakei().SuitouIniPath);
    if (askUnsaved(true) == 0) {
        // -1 records that the close was refused; SubFormClose looks at it before it ends the
        // ledger.
        TabForms().setCancelflag(-1);
        event->ignore();
        return;
    }
    event->accept();
    // Set before the dialogs are closed, so that a close coming back to this window meanwhile
    // takes the short way out above.
    m_unloaded = true;
    TabForms().setCancelflag(0);
    DlgForms().AllClose(objectName());
    TabForms().Remove(objectName());
    common::BaseNotify().Remove(Keyget());
    cKyuyoMei().Remove(Keyget());
    cKyuyoMeiSub().Remove(Keyget());
    // Sent last, when the window has left the lists and m_unloaded is set, so a receiver finds it
    // fully signed off.
    emit ULoadForm();
}

}  // namespace homeledger
