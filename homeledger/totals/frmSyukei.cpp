#include "homeledger/totals/frmSyukei.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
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
#include "homeledger/graphs/frmPRSELECT3.h"
#include "homeledger/graphs/frmSyukeiGraphBar.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {

namespace {
using platform::flexgrid::FlexGrid;
const QColor kRed(192, 0, 0);
// The owner of the graph and the print dialog: the main window, never this window, which the
// print dialog disables while it is open.
QWidget* ownerOf(QWidget* w) { return w->window() != w ? w->window() : nullptr; }

const QString kRunFirst = QStringLiteral("先に集計をおこなってください");

QRadioButton* radio(QWidget* parent, const QString& name, int i, const QString& text)
{
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    return b;
}
}  // namespace

frmSyukei::frmSyukei(QWidget* parent) : KakeiTabWindow(parent)
{
    setObjectName(QStringLiteral("frmSyukei"));
    setWindowTitle(QStringLiteral("予算集計表"));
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
    mnuSet->setEnabled(false);  // the settings dialog is not part of this window yet
    QAction* mnuHelp = bar->addMenu(QStringLiteral("ヘルプ"))->addAction(QStringLiteral("ヘルプ"));
    top->setMenuBar(bar);

    auto* picTool = new QWidget(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    auto* tools = new QHBoxLayout(picTool);
    const char* captions[6] = {"グラフ表示", "印刷", "予算集計設定", "ヘルプ", "終了", "集計実行"};
    for (int i = 0; i < 6; ++i) {
        imgToolIcon[size_t(i)] = new QToolButton(picTool);
        imgToolIcon[size_t(i)]->setObjectName(QStringLiteral("imgToolIcon_%1").arg(i));
        imgToolIcon[size_t(i)]->setText(QString::fromUtf8(captions[i]));
        imgToolIcon[size_t(i)]->setToolTip(QString::fromUtf8(captions[i]));
    }
    for (int i = 0; i < 2; ++i) {
        imgToolIconF[size_t(i)] = new QToolButton(picTool);
        imgToolIconF[size_t(i)]->setObjectName(QStringLiteral("imgToolIconF_%1").arg(i));
        imgToolIconF[size_t(i)]->setText(QString::fromUtf8(captions[i]));
        // The faded picture: it answers but looks unavailable.
        imgToolIconF[size_t(i)]->setStyleSheet(QStringLiteral("color: gray;"));
    }
    imgToolIcon[2]->setEnabled(false);  // settings dialog not yet built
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

    // The period page: kind, period and comparison above the three grids.
    auto* page = new QVBoxLayout(picKikanSyukei);
    auto* choices = new QHBoxLayout;
    auto* frame2 = new QGroupBox(QStringLiteral("集計種類"), picKikanSyukei);
    auto* kinds = new QVBoxLayout(frame2);
    const char* kindNames[4] = {"収支集計", "自由集計", "クレジット使用一覧", "クレジット引落一覧"};
    for (int i = 0; i < 4; ++i) {
        opt2[size_t(i)] = radio(frame2, "opt2", i, QString::fromUtf8(kindNames[i]));
        kinds->addWidget(opt2[size_t(i)]);
        // Only the totals of income, expense and accounts run here so far.
        if (i > 0) opt2[size_t(i)]->setEnabled(false);
    }
    auto* frame1 = new QGroupBox(QStringLiteral("集計期間"), picKikanSyukei);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* period = new QVBoxLayout(frame1);
    auto* kikanRow = new QHBoxLayout;
    const char* kikanNames[3] = {"期間指定", "月指定", "年指定"};
    for (int i = 0; i < 3; ++i) {
        optKikan[size_t(i)] = radio(frame1, "optKikan", i, QString::fromUtf8(kikanNames[i]));
        kikanRow->addWidget(optKikan[size_t(i)]);
    }
    period->addLayout(kikanRow);
    auto* comboRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cmb1[size_t(i)] = new QComboBox(frame1);
        cmb1[size_t(i)]->setObjectName(QStringLiteral("cmb1_%1").arg(i));
        comboRow->addWidget(cmb1[size_t(i)]);
        if (i == 1 || i == 3) {
            lbl[size_t(i / 2)] =
                new QLabel(i == 1 ? QStringLiteral("から") : QStringLiteral("まで"), frame1);
            comboRow->addWidget(lbl[size_t(i / 2)]);
        }
    }
    cmb2 = new QComboBox(frame1);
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
    lblAdvice = new QLabel(QStringLiteral("年集計を行うとライフプランで家計簿データを利用できます"),
                           frame1);
    lblAdvice->setObjectName(QStringLiteral("lblAdvice"));
    period->addWidget(lblAdvice);
    auto* frame3 = new QGroupBox(QStringLiteral("オプション"), picKikanSyukei);
    auto* compare = new QVBoxLayout(frame3);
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
        grids->addLayout(column, i == 2 ? 2 : 3);
    }
    page->addLayout(grids, 1);

    for (int i = 0; i < 4; ++i)
        connect(opt2[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            SyukeiKind = int16_t(i);
            SubSetKikanSyukeiGrid();
            stale();
        });
    for (int i = 0; i < 3; ++i) {
        connect(opt3[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            HikakuKind = int16_t(i);
            SubSetKikanSyukeiGrid();
            stale();
        });
        connect(optKikan[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            KikanKind = int16_t(i);
            SubSetKikanSyukeiGrid();
        });
    }
    for (int i = 0; i < 4; ++i)
        connect(cmb1[size_t(i)], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, i](int index) {
                    if (index < 0 || m_laying) return;
                    clampDay(i);
                    stale();
                });
    connect(cmb2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index < 0 || m_laying) return;
        if (SyukeiKind != 3) Label3->setText(m_months.SuiiTip[size_t(index + 1)]);
        stale();
    });
    connect(tabSyukei, &QTabWidget::currentChanged, this, &frmSyukei::tabChanged);
    connect(imgToolIcon[5], &QToolButton::clicked, this, [this] { SubSyukeiExec(); });
    connect(mnuRun, &QAction::triggered, this, [this] { SubSyukeiExec(); });
    connect(imgToolIcon[0], &QToolButton::clicked, this, &frmSyukei::SubGraphShow);
    connect(mnuGraph, &QAction::triggered, this, &frmSyukei::SubGraphShow);
    connect(imgToolIcon[1], &QToolButton::clicked, this, &frmSyukei::SubPrintShow);
    connect(mnuPrint, &QAction::triggered, this, &frmSyukei::SubPrintShow);
    for (QToolButton* faded : imgToolIconF)
        connect(faded, &QToolButton::clicked, this, &frmSyukei::fadedClicked);
    connect(imgToolIcon[3], &QToolButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(mnuHelp, &QAction::triggered, this, [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[4], &QToolButton::clicked, this, &frmSyukei::SubEnd);
    connect(mnuEnd, &QAction::triggered, this, &frmSyukei::SubEnd);
}

frmSyukei::~frmSyukei()
{
    delete mfrmPrSelect3.data();
    TabForms().Remove(objectName());
}

bool frmSyukei::FncYosanFirstCheck()
{
    const QString seen =
        common::basApi::FncGetIniStr(QStringLiteral("予算集計"), QStringLiteral("予算"),
                                     QStringLiteral("0"), 256, kakei().SuitouIniPath);
    if (seen != QStringLiteral("0")) return true;
    common::basApi::SubWriteIni(QStringLiteral("予算集計"), QStringLiteral("予算"),
                                QStringLiteral("1"), kakei().SuitouIniPath);
    return false;
}

void frmSyukei::showEvent(QShowEvent* event)
{
    if (!m_loaded) loadWindow();
    KakeiTabWindow::showEvent(event);
}

void frmSyukei::loadWindow()
{
    m_loaded = true;
    lblKName->setText(kakei().KakeiNm);
    m_months = SyukeiKikan::FncMonths();
    fillPeriodCombos();
    {
        m_laying = true;
        opt2[0]->setChecked(true);
        opt3[2]->setChecked(true);
        optKikan[0]->setChecked(true);
        m_laying = false;
    }
    SyukeiKind = 0;
    HikakuKind = 2;
    KikanKind = 0;
    basHimoku::SubLoadHimokuTbl();
    SubSetKikanSyukeiGrid();
    const bool budgetFirst = !FncYosanFirstCheck() || kakei().YosanDispFlg == 1;
    const int first = budgetFirst ? 2 : 0;
    if (tabSyukei->currentIndex() == first)
        tabChanged(first);
    else
        tabSyukei->setCurrentIndex(first);
    setAvailable(false);
}

void frmSyukei::fillPeriodCombos()
{
    m_laying = true;
    for (QComboBox* c : cmb1) c->clear();
    cmb2->clear();
    basKakeiDate::SubSetKikanCombo(cmb1[0], cmb1[1], 1);
    basKakeiDate::SubSetKikanCombo(cmb1[2], cmb1[3], 1);
    basKakeiDate::SubSetKikanCombo(cmb2, nullptr, 0);
    const int32_t work = kakei().WorkDate;
    const QString monthText =
        QStringLiteral("%1年%2月").arg(work / 10000).arg(work / 100 % 100, 2, 10, QChar(' '));
    const QString dayText = QStringLiteral("%1日").arg(work % 100, 2, 10, QChar(' '));
    for (int i : {0, 2}) {
        cmb1[size_t(i)]->setCurrentIndex(cmb1[size_t(i)]->findText(monthText));
        cmb1[size_t(i + 1)]->setCurrentIndex(cmb1[size_t(i + 1)]->findText(dayText));
    }
    cmb2->setCurrentIndex(-1);
    for (int m = 1; m <= 12; ++m) {
        if (m_months.SuiiFrDate[size_t(m)] <= work && work <= m_months.SuiiToDate[size_t(m)]) {
            cmb2->setCurrentIndex(m - 1);
            break;
        }
    }
    m_laying = false;
}

void frmSyukei::clampDay(int index)
{
    const int monthIndex = index % 2 == 0 ? index : index - 1;
    QComboBox* month = cmb1[size_t(monthIndex)];
    QComboBox* day = cmb1[size_t(monthIndex + 1)];
    if (month->currentIndex() < 0 || day->currentIndex() < 0) return;
    int m = month->currentData().toInt();
    int year = kakei().NendoFrDate / 10000;
    if (m > 12) {
        m -= 12;
        ++year;
    }
    if (m < 1) return;
    const int last = QDate(year, m, 1).daysInMonth();
    if (day->currentData().toInt() > last) {
        const int at = day->findData(last);
        if (at >= 0) day->setCurrentIndex(at);
    }
}

void frmSyukei::SubSetKikanSyukeiGrid()
{
    if (m_laying) return;
    m_laying = true;
    // Which comparisons the period type allows; a choice made here counts as the user's.
    const bool income = SyukeiKind == 0;
    if (KikanKind == 0) {
        opt3[0]->setEnabled(false);
        opt3[1]->setEnabled(false);
        opt3[2]->setChecked(true);
    } else if (KikanKind == 1) {
        opt3[0]->setEnabled(true);
        opt3[0]->setText(QStringLiteral("前月との比較"));
        opt3[1]->setEnabled(income);
        if (!income && opt3[1]->isChecked()) opt3[2]->setChecked(true);
    } else {
        opt3[0]->setEnabled(income);
        opt3[1]->setEnabled(income);
        opt3[0]->setText(QStringLiteral("前年との比較"));
        if (!income) opt3[2]->setChecked(true);
    }
    for (int i = 0; i < 3; ++i)
        if (opt3[size_t(i)]->isChecked()) HikakuKind = int16_t(i);
    for (QComboBox* c : cmb1) c->setVisible(KikanKind == 0);
    for (QLabel* l : lbl) l->setVisible(KikanKind == 0);
    cmb2->setVisible(KikanKind == 1);
    Label3->setVisible(KikanKind == 1);
    Label9->setVisible(KikanKind == 2);
    lblAdvice->setVisible(KikanKind == 2 && income);
    if (cmb2->currentIndex() >= 0)
        Label3->setText(m_months.SuiiTip[size_t(cmb2->currentIndex() + 1)]);
    const int32_t start = kakei().NendoFrDate;
    Label9->setText(QStringLiteral("%1年%2月%3日から1年間")
                        .arg(start / 10000)
                        .arg(start / 100 % 100)
                        .arg(start % 100));

    QString heading;
    if (HikakuKind == 0)
        heading = KikanKind == 2 ? QStringLiteral("前年金額") : QStringLiteral("前月金額");
    if (HikakuKind == 1) heading = QStringLiteral("予算金額");
    const bool compared = HikakuKind != 2;
    for (int i = 0; i < 3; ++i) {
        FlexGrid* g = grdKikanSyukei[size_t(i)];
        FlexGrid* t = grdTotal[size_t(i)];
        const int cols = compared && i < 2 ? 4 : 2;
        g->setRows(1);
        g->setCols(cols);
        g->setFixedRows(1);
        g->setRows(20);
        for (int r = 1; r < g->Rows(); ++r) {
            g->setRowData(r, 0);
            for (int c = 0; c < cols; ++c) {
                g->setTextMatrix(r, c, QString());
                g->setCellForeColor(r, c, palette().color(QPalette::WindowText));
            }
        }
        g->setColWidth(0, 1440);
        g->setTextMatrix(0, 0, i == 2 ? QStringLiteral("口座名") : QStringLiteral("費目"));
        g->setTextMatrix(0, 1, i == 2 ? QStringLiteral("残高") : QStringLiteral("金額"));
        g->setCellAlignment(0, 1, Qt::AlignCenter);
        g->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        t->setRows(1);
        t->setFixedRows(0);
        t->setCols(cols);
        t->setColWidth(0, 1440);
        for (int c = 0; c < cols; ++c) {
            t->setTextMatrix(0, c, QString());
            t->setCellForeColor(0, c, palette().color(QPalette::WindowText));
        }
        t->setTextMatrix(0, 0, QStringLiteral("合計金額"));
        t->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (cols == 4) {
            for (FlexGrid* x : {g, t}) {
                x->setColWidth(1, 1080);
                x->setColWidth(2, 1080);
                x->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
                x->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            }
            g->setTextMatrix(0, 2, heading);
            g->setTextMatrix(0, 3, QStringLiteral("差額"));
            g->setCellAlignment(0, 2, Qt::AlignCenter);
            g->setCellAlignment(0, 3, Qt::AlignCenter);
        }
    }
    m_laying = false;
}

void frmSyukei::tabChanged(int page) { SubToolBarSet(page); }

void frmSyukei::SubToolBarSet(int page)
{
    const bool periodPages = page != 2;
    imgToolIcon[5]->setVisible(periodPages);
    mnuRun->setEnabled(periodPages);
    setAvailable(false);
    if (!periodPages) {
        for (QToolButton* b : {imgToolIcon[0], imgToolIcon[1], imgToolIconF[0], imgToolIconF[1]})
            b->setVisible(false);
    }
}

void frmSyukei::setAvailable(bool available)
{
    m_available = available;
    const bool periodPages = tabSyukei->currentIndex() != 2;
    imgToolIcon[0]->setVisible(available && periodPages);
    imgToolIcon[1]->setVisible(available && periodPages);
    imgToolIconF[0]->setVisible(!available && periodPages);
    imgToolIconF[1]->setVisible(!available && periodPages);
    mnuGraph->setEnabled(available);
    mnuPrint->setEnabled(available);
}

void frmSyukei::stale()
{
    if (!m_laying) setAvailable(false);
}

void frmSyukei::fadedClicked()
{
    common::basModalShow::FncMsgBox(
        kRunFirst, common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
}

bool frmSyukei::SubSyukeiExec()
{
    // The trend and budget pages have no run of their own here yet.
    if (tabSyukei->currentIndex() != 0) return false;
    SyukeiKikan::Choice c;
    c.HikakuKind = HikakuKind;
    c.KikanKind = KikanKind;
    c.Month = int16_t(cmb2->currentIndex() + 1);
    c.FrMonth = int16_t(cmb1[0]->currentData().toInt());
    c.FrDay = int16_t(cmb1[1]->currentData().toInt());
    c.ToMonth = int16_t(cmb1[2]->currentData().toInt());
    c.ToDay = int16_t(cmb1[3]->currentData().toInt());
    if (KikanKind == 1 && cmb2->currentIndex() < 0) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = SyukeiKikan::FncSyukei(c, m_months, m_result, [](const QString& m) {
        QApplication::restoreOverrideCursor();
        common::basModalShow::FncMsgBox(
            m, common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    });
    if (ok) {
        SubSetKikanSyukeiGrid();
        const int outCount = tblCount(kakei().HimokuOutTbl);
        const int inCount = tblCount(kakei().HimokuInTbl);
        if (outCount > 0) {
            SubGridSyukeiSet(kakei().HimokuOutTbl, m_result.OutJisseki, 1, 0);
            SubSetGoukei(0, 1, m_result.OutSyukeiSum);
        }
        if (inCount > 0) {
            SubGridSyukeiSet(kakei().HimokuInTbl, m_result.InJisseki, 1, 1);
            SubSetGoukei(1, 1, m_result.InSyukeiSum);
        }
        if (m_result.HasHikaku) {
            const bool budget = HikakuKind == 1;
            if (outCount > 0) {
                SubGridSyukeiSet(kakei().HimokuOutTbl,
                                 budget ? m_result.OutYosan : m_result.OutHikaku, 2, 0);
                SubSetGoukei(0, 2, budget ? m_result.OutYosanSum : m_result.OutHikakuSum);
            }
            if (inCount > 0) {
                SubGridSyukeiSet(kakei().HimokuInTbl, budget ? m_result.InYosan : m_result.InHikaku,
                                 2, 1);
                SubSetGoukei(1, 2, budget ? m_result.InYosanSum : m_result.InHikakuSum);
            }
        }
        if (!kakei().KouzaTbl.empty()) SubKouzaGridSet();
        if (HikakuKind != 2) SubSetSagaku();
        for (FlexGrid* g : grdKikanSyukei) g->setTopRow(1);
        setAvailable(true);
    }
    QApplication::restoreOverrideCursor();
    return ok;
}

void frmSyukei::SubGridSyukeiSet(const HimokuTbl& items, const basKeisan::Totals& amounts,
                                 int column, int grid)
{
    FlexGrid* g = grdKikanSyukei[size_t(grid)];
    const int count = tblCount(items);
    if (column == 1) g->setRows(std::max(count + 1, g->Rows()));
    for (int i = 1; i <= count; ++i) {
        if (column == 1) g->setTextMatrix(i, 0, items[size_t(i)].HmkNm.trimmed());
        const int32_t v = i < int(amounts.size()) ? amounts[size_t(i)] : 0;
        g->setTextMatrix(i, column, SyukeiKikan::FncAmount(v));
        g->setRowData(i, i);
    }
}

void frmSyukei::SubKouzaGridSet()
{
    FlexGrid* g = grdKikanSyukei[2];
    const auto& accounts = kakei().KouzaTbl;
    g->setRows(std::max(int(accounts.size()) + 1, g->Rows()));
    for (size_t k = 0; k < accounts.size(); ++k) {
        g->setTextMatrix(int(k) + 1, 0, accounts[k].BankNm.trimmed());
        g->setTextMatrix(
            int(k) + 1, 1,
            SyukeiKikan::FncAmount(k < m_result.KouzaZan.size() ? m_result.KouzaZan[k] : 0));
    }
    SubSetGoukei(2, 1, m_result.KouzaZanSum);
}

void frmSyukei::SubSetGoukei(int grid, int column, int32_t amount)
{
    grdTotal[size_t(grid)]->setTextMatrix(0, column, SyukeiKikan::FncAmount(amount));
}

void frmSyukei::SubSetSagaku()
{
    const QColor normal = palette().color(QPalette::WindowText);
    for (int i = 0; i < 2; ++i) {
        FlexGrid* g = grdKikanSyukei[size_t(i)];
        if (g->Cols() < 4) continue;
        const bool income = i == 1;
        for (int r = 1; r < g->Rows(); ++r) {
            if (g->TextMatrix(r, 0).isEmpty()) continue;
            const SyukeiKikan::Sagaku s =
                SyukeiKikan::FncSagaku(g->TextMatrix(r, 1), g->TextMatrix(r, 2), income);
            g->setTextMatrix(r, 3, s.Text);
            g->setCellForeColor(r, 3, s.Red ? kRed : normal);
        }
        FlexGrid* t = grdTotal[size_t(i)];
        const SyukeiKikan::Sagaku s =
            SyukeiKikan::FncSagaku(t->TextMatrix(0, 1), t->TextMatrix(0, 2), income);
        t->setTextMatrix(0, 3, s.Text);
        t->setCellForeColor(0, 3, s.Red ? kRed : normal);
    }
}

void frmSyukei::SubGraphShow()
{
    if (!m_available || tabSyukei->currentIndex() != 0) return;
    const bool hasIn = tblCount(kakei().HimokuInTbl) > 0;
    const bool hasOut = tblCount(kakei().HimokuOutTbl) > 0;
    const bool hasKouza = !kakei().KouzaTbl.empty();
    if (!hasIn && !hasOut && !hasKouza) return;
    // One graph at a time: a new run's graph replaces the one shown.
    delete m_graph.data();
    auto* graph = common::WindowRegistry::CreateAs<frmSyukeiGraphBar>(
        QStringLiteral("frmSyukeiGraphBar"), ownerOf(this));
    if (!graph) return;
    m_graph = graph;
    graph->setAttribute(Qt::WA_DeleteOnClose);
    graph->setOpt(0);
    if (hasIn) graph->SetTbl(m_result.InJisseki, 0);
    if (hasOut) graph->SetTbl(m_result.OutJisseki, 1);
    if (hasKouza) graph->SetTbl(m_result.KouzaZan, 2);
    const bool previous =
        HikakuKind == 0 && (KikanKind == 1 || (KikanKind == 2 && m_result.NoZennenFlg == 0));
    if (HikakuKind == 1) {
        if (hasIn) graph->PreSetTbl(m_result.InYosan, 0);
        if (hasOut) graph->PreSetTbl(m_result.OutYosan, 1);
        if (hasKouza) graph->PreSetTbl(m_result.KouzaYosan, 2);
    } else if (previous) {
        if (hasIn) graph->PreSetTbl(m_result.InHikaku, 0);
        if (hasOut) graph->PreSetTbl(m_result.OutHikaku, 1);
        if (hasKouza) graph->PreSetTbl(m_result.KouzaHikaku, 2);
    }
    int16_t mode = 0;
    if (HikakuKind == 1) mode = 1;
    if (HikakuKind == 0) mode = KikanKind == 1 ? 2 : (m_result.NoZennenFlg == 1 ? 0 : 3);
    graph->setHikakuMode(mode);
    graph->setSyori(0);
    graph->show();
}

void frmSyukei::SubPrintShow()
{
    if (!m_available || tabSyukei->currentIndex() != 0) return;
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!mfrmPrSelect3) {
        mfrmPrSelect3 =
            common::WindowRegistry::Create(QStringLiteral("frmPRSELECT3"), ownerOf(this));
        if (!mfrmPrSelect3) return;
        mfrmPrSelect3->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (auto* dialog = qobject_cast<frmPRSELECT3*>(mfrmPrSelect3.data())) {
        dialog->setOpt1(0);
        dialog->setProCompFlg(HikakuKind == 1 ? 1 : 0);
        if (!kakei().KouzaTbl.empty()) dialog->SetTbl(m_result.KouzaZan);
        dialog->SubSetYosanTbl(m_result.InYosan, m_result.OutYosan, m_result.KouzaYosan);
        dialog->SetForm(this);
        connect(dialog, &PrintStartDialog::ULoadForm, this, [this] {
            mfrmPrSelect3 = nullptr;
            setEnabled(true);
        });
    }
    mfrmPrSelect3->show();
    setEnabled(false);
}

void frmSyukei::SubEnd()
{
    close();
    if (TabForms().cancelflag() != -1) {
        if (QWidget* main = window(); main && main != this) main->close();
    }
}

void frmSyukei::FrmUnLoad(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = TabForms().cancelflag() == -1 ? 1 : 0;
}

void frmSyukei::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("集計"), kakei().SuitouIniPath);
        kakei().YosanDispFlg = 0;
        TabForms().setCancelflag(0);
        delete mfrmPrSelect3.data();
        delete m_graph.data();
        TabForms().Remove(objectName());
        Q_EMIT ULoadForm();
    }
    event->accept();
}

}  // namespace homeledger
