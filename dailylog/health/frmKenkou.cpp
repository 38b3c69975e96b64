#include "dailylog/health/frmKenkou.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basFixed.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmCardMemo.h"
#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/KenkouValueTaker.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkouDialogs.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace dailylog::health {
namespace {

using platform::flexgrid::FlexGrid;
namespace mb = common::basModalShow;

common::cards::CardState& card() { return common::cards::cardState(); }

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// A number box: digits only, or digits with one point.
QLineEdit* numberBox(QWidget* parent, const char* name, int maxLength, bool decimal)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(decimal ? QStringLiteral("[0-9]*\\.?[0-9]*") : QStringLiteral("[0-9]*")),
        e));
    e->setInputMethodHints(Qt::ImhDigitsOnly);
    return e;
}

int16_t leading(const QLineEdit* e) { return int16_t(platform::vb::Val(e->text())); }

QString cellNumber(float v) { return v != 0 ? platform::vb::SingleToString(v) : QString(); }
QString cellWhole(int v) { return v != 0 ? QString::number(v) : QString(); }

const std::array<const char*, 13> kToolCaptions = {
    "新規",   "追加保存", "上書保存", "削除",   "グラフ",   "印刷",    "設定",
    "ヘルプ", "終了",     "検索",     "前／次", "前データ", "次データ"};

// Captions of the kinds' tabs in order; the kind of tab i is 208 + i.
const std::array<const char*, 5> kTabCaptions = {"日単位", "月単位", "年単位", "記 録", "健康診断"};

}  // namespace

// ---- the navigator's bar ---------------------------------------------------------------------

DnaviBar::DnaviBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picG"));
    setMinimumSize(185, 21);
}

void DnaviBar::setBar(int units)
{
    m_bar = units;
    update();
}

void DnaviBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double unit = width() / 29.0;
    auto box = [&](int to, const QColor& c) { p.fillRect(QRectF(0, 0, to * unit, height()), c); };
    const int b = m_bar;
    if (b == 29) box(29, QColor(255, 0, 0));
    if (b >= 22) box(std::min(b, 25), QColor(255, 128, 0));
    if (b >= 18) box(std::min(b, 21), QColor(0, 192, 192));
    if (b >= 0) box(std::min(b, 17), QColor(255, 255, 0));
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (int i = 1; i <= 29; ++i) p.drawLine(QPointF(i * unit, 0), QPointF(i * unit, height()));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(10 * unit, 0), QPointF(10 * unit, height()));
}

// ---- construction ----------------------------------------------------------------------------

frmKenkou::frmKenkou(QWidget* parent) : NikkaTabWindow(parent)
{
    setObjectName(QStringLiteral("frmKenkou"));
    setWindowTitle(QStringLiteral("日課（健康）"));
    auto* root = new QVBoxLayout(this);
    buildMenus();
    root->setMenuBar(m_menuBar);
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("picTool"));
    buildToolBar(strip);
    root->addWidget(strip);

    auto* head = new QHBoxLayout;
    imgFamily = label(this, QStringLiteral("imgFamily"));
    imgFamily->setFixedSize(21, 21);
    imgFamily->setFrameShape(QFrame::Box);
    head->addWidget(imgFamily);
    cboKenkou = new QComboBox(this);
    cboKenkou->setObjectName(QStringLiteral("cboKenkou"));
    cboKenkou->setMinimumWidth(160);
    head->addWidget(cboKenkou);
    head->addWidget(label(this, QStringLiteral("lbl_0"), QStringLiteral("さんの健康データ")));
    head->addWidget(
        label(this, QStringLiteral("lbl_1"), QStringLiteral("(名前を選択しないと入力できません)")));
    head->addStretch();
    cmdDateJump = button(this, QStringLiteral("cmdDateJump"), QStringLiteral("JUMP"));
    cmdToday = button(this, QStringLiteral("cmdToday"), QStringLiteral("今月"));
    head->addWidget(cmdDateJump);
    head->addWidget(cmdToday);
    cmdDateJump->hide();
    cmdToday->hide();
    root->addLayout(head);

    tabKenkou = new QTabBar(this);
    tabKenkou->setObjectName(QStringLiteral("tabKenkou"));
    for (const char* c : kTabCaptions) tabKenkou->addTab(QString::fromUtf8(c));
    root->addWidget(tabKenkou);
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildDayPage());
    m_pages->addWidget(buildMonthPage());
    m_pages->addWidget(buildYearPage());
    m_pages->addWidget(buildKirokuPage());
    m_pages->addWidget(buildSindanPage());
    root->addWidget(m_pages, 1);
    for (int i = 1; i < m_pages->count(); ++i)
        m_pages->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    ComFamily = new platform::familyctl::ComFamily(this);
    timDiet = new QTimer(this);
    timDiet->setObjectName(QStringLiteral("timDiet"));
    timDiet->setInterval(700);
    connect(timDiet, &QTimer::timeout, this, &frmKenkou::timDiet_Timer);

    connect(cboKenkou, QOverload<int>::of(&QComboBox::activated), this, &frmKenkou::onPersonChosen);
    connect(tabKenkou, &QTabBar::currentChanged, this, &frmKenkou::onTabChanged);
    connect(cmdDateJump, &QPushButton::clicked, this, &frmKenkou::cmdDateJump_Click);
    connect(cmdToday, &QPushButton::clicked, this, &frmKenkou::cmdToday_Click);
}

frmKenkou::~frmKenkou() = default;

void frmKenkou::buildToolBar(QWidget* strip)
{
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < imgToolIcon.size(); ++i) {
        imgToolIcon[i] = button(strip, QStringLiteral("imgToolIcon_%1").arg(i),
                                QString::fromUtf8(kToolCaptions[i]));
        row->addWidget(imgToolIcon[i]);
        if (i == 2 || i == 3) {
            imgToolIconF[i] = button(strip, QStringLiteral("imgToolIconF_%1").arg(i),
                                     QString::fromUtf8(kToolCaptions[i]));
            imgToolIconF[i]->setEnabled(false);
            row->addWidget(imgToolIconF[i]);
        }
    }
    row->addStretch();
    auto guarded = [this](auto fn) {
        return [this, fn] {
            if (platform::vb::Trim(cboKenkou->currentText()).isEmpty()) return;
            if (cboKenkou->currentData().toInt() == -1) return;
            fn();
        };
    };
    connect(imgToolIcon[0], &QPushButton::clicked, this, guarded([this] { SubNewCard(); }));
    connect(imgToolIcon[1], &QPushButton::clicked, this, guarded([this] { SubSaveCard(0); }));
    connect(imgToolIcon[2], &QPushButton::clicked, this, guarded([this] { SubSaveCard(1); }));
    connect(imgToolIcon[3], &QPushButton::clicked, this, guarded([this] { SubDeleteCard(); }));
    connect(imgToolIcon[4], &QPushButton::clicked, this, guarded([this] { SubShowGraph(); }));
    connect(imgToolIcon[5], &QPushButton::clicked, this, guarded([this] { SubShowPrint(); }));
    connect(imgToolIcon[6], &QPushButton::clicked, this, guarded([this] { SubShowKset(); }));
    connect(imgToolIcon[7], &QPushButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[8], &QPushButton::clicked, this, &frmKenkou::SubEndNikka);
    connect(imgToolIcon[9], &QPushButton::clicked, this, guarded([this] { SubShowSindanList(); }));
    connect(imgToolIcon[11], &QPushButton::clicked, this, guarded([this] { SubSindanPage(0); }));
    connect(imgToolIcon[12], &QPushButton::clicked, this, guarded([this] { SubSindanPage(1); }));
}

void frmKenkou::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* data = m_menuBar->addMenu(QStringLiteral("健康"));
    data->setObjectName(QStringLiteral("mnuData"));
    const std::array<const char*, 12> items = {
        "グラフ表示", "-", "健康診断の検索", "-", "新規", "追加保存", "上書保存",
        "削除",       "-", "印刷",           "-", "終了"};
    for (size_t i = 0; i < items.size(); ++i) {
        const QString t = QString::fromUtf8(items[i]);
        mnuData[i] = t == QLatin1String("-") ? data->addSeparator() : data->addAction(t);
        mnuData[i]->setObjectName(QStringLiteral("mnuData_%1").arg(i));
    }
    connect(mnuData[0], &QAction::triggered, this, &frmKenkou::SubShowGraph);
    connect(mnuData[2], &QAction::triggered, this, &frmKenkou::SubShowSindanList);
    connect(mnuData[4], &QAction::triggered, this, &frmKenkou::SubNewCard);
    connect(mnuData[5], &QAction::triggered, this, [this] { SubSaveCard(0); });
    connect(mnuData[6], &QAction::triggered, this, [this] { SubSaveCard(1); });
    connect(mnuData[7], &QAction::triggered, this, &frmKenkou::SubDeleteCard);
    connect(mnuData[9], &QAction::triggered, this, &frmKenkou::SubShowPrint);
    connect(mnuData[11], &QAction::triggered, this, &frmKenkou::SubEndNikka);
    mnuPageMenu = m_menuBar->addMenu(QStringLiteral("ページ送り"));
    mnuPageMenu->setObjectName(QStringLiteral("mnuPage"));
    QAction* prev = mnuPageMenu->addAction(QStringLiteral("前データ表示"));
    prev->setObjectName(QStringLiteral("mnuPage_0"));
    QAction* next = mnuPageMenu->addAction(QStringLiteral("次データ表示"));
    next->setObjectName(QStringLiteral("mnuPage_1"));
    connect(prev, &QAction::triggered, this, [this] { SubSindanPage(0); });
    connect(next, &QAction::triggered, this, [this] { SubSindanPage(1); });
    QMenu* tool = m_menuBar->addMenu(QStringLiteral("設定"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    QAction* meyas = tool->addAction(QStringLiteral("めやす設定"));
    meyas->setObjectName(QStringLiteral("mnuTool_0"));
    QAction* diet = tool->addAction(QStringLiteral("ダイエットナビ設定"));
    diet->setObjectName(QStringLiteral("mnuTool_1"));
    connect(meyas, &QAction::triggered, this, &frmKenkou::SubShowMeyas);
    connect(diet, &QAction::triggered, this, &frmKenkou::SubShowSetDiet);
    QMenu* help = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* h = help->addAction(QStringLiteral("ヘルプ"));
    h->setObjectName(QStringLiteral("mnuHelp_0"));
    connect(h, &QAction::triggered, this, [this] { common::basApiOld::SubShowHelp(this); });
}

// ---- pages -----------------------------------------------------------------------------------

QWidget* frmKenkou::buildDayPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);
    auto* nav = new QHBoxLayout;
    lblDate1[0] = label(page, QStringLiteral("lblDate1_0"));
    lblDate1[1] = label(page, QStringLiteral("lblDate1_1"));
    btnYear1[0] = button(page, QStringLiteral("btnYear1_0"), QStringLiteral("<"));
    btnYear1[1] = button(page, QStringLiteral("btnYear1_1"), QStringLiteral(">"));
    btnMonth1[0] = button(page, QStringLiteral("btnMonth1_0"), QStringLiteral("<"));
    btnMonth1[1] = button(page, QStringLiteral("btnMonth1_1"), QStringLiteral(">"));
    lblDHi = label(page, QStringLiteral("lblDHi"));
    // Arrows as narrow as their sign: at the usual button width the page would not fit the main
    // window's default width.
    for (QPushButton* arrow : {btnYear1[0], btnYear1[1], btnMonth1[0], btnMonth1[1]})
        arrow->setMaximumWidth(32);
    nav->addWidget(btnYear1[0]);
    nav->addWidget(lblDate1[0]);
    nav->addWidget(btnYear1[1]);
    nav->addWidget(btnMonth1[0]);
    nav->addWidget(lblDate1[1]);
    nav->addWidget(btnMonth1[1]);
    nav->addWidget(lblDHi);
    nav->addStretch();
    cmdCalcKcal =
        button(page, QStringLiteral("cmdCalcKcal"), QStringLiteral("料理献立のｶﾛﾘｰを読込"));
    nav->addWidget(cmdCalcKcal);
    lay->addLayout(nav, 0, 0);
    grdDay = new FlexGrid(page);
    grdDay->setObjectName(QStringLiteral("grdDay"));
    lay->addWidget(grdDay, 1, 0);
    connect(btnYear1[0], &QPushButton::clicked, this, [this] { pageDay(-1, 0); });
    connect(btnYear1[1], &QPushButton::clicked, this, [this] { pageDay(1, 0); });
    connect(btnMonth1[0], &QPushButton::clicked, this, [this] { pageDay(0, -1); });
    connect(btnMonth1[1], &QPushButton::clicked, this, [this] { pageDay(0, 1); });

    auto* side = new QVBoxLayout;
    lblDietChk = button(page, QStringLiteral("lblDietChk"), QStringLiteral("ダイエットナビ"));
    lblDietChk->setCheckable(true);
    side->addWidget(lblDietChk);
    lblDiet = label(page, QStringLiteral("lblDiet"));
    side->addWidget(lblDiet);
    for (size_t i = 0; i < lblDnavi.size(); ++i)
        lblDnavi[i] = label(page, QStringLiteral("lblDnavi_%1").arg(i));
    lblDnavi[0]->setText(QStringLiteral("今日のおすすめカロリー消費法"));
    side->addWidget(lblDnavi[1]);
    side->addWidget(lblDnavi[2]);
    picG = new DnaviBar(page);
    side->addWidget(picG);
    auto* scale = new QHBoxLayout;
    scale->addWidget(label(page, QStringLiteral("lblD_0"), QStringLiteral("50%")));
    scale->addWidget(label(page, QStringLiteral("lblD_1"), QStringLiteral("標準100％")));
    scale->addWidget(label(page, QStringLiteral("lblD_2"), QStringLiteral("150%")));
    side->addLayout(scale);
    side->addWidget(lblDnavi[0]);
    auto* advice = new QHBoxLayout;
    picDnavi = label(page, QStringLiteral("picDnavi_0"));
    picDnavi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its text takes four lines; a taller box would make the page taller than the main window.
    picDnavi->setMinimumSize(175, 72);
    picDnavi->setStyleSheet(QStringLiteral("background-color: white;"));
    imgDiet = label(page, QStringLiteral("imgDiet"));
    imgDiet->setFixedSize(61, 63);
    advice->addWidget(picDnavi, 1);
    advice->addWidget(imgDiet);
    side->addLayout(advice);
    cmdKcalList = button(page, QStringLiteral("cmdKcalList"), QStringLiteral("カロリー消費一覧"));
    side->addWidget(cmdKcalList);
    side->addStretch();
    lay->addLayout(side, 1, 1);
    connect(lblDietChk, &QPushButton::clicked, this, &frmKenkou::onDietCheck);
    connect(cmdKcalList, &QPushButton::clicked, this, &frmKenkou::cmdKcalList_Click);
    connect(cmdCalcKcal, &QPushButton::clicked, this, &frmKenkou::cmdCalcKcal_Click);

    grdDay->setCols(9);
    grdDay->setFixedRows(1);
    grdDay->setFixedCols(1);
    grdDay->setEditable(platform::flexgrid::flexEDKbdMouse);
    SubDayGridWidth();
    connect(grdDay, &FlexGrid::KeyPressEdit, this, [this](int, int col, int& key) {
        if (key == '\r' || key == '\t') {
            key = 0;
            return;
        }
        const QString t = grdDay->EditText();
        if (platform::text::cp932Length(t) >= 6)
            key = 0;
        else if (key == '.' && (col > 2 || t.contains(QLatin1Char('.'))))
            key = 0;
        else if (key != '.' && (key < '0' || key > '9'))
            key = 0;
    });
    connect(grdDay, &FlexGrid::BeforeEdit, this,
            [](int, int col, bool& cancel) { cancel = col == 8 || col < 1; });
    connect(grdDay, &FlexGrid::AfterEdit, this, &frmKenkou::onDayEdit);
    connect(grdDay, &FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { onDayCellMoved(oldRow, newRow); });
    return page;
}

void frmKenkou::SubDayGridWidth()
{
    grdDay->setRowHeightMin(280);
    grdDay->setColWidth(0, 700);
    for (int c = 1; c <= 7; ++c) grdDay->setColWidth(c, 800);
    grdDay->setColWidth(8, 500);
    const std::array<const char*, 9> heads = {
        "", "体重", "体温", "最高血圧", "最低血圧", "体脂肪率", "脈拍", "カロリー", "選択"};
    for (int c = 0; c < 9; ++c) {
        grdDay->setTextMatrix(0, c, QString::fromUtf8(heads[size_t(c)]));
        if (c > 0) grdDay->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    }
    grdDay->setColAlignment(0, platform::flexgrid::flexAlignLeftCenter);
}

namespace {

void setupMeasureGrid(FlexGrid* g, int rows)
{
    g->setCols(7);
    g->setRows(rows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setRowHeightMin(280);
    g->setColWidth(0, 700);
    const std::array<const char*, 7> heads = {"",         "体重",     "身長", "最高血圧",
                                              "最低血圧", "体脂肪率", "脈拍"};
    for (int c = 0; c < 7; ++c) {
        if (c > 0) g->setColWidth(c, 800);
        g->setTextMatrix(0, c, QString::fromUtf8(heads[size_t(c)]));
        g->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    }
    g->setEditable(platform::flexgrid::flexEDKbdMouse);
    QObject::connect(g, &FlexGrid::KeyPressEdit, g, [g](int, int col, int& key) {
        const QString t = g->EditText();
        if (platform::text::cp932Length(t) >= 6)
            key = 0;
        else if (key == '.' && (col > 2 || t.contains(QLatin1Char('.'))))
            key = 0;
        else if (key != '.' && (key < '0' || key > '9'))
            key = 0;
    });
    QObject::connect(g, &FlexGrid::BeforeEdit, g,
                     [](int, int col, bool& cancel) { cancel = col < 1; });
}

}  // namespace

QWidget* frmKenkou::buildMonthPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    auto* nav = new QHBoxLayout;
    btnYear[0] = button(page, QStringLiteral("btnYear_0"), QStringLiteral("<"));
    lblDate2 = label(page, QStringLiteral("lblDate2_0"));
    btnYear[1] = button(page, QStringLiteral("btnYear_1"), QStringLiteral(">"));
    lblMTuki = label(page, QStringLiteral("lblMTuki"));
    nav->addWidget(btnYear[0]);
    nav->addWidget(lblDate2);
    nav->addWidget(btnYear[1]);
    nav->addWidget(lblMTuki);
    nav->addStretch();
    lay->addLayout(nav);
    grdMonth = new FlexGrid(page);
    grdMonth->setObjectName(QStringLiteral("grdMonth"));
    setupMeasureGrid(grdMonth, 13);
    for (int m = 1; m <= 12; ++m) grdMonth->setTextMatrix(m, 0, QStringLiteral("%1月").arg(m, 2));
    lay->addWidget(grdMonth, 1);
    connect(btnYear[0], &QPushButton::clicked, this, [this] { pageMonthYear(-1); });
    connect(btnYear[1], &QPushButton::clicked, this, [this] { pageMonthYear(1); });
    connect(grdMonth, &FlexGrid::AfterEdit, this, &frmKenkou::onMonthEdit);
    connect(grdMonth, &FlexGrid::AfterRowColChange, this, [this](int, int, int row, int) {
        lblMTuki->setText(QString::number(row) + QStringLiteral("月"));
    });
    return page;
}

QWidget* frmKenkou::buildYearPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    auto* nav = new QHBoxLayout;
    nav->addWidget(label(page, QStringLiteral("lblN_0"), QStringLiteral("入力開始年度：")));
    lblYStartYear = label(page, QStringLiteral("lblYStartYear"));
    nav->addWidget(lblYStartYear);
    nav->addWidget(label(page, QStringLiteral("lbl_2"), QStringLiteral("年")));
    nav->addStretch();
    lay->addLayout(nav);
    grdYear = new FlexGrid(page);
    grdYear->setObjectName(QStringLiteral("grdYear"));
    setupMeasureGrid(grdYear, 101);
    lay->addWidget(grdYear, 1);
    connect(grdYear, &FlexGrid::AfterEdit, this, &frmKenkou::onYearEdit);
    return page;
}

QWidget* frmKenkou::buildKirokuPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);
    cboKReki = new QComboBox(page);
    cboKReki->setObjectName(QStringLiteral("cboKReki"));
    common::cards::basOrb::SubSetGengoCombo(cboKReki);
    txtKNen = numberBox(page, "txtKNen", 4, false);
    txtKTuki = numberBox(page, "txtKTuki", 2, false);
    txtKHi = numberBox(page, "txtKHi", 2, false);
    txtKAge = numberBox(page, "txtKAge", 3, false);
    txtKMemo = new QPlainTextEdit(page);
    txtKMemo->setObjectName(QStringLiteral("txtKMemo"));
    common::basApi::SubLimitText(txtKMemo, 800);
    auto* date = new QHBoxLayout;
    date->addWidget(label(page, QStringLiteral("lblK_0"), QStringLiteral("年月日")));
    date->addWidget(cboKReki);
    date->addWidget(txtKNen);
    date->addWidget(label(page, QString(), QStringLiteral("年")));
    date->addWidget(txtKTuki);
    date->addWidget(label(page, QString(), QStringLiteral("月")));
    date->addWidget(txtKHi);
    date->addWidget(label(page, QString(), QStringLiteral("日")));
    date->addWidget(label(page, QStringLiteral("lblK_1"), QStringLiteral("年齢")));
    date->addWidget(txtKAge);
    date->addWidget(label(page, QStringLiteral("lblK_2"), QStringLiteral("歳")));
    date->addStretch();
    lay->addLayout(date, 0, 0);
    lay->addWidget(label(page, QStringLiteral("lblK_3"), QStringLiteral("メ　モ")), 1, 0);
    lay->addWidget(txtKMemo, 2, 0);
    grdKiroku = new FlexGrid(page);
    grdKiroku->setObjectName(QStringLiteral("grdKiroku"));
    grdKiroku->setCols(3);
    grdKiroku->setRows(20);
    grdKiroku->setFixedRows(1);
    grdKiroku->setFixedCols(0);
    grdKiroku->setEditable(platform::flexgrid::flexEDNone);
    grdKiroku->setSelectionMode(platform::flexgrid::flexSelectionByRow);
    grdKiroku->setColWidth(0, 2200);
    grdKiroku->setColWidth(1, 600);
    grdKiroku->setColWidth(2, 9000);
    grdKiroku->setTextMatrix(0, 0, QStringLiteral("年月日"));
    grdKiroku->setTextMatrix(0, 1, QStringLiteral("年齢"));
    grdKiroku->setTextMatrix(0, 2, QStringLiteral("メ モ"));
    lay->addWidget(grdKiroku, 3, 0);

    for (QLineEdit* e : {txtKNen, txtKTuki, txtKHi, txtKAge})
        connect(e, &QLineEdit::textChanged, this, &frmKenkou::markChanged);
    connect(txtKMemo, &QPlainTextEdit::textChanged, this, &frmKenkou::markChanged);
    auto age = [this] { refreshAge(txtKAge, cboKReki, txtKNen, txtKTuki, txtKHi); };
    connect(txtKNen, &QLineEdit::textEdited, this, [this] {
        common::cards::basOrb::SubEraYearCheck(cboKReki->currentIndex(), txtKNen);
        if (txtKNen->text().size() >= txtKNen->maxLength()) txtKTuki->setFocus();
    });
    connect(txtKTuki, &QLineEdit::textEdited, this, [this] {
        common::cards::basOrb::SubChkMonthInput(txtKTuki);
        if (txtKTuki->text().size() >= txtKTuki->maxLength()) txtKHi->setFocus();
    });
    connect(txtKHi, &QLineEdit::textEdited, this, [this, age] {
        common::cards::basOrb::SubChkDayInput(cboKReki->currentIndex(), txtKNen->text(),
                                              txtKTuki->text(), txtKHi);
        age();
    });
    for (QLineEdit* e : {txtKNen, txtKTuki, txtKHi})
        connect(e, &QLineEdit::editingFinished, this, [e, age] {
            const int v = int(platform::vb::Val(e->text()));
            e->setText(v != 0 ? QString::number(v) : QString());
            age();
        });
    connect(cboKReki, QOverload<int>::of(&QComboBox::activated), this,
            [this] { onEraChanged(cboKReki, txtKNen, txtKTuki, txtKHi); });
    connect(grdKiroku, &FlexGrid::BeforeRowColChange, this,
            [this](int oldRow, int, int newRow, int, bool& cancel) {
                if (m_filling || oldRow == newRow) return;
                if (FncCardCheck() == 9) cancel = true;
            });
    connect(grdKiroku, &FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) {
                if (!m_filling && oldRow != newRow) onKirokuRowChanged(newRow);
            });
    return page;
}

QWidget* frmKenkou::buildSindanPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);
    int row = 0;
    auto addRow = [&](const QString& caption, std::initializer_list<QWidget*> widgets) {
        lay->addWidget(label(page, QString(), caption), row, 0);
        int c = 1;
        for (QWidget* w : widgets) lay->addWidget(w, row, c++);
        ++row;
    };
    cboSReki = new QComboBox(page);
    cboSReki->setObjectName(QStringLiteral("cboSReki"));
    common::cards::basOrb::SubSetGengoCombo(cboSReki);
    txtSNen = numberBox(page, "txtSNen", 4, false);
    txtSTuki = numberBox(page, "txtSTuki", 2, false);
    txtSHi = numberBox(page, "txtSHi", 2, false);
    QPushButton* memo = button(page, QStringLiteral("imgSubToolIcon_0"), QStringLiteral("メモ"));
    addRow(QStringLiteral("診断日"),
           {cboSReki, txtSNen, label(page, QString(), QStringLiteral("年")), txtSTuki,
            label(page, QString(), QStringLiteral("月")), txtSHi,
            label(page, QString(), QStringLiteral("日")), memo});
    txtSAge = numberBox(page, "txtSAge", 3, false);
    txtSSintyo = numberBox(page, "txtSSintyo", 5, true);
    txtSTaijyu = numberBox(page, "txtSTaijyu", 5, true);
    addRow(QStringLiteral("年齢"),
           {txtSAge, label(page, QString(), QStringLiteral("身長")), txtSSintyo,
            label(page, QString(), QStringLiteral("体重")), txtSTaijyu});
    for (size_t i = 0; i < txtSEye.size(); ++i) {
        txtSEye[i] = numberBox(page, "", 3, true);
        txtSEye[i]->setObjectName(QStringLiteral("txtSEye_%1").arg(i));
        txtSEye[i]->setAlignment(Qt::AlignLeft);
    }
    addRow(QStringLiteral("視力 裸眼 右/左 補正 右/左"),
           {txtSEye[0], txtSEye[1], txtSEye[2], txtSEye[3]});
    const std::array<const char*, 4> pee = {"optSPeePh", "optSPeeSg", "optSPeePr", "optSPeeOc"};
    const std::array<const char*, 4> peeCap = {"尿 Ｐｈ", "尿 糖", "尿 蛋白", "尿 潜血"};
    const std::array<const char*, 4> opts = {"－", "±", "＋", "無"};
    for (size_t g = 0; g < pee.size(); ++g) {
        optSPee[g] = new QButtonGroup(page);
        auto* box = new QWidget(page);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 4; ++i) {
            auto* o = new QRadioButton(QString::fromUtf8(opts[size_t(i)]), box);
            o->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(pee[g])).arg(i));
            optSPee[g]->addButton(o, i);
            h->addWidget(o);
        }
        optSPee[g]->button(3)->setChecked(true);
        connect(optSPee[g], &QButtonGroup::idClicked, this, &frmKenkou::markChanged);
        addRow(QString::fromUtf8(peeCap[g]), {box});
    }
    txtSGot = numberBox(page, "txtSGot", 3, false);
    txtSGpt = numberBox(page, "txtSGpt", 3, false);
    addRow(QStringLiteral("肝機能 ＧＯＴ/ＧＰＴ"), {txtSGot, txtSGpt});
    txtSRbc = numberBox(page, "txtSRbc", 3, false);
    txtSWbc = numberBox(page, "txtSWbc", 5, false);
    addRow(QStringLiteral("赤血球/白血球"), {txtSRbc, txtSWbc});
    txtSAllcl = numberBox(page, "txtSAllcl", 3, false);
    txtSHdlcl = numberBox(page, "txtSHdlcl", 3, false);
    addRow(QStringLiteral("総ｺﾚｽﾃﾛｰﾙ/HDLｺﾚｽﾃﾛｰﾙ"), {txtSAllcl, txtSHdlcl});
    txtSBp = numberBox(page, "txtSBp", 4, true);
    txtSBs = numberBox(page, "txtSBs", 4, true);
    addRow(QStringLiteral("血色素量/血糖"), {txtSBp, txtSBs});
    txtSNf = numberBox(page, "txtSNf", 4, true);
    txtSUa = numberBox(page, "txtSUa", 4, true);
    addRow(QStringLiteral("尿酸/中性脂肪"), {txtSNf, txtSUa});
    txtSKetuatuH = numberBox(page, "txtSKetuatuH", 3, false);
    txtSKetuatuL = numberBox(page, "txtSKetuatuL", 3, false);
    addRow(QStringLiteral("血圧 最高/最低"), {txtSKetuatuH, txtSKetuatuL});
    lay->setRowStretch(row, 1);

    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            // A lone point is no number.
            if (!m_filling && e->text() == QLatin1String(".")) e->clear();
            markChanged();
        });
    connect(txtSWbc, &QLineEdit::textEdited, this, [this] {
        if (platform::vb::Val(txtSWbc->text()) > 32767)
            txtSWbc->setText(txtSWbc->text().chopped(1));
    });
    connect(txtSTaijyu, &QLineEdit::returnPressed, this, [this] { txtSEye[0]->setFocus(); });
    auto age = [this] { refreshAge(txtSAge, cboSReki, txtSNen, txtSTuki, txtSHi); };
    connect(txtSNen, &QLineEdit::textEdited, this, [this] {
        common::cards::basOrb::SubEraYearCheck(cboSReki->currentIndex(), txtSNen);
        if (txtSNen->text().size() >= txtSNen->maxLength()) txtSTuki->setFocus();
    });
    connect(txtSTuki, &QLineEdit::textEdited, this, [this] {
        common::cards::basOrb::SubChkMonthInput(txtSTuki);
        if (txtSTuki->text().size() >= txtSTuki->maxLength()) txtSHi->setFocus();
    });
    connect(txtSHi, &QLineEdit::textEdited, this, [this, age] {
        common::cards::basOrb::SubChkDayInput(cboSReki->currentIndex(), txtSNen->text(),
                                              txtSTuki->text(), txtSHi);
        age();
    });
    for (QLineEdit* e : {txtSNen, txtSTuki, txtSHi})
        connect(e, &QLineEdit::editingFinished, this, [e, age] {
            const int v = int(platform::vb::Val(e->text()));
            e->setText(v != 0 ? QString::number(v) : QString());
            age();
        });
    connect(cboSReki, QOverload<int>::of(&QComboBox::activated), this,
            [this] { onEraChanged(cboSReki, txtSNen, txtSTuki, txtSHi); });
    connect(memo, &QPushButton::clicked, this, [this] {
        if (m_memo) {
            m_memo->raise();
            return;
        }
        auto* m = new common::cards::frmCardMemo(window());
        m->setAttribute(Qt::WA_DeleteOnClose);
        m_memo = m;
        m->show();
    });
    return page;
}

// ---- frame -----------------------------------------------------------------------------------

void frmKenkou::showEvent(QShowEvent* event)
{
    NikkaTabWindow::showEvent(event);
    NikkaWindows().Add(this);
    if (!m_started) {
        m_started = true;
        loadOnce();
    } else if (!nikka().KenkouList.isEmpty()) {
        SubKenkouState();
    } else {
        SubNoKenkouState();
    }
}

void frmKenkou::loadOnce()
{
    mLoading = true;
    m_kenkouIdx = -1;
    card().CardType = 208;
    common::cards::basOrb::SubCardGlobalInit();
    const QDate today = QDate::currentDate();
    m_book.dayYear = int16_t(today.year());
    m_book.dayMonth = int16_t(today.month());
    m_book.daySelected = int16_t(today.day());
    m_book.monthYear = int16_t(today.year());
    ComFamily->setComFolder(nikka().ComFolder());
    basNikkaKenkou::SubGetKenkouList(1);
    SubSetDataMenu(208);
    SubKenkouCombo();
    card().ChgFlg = 0;
    card().StoredFlg = 0;
    mLoading = false;
}

void frmKenkou::SubKenkouCombo()
{
    m_comboBusy = true;
    cboKenkou->clear();
    const auto& list = nikka().KenkouList;
    for (const KenkouPerson& p : list) cboKenkou->addItem(p.KazokuNm, p.KenkouSeqCd);
    cboKenkou->addItem(msg::kRegister, -1);
    m_comboBusy = false;
    if (list.isEmpty()) {
        SubNoKenkouState();
        cboKenkou->setCurrentIndex(0);
        m_kenkouIdx = -1;
        // Nobody to show yet: the registration opens at once.
        QTimer::singleShot(0, this, [this] {
            if (!m_closed && nikka().KenkouList.isEmpty()) onPersonChosen(0);
        });
        return;
    }
    int index = basNikkaKenkou::FncKenkouIndex(nikka().CurKenkouSeqCd);
    if (index < 0) index = 0;
    cboKenkou->setCurrentIndex(index);
    onPersonChosen(index);
}

void frmKenkou::onPersonChosen(int index)
{
    if (m_comboBusy) return;
    timDiet->stop();
    imgDiet->clear();
    const bool registration = cboKenkou->itemData(index).toInt() == -1;
    if (index == m_kenkouIdx && !registration) return;
    if (m_kenkouIdx >= 0) {
        // Leaving the person shown: nothing typed may be dropped.
        if (!saveGrids() || ((m_tab == 3 || m_tab == 4) && FncCardCheck() == 9)) {
            cboKenkou->setCurrentIndex(m_kenkouIdx);
            return;
        }
        SubSaveDnaviFlg();
        m_book.SubClearAll();
        for (FlexGrid* g : {grdDay, grdMonth, grdYear, grdKiroku})
            for (int r = g->FixedRows(); r < g->Rows(); ++r)
                for (int c = g->FixedCols(); c < g->Cols(); ++c) g->setTextMatrix(r, c, QString());
        if (m_tab == 3 || m_tab == 4) {
            SubClearCard();
            SubCardIcons();
        }
    }
    if (registration) {
        bool changed = false;
        auto conn = connect(ComFamily, &platform::familyctl::ComFamily::FamilyChange, this,
                            [&changed] { changed = true; });
        {
            mb::ModalFlagGuard busy;
            ComFamily->FamilyEdit(this, 1);
        }
        disconnect(conn);
        onFamilyEvent(changed ? 1 : 0);
        return;
    }
    const auto& list = nikka().KenkouList;
    if (index < 0 || index >= list.size()) return;
    const KenkouPerson p = list[index];
    m_kenkouIdx = index;
    mBirthDate = 0;
    if (const QDate b = platform::vb::fromYmd(p.BirthDate); b.isValid())
        mBirthDate = platform::vb::serialFromDate(b);
    basNikkaKenkou::SubKenkouChange(p.KazokuFlg, p.KenkouCd, p.KenkouSeqCd);
    imgFamily->clear();
    for (const KazokuMember& m : nikka().Family) {
        if (m.KazokuCd != p.KenkouCd) continue;
        const QImage seal = basMDBFamily::FncGetSealPicture(nikka().ComFolder(), m.IconCd);
        if (!seal.isNull())
            imgFamily->setPixmap(QPixmap::fromImage(seal.scaled(imgFamily->size())));
    }
    enterTab(m_tab);
    SubKenkouState();
    SubCardIcons();
    {
        mb::ModalFlagGuard busy;
        uint8_t sw = 1;
        SetWeight = basNikkaKenkou::FncGetDnaviSet(p.KenkouSeqCd, sw);
        if (sw == 0 || sw == 1) {
            DnaviOnFlg = sw;
            lblDietChk->setChecked(sw == 1);
            if (sw == 1) SubDnaviRequest(-1);
            SubDnaviDisp(grdDay->Row());
        }
    }
}

void frmKenkou::onFamilyEvent(int flag)
{
    if (flag == 0) {
        if (nikka().KenkouList.isEmpty()) SubNoKenkouState();
        if (m_kenkouIdx < 0) return;
        const int keep = m_kenkouIdx;
        m_kenkouIdx = -1;
        cboKenkou->setCurrentIndex(keep);
        onPersonChosen(keep);
        return;
    }
    m_kenkouIdx = -1;
    imgFamily->clear();
    basNikkaKenkou::SubGetKenkouList(1);
    if (nikka().KenkouList.isEmpty()) {
        m_comboBusy = true;
        cboKenkou->clear();
        cboKenkou->addItem(msg::kRegister, -1);
        m_comboBusy = false;
        SubNoKenkouState();
        return;
    }
    SubKenkouCombo();
}

bool frmKenkou::saveOrSay(bool ok)
{
    if (!ok) mb::FncMsgBox(msg::kSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
    return ok;
}

bool frmKenkou::saveGrids()
{
    return saveOrSay(m_book.FncDaySave()) && saveOrSay(m_book.FncMonthSave()) &&
           saveOrSay(m_book.FncYearSave());
}

void frmKenkou::onTabChanged(int index)
{
    if (index == m_tab) return;
    if (!leaveTab(m_tab)) {
        const QSignalBlocker block(tabKenkou);
        tabKenkou->setCurrentIndex(m_tab);
        return;
    }
    m_tab = index;
    enterTab(index);
}

bool frmKenkou::leaveTab(int index)
{
    switch (index) {
        case 0:
            return saveOrSay(m_book.FncDaySave());
        case 1:
            return saveOrSay(m_book.FncMonthSave());
        case 2:
            if (!saveOrSay(m_book.FncYearSave())) return false;
            grdYear->Select(1, 1);
            return true;
        default:
            if (FncCardCheck() == 9) return false;
            SubClearCard();
            SubCardIcons();
            return true;
    }
}

void frmKenkou::enterTab(int index)
{
    m_pages->setCurrentIndex(index);
    // Only the page shown counts for the window's smallest size: a taller hidden page would keep
    // the window taller than the main window has room for.
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->setSizePolicy(
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    m_pages->updateGeometry();
    if (tabKenkou->currentIndex() != index) {
        const QSignalBlocker block(tabKenkou);
        tabKenkou->setCurrentIndex(index);
    }
    cmdDateJump->setVisible(index <= 2);
    if (m_memo) m_memo->close();
    card().CardType = int16_t(208 + index);
    const bool person = m_kenkouIdx >= 0;
    switch (index) {
        case 0:
            if (person) SubDayGridDisp();
            SubDnaviClear();
            cmdToday->setText(QStringLiteral("今日"));
            cmdToday->show();
            break;
        case 1:
            if (person) SubMonthGridDisp();
            cmdToday->setText(QStringLiteral("今月"));
            cmdToday->show();
            break;
        case 2:
            if (person) SubYearGridDisp();
            cmdToday->hide();
            break;
        case 3:
            if (person) SubKirokuListDisp();
            cmdToday->hide();
            break;
        default:
            cmdToday->hide();
            break;
    }
    SubSetToolIcons(card().CardType);
    SubSetDataMenu(card().CardType);
    card().ChgFlg = 0;
    card().StoredFlg = 0;
    SubCardIcons();
    if (nikka().KenkouList.isEmpty()) SubNoKenkouState();
}

void frmKenkou::SubSetToolIcons(int16_t kind)
{
    for (QPushButton* b : imgToolIcon) b->hide();
    for (QPushButton* b : imgToolIconF)
        if (b) b->hide();
    imgToolIcon[7]->show();
    imgToolIcon[8]->show();
    if (kind == -999) return;
    if (kind <= 210) {
        imgToolIcon[4]->show();
    } else {
        imgToolIcon[0]->show();
        imgToolIcon[1]->show();
        if (kind == 212) {
            imgToolIcon[9]->show();
            imgToolIcon[11]->show();
            imgToolIcon[12]->show();
        }
    }
    imgToolIcon[5]->show();
    imgToolIcon[6]->show();
}

void frmKenkou::SubSetDataMenu(int16_t kind)
{
    const bool grid = kind >= 208 && kind <= 210;
    const bool check = kind == 212;
    mnuData[0]->setVisible(grid);
    mnuData[1]->setVisible(grid);
    for (int i = 2; i <= 8; ++i) mnuData[size_t(i)]->setVisible(check);
    mnuPageMenu->menuAction()->setVisible(check);
}

void frmKenkou::SubNoKenkouState()
{
    SubSetToolIcons(-999);
    tabKenkou->setEnabled(false);
    m_pages->setEnabled(false);
    cmdDateJump->hide();
}

void frmKenkou::SubKenkouState()
{
    tabKenkou->setEnabled(true);
    m_pages->setEnabled(true);
    SubSetToolIcons(card().CardType);
    if (m_tab >= 3) cmdDateJump->hide();
}

void frmKenkou::SubSaveDnaviFlg()
{
    const auto& list = nikka().KenkouList;
    if (m_kenkouIdx < 0 || m_kenkouIdx >= list.size()) return;
    const int32_t seq = list[m_kenkouIdx].KenkouSeqCd;
    if (seq < 1) return;
    nikka().KenkouSetRec.DNaviUseFlg = DnaviOnFlg;
    basMDBKenkoSet::FncUpdateKenkouSet(QStringLiteral("KenkouSeqCd=") + QString::number(seq), 5);
}

void frmKenkou::FrmUnload(int16_t& pCancel)
{
    if (mb::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = m_closed ? 0 : 1;
}

void frmKenkou::closeEvent(QCloseEvent* event)
{
    if (m_closed) return;
    if (mb::FncGetModalFlg() == 1 || ((m_tab == 3 || m_tab == 4) && FncCardCheck() == 9) ||
        !saveGrids()) {
        event->ignore();
        return;
    }
    timDiet->stop();
    SubSaveDnaviFlg();
    common::basApi::SubWriteIni(QStringLiteral("kenkou"), QStringLiteral("Tab"),
                                QString::number(m_tab), basIniIO::FncIniPath(1));
    m_closed = true;
    basMDBIoOrb::FncDBClose(211);
    NikkaDialogs().AllClose(objectName());
    m_book.SubClearAll();
    common::cards::basOrb::SubCardGlobalTerm();
    NikkaWindows().Remove(objectName());
    event->accept();
    emit ULoadForm();
}

void frmKenkou::cmdDateJump_Click()
{
    const int16_t kind = card().CardType;
    if (kind < 208 || kind > 210) return;
    frmDateJump dlg(window());
    if (kind == 208) {
        dlg.ProSyurui(0);
        dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(m_book.dayYear, m_book.dayMonth, 1)));
        dlg.ProTitle(QStringLiteral("表示したい月を指定してください"));
        dlg.ProWinTitle(QStringLiteral("JUMP"));
    } else if (kind == 209) {
        dlg.ProSyurui(1);
        dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(m_book.monthYear, 1, 1)));
        dlg.ProTitle(QStringLiteral("表示したい年を指定してください"));
        dlg.ProWinTitle(QStringLiteral("JUMP"));
    } else {
        const int16_t start = basNikkaKenkou::FncGetStartYear(nikka().CurKenkouSeqCd);
        dlg.ProSyurui(1);
        dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(start, 1, 1)));
        dlg.ProTitle(QStringLiteral("開始年を指定してください"));
        dlg.ProWinTitle(QStringLiteral("開始年の指定"));
    }
    connect(&dlg, &frmDateJump::JumpDate, this, &frmKenkou::onJumpDate);
    mb::ModalFlagGuard busy;
    dlg.exec();
}

void frmKenkou::onJumpDate(int year, int month)
{
    switch (card().CardType) {
        case 208:
            if (year < 1900 || (year == m_book.dayYear && month == m_book.dayMonth)) return;
            if (!saveOrSay(m_book.FncDaySave())) return;
            m_book.dayShown = false;
            m_book.dayYear = int16_t(year);
            m_book.dayMonth = int16_t(month);
            SubDayGridDisp();
            return;
        case 209:
            if (year < 1900 || year == m_book.monthYear) return;
            if (!saveOrSay(m_book.FncMonthSave())) return;
            m_book.monthShown = false;
            m_book.monthYear = int16_t(year);
            SubMonthGridDisp();
            return;
        case 210: {
            if (!saveOrSay(m_book.FncYearSave())) return;
            nikka().KenkouSetRec.StartYearTani = int16_t(year);
            basMDBKenkoSet::FncUpdateKenkouSet(
                QStringLiteral("KenkouSeqCd=") + QString::number(nikka().CurKenkouSeqCd), 2);
            m_book.yearShown = false;
            SubYearGridDisp();
            return;
        }
        default:
            return;
    }
}

void frmKenkou::cmdToday_Click()
{
    const QDate today = QDate::currentDate();
    if (card().CardType == 208) {
        if (today.year() != m_book.dayYear || today.month() != m_book.dayMonth)
            onJumpDate(today.year(), today.month());
        if (today.year() == m_book.dayYear && today.month() == m_book.dayMonth) {
            grdDay->setTopRow(today.day());
            grdDay->setRow(today.day());
        }
    } else if (card().CardType == 209) {
        if (today.year() != m_book.monthYear) onJumpDate(today.year(), 1);
        grdMonth->setTopRow(today.month());
        grdMonth->setRow(today.month());
    }
}

void frmKenkou::SubShowGraph()
{
    if (m_tab > 2 || !leaveTab(m_tab)) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKenkouGraph"), window());
    if (!w) return;
    w->setProperty("ProKenkouSeqCd", nikka().CurKenkouSeqCd);
    w->setProperty("ProName", cboKenkou->currentText());
    if (card().CardType == 208) {
        w->setProperty("ProYear", int(m_book.dayYear));
        w->setProperty("ProMonth", int(m_book.dayMonth));
    } else if (card().CardType == 209) {
        w->setProperty("ProYear", int(m_book.monthYear));
        w->setProperty("ProMonth", 0);
    }
    handValues(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void frmKenkou::handValues(QWidget* w) const
{
    if (auto* taker = dynamic_cast<KenkouValueTaker*>(w))
        taker->SubSetValues(m_book.dayTable, m_book.monthTable, m_book.yearTable, m_book.startYear);
}

void frmKenkou::SubShowPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (m_tab <= 2 && !leaveTab(m_tab)) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmPrintKenkou"), window());
    if (!w) return;
    const auto& list = nikka().KenkouList;
    if (m_kenkouIdx >= 0 && m_kenkouIdx < list.size()) {
        w->setProperty("ProCd", list[m_kenkouIdx].KenkouSeqCd);
        w->setProperty("ProNm", list[m_kenkouIdx].KazokuNm);
    }
    if (card().CardType == 208) {
        w->setProperty("ProYear", int(m_book.dayYear));
        w->setProperty("ProMonth", int(m_book.dayMonth));
    } else if (card().CardType == 209) {
        w->setProperty("ProYear", int(m_book.monthYear));
        w->setProperty("ProMonth", 0);
    } else if (card().CardType == 210) {
        w->setProperty("ProYear", 0);
        w->setProperty("ProMonth", 0);
    }
    handValues(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void frmKenkou::SubShowKset()
{
    {
        frmKset dlg(cboKenkou->currentText(), nikka().CurKenkouSeqCd, window());
        dlg.exec();
    }
    uint8_t sw = 0;
    SetWeight = basNikkaKenkou::FncGetDnaviSet(nikka().CurKenkouSeqCd, sw);
}

void frmKenkou::SubShowMeyas()
{
    if (m_kenkouIdx < 0) return;
    frmMeyas dlg(window());
    dlg.ProKenkouNm(cboKenkou->currentText());
    dlg.ProKenkouSeqCd(nikka().CurKenkouSeqCd);
    dlg.exec();
}

void frmKenkou::SubShowSetDiet()
{
    if (m_kenkouIdx < 0) return;
    {
        frmSetDiet dlg(window());
        dlg.exec();
    }
    uint8_t sw = 0;
    SetWeight = basNikkaKenkou::FncGetDnaviSet(nikka().CurKenkouSeqCd, sw);
}

void frmKenkou::SubEndNikka()
{
    if (QWidget* main = window(); main && main != this)
        main->close();
    else
        close();
}

// ---- day tab ---------------------------------------------------------------------------------

void frmKenkou::SubDayGridDisp()
{
    if (m_book.dayShown) return;
    lblDate1[0]->setText(QString::number(m_book.dayYear) + QStringLiteral("年"));
    lblDate1[1]->setText(QStringLiteral("%1月").arg(m_book.dayMonth, 2));
    m_book.SubDayFill();
    showDayValues();
}

void frmKenkou::showDayValues()
{
    grdDay->setRedraw(false);
    const int days = m_book.days;
    grdDay->setRows(days + 1);
    for (int d = 1; d <= days; ++d) {
        grdDay->setTextMatrix(d, 0, QStringLiteral("%1日").arg(d, 2));
        const auto& v = m_book.dayTable[size_t(d)];
        for (int c = 1; c <= 7; ++c)
            grdDay->setTextMatrix(d, c, KenkouBook::FncCellText(v[size_t(c)], c <= 2));
        grdDay->setTextMatrix(d, 8, QString());
    }
    const int sel = m_book.daySelected;
    grdDay->setTopRow(sel);
    m_filling = true;
    grdDay->Select(sel, 1);
    m_filling = false;
    grdDay->setTextMatrix(sel, 8, QStringLiteral("●"));
    lblDHi->setText(QString::number(sel) + QStringLiteral("日"));
    grdDay->setRedraw(true);
    if (DnaviOnFlg == 1) SubDnaviDisp(sel);
}

void frmKenkou::onDayEdit(int row, int col)
{
    const QString shown = m_book.FncDayEdit(row, col, grdDay->TextMatrix(row, col));
    grdDay->setTextMatrix(row, col, shown);
    SubDnaviDisp(row);
}

void frmKenkou::onDayCellMoved(int oldRow, int newRow)
{
    if (newRow < 1) return;
    if (oldRow != newRow) {
        if (oldRow >= 1) grdDay->setTextMatrix(oldRow, 8, QString());
        grdDay->setTextMatrix(newRow, 8, QStringLiteral("●"));
    }
    m_book.daySelected = int16_t(newRow);
    lblDHi->setText(QString::number(newRow) + QStringLiteral("日"));
    grdDay->setEditable(grdDay->Col() == 8 ? platform::flexgrid::flexEDNone
                                           : platform::flexgrid::flexEDKbdMouse);
    SubDnaviDisp(newRow);
}

void frmKenkou::pageDay(int years, int months)
{
    const int y = m_book.dayYear;
    const int m = m_book.dayMonth;
    if ((years < 0 && y <= 1900) || (months < 0 && y == 1900 && m == 1)) {
        mb::FncMsgBox(msg::kFrom1900, mb::vbOKOnly, dailylog::msg::kAppTitle);
        return;
    }
    if ((years > 0 && y >= 9999) || (months > 0 && y == 9999 && m == 12)) {
        mb::FncMsgBox(msg::kTo9999, mb::vbOKOnly, dailylog::msg::kAppTitle);
        return;
    }
    if (!saveOrSay(m_book.FncDaySave())) return;
    m_book.dayShown = false;
    int ny = y + years;
    int nm = m + months;
    if (nm < 1) {
        nm = 12;
        --ny;
    } else if (nm > 12) {
        nm = 1;
        ++ny;
    }
    m_book.dayYear = int16_t(ny);
    m_book.dayMonth = int16_t(nm);
    SubDayGridDisp();
    if (DnaviOnFlg == 1) {
        mb::ModalFlagGuard busy;
        SubDnaviRequest(-1);
    }
}

// ---- navigator -------------------------------------------------------------------------------

void frmKenkou::SubDnaviClear()
{
    lblDiet->clear();
    lblDnavi[1]->setText(QStringLiteral("摂取カロリーを"));
    lblDnavi[2]->setText(QStringLiteral("入力してください"));
    picG->setBar(-1);
    picDnavi->clear();
}

void frmKenkou::SubDnaviDisp(int row)
{
    SubDnaviClear();
    timDiet->stop();
    imgDiet->clear();
    if (DnaviOnFlg != 1 || row < 1) return;
    const float intake = float(platform::vb::Val(grdDay->TextMatrix(row, 7)));
    if (!(intake > 0)) return;
    if (!(DnaviKijun > 0)) return;
    const DnaviResult r = FncDnaviCalc(DnaviKijun, intake);
    lblDnavi[1]->setText(r.message);
    lblDnavi[2]->setText(r.ratioText);
    lblDiet->setText(r.baseText);
    picG->setBar(r.bar);
    if (r.advice) {
        const uint8_t sex = basNikkaKenkou::FncKenkouSex(nikka().CurKenkouSeqCd);
        QStringList lines;
        auto method = [&](int16_t type, int16_t no, const QString& head) {
            float kcal10 = 0;
            if (!basKenkouCards::FncExerciseKcal(type, no, sex, SetWeight, kcal10)) return;
            if (!lines.isEmpty()) lines << QString();
            lines << head << QStringLiteral(" ") + basKenkouCards::FncExerciseName(type, no)
                  << FncDnaviMethod(kcal10, r.diff).line;
        };
        const int e = int(m_random() * 23 + 1);
        const int f = int(m_random() * 23 + 1) + 23;
        method(1, int16_t(e), QStringLiteral("【方法その１】"));
        method(2, int16_t(f), QStringLiteral("【方法その２】"));
        picDnavi->setText(lines.join(QLatin1Char('\n')));
    }
    DnaviPicSet = DnaviPicSet >= 4 ? 1 : uint8_t(DnaviPicSet + 1);
    timDiet->start();
}

namespace {

// The navigator's little figure: four sets (walking, jumping, stretching, cycling), two
// frames each, drawn in the set's colour.
QPixmap dietPicture(int set, int frame, const QSize& size)
{
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    static const std::array<QColor, 4> colours = {QColor(230, 90, 60), QColor(60, 150, 220),
                                                  QColor(80, 170, 80), QColor(200, 140, 30)};
    p.setPen(QPen(colours[size_t((set - 1) & 3)], 3, Qt::SolidLine, Qt::RoundCap));
    const double w = size.width();
    const double h = size.height();
    const QPointF hip(w / 2, h * 0.6);
    const QPointF neck(w / 2, h * 0.32);
    p.drawEllipse(QPointF(w / 2, h * 0.18), w * 0.1, w * 0.1);
    p.drawLine(neck, hip);
    const double swing = frame == 0 ? 1 : -1;
    const double lift = set == 2 && frame == 1 ? -h * 0.08 : 0;
    const QPointF armEnd = set == 3 ? QPointF(w / 2 + swing * w * 0.25, h * 0.08)
                                    : QPointF(w / 2 + swing * w * 0.25, h * 0.45);
    p.drawLine(neck, armEnd);
    p.drawLine(neck, QPointF(w - armEnd.x(), armEnd.y()));
    p.drawLine(hip + QPointF(0, lift), QPointF(w / 2 + swing * w * 0.2, h * 0.92 + lift));
    p.drawLine(hip + QPointF(0, lift), QPointF(w / 2 - swing * w * 0.2, h * 0.92 + lift));
    if (set == 4) p.drawEllipse(QPointF(w / 2, h * 0.9), w * 0.18, w * 0.08);
    return pix;
}

}  // namespace

void frmKenkou::timDiet_Timer()
{
    DnaviFrame = DnaviFrame == 0 ? 1 : 0;
    if (DnaviPicSet >= 1 && DnaviPicSet <= 4)
        imgDiet->setPixmap(dietPicture(DnaviPicSet, DnaviFrame, imgDiet->size()));
}

void frmKenkou::onDietCheck(bool on)
{
    lblDietChk->setChecked(on);
    DnaviOnFlg = on ? 1 : 0;
    if (!on) {
        timDiet->stop();
        SubDnaviDisp(grdDay->Row());
        return;
    }
    SubDnaviRequest(-1);
    SubDnaviDisp(grdDay->Row());
}

void frmKenkou::cmdKcalList_Click()
{
    frmDnaviSub dlg(window());
    dlg.ProSetSex(basNikkaKenkou::FncKenkouSex(nikka().CurKenkouSeqCd));
    dlg.ProSetWeight(SetWeight);
    dlg.exec();
}

void frmKenkou::SubDnaviRequest(int mode)
{
    const auto& list = nikka().KenkouList;
    if (m_exchanging || m_kenkouIdx < 0 || m_kenkouIdx >= list.size() || !m_caller) return;
    QList<int32_t> dates;
    const int32_t month = int32_t(m_book.dayYear) * 10000 + m_book.dayMonth * 100;
    if (mode == -1) {
        for (int d = 1; d <= m_book.days; ++d)
            if (grdDay->TextMatrix(d, 7).isEmpty()) dates << month + d;
    } else if (grdDay->Row() >= 1) {
        dates << month + grdDay->Row();
    }
    DnaviExchange(nikka().DataRoot).SubWriteRequest(list[m_kenkouIdx].KenkouCd, dates);
    m_exchanging = true;
    cmdCalcKcal->setEnabled(false);
    {
        mb::ModalFlagGuard busy;
        m_caller([this] { onDnaviAnswer(); });
    }
    m_exchanging = false;
    cmdCalcKcal->setEnabled(true);
}

void frmKenkou::onDnaviAnswer()
{
    const auto& list = nikka().KenkouList;
    if (m_kenkouIdx < 0 || m_kenkouIdx >= list.size()) return;
    const DnaviAnswer a = DnaviExchange(nikka().DataRoot).FncReadAnswer();
    DnaviKijun = float(a.kijunKcal);
    lblDiet->setText(QStringLiteral("基準カロリー：") + QString::number(a.kijunKcal) +
                     QStringLiteral("Kcal"));
    if (a.kazokuCd == list[m_kenkouIdx].KenkouCd) {
        const int32_t month = int32_t(m_book.dayYear) * 100 + m_book.dayMonth;
        for (const DnaviAnswer::Day& day : a.days) {
            // Only days of the month on show are filled.
            const int d = day.date % 100;
            if (day.date / 100 != month || d < 1 || d > m_book.days) continue;
            grdDay->setTextMatrix(d, 7, KenkouBook::FncCellText(day.kcal, false));
            m_book.SubDaySetKcal(d, day.kcal);
        }
    }
    SubDnaviDisp(grdDay->Row());
}

void frmKenkou::cmdCalcKcal_Click()
{
    if (m_exchanging || m_kenkouIdx < 0) return;
    const int16_t answer =
        mb::FncMsgBox(QStringLiteral("選択行のみ再計算します。\n上書きしてよろしいですか。"),
                      mb::vbOKCancel, dailylog::msg::kAppTitle);
    if (answer != mb::vbOK) return;
    SubDnaviRequest(0);
    const int row = grdDay->Row();
    if (row >= 1 && row <= m_book.days)
        m_book.SubDaySetKcal(row, float(platform::vb::Val(grdDay->TextMatrix(row, 7))));
    SubDnaviDisp(row);
}

// ---- month and year tabs ---------------------------------------------------------------------

void frmKenkou::SubMonthGridDisp()
{
    if (m_book.monthShown) return;
    lblDate2->setText(QString::number(m_book.monthYear) + QStringLiteral("年"));
    m_book.SubMonthFill();
    grdMonth->setRedraw(false);
    for (int m = 1; m <= 12; ++m)
        for (int c = 1; c <= 6; ++c)
            grdMonth->setTextMatrix(
                m, c, KenkouBook::FncCellText(m_book.monthTable[size_t(m)][size_t(c)], c <= 2));
    grdMonth->setRedraw(true);
    lblMTuki->setText(QString::number(std::max(1, grdMonth->Row())) + QStringLiteral("月"));
}

void frmKenkou::SubYearGridDisp()
{
    if (m_book.yearShown) return;
    m_book.SubYearFill(nikka().CurKenkouSeqCd);
    lblYStartYear->setText(QString::number(m_book.startYear));
    grdYear->setRedraw(false);
    for (int i = 1; i <= 100; ++i) {
        grdYear->setTextMatrix(i, 0,
                               QString::number(m_book.startYear + i - 1) + QStringLiteral("年"));
        for (int c = 1; c <= 6; ++c)
            grdYear->setTextMatrix(
                i, c, KenkouBook::FncCellText(m_book.yearTable[size_t(i)][size_t(c)], c <= 2));
    }
    grdYear->setRedraw(true);
    grdYear->Select(1, 1);
}

void frmKenkou::onMonthEdit(int row, int col)
{
    grdMonth->setTextMatrix(row, col,
                            m_book.FncMonthEdit(row, col, grdMonth->TextMatrix(row, col)));
}

void frmKenkou::onYearEdit(int row, int col)
{
    grdYear->setTextMatrix(row, col, m_book.FncYearEdit(row, col, grdYear->TextMatrix(row, col)));
}

void frmKenkou::pageMonthYear(int step)
{
    if (step < 0 && m_book.monthYear <= 1900) {
        mb::FncMsgBox(msg::kFrom1900, mb::vbOKOnly, dailylog::msg::kAppTitle);
        return;
    }
    if (step > 0 && m_book.monthYear >= 9999) {
        mb::FncMsgBox(msg::kTo9999, mb::vbOKOnly, dailylog::msg::kAppTitle);
        return;
    }
    if (!saveOrSay(m_book.FncMonthSave())) return;
    m_book.monthShown = false;
    m_book.monthYear = int16_t(m_book.monthYear + step);
    SubMonthGridDisp();
}

// ---- cards -----------------------------------------------------------------------------------

void frmKenkou::markChanged()
{
    if (!m_filling) card().ChgFlg = 1;
}

int16_t frmKenkou::SubGetAge(int16_t by, int16_t bm, int16_t bd, int16_t& age, int16_t y, int16_t m,
                             int16_t d)
{
    const QDate birth = platform::vb::DateSerial(by, bm, bd);
    const QDate date = platform::vb::DateSerial(y, m, d);
    if (!birth.isValid() || !date.isValid() || birth.daysTo(date) < 0) return 0;
    const bool reached = m > bm || (m == bm && d >= bd);
    age = int16_t(reached ? y - by : y - by - 1);
    return 1;
}

QString frmKenkou::FncAgeText(int32_t birthSerial, const QString& eraText, int16_t y, int16_t m,
                              int16_t d)
{
    if (y == 9999 && m == 12 && d > 31) return QString();
    common::cards::basFixed::SubWarekiToSeireki(platform::vb::Trim(eraText), y, m, d);
    if (birthSerial < 1) return QString();
    const QDate b = platform::vb::dateFromSerial(birthSerial);
    int16_t age = 0;
    if (SubGetAge(int16_t(b.year()), int16_t(b.month()), int16_t(b.day()), age, y, m, d) == 0)
        return QString();
    return age > 0 ? QString::number(age) : QString();
}

void frmKenkou::refreshAge(QLineEdit* ageBox, QComboBox* era, QLineEdit* y, QLineEdit* m,
                           QLineEdit* d)
{
    ageBox->setText(FncAgeText(mBirthDate, era->currentText(), leading(y), leading(m), leading(d)));
}

void frmKenkou::onEraChanged(QComboBox* era, QLineEdit* y, QLineEdit* m, QLineEdit* d)
{
    common::cards::basOrb::SubRekiChange(
        y, m, d, era, OldRekiText.isEmpty() ? QStringLiteral("西暦") : OldRekiText);
    y->setMaxLength(era->currentIndex() == 0 ? 4 : 2);
    OldRekiText = platform::vb::Trim(era->currentText());
    card().ChgFlg = 1;
}

bool frmKenkou::FncDateEntered()
{
    if (card().CardType == 211) {
        if (platform::vb::Trim(txtKNen->text()).isEmpty() ||
            platform::vb::Trim(txtKTuki->text()).isEmpty() ||
            platform::vb::Trim(txtKHi->text()).isEmpty()) {
            mb::FncMsgBox(msg::kEnterYmd, mb::vbOKOnly, dailylog::msg::kAppTitle);
            return false;
        }
    } else if (card().CardType == 212) {
        if (leading(txtSNen) == 0 || leading(txtSTuki) == 0 || leading(txtSHi) == 0) {
            mb::FncMsgBox(msg::kEnterCheckDate, mb::vbOKOnly, dailylog::msg::kAppTitle);
            return false;
        }
    }
    return true;
}

int16_t frmKenkou::FncCardCheck()
{
    auto& c = card();
    if (c.CardType != 211 && c.CardType != 212) return 0;
    if (c.ChgFlg <= 0) return 0;
    if (!QString::number(c.ChgFlg).contains(QLatin1Char('1'))) return 0;
    const int16_t answer = common::cards::basOrb::FncConfirmMsg(c.StoredFlg == 0 ? 3 : 4);
    if (answer == mb::vbCancel) return 9;
    if (answer == mb::vbNo) {
        c.ChgFlg = 0;
        return 0;
    }
    if (!FncDateEntered()) return 9;
    if (c.StoredFlg == 0) return SubInsertCard() ? 1 : 9;
    return SubUpdateCard() ? 2 : 9;
}

void frmKenkou::SubGetKirokuInput()
{
    auto& r = nikka().KenkouRekiRec;
    if (card().RecSeqCd == 0)
        r.RecSeqCd = basKenkouCards::FncNextCardCode(211);
    else
        r.RecSeqCd = card().RecSeqCd;
    uint8_t reki = 0;
    common::cards::basCard::SubGetCardDate(cboKReki->currentText(), leading(txtKNen),
                                           leading(txtKTuki), leading(txtKHi), reki, r.Year,
                                           r.Month, r.Day);
    r.RecRekiFlg = reki;
    r.Age = int16_t(platform::vb::Val(platform::vb::Trim(txtKAge->text())));
    r.KirokuMemo = platform::vb::Trim(txtKMemo->toPlainText());
}

void frmKenkou::SubSindanGet()
{
    auto& r = nikka().KenkouSindanRec;
    if (card().RecSeqCd == 0)
        r.RecSeqCd = basKenkouCards::FncNextCardCode(212);
    else
        r.RecSeqCd = card().RecSeqCd;
    uint8_t reki = 0;
    common::cards::basCard::SubGetCardDate(cboSReki->currentText(), leading(txtSNen),
                                           leading(txtSTuki), leading(txtSHi), reki, r.Year,
                                           r.Month, r.Day);
    r.RecRekiFlg = reki;
    auto whole = [](QLineEdit* e) {
        return int16_t(platform::vb::Val(platform::vb::Trim(e->text())));
    };
    auto single = [](QLineEdit* e) { return float(platform::vb::Val(e->text())); };
    auto even = [](QLineEdit* e) { return platform::vb::CInt(platform::vb::Val(e->text())); };
    r.Age = whole(txtSAge);
    r.Sintyo = single(txtSSintyo);
    r.Taijyu = single(txtSTaijyu);
    r.EyeRight = single(txtSEye[0]);
    r.EyeLeft = single(txtSEye[1]);
    r.EyeRightC = single(txtSEye[2]);
    r.EyeLeftC = single(txtSEye[3]);
    r.PeePHFlg = uint8_t(std::max(0, optSPee[0]->checkedId()));
    r.PeeSGFlg = uint8_t(std::max(0, optSPee[1]->checkedId()));
    r.PeePRFlg = uint8_t(std::max(0, optSPee[2]->checkedId()));
    r.PeeOCFlg = uint8_t(std::max(0, optSPee[3]->checkedId()));
    r.GOT = whole(txtSGot);
    r.GPT = whole(txtSGpt);
    r.RBC = whole(txtSRbc);
    r.WBC = whole(txtSWbc);
    r.AllCL = whole(txtSAllcl);
    r.HDLCL = whole(txtSHdlcl);
    r.BP = single(txtSBp);
    r.BS = even(txtSBs);
    r.NF = even(txtSNf);
    r.UA = even(txtSUa);
    r.BPHigh = whole(txtSKetuatuH);
    r.BPLow = whole(txtSKetuatuL);
    if (QPlainTextEdit* box = memoBox()) card().MemoText = box->toPlainText();
    r.SindanMemo = platform::vb::Trim(card().MemoText);
}

QPlainTextEdit* frmKenkou::memoBox() const
{
    return m_memo && card().MemoOpen == 1
               ? m_memo->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"))
               : nullptr;
}

void frmKenkou::SubSindanSet()
{
    const auto& r = nikka().KenkouSindanRec;
    m_filling = true;
    common::cards::basOrb::SubSetDateBox(r.RecRekiFlg, r.Year, r.Month, r.Day, cboSReki, txtSNen,
                                         txtSTuki, txtSHi);
    OldRekiText = cboSReki->currentText();
    txtSAge->setText(cellWhole(r.Age));
    txtSSintyo->setText(cellNumber(r.Sintyo));
    txtSTaijyu->setText(cellNumber(r.Taijyu));
    const std::array<float, 4> eyes = {r.EyeRight, r.EyeLeft, r.EyeRightC, r.EyeLeftC};
    for (size_t i = 0; i < eyes.size(); ++i)
        txtSEye[i]->setText(platform::vb::Format(double(eyes[i]), QStringLiteral("0.0")));
    const std::array<uint8_t, 4> pee = {r.PeePHFlg, r.PeeSGFlg, r.PeePRFlg, r.PeeOCFlg};
    for (size_t i = 0; i < pee.size(); ++i)
        if (QAbstractButton* b = optSPee[i]->button(std::min<int>(pee[i], 3))) b->setChecked(true);
    txtSGot->setText(cellWhole(r.GOT));
    txtSGpt->setText(cellWhole(r.GPT));
    txtSRbc->setText(cellWhole(r.RBC));
    txtSWbc->setText(cellWhole(r.WBC));
    txtSAllcl->setText(cellWhole(r.AllCL));
    txtSHdlcl->setText(cellWhole(r.HDLCL));
    txtSBp->setText(cellNumber(r.BP));
    txtSBs->setText(cellWhole(r.BS));
    txtSNf->setText(cellWhole(r.NF));
    txtSUa->setText(cellWhole(r.UA));
    txtSKetuatuH->setText(cellWhole(r.BPHigh));
    txtSKetuatuL->setText(cellWhole(r.BPLow));
    m_filling = false;
    if (QPlainTextEdit* box = memoBox()) {
        const int16_t keep = card().ChgFlg;
        box->setPlainText(card().MemoText);
        card().ChgFlg = keep;
    }
}

void frmKenkou::CardNotify()
{
    SubClearCard();
    card().MemoText = nikka().KenkouSindanRec.SindanMemo;
    SubSindanSet();
    card().StoredFlg = 1;
    card().ChgFlg = 0;
    card().RecSeqCd = nikka().KenkouSindanRec.RecSeqCd;
    SubCardIcons();
}

void frmKenkou::SubClearCard()
{
    m_filling = true;
    if (card().CardType == 211) {
        cboKReki->setCurrentIndex(0);
        for (QLineEdit* e : {txtKNen, txtKTuki, txtKHi, txtKAge}) e->clear();
        txtKNen->setMaxLength(4);
        txtKMemo->clear();
        const int blank = m_kirokuCount + 1;
        if (blank < grdKiroku->Rows()) grdKiroku->Select(blank, 0, blank, 2);
    } else if (card().CardType == 212) {
        cboSReki->setCurrentIndex(0);
        txtSNen->setMaxLength(4);
        for (QLineEdit* e : m_pages->widget(4)->findChildren<QLineEdit*>()) e->clear();
        for (QButtonGroup* g : optSPee) g->button(3)->setChecked(true);
        if (QPlainTextEdit* box = memoBox()) box->clear();
        card().MemoText.clear();
    }
    OldRekiText = QStringLiteral("西暦");
    m_filling = false;
    card().RecSeqCd = 0;
    card().ChgFlg = 0;
    card().StoredFlg = 0;
}

void frmKenkou::SubCardIcons()
{
    const bool card_tab = card().CardType == 211 || card().CardType == 212;
    const bool stored = card().StoredFlg == 1;
    imgToolIcon[2]->setVisible(card_tab && stored);
    imgToolIcon[3]->setVisible(card_tab && stored);
    imgToolIconF[2]->setVisible(card_tab && !stored);
    imgToolIconF[3]->setVisible(card_tab && !stored);
}

bool frmKenkou::SubInsertCard()
{
    if (card().CardType == 211)
        SubGetKirokuInput();
    else
        SubSindanGet();
    return saveOrSay(basKenkouCards::FncInsertCard(card().CardType));
}

bool frmKenkou::SubUpdateCard()
{
    if (card().CardType == 212) {
        // A check is written only when its fields or its memo changed.
        const QString digits = QStringLiteral("%1").arg(card().ChgFlg, 3, 10, QLatin1Char('0'));
        if (digits.at(1) != QLatin1Char('1') && digits.at(2) != QLatin1Char('1')) return true;
        SubSindanGet();
    } else {
        SubGetKirokuInput();
    }
    return saveOrSay(basKenkouCards::FncUpdateCard(card().CardType, card().RecSeqCd));
}

void frmKenkou::SubNewCard()
{
    const int16_t r = FncCardCheck();
    if (r == 9) {
        m_newCancelFlg = 1;
        return;
    }
    if ((r == 1 || r == 2) && card().CardType == 211) SubKirokuListDisp();
    SubClearCard();
    SubCardIcons();
}

void frmKenkou::SubSaveCard(int16_t overwrite)
{
    auto& c = card();
    if (c.CardType != 211 && c.CardType != 212) return;
    if (overwrite == 1 && c.StoredFlg == 1) {
        if (!FncDateEntered()) return;
        c.ChgFlg = 111;
        if (!SubUpdateCard()) return;
    } else {
        if (!FncDateEntered()) return;
        if (c.ChgFlg <= 0) return;
        const int32_t keepSeq = c.RecSeqCd;
        const int16_t keepStored = c.StoredFlg;
        c.StoredFlg = 0;
        c.RecSeqCd = 0;
        if (!SubInsertCard()) {
            c.RecSeqCd = keepSeq;
            c.StoredFlg = keepStored;
            return;
        }
    }
    SubClearCard();
    SubCardIcons();
    if (c.CardType == 211) SubKirokuListDisp();
}

void frmKenkou::SubDeleteCard()
{
    auto& c = card();
    if (c.CardType != 211 && c.CardType != 212) return;
    if (common::cards::basOrb::FncConfirmMsg(5) != mb::vbYes) return;
    if (c.RecSeqCd == 0) return;
    if (!basKenkouCards::FncDeleteCard(c.CardType, c.RecSeqCd)) {
        mb::FncMsgBox(QStringLiteral("カードを削除できませんでした。"), mb::vbExclamation,
                      dailylog::msg::kAppTitle);
        return;
    }
    SubClearCard();
    if (c.CardType == 211) SubKirokuListDisp();
    SubCardIcons();
}

void frmKenkou::SubKirokuListDisp()
{
    QList<KenkouRekiRecord> entries;
    basKenkouCards::FncKirokuList(entries);
    m_filling = true;
    grdKiroku->setRedraw(false);
    grdKiroku->setRows(std::max(20, int(entries.size()) + 2));
    for (int r = 1; r < grdKiroku->Rows(); ++r) {
        grdKiroku->setRowData(r, 0);
        for (int c = 0; c < 3; ++c) grdKiroku->setTextMatrix(r, c, QString());
    }
    m_kirokuCount = int(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const KenkouRekiRecord& r = entries[i];
        const int row = i + 1;
        grdKiroku->setTextMatrix(row, 0,
                                 common::cards::basOrb::FncListDateText(r.Year, r.Month, r.Day));
        grdKiroku->setTextMatrix(row, 1, QString::number(r.Age));
        QString memo = common::cards::basOrb::FncCutNull(r.KirokuMemo);
        memo.remove(QStringLiteral("\r\n"));
        memo.remove(QLatin1Char('\n'));
        memo.remove(QLatin1Char('\t'));
        grdKiroku->setTextMatrix(row, 2, platform::text::cutCp932(memo, 60));
        grdKiroku->setRowData(row, r.RecSeqCd);
    }
    grdKiroku->Select(m_kirokuCount + 1, 0, m_kirokuCount + 1, 2);
    grdKiroku->setRedraw(true);
    m_filling = false;
}

void frmKenkou::onKirokuRowChanged(int row)
{
    const int32_t code = grdKiroku->RowData(row).toInt();
    if (code != 0 && basKenkouCards::FncReadCard(211, code)) {
        const auto& r = nikka().KenkouRekiRec;
        m_filling = true;
        common::cards::basOrb::SubSetDateBox(r.RecRekiFlg, r.Year, r.Month, r.Day, cboKReki,
                                             txtKNen, txtKTuki, txtKHi);
        OldRekiText = cboKReki->currentText();
        txtKAge->setText(QString::number(r.Age));
        txtKMemo->setPlainText(r.KirokuMemo);
        m_filling = false;
        card().StoredFlg = 1;
        card().ChgFlg = 0;
    } else {
        SubClearCard();
    }
    SubCardIcons();
    card().RecSeqCd = code;
}

void frmKenkou::SubSindanPage(int16_t direction)
{
    if (platform::vb::Trim(cboKenkou->currentText()).isEmpty() || card().CardType != 212) return;
    if (FncCardCheck() == 9) return;
    auto& c = card();
    int32_t date = 0;
    if (c.RecSeqCd == 0) {
        c.StoredFlg = 0;
        c.ChgFlg = 0;
        SubCardIcons();
    } else {
        const auto& s = nikka().KenkouSindanRec;
        date = int32_t(s.Year) * 10000 + s.Month * 100 + s.Day;
    }
    if (basKenkouCards::FncSindanPage(direction, date, c.RecSeqCd)) CardNotify();
    c.ChgFlg = 0;
}

void frmKenkou::SubShowSindanList()
{
    if (card().CardType != 212) return;
    SubNewCard();
    if (m_newCancelFlg == 1) {
        m_newCancelFlg = 0;
        return;
    }
    auto* list = new sindan_l_frm(this, window());
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
}

}  // namespace dailylog::health
