/*
 * Builds the totals window, with its menu bar, tool strip and three tab pages, and fills the
 * period page with its choices and grids. Nothing is calculated while building: the widgets go
 * into members, and the signals connected here lead to the methods that do the work. On the period
 * page a changed period or comparison is stored or checked first, and then the grids are set up
 * again or the result is declared stale. A widget's place in its array is also the number its
 * handler receives, so the arrays and the name lists beside them must keep the same order.
 */
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basSyukeiSuii.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/graphs/basPrSyukeiSuii.h"
#include "homeledger/totals/SyukeiIcons.h"
#include "homeledger/totals/frmSyukei.h"
#include "homeledger/totals/frmSyukei2.h"
#include "homeledger/totals/frmSyukeiParts.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using namespace frmSyukei_parts;

frmSyukei::frmSyukei(QWidget* parent) : KakeiTabWindow(parent)
{
    setObjectName(QStringLiteral("frmSyukei"));
    setWindowTitle(QStringLiteral("予算集計表"));
    // Closing deletes the window, so a plain pointer to it must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    auto* top = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    QMenu* data = bar->addMenu(QStringLiteral("集計"));
    mnuRun = data->addAction(QStringLiteral("集計実行"));
    data->addSeparator();
    mnuGraph = data->addAction(QStringLiteral("グラフ表示"));
    data->addSeparator();
    mnuPrint = data->addAction(QStringLiteral("印刷"));
    data->addSeparator();
    QAction* mnuEnd = data->addAction(QStringLiteral("終了"));
    QMenu* tool = bar->addMenu(QStringLiteral("予算設定"));
    QAction* mnuSet = tool->addAction(QStringLiteral("予算集計設定"));
    QAction* mnuHelp = bar->addMenu(QStringLiteral("ヘルプ"))->addAction(QStringLiteral("ヘルプ"));
    top->setMenuBar(bar);

    auto* picTool = new QWidget(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    auto* tools = new QHBoxLayout(picTool);
    // captions and kinds share one index: 0 graph, 1 print, 2 settings, 3 help, 4 end, 5 run. The
    // connections below use the same numbers, so an entry cannot move in one list alone.
    const char* captions[6] = {"グラフ表示", "印刷", "予算集計設定", "ヘルプ", "終了", "集計実行"};
    using SyukeiIcons::Kind;
    const Kind kinds[6] = {Kind::Graph, Kind::Print, Kind::Settings,
                           Kind::Help,  Kind::End,   Kind::Run};
    // Raised under the mouse, pressed while held: the look of the strip's icons.
    const auto makeTool = [picTool](const QString& name, const QString& caption,
                                    const QIcon& icon) {
        auto* b = new QToolButton(picTool);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(caption);
        b->setIcon(icon);
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        return b;
    };
    for (int i = 0; i < 6; ++i)
        imgToolIcon[size_t(i)] =
            makeTool(QStringLiteral("imgToolIcon_%1").arg(i), QString::fromUtf8(captions[i]),
                     SyukeiIcons::icon(kinds[i]));
    // The faded pictures: they answer but look unavailable.
    for (int i = 0; i < 2; ++i)
        imgToolIconF[size_t(i)] =
            makeTool(QStringLiteral("imgToolIconF_%1").arg(i), QString::fromUtf8(captions[i]),
                     SyukeiIcons::icon(kinds[i], true));
    // This list, not the index, sets the order from left to right: run stands first although it is
    // number 5. Each faded button is next to its live twin, so when one of the two is hidden the
    // other takes the same place.
    for (QToolButton* b : {imgToolIcon[5], imgToolIcon[0], imgToolIconF[0], imgToolIcon[1],
                           imgToolIconF[1], imgToolIcon[2], imgToolIcon[3], imgToolIcon[4]})
        tools->addWidget(b);
    tools->addStretch(1);
    top->addWidget(picTool);
    lblKName = new QLabel(this);
    lblKName->setObjectName(QStringLiteral("lblKName"));
    QFont bold = lblKName->font();
    bold.setBold(true);
    lblKName->setFont(bold);
    lblKName->setStyleSheet(QStringLiteral("color: #000080;"));
    top->addWidget(lblKName);

    tabSyukei = new QTabWidget(this);
    tabSyukei->setObjectName(QStringLiteral("tabSyukei"));
    // The pages are created without a parent; addTab hands them to the tab widget, which owns them
    // from then on. The order of the addTab calls fixes the page numbers: 0 period, 1 trend, 2
    // budget.
    auto* picKikanSyukei = new QWidget;
    picKikanSyukei->setObjectName(QStringLiteral("picKikanSyukei"));
    auto* picNenkanSuii = new QWidget;
    picNenkanSuii->setObjectName(QStringLiteral("picNenkanSuii"));
    auto* picYosan = new QWidget;
    picYosan->setObjectName(QStringLiteral("picYosan"));
    tabSyukei->addTab(picKikanSyukei, QStringLiteral("期間集計"));
    tabSyukei->addTab(picNenkanSuii, QStringLiteral("年間推移"));
    tabSyukei->addTab(picYosan, QStringLiteral("予算設定"));
    top->addWidget(tabSyukei, 1);
    buildPeriodPage(picKikanSyukei);
    buildTrendPage(picNenkanSuii);
    buildBudgetPage(picYosan);

    // Connected only after the pages are built: adding the first tab already emits currentChanged,
    // and tabChanged would otherwise run while the widget members are still null.
    connect(tabSyukei, &QTabWidget::currentChanged, this, &frmSyukei::tabChanged);
    // The strip button and the menu entry of a command lead to the same method, so a change there
    // reaches both. The lambdas drop the result of SubSyukeiExec.
    connect(imgToolIcon[5], &QToolButton::clicked, this, [this] { SubSyukeiExec(); });
    connect(mnuRun, &QAction::triggered, this, [this] { SubSyukeiExec(); });
    connect(imgToolIcon[0], &QToolButton::clicked, this, &frmSyukei::SubGraphShow);
    connect(mnuGraph, &QAction::triggered, this, &frmSyukei::SubGraphShow);
    connect(imgToolIcon[1], &QToolButton::clicked, this, &frmSyukei::SubPrintShow);
    connect(mnuPrint, &QAction::triggered, this, &frmSyukei::SubPrintShow);
    for (QToolButton* faded : imgToolIconF)
        connect(faded, &QToolButton::clicked, this, &frmSyukei::fadedClicked);
    connect(imgToolIcon[2], &QToolButton::clicked, this, &frmSyukei::SubSyukeiSetShow);
    connect(mnuSet, &QAction::triggered, this, &frmSyukei::SubSyukeiSetShow);
    connect(imgToolIcon[3], &QToolButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(mnuHelp, &QAction::triggered, this, [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[4], &QToolButton::clicked, this, &frmSyukei::SubEnd);
    connect(mnuEnd, &QAction::triggered, this, &frmSyukei::SubEnd);
    // The room the ledger's main window gives its pages beside the tab column, on the smallest
    // screen; the main window fills its document area with the window in any case.
    resize(sizeHint().boundedTo(QSize(704, 480)).expandedTo(minimumSizeHint()));
}

// The period page: kind, period and comparison above the three grids.
void frmSyukei::buildPeriodPage(QWidget* picKikanSyukei)
{
    auto* page = new QVBoxLayout(picKikanSyukei);
    auto* choices = new QHBoxLayout;
    // Each set of radio buttons gets a group box of its own. Qt makes radio buttons under one
    // parent exclude each other, so in a common box choosing a period would clear the kind.
    auto* frame2 = new QGroupBox(QStringLiteral("集計種類"), picKikanSyukei);
    auto* kinds = new QVBoxLayout(frame2);
    // The position in this list is the kind number passed to applyKindChoice. The handlers below
    // test for 1, the free selection, and 3, the list of card debits.
    const char* kindNames[4] = {"収支集計", "自由集計", "クレジット使用一覧", "クレジット引落一覧"};
    for (int i = 0; i < 4; ++i) {
        opt2[size_t(i)] = radio(frame2, "opt2", i, QString::fromUtf8(kindNames[i]));
        kinds->addWidget(opt2[size_t(i)]);
    }
    // The row delete of the free selection, shown while it is chosen.
    picCmdBase = new QWidget(frame2);
    picCmdBase->setObjectName(QStringLiteral("picCmdBase"));
    auto* cmdRow = new QHBoxLayout(picCmdBase);
    cmdRow->setContentsMargins(0, 0, 0, 0);
    imgEditT = new QToolButton(picCmdBase);
    imgEditT->setObjectName(QStringLiteral("imgEditT_0"));
    imgEditT->setText(QStringLiteral("行削除"));
    imgEditT->setToolTip(QStringLiteral("行削除"));
    imgEditT->setIcon(SyukeiIcons::icon(SyukeiIcons::Kind::RowDelete));
    imgEditT->setAutoRaise(true);
    cmdRow->addWidget(imgEditT);
    cmdRow->addStretch(1);
    kinds->addWidget(picCmdBase);
    picCmdBase->setVisible(false);
    auto* frame1 = new QGroupBox(QStringLiteral("集計期間"), picKikanSyukei);
    frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1 = frame1;
    auto* period = new QVBoxLayout(frame1);
    auto* kikanRow = new QHBoxLayout;
    // The position is stored in KikanKind: 0 a free period, 1 a month, 2 a year.
    const char* kikanNames[3] = {"期間指定", "月指定", "年指定"};
    for (int i = 0; i < 3; ++i) {
        optKikan[size_t(i)] = radio(frame1, "optKikan", i, QString::fromUtf8(kikanNames[i]));
        kikanRow->addWidget(optKikan[size_t(i)]);
    }
    period->addLayout(kikanRow);
    // The free period's start and end on a row each: on one row the page was wider than the
    // screen.
    auto* comboRow = new QHBoxLayout;
    auto* endRow = new QHBoxLayout;
    // Combos 0 and 1 are the start, on the first row; 2 and 3 are the end, on the second. A word
    // follows the second combo of each pair, and the integer division finds its label: i = 1 gives
    // lbl[0], i = 3 gives lbl[1].
    for (int i = 0; i < 4; ++i) {
        QHBoxLayout* row = i < 2 ? comboRow : endRow;
        cmb1[size_t(i)] = new QComboBox(frame1);
        cmb1[size_t(i)]->setObjectName(QStringLiteral("cmb1_%1").arg(i));
        cmb1[size_t(i)]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        row->addWidget(cmb1[size_t(i)]);
        if (i == 1 || i == 3) {
            lbl[size_t(i / 2)] =
                new QLabel(i == 1 ? QStringLiteral("から") : QStringLiteral("まで"), frame1);
            row->addWidget(lbl[size_t(i / 2)]);
        }
    }
    endRow->addStretch(1);
    // This combo and the two labels share the first row with the start of the free period; a
    // hidden widget gives its room to the others, and the stretch keeps the row packed to the
    // left.
    cmb2 = new QComboBox(frame1);
    cmb2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmb2->setObjectName(QStringLiteral("cmb2_0"));
    comboRow->addWidget(cmb2);
    Label3 = new QLabel(frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    comboRow->addWidget(Label3);
    Label9 = new QLabel(frame1);
    Label9->setObjectName(QStringLiteral("Label9"));
    comboRow->addWidget(Label9);
    comboRow->addStretch(1);
    period->addLayout(comboRow);
    period->addLayout(endRow);
    lblAdvice = new QLabel(QStringLiteral("年集計を行うとライフプランで家計簿データを利用できます"),
                           frame1);
    lblAdvice->setObjectName(QStringLiteral("lblAdvice"));
    period->addWidget(lblAdvice);
    auto* frame3 = new QGroupBox(QStringLiteral("オプション"), picKikanSyukei);
    auto* compare = new QVBoxLayout(frame3);
    // The position is stored in HikakuKind: 0 the previous month, 1 the budget, 2 no comparison,
    // which is also the member's initial value.
    const char* compareNames[3] = {"前月との比較", "予算との比較", "比較しない"};
    for (int i = 0; i < 3; ++i) {
        opt3[size_t(i)] = radio(frame3, "opt3", i, QString::fromUtf8(compareNames[i]));
        compare->addWidget(opt3[size_t(i)]);
    }
    choices->addWidget(frame2);
    choices->addWidget(frame1, 1);
    choices->addWidget(frame3);
    page->addLayout(choices);
    auto* grids = new QHBoxLayout;
    const char* titles[3] = {"支出", "収入", "口座残高"};
    // Index 0 is expense, 1 income and 2 the account balances, alike for title, item grid, total
    // grid and the number given to gridClick. The totals have a grid of their own with a fixed
    // height, so they stay in view while the grid above scrolls and takes the spare height.
    for (int i = 0; i < 3; ++i) {
        auto* column = new QVBoxLayout;
        lblTitle[size_t(i)] = new QLabel(QString::fromUtf8(titles[i]), picKikanSyukei);
        lblTitle[size_t(i)]->setObjectName(QStringLiteral("lblTitle_%1").arg(i));
        grdKikanSyukei[size_t(i)] = new FlexGrid(picKikanSyukei);
        grdKikanSyukei[size_t(i)]->setObjectName(QStringLiteral("grdKikanSyukei_%1").arg(i));
        grdTotal[size_t(i)] = new FlexGrid(picKikanSyukei);
        grdTotal[size_t(i)]->setObjectName(QStringLiteral("grdTotal_%1").arg(i));
        grdTotal[size_t(i)]->setFixedHeight(28);
        column->addWidget(lblTitle[size_t(i)]);
        column->addWidget(grdKikanSyukei[size_t(i)], 1);
        column->addWidget(grdTotal[size_t(i)]);
        // As wide as each other: the account balances need their names and balances as much
        // as the items do.
        grids->addLayout(column, 1);
    }
    page->addLayout(grids, 1);

    // toggled fires for the button switched off as well as for the one switched on; the test of on
    // makes a change of kind call applyKindChoice once. It also fires when code checks a button,
    // so a choice set by the program comes through here too.
    for (int i = 0; i < 4; ++i)
        connect(opt2[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) applyKindChoice(i);
        });
    for (int i = 0; i < 3; ++i) {
        // Nothing happens while m_laying is set. Otherwise the order counts: the member is stored
        // first so that the set-up can work from the new choice, then come the common grids, and
        // the free selection's own set-up follows so that the common one cannot overwrite it.
        connect(opt3[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || m_laying) return;
            HikakuKind = int16_t(i);
            SubSetKikanSyukeiGrid();
            if (SyukeiKind == 1) SubJiyuGridSet();
            stale();
        });
        connect(optKikan[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || m_laying) return;
            KikanKind = int16_t(i);
            SubSetKikanSyukeiGrid();
            if (SyukeiKind == 1) SubJiyuGridSet();
        });
    }
    // i is captured by value, since the loop variable is long gone when a click arrives.
    for (int i = 0; i < 3; ++i)
        connect(grdKikanSyukei[size_t(i)], &FlexGrid::Click, this, [this, i] { gridClick(i); });
    connect(imgEditT, &QToolButton::clicked, this, &frmSyukei::rowDelete);
    // A combo that is being emptied reports index -1, which is no choice and is skipped. After a
    // real change clampDay gets the number of the changed combo before the result is declared
    // stale, so the period is settled by then.
    for (int i = 0; i < 4; ++i)
        connect(cmb1[size_t(i)], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, i](int index) {
                    if (index < 0 || m_laying) return;
                    clampDay(i);
                    stale();
                });
    // The test for a negative index must stay ahead of the lookup. SuiiTip is read from 1 while
    // the combo counts from 0: its third entry, index 2, shows SuiiTip[3], and -1 would read entry
    // 0. For the list of card debits, kind 3, Label3 keeps its text, but the result still becomes
    // stale.
    connect(cmb2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index < 0 || m_laying) return;
        if (SyukeiKind != 3) Label3->setText(m_months.SuiiTip[size_t(index + 1)]);
        stale();
    });
}

}  // namespace homeledger
