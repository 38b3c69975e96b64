/*
 * Shows the totals of one kind as bars or a pie beside a list of the items and their amounts. The
 * opener hands over the tables before the first show; load then picks the kind, SubSetSyukeiKind
 * works out the item count and axis scale, and a drawing method rebuilds the chart and list from
 * them. The list's scroll position chooses which items the bars show, so scrolling redraws them.
 * Items are numbered from 1 throughout while list rows count from 0, so item k sits in row k - 1.
 * Closing by whichever way ends in unload, which does its work once.
 */
#include "homeledger/graphs/frmSyukeiGraphBar.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QToolButton>
#include <QValueAxis>
#include <cmath>

#include "common/print/basPrint3.h"
#include "common/text/basSuji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/graphs/GraphPalette.h"
#include "homeledger/graphs/PieLabels.h"
#include "homeledger/graphs/basComGraph.h"
#include "homeledger/graphs/frmPRSELECT4.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/probehook/PictureDrawing.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {

// The most items drawn as bars at one time; the others are reached by scrolling the list.
constexpr int kMaxBars = 25;
// The ini section under which load reads the window position and unload saves it.
const QString kBarSection = QStringLiteral("グラフ");

// The series span: the largest upper index handed over, one more below level 0, and at least
// the item count, so the last account or card of a table counted from 0 is listed and drawn.
int seriesSpan(int maxIndex, int16_t syori, int count)
{
    // Three accounts counted from 0 have a largest index of 2, and the count lifts the span to 3.
    // Below level 0 a largest index of 5 gives 6.
    return std::max(syori == 0 ? maxIndex : maxIndex + 1, count);
}

// The print icon of the tool strip: a small printer, drawn here.
QIcon printerIcon()
{
    // The order of drawing matters: the body covers the lower end of the sheet going in, and the
    // sheet coming out covers part of the body.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(7, 2, 10, 8);  // paper going in
    p.setBrush(QColor(160, 160, 160));
    p.drawRoundedRect(2, 9, 20, 9, 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(6, 15, 12, 7);  // paper coming out
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(8, 18, 16, 18);
    p.drawLine(8, 20, 14, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 160, 0));
    p.drawEllipse(QPointF(18.5, 12), 1.2, 1.2);
    return QIcon(picture);
}

}  // namespace

// Builds the controls once, with nothing drawn yet: the tables may still be missing, so captions,
// enabled states and the first drawing wait for load.
frmSyukeiGraphBar::frmSyukeiGraphBar(QWidget* parent) : QDialog(parent)
{
    using common::ui::twipsRect;
    setObjectName(QStringLiteral("frmSyukeiGraphBar"));
    setWindowTitle(QStringLiteral("グラフ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(twipsRect(0, 0, 10725, 6975).size());
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // The style's grey for an option that is off is the window's own grey: a darker one keeps
    // its caption readable (口座残高 on a ledger without accounts).
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        grey.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    setPalette(grey);

    fraGraphKind = new QGroupBox(QStringLiteral("グラフ種類"), this);
    fraGraphKind->setObjectName(QStringLiteral("fraGraphKind"));
    fraGraphKind->setGeometry(twipsRect(90, 60, 2700, 600));
    const char16_t* graphKinds[2] = {u"棒グラフ", u"円グラフ"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(graphKinds[i]), fraGraphKind);
        option->setObjectName(QStringLiteral("optGraphKind_%1").arg(i));
        option->setGeometry(twipsRect(150 + 1300 * i, 250, 1200, 255));
        optGraphKind[size_t(i)] = option;
    }
    // Checked before the signals are connected, as is the first totals kind below, so neither
    // starts a drawing.
    optGraphKind[0]->setChecked(true);

    fraSyukeiKind = new QGroupBox(QStringLiteral("集計種類"), this);
    fraSyukeiKind->setObjectName(QStringLiteral("fraSyukeiKind"));
    fraSyukeiKind->setGeometry(twipsRect(2880, 60, 4100, 600));
    const char16_t* kinds[3] = {u"収入", u"支出", u"口座残高"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(kinds[i]), fraSyukeiKind);
        option->setObjectName(QStringLiteral("optSyukeiKind_%1").arg(i));
        option->setGeometry(twipsRect(150 + 1300 * i, 250, 1250, 255));
        optSyukeiKind[size_t(i)] = option;
    }
    optSyukeiKind[0]->setChecked(true);

    chk1 = new QCheckBox(QStringLiteral("予算との比較をする"), this);
    chk1->setObjectName(QStringLiteral("chk_1"));
    chk1->setGeometry(twipsRect(7100, 120, 2700, 255));
    chk1->hide();

    lblTani = new QLabel(QStringLiteral("単位："), this);
    lblTani->setObjectName(QStringLiteral("lblTani"));
    lblTani->setGeometry(twipsRect(90, 660, 600, 195));
    lbl = new QLabel(QStringLiteral("（円）"), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setGeometry(twipsRect(690, 660, 1000, 195));

    picSubTool = new QWidget(this);
    picSubTool->setObjectName(QStringLiteral("picSubTool"));
    picSubTool->setGeometry(twipsRect(7100, 420, 600, 420));
    imgSubToolIcon0 = new QToolButton(picSubTool);
    imgSubToolIcon0->setObjectName(QStringLiteral("imgSubToolIcon_0"));
    imgSubToolIcon0->setIcon(printerIcon());
    imgSubToolIcon0->setIconSize(QSize(24, 24));
    imgSubToolIcon0->setAutoRaise(true);  // raised under the pointer, pressed when clicked
    imgSubToolIcon0->setToolTip(QStringLiteral("印刷"));
    imgSubToolIcon0->setGeometry(0, 0, twipsRect(0, 0, 420, 420).width(),
                                 twipsRect(0, 0, 420, 420).height());

    ch2DSyukei = new QChartView(this);
    ch2DSyukei->setObjectName(QStringLiteral("ch2DSyukei"));
    ch2DSyukei->setGeometry(twipsRect(0, 840, 7575, 5655));
    ch2DSyukei->setRenderHint(QPainter::Antialiasing);
    platform::probehook::keepViewDrawing(ch2DSyukei);
    ch2DSyukei->chart()->legend()->hide();
    // Axis numbers carry thousands separators, as the printed graph's do.
    ch2DSyukei->chart()->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    ch2DSyukei->chart()->setLocalizeNumbers(true);
    // The pie's labels are placed again whenever the chart's area changes size.
    connect(ch2DSyukei->chart(), &QChart::plotAreaChanged, this, [this] {
        if (m_graphKind == 1) placePieLabels();
    });

    grdHimokuList = new platform::flexgrid::FlexGrid(this);
    grdHimokuList->setObjectName(QStringLiteral("grdHimokuList"));
    grdHimokuList->setGeometry(twipsRect(7560, 840, 3075, 5655));
    // Without fixed rows or columns, row 0 is already item 1. The three columns hold the colour or
    // number, the name and the amount.
    grdHimokuList->setFixedRows(0);
    grdHimokuList->setFixedCols(0);
    grdHimokuList->setCols(3);
    grdHimokuList->setRows(0);

    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(twipsRect(9360, 6540, 1230, 375));

    // A child of the chart view, so showHover places it in the view's coordinates and it can't
    // leave the chart.
    m_onBar = new QLabel(ch2DSyukei);
    m_onBar->setObjectName(QStringLiteral("OnBar"));
    m_onBar->setFrameShape(QFrame::Box);
    m_onBar->setAutoFillBackground(true);
    QPalette onBar = m_onBar->palette();
    onBar.setColor(QPalette::Window, QColor(255, 224, 192));
    m_onBar->setPalette(onBar);
    m_onBar->hide();

    for (int i = 0; i < 2; ++i)
        connect(optGraphKind[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of option fires toggled twice, once for the button going off. Taking only
            // the one going on gives one redraw, and m_loaded holds back changes made before load.
            if (on && m_loaded) onGraphKind(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(optSyukeiKind[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_loaded) onSyukeiKind(i);
        });
    // clicked, not toggled: the code itself unticks this box in several places and then draws, and
    // that must not start a second drawing.
    connect(chk1, &QCheckBox::clicked, this, &frmSyukeiGraphBar::onCompareClicked);
    connect(grdHimokuList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &frmSyukeiGraphBar::onScrolled);
    connect(imgSubToolIcon0, &QToolButton::clicked, this, &frmSyukeiGraphBar::SubPrintGraph);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

frmSyukeiGraphBar::~frmSyukeiGraphBar()
{
    // Does nothing if the window was closed properly before or was never shown.
    unload();
    // The chart goes with the window's children, after this part of the window: it must not
    // call back into it while it goes.
    disconnect(ch2DSyukei->chart(), nullptr, this, nullptr);
    // Only forgets the pointers; the labels are child items of the chart and are deleted with it.
    m_pieLabels.clear();
}

QChart* frmSyukeiGraphBar::chart() const { return ch2DSyukei->chart(); }

QColor frmSyukeiGraphBar::itemColor(int item) const
{
    // Slot 0 is a placeholder, so item numbers start at 1. An unknown item gets an invalid colour,
    // which SubGraphDrawPie tests for.
    return item >= 1 && size_t(item) < m_colors.size() ? m_colors[size_t(item)] : QColor();
}

void frmSyukeiGraphBar::SetTbl(const std::vector<int32_t>& table, int16_t pOpt)
{
    // The slots are 0 and 1 for income and expense and 2 for account balances; free totals and
    // card amounts also use slot 0 (see slotOfKind).
    if (pOpt >= 0 && pOpt <= 2) m_tbl[size_t(pOpt)] = table;
    // Grows and never shrinks, so it ends as the largest last index over the tables handed in. An
    // empty table counts as -1 and changes nothing.
    m_maxIndex = std::max(m_maxIndex, int(table.size()) - 1);
}

void frmSyukeiGraphBar::PreSetTbl(const std::vector<int32_t>& table, int16_t pOpt)
{
    // Comparison tables don't widen the span, which follows the main amounts and the item count.
    if (pOpt >= 0 && pOpt <= 2) m_preTbl[size_t(pOpt)] = table;
}

// --- The current kind ------------------------------------------------------------------------

int frmSyukeiGraphBar::slotOfKind() const
{
    // Kinds 0, 3, 4 and 5 share slot 0. They can't collide within a window, because load hides the
    // other two options for kinds 3 to 5.
    if (m_opt == 1) return 1;
    if (m_opt == 2) return 2;
    return 0;
}

int frmSyukeiGraphBar::itemCount() const
{
    // Below level 0 just two tables exist, so kind 1 means expense and whatever else means income.
    // At level 0 each kind has its own source, and a kind outside 0 to 3 counts the cards.
    const KakeiState& k = kakei();
    if (m_syori == 1) return tblCount(m_opt == 1 ? k.UtiwakeOutTbl : k.UtiwakeInTbl);
    if (m_syori == 2) return tblCount(m_opt == 1 ? k.Utiwake2OutTbl : k.Utiwake2InTbl);
    switch (m_opt) {
        case 0:
            return tblCount(k.HimokuInTbl);
        case 1:
            return tblCount(k.HimokuOutTbl);
        case 2:
            return int(k.KouzaTbl.size());
        case 3:
            return tblCount(k.JiyuTbl);
        default:
            return int(k.CreditTbl.size());
    }
}

QString frmSyukeiGraphBar::itemName(int k) const
{
    // Must choose the same source as itemCount, or names and amounts would belong to different
    // items.
    const KakeiState& s = kakei();
    const HimokuTbl* table = nullptr;
    if (m_syori == 1)
        table = m_opt == 1 ? &s.UtiwakeOutTbl : &s.UtiwakeInTbl;
    else if (m_syori == 2)
        table = m_opt == 1 ? &s.Utiwake2OutTbl : &s.Utiwake2InTbl;
    else if (m_opt == 0)
        table = &s.HimokuInTbl;
    else if (m_opt == 1)
        table = &s.HimokuOutTbl;
    else if (m_opt == 3)
        table = &s.JiyuTbl;
    // The item tables are read from index 1, so k is used as it is, while accounts and cards below
    // are read at k - 1. A number out of range gives an empty name.
    if (table)
        return k >= 1 && k <= tblCount(*table) ? (*table)[size_t(k)].HmkNm.trimmed() : QString();
    if (m_opt == 2)
        return k >= 1 && size_t(k) <= s.KouzaTbl.size() ? s.KouzaTbl[size_t(k - 1)].BankNm.trimmed()
                                                        : QString();
    return k >= 1 && size_t(k) <= s.CreditTbl.size() ? s.CreditTbl[size_t(k - 1)].CreditNm.trimmed()
                                                     : QString();
}

int32_t frmSyukeiGraphBar::amountOf(const std::vector<int32_t>& table, int k) const
{
    // Account and card amounts start at index 0, the others at index 1. Item 3 is therefore read
    // from index 2 for accounts but from index 3 for income. An index beyond the table counts as
    // 0, so a short table is no error.
    const bool fromZero = m_syori == 0 && (m_opt == 2 || m_opt == 4 || m_opt == 5);
    const int index = fromZero ? k - 1 : k;
    return index >= 0 && size_t(index) < table.size() ? table[size_t(index)] : 0;
}

// The grid's answer is held at 0 or above, because the drawings add it to item numbers.
int frmSyukeiGraphBar::topRow() const { return std::max(0, grdHimokuList->TopRow()); }

void frmSyukeiGraphBar::setUnitLabel(double factor)
{
    // The label follows the same factor the plotted values are multiplied by, so each drawing
    // calls this with its own factor.
    lbl->setText(factor < 1 ? QStringLiteral("（万円）") : QStringLiteral("（円）"));
}

// --- Opening ---------------------------------------------------------------------------------

void frmSyukeiGraphBar::showEvent(QShowEvent* event)
{
    // Loads before the window appears, and on the first show only; showing it again keeps the
    // current drawing.
    if (!m_loaded) load();
    QDialog::showEvent(event);
}

void frmSyukeiGraphBar::load()
{
    // Set first, because the option handlers ignore changes until it is true and the setChecked
    // near the end of this method relies on them.
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, kBarSection, 1400, 100, 6975, 10725,
                                          kakei().SuitouIniPath);
    // The choice of income, expense or balances exists at level 0; the finer levels stay with the
    // kind the opener set.
    fraSyukeiKind->setVisible(m_syori == 0);
    m_lower = m_upperMain = m_upperComp = 0;
    m_graphKind = 0;

    bool optChanged = false;
    if (m_opt == 3 || m_opt == 4 || m_opt == 5) {
        const char16_t* captions[3] = {u"自由集計", u"ｸﾚｼﾞｯﾄ使用", u"ｸﾚｼﾞｯﾄ引落"};
        // The first option is reused as a caption for the one kind shown: kind 5 takes
        // captions[2]. It remains checked and the other two go, so the kind can't be changed.
        optSyukeiKind[0]->setText(QString::fromUtf16(captions[m_opt - 3]));
        optSyukeiKind[1]->hide();
        optSyukeiKind[2]->hide();
    } else if (m_syori == 0) {
        const KakeiState& k = kakei();
        optSyukeiKind[0]->setEnabled(tblCount(k.HimokuInTbl) > 0);
        optSyukeiKind[1]->setEnabled(tblCount(k.HimokuOutTbl) > 0);
        optSyukeiKind[2]->setEnabled(!k.KouzaTbl.empty());
        // Opening on income without income items moves on to expense if that has items, else to
        // the balances.
        if (m_opt == 0 && tblCount(k.HimokuInTbl) == 0) {
            m_opt = tblCount(k.HimokuOutTbl) > 0 ? 1 : 2;
            optChanged = true;
        }
    }
    m_colorsTaken = false;
    // Comes before the drawing below, which needs the item count, the number of bars, the scale
    // and the step.
    SubSetSyukeiKind();
    if (m_hikakuMode != 0) {
        chk1->show();
        const char16_t* captions[3] = {u"予算との比較をする", u"前月との比較をする",
                                       u"前年との比較をする"};
        // Modes 1 to 3 mean budget, previous month and previous year; the clamp keeps other
        // non-zero values inside the caption array.
        chk1->setText(QString::fromUtf16(captions[std::clamp<int>(m_hikakuMode, 1, 3) - 1]));
    }
    onGraphKind(0);
    // Brings the option in line with the changed kind. The toggled signal runs onSyukeiKind, so
    // the chart is drawn again for that kind.
    if (optChanged) optSyukeiKind[size_t(m_opt)]->setChecked(true);
    DlgForms().Add(this);
}

// Works out everything that depends on the kind and level: the title, the item count, the scale of
// both series and the number of bars. Call it after each change of m_opt and before drawing.
void frmSyukeiGraphBar::SubSetSyukeiKind()
{
    int32_t mainMax = 0, compMax = 0, minimum = 0;
    static const char16_t* words[3][6] = {{u"収入費目", u"支出費目", u"口座残高", u"自由集計",
                                           u"クレジット使用金額", u"クレジット引落金額"},
                                          {u"収入内訳", u"支出内訳", u"", u"", u"", u""},
                                          {u"収入内訳２", u"支出内訳２", u"", u"", u"", u""}};
    // The clamps protect the lookup in words. The finer levels have names for income and expense
    // only.
    const int level = std::clamp<int>(m_syori, 0, 2);
    const int kind = std::clamp<int>(m_opt, 0, 5);
    setWindowTitle(QStringLiteral("集計グラフ　") + QString::fromUtf16(words[level][kind]) +
                   QStringLiteral("   "));
    m_count = itemCount();
    const std::vector<int32_t>& amounts = m_tbl[size_t(slotOfKind())];
    // Both limits start at 0, so the axis includes zero: amounts of 300 and 500 give 0 to 500,
    // while a balance of -200 beside 500 gives -200 to 500.
    for (int k = 1; k <= m_count; ++k) {
        const int32_t v = amountOf(amounts, k);
        mainMax = std::max(mainMax, v);
        minimum = std::min(minimum, v);
    }
    if (m_hikakuMode != 0) {
        chk1->show();
        // Balances have no comparison, so compMax stays 0 for them.
        if (m_opt != 2) {
            const std::vector<int32_t>& comp = m_preTbl[size_t(slotOfKind())];
            for (int k = 1; k <= m_count; ++k) compMax = std::max(compMax, amountOf(comp, k));
        }
    }
    float step1 = 0, step2 = 0;
    // Each series gets its own upper end and step, while both calls work from the same minimum.
    // The larger step is kept so that one axis can serve both series.
    basComGraph::SubAxisScaleL(mainMax, minimum, step1, m_upperMain, m_lower);
    basComGraph::SubAxisScaleL(compMax, minimum, step2, m_upperComp, m_lower);
    m_step = std::max(step1, step2);
    // 40 items give 25 bars, 12 items give 12.
    m_shown = std::min(m_count, kMaxBars);
    // The print button belongs to the bar graph and needs at least one bar.
    imgSubToolIcon0->setVisible(m_graphKind == 0 && m_shown != 0);
}

// Fills the list and sums the amounts into m_listTotal. The drawing methods call it before they
// colour the first column, because the rows must exist by then.
void frmSyukeiGraphBar::SubSetHimokuList(int n)
{
    const double factor = factorFor(m_upperMain);
    m_listTotal = 0;
    grdHimokuList->setRows(m_count);
    grdHimokuList->setColWidth(0, 380);
    grdHimokuList->setColAlignment(0, platform::flexgrid::flexAlignCenterCenter);
    grdHimokuList->setColWidth(1, 1650);
    const std::vector<int32_t>& amounts = m_tbl[size_t(slotOfKind())];
    int widest = 0;
    const QFontMetrics metrics(grdHimokuList->font());
    for (int k = 1; k <= n && k <= m_count; ++k) {
        const int32_t amount = amountOf(amounts, k);
        // Clears the item number a comparison drawing may have left here.
        grdHimokuList->setTextMatrix(k - 1, 0, QString());
        grdHimokuList->setTextMatrix(k - 1, 1, itemName(k));
        const QString text = QStringLiteral(" ¥") +
                             platform::vb::Format(double(amount), QStringLiteral("###,###,##0"));
        grdHimokuList->setTextMatrix(k - 1, 2, text);
        widest = std::max(widest, metrics.horizontalAdvance(text));
        // Summed in the chart's unit, so the pie can divide its slice values by it directly.
        m_listTotal += float(double(amount) * factor);
    }
    // The amount column is as wide as its longest amount, so no amount is cut short.
    const int needed = platform::ui::pixelsToTwipsX(widest + 12);
    // Only widens: going to a kind with shorter amounts leaves the column as it was.
    if (grdHimokuList->ColWidth(2) < needed) grdHimokuList->setColWidth(2, needed);
    // The names give up what the amounts took beyond the list's width: the three columns show
    // side by side without scrolling.
    const int frame = 2 * grdHimokuList->frameWidth();
    // Works out from the total row height whether a vertical scroll bar is needed, since that bar
    // takes width from the columns.
    const bool upright =
        grdHimokuList->verticalHeader()->length() > grdHimokuList->height() - frame;
    const int room = platform::ui::pixelsToTwipsX(grdHimokuList->RoomForColumns(upright));
    const int names = room - grdHimokuList->ColWidth(0) - grdHimokuList->ColWidth(2);
    // With room for 3000 and amounts 1200 wide, the names get 3000 - 380 - 1200 = 1420. Amounts
    // 1900 wide would leave 720, so the names stop at 900 and the list is then wider than its
    // room.
    grdHimokuList->setColWidth(1, std::clamp(names, 900, 1650));
}

QValueAxis* frmSyukeiGraphBar::valueAxis(double factor) const
{
    // Created without a parent; the chart takes ownership when the caller adds it.
    auto* axis = new QValueAxis;
    axis->setLabelsFont(font());
    // The larger unit needs a decimal place, as its numbers are small; plain yen are whole.
    axis->setLabelFormat(factor < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    // Ticks every computed step from zero (10,000 for a 65,000 maximum), not quarters of
    // whatever range the chart picks.
    const double step = double(m_step) * factor;
    // A step of 0 can't space any ticks, so the axis then keeps Qt's default ticks.
    if (step > 0) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setTickInterval(step);
    }
    return axis;
}

// Empties the chart before each drawing. removeAllSeries deletes the series, but removeAxis hands
// each axis back to the caller, so it is deleted here. The hover label goes too, because the bar
// or slice it named no longer exists.
void frmSyukeiGraphBar::resetChart()
{
    QChart* c = ch2DSyukei->chart();
    clearPieLabels();
    c->removeAllSeries();
    const auto axes = c->axes();
    for (QAbstractAxis* axis : axes) {
        c->removeAxis(axis);
        delete axis;
    }
    m_onBar->hide();
}

// --- Drawings --------------------------------------------------------------------------------

void frmSyukeiGraphBar::SubGraphDrawBar()
{
    // Draws one bar per item in the item's own colour. A bar set has a single colour, so each item
    // gets its own set, stacked, with a value at its own place and 0 elsewhere: with three bars
    // the second set holds 0, v, 0.
    const int n = seriesSpan(m_maxIndex, m_syori, m_count);
    const double factor = factorFor(m_upperMain);
    // Each item number keeps the colour it got first for the life of the window.
    if (!m_colorsTaken) m_colors.assign(1, QColor());
    m_colorsTaken = true;
    // Adds colours for new item numbers and leaves the existing ones alone. The palette repeats
    // from its start when the items outnumber it.
    for (int k = int(m_colors.size()); k <= n; ++k)
        m_colors.push_back(
            graphcolors::toQColor(graphcolors::kLines[size_t(k - 1) % graphcolors::kLines.size()]));
    // Holds back repainting until the chart is complete, so no half-built state shows.
    ch2DSyukei->setUpdatesEnabled(false);
    resetChart();
    QChart* c = ch2DSyukei->chart();
    auto* series = new QStackedBarSeries;
    series->setBarWidth(0.8);
    SubSetHimokuList(n);
    const std::vector<int32_t>& amounts = m_tbl[size_t(slotOfKind())];
    const int top = topRow();
    for (int k = 1; k <= m_shown; ++k) {
        // k is the place on the chart and o the item. With 30 items and the list scrolled down by
        // 10, place 1 shows item 11, and the loop ends after item 30 with 20 bars drawn and the
        // last five places empty.
        const int o = top + k;
        if (o > m_count) break;
        auto* set = new QBarSet(itemName(o));
        for (int p = 1; p <= m_shown; ++p)
            *set << (p == k ? double(amountOf(amounts, o)) * factor : 0.0);
        const QColor color = itemColor(o);
        set->setColor(color);
        set->setBorderColor(color.darker(130));
        // Remembered for SubGraphDrawBar2, which colours its two series with them.
        if (k <= 2) m_firstSeriesColors[size_t(k - 1)] = color;
        grdHimokuList->setCellBackColor(o - 1, 0, color);
        connect(set, &QBarSet::hovered, this, [this, k](bool status, int) {
            if (status) showHover(topRow() + k - 1);
        });
        series->append(set);
    }
    c->addSeries(series);
    auto* x = new QBarCategoryAxis;
    QStringList places;
    // At least one place, so the axis isn't empty when there are no items.
    for (int p = 1; p <= std::max(m_shown, 1); ++p) places << QString::number(p);
    x->append(places);
    x->setLabelsVisible(false);
    auto* y = valueAxis(factor);
    // With nothing above zero the upper end is set to 10, which keeps the range from collapsing.
    y->setRange(factor * m_lower, m_upperMain == 0 ? 10.0 : factor * m_upperMain);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    setUnitLabel(factor);
    ch2DSyukei->setUpdatesEnabled(true);
}

// Draws amount and comparison side by side for each visible item. Colour now tells the two series
// apart instead of the items, so the list shows item numbers that match the labels under the bars.
void frmSyukeiGraphBar::SubGraphDrawBar2(int16_t pOpt, const std::vector<int32_t>& sums,
                                         const std::vector<int32_t>& preSums)
{
    Q_UNUSED(pOpt);
    const int n = seriesSpan(m_maxIndex, m_syori, m_count);
    // Both series share the axis, so the larger upper end decides the range and the unit.
    const int32_t upper = std::max(m_upperMain, m_upperComp);
    const double factor = factorFor(upper);
    ch2DSyukei->setUpdatesEnabled(false);
    resetChart();
    QChart* c = ch2DSyukei->chart();
    auto* series = new QBarSeries;
    auto* main = new QBarSet(QStringLiteral("金額"));
    auto* comp = new QBarSet(chk1->text());
    SubSetHimokuList(n);
    const int top = topRow();
    QStringList categories;
    for (int k = 1; k <= m_shown; ++k) {
        const int o = top + k;
        if (o > m_count) break;
        *main << double(amountOf(sums, o)) * factor;
        *comp << double(amountOf(preSums, o)) * factor;
        // Takes away the item colour left by SubGraphDrawBar and puts the number in its place.
        grdHimokuList->setCellBackColor(o - 1, 0, palette().color(QPalette::Window));
        grdHimokuList->setTextMatrix(o - 1, 0, QStringLiteral("(%1)").arg(o));
        categories << QString::number(o);
    }
    for (QBarSet* set : {main, comp}) {
        // An invalid colour means no single-series bar has been drawn in that place yet; the
        // chart's own colour then stays.
        const QColor color = m_firstSeriesColors[set == main ? 0 : 1];
        if (color.isValid()) set->setColor(color);
        connect(set, &QBarSet::hovered, this, [this](bool status, int index) {
            // The index counts from 0 within the visible bars, so adding the top row gives the
            // list row.
            if (status) showHover(topRow() + index);
        });
    }
    series->append(main);
    series->append(comp);
    c->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->setLabelsFont(font());
    x->append(categories);
    auto* y = valueAxis(factor);
    y->setRange(factor * m_lower, upper == 0 ? 10.0 : factor * upper);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    setUnitLabel(factor);
    ch2DSyukei->setUpdatesEnabled(true);
}

// Draws all items at once, without the limit of 25 and independent of the list's scroll position.
// It uses the colours the bar drawing assigned, so an item looks the same in both graphs.
void frmSyukeiGraphBar::SubGraphDrawPie()
{
    const int n = seriesSpan(m_maxIndex, m_syori, m_count);
    const double factor = factorFor(m_upperMain);
    ch2DSyukei->setUpdatesEnabled(false);
    resetChart();
    SubSetHimokuList(n);
    auto* pie = new QPieSeries;
    const std::vector<int32_t>& amounts = m_tbl[size_t(slotOfKind())];
    for (int k = 1; k <= m_count; ++k) {
        const float v = k <= n ? float(double(amountOf(amounts, k)) * factor) : 0.0f;
        auto* slice = pie->append(itemName(k), double(v));
        // An item without an assigned colour gets one by the same rule as in SubGraphDrawBar.
        const QColor color =
            k <= n && itemColor(k).isValid()
                ? itemColor(k)
                : graphcolors::toQColor(
                      graphcolors::kLines[size_t(k - 1) % graphcolors::kLines.size()]);
        slice->setColor(color);
        if (k > n) continue;
        // The share is a percentage of the list total: 2500 out of 10000 gives 25. A total of 0
        // can't be divided by, so the value itself is used.
        const float share =
            m_listTotal == 0
                ? v
                : float(common::basSuji::FncRound(double(v * 100.0f / m_listTotal), 1, 1));
        if (v > 0) {
            // The window stands the label beside the pie itself (placePieLabels).
            slice->setLabel(grdHimokuList->TextMatrix(k - 1, 1) + QStringLiteral(" ") +
                            platform::vb::SingleToString(share) + QStringLiteral("%"));
            // The slice carries the text for placePieLabels while Qt's own label stays hidden.
            // Items without a positive amount get an empty text, which makes placePieLabels skip
            // them.
            slice->setLabelVisible(false);
        } else {
            slice->setLabel(QString());
        }
        grdHimokuList->setCellBackColor(k - 1, 0, color);
        connect(slice, &QPieSlice::hovered, this, [this, k](bool status) {
            if (status) showHover(k - 1);
        });
    }
    ch2DSyukei->chart()->addSeries(pie);
    setUnitLabel(factor);
    // Called after addSeries, because it finds the pie through the chart. The plot area need not
    // change on a redraw, so its signal can't be relied on here.
    placePieLabels();
    ch2DSyukei->setUpdatesEnabled(true);
}

void frmSyukeiGraphBar::clearPieLabels()
{
    // Deletes the leader lines and boxes; each text is a child of its box and goes with it.
    qDeleteAll(m_pieLabels);
    m_pieLabels.clear();
}

// Places a framed label with a leader line for each slice that has a text. It starts from nothing
// each time, so it can be repeated after a redraw or a change of size.
void frmSyukeiGraphBar::placePieLabels()
{
    clearPieLabels();
    QChart* c = ch2DSyukei->chart();
    const QList<QAbstractSeries*> series = c->series();
    auto* pie = series.isEmpty() ? nullptr : qobject_cast<QPieSeries*>(series.first());
    const QRectF area = c->plotArea();
    // Stops when the chart holds bars or nothing, or has no area yet; in the last case
    // plotAreaChanged calls again once there is one.
    if (!pie || area.isEmpty()) return;
    const QPointF center(area.left() + area.width() * pie->horizontalPosition(),
                         area.top() + area.height() * pie->verticalPosition());
    // The radius of a pie that fills the plot area, which is what a pie size of 1 means to Qt.
    const double whole = std::min(area.width(), area.height()) / 2;
    const QFontMetricsF metrics(font());
    std::vector<pielabels::Label> labels;
    QList<QPieSlice*> shown;
    for (QPieSlice* slice : pie->slices()) {
        if (slice->label().isEmpty()) continue;
        // The label aims at the middle of its slice: a start of 90 and a span of 60 give 120. The
        // extra 6 and 2 leave a margin of 3 at each side and 1 above and below, matching the text
        // offset further down.
        labels.push_back(
            {slice->startAngle() + slice->angleSpan() / 2,
             QSizeF(metrics.horizontalAdvance(slice->label()) + 6, metrics.height() + 2)});
        // Kept in step with labels, so index i means the same slice in shown and in layout.spots.
        shown << slice;
    }
    // Labels stand whole anywhere on the chart's white ground; the pie as large as Qt draws it
    // (seven tenths of the area's half) while its columns of labels keep their room beside it.
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (c->layout()) c->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const QRectF room = QRectF(c->rect()).adjusted(left + 4, top + 4, -right - 4, -bottom - 4);
    const pielabels::Layout layout =
        pielabels::layOut(labels, center, whole * 0.7, whole * 0.2, room);
    // Turns the radius into Qt's relative size: 70 with a whole of 100 gives 0.7.
    pie->setPieSize(layout.radius / whole);
    const QPen pen(Qt::black, 1);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const pielabels::Spot& spot = layout.spots[size_t(i)];
        QPainterPath path(spot.start);
        path.lineTo(spot.bend);
        path.lineTo(spot.turn);
        path.lineTo(spot.end);
        auto* leader = new QGraphicsPathItem(path, c);
        leader->setPen(pen);
        // Leaders lie below the boxes, so a line passing behind a label doesn't cross its text.
        leader->setZValue(10);
        // Framed on white, so the label reads over the chart's grid.
        auto* box = new QGraphicsRectItem(spot.box, c);
        box->setPen(pen);
        box->setBrush(Qt::white);
        box->setZValue(11);
        auto* text = new QGraphicsSimpleTextItem(shown[i]->label(), box);
        text->setFont(font());
        text->setBrush(Qt::black);
        text->setPos(spot.box.topLeft() + QPointF(3, 1));
        // The text item is not listed, because deleting its box deletes it as well.
        m_pieLabels << leader << box;
    }
}

void frmSyukeiGraphBar::showHover(int row)
{
    // The row is worked out from the scroll position at the moment of hovering, so it is checked
    // against the list first.
    if (row < 0 || row >= grdHimokuList->Rows()) return;
    m_onBar->setText(grdHimokuList->TextMatrix(row, 1));
    m_onBar->adjustSize();
    const QPoint at = ch2DSyukei->mapFromGlobal(QCursor::pos()) + QPoint(10, -m_onBar->height());
    // Keeps the label inside the chart view. The inner max stops the upper limit from falling
    // below 0, which std::clamp doesn't allow, when the label is larger than the view.
    m_onBar->move(std::clamp(at.x(), 0, std::max(0, ch2DSyukei->width() - m_onBar->width())),
                  std::clamp(at.y(), 0, std::max(0, ch2DSyukei->height() - m_onBar->height())));
    // Nothing hides it when the pointer leaves a bar; it stays until the next label, redraw,
    // scroll or change of option.
    m_onBar->show();
    m_onBar->raise();
}

// --- The user's actions ----------------------------------------------------------------------

void frmSyukeiGraphBar::drawBarsOfKind()
{
    if (chk1->isChecked()) {
        // Balances can't be compared, so the drawing on show is left as it is.
        if (m_opt == 2) return;
        const int slot = slotOfKind();
        SubGraphDrawBar2(m_opt, m_tbl[size_t(slot)], m_preTbl[size_t(slot)]);
    } else {
        SubGraphDrawBar();
    }
}

void frmSyukeiGraphBar::onGraphKind(int index)
{
    m_onBar->hide();
    m_graphKind = index;
    if (index == 0) {
        chk1->setEnabled(m_opt != 2);
        // Draws the plain bars directly: the box is unticked whenever the pie is chosen, so no
        // comparison can be pending on the way back.
        SubGraphDrawBar();
        imgSubToolIcon0->setVisible(m_shown != 0);
    } else {
        chk1->setEnabled(false);
        chk1->setChecked(false);
        SubGraphDrawPie();
        imgSubToolIcon0->setVisible(false);
    }
}

// The kind is stored first, then the scale is worked out, then the chart is drawn; each step reads
// what the one before it set.
void frmSyukeiGraphBar::onSyukeiKind(int index)
{
    m_onBar->hide();
    m_opt = int16_t(index);
    SubSetSyukeiKind();
    if (m_opt == 2) {
        // Unticked before the drawing, since drawBarsOfKind draws nothing for balances while the
        // box is ticked.
        chk1->setChecked(false);
        chk1->setEnabled(false);
    } else if (m_graphKind == 1) {
        chk1->setChecked(false);
        chk1->setEnabled(false);
    } else {
        chk1->setEnabled(true);
    }
    if (m_graphKind == 1) {
        imgSubToolIcon0->setVisible(false);
        SubGraphDrawPie();
    } else {
        drawBarsOfKind();
        imgSubToolIcon0->setVisible(m_shown != 0);
    }
}

void frmSyukeiGraphBar::onCompareClicked()
{
    m_onBar->hide();
    // The comparison exists for bars only.
    if (m_graphKind != 0) return;
    drawBarsOfKind();
}

void frmSyukeiGraphBar::onScrolled()
{
    // The pie shows all items whatever the scroll position, so it needs no redraw.
    if (!m_loaded || m_graphKind != 0) return;
    m_onBar->hide();
    drawBarsOfKind();
}

// Opens the print dialog, or reuses the one still open, and hands it copies of what is on show.
// The input comes before setTitleCap, because that builds the dialog's window, whose load reads
// the kind.
void frmSyukeiGraphBar::SubPrintGraph()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!m_prSelect4) {
        m_prSelect4 = new frmPRSELECT4(this);
        m_prSelect4->setAttribute(Qt::WA_DeleteOnClose);
        // The dialog deletes itself on closing, so the pointer is cleared when it unloads and the
        // next call makes a new one.
        connect(m_prSelect4, &frmPRSELECT4::ULoadForm, this, [this] { m_prSelect4 = nullptr; });
    }
    const int slot = slotOfKind();
    m_prSelect4->setOpt2(m_opt);
    m_prSelect4->setSyori(m_syori);
    m_prSelect4->SetTbl(m_tbl[size_t(slot)]);
    if (chk1->isChecked()) {
        m_prSelect4->setMode(m_hikakuMode);
        m_prSelect4->PreSetTbl(m_preTbl[size_t(slot)]);
    } else {
        // Mode 0 makes sure a dialog used before doesn't keep an earlier comparison.
        m_prSelect4->setMode(0);
    }
    static const char16_t* titles[6] = {
        u"収入の集計グラフを印刷します。",           u"支出の集計グラフを印刷します。",
        u"口座残高の集計グラフを印刷します。",       u"自由集計の集計グラフを印刷します。",
        u"クレジット使用金額のグラフを印刷します。", u"クレジット引落金額のグラフを印刷します。"};
    m_prSelect4->setTitleCap(QString::fromUtf16(titles[std::clamp<int>(m_opt, 0, 5)]));
    m_prSelect4->setProPrintMukiFlg(0);
    m_prSelect4->SetForm(this);
    // The graph window stays out of reach until the dialog unloads.
    m_prSelect4->setWindowModality(Qt::WindowModal);
    m_prSelect4->show();
}

// --- Activation and closing ------------------------------------------------------------------

void frmSyukeiGraphBar::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Behaves modally while its opener's code runs on; not while its print dialog is up.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_prSelect4)
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

// Handles Esc, which hides the dialog without a close event. QDialog's own closeEvent also calls
// this for a visible dialog, so unload can be reached twice in one closing.
void frmSyukeiGraphBar::reject()
{
    QDialog::reject();
    unload();
}

void frmSyukeiGraphBar::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted()) unload();
}

void frmSyukeiGraphBar::unload()
{
    // Neither flag is reset, so a window is loaded and unloaded once. This also makes the repeated
    // calls from reject, closeEvent and the destructor harmless.
    if (!m_loaded || m_unloaded) return;
    m_unloaded = true;
    common::basUniChgAnsi::SubSaveFormPos(this, kBarSection, kakei().SuitouIniPath);
    for (auto& t : m_tbl) t.clear();
    for (auto& t : m_preTbl) t.clear();
    m_colors.clear();
    DlgForms().Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    basKakei::SubMainForeground();
    // Sent last, when the tables are cleared and the other windows are enabled again, so a
    // receiver finds the closing complete.
    Q_EMIT ULoadForm();
}

}  // namespace homeledger
