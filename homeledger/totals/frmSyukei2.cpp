/*
 * Splits the period total of one item over its parts in a dialog that serves both breakdown
 * levels: the constructor fixes the level, the setters hand in the choice, and the first show
 * computes everything. Names and codes come from the tables in the shared kakei() state, so the
 * right table must be loaded and the setters called before show(). A click on a first-level row
 * loads the next table and opens the same dialog one level deeper. The computed amounts stay in
 * the members until the window closes, and the bar graph is fed from them.
 */
#include "homeledger/totals/frmSyukei2.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/graphs/SyukeiGraphWindows.h"
#include "homeledger/totals/SyukeiIcons.h"
#include "homeledger/totals/frmSyukei.h"
#include "homeledger/totals/frmSyukei3.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using platform::flexgrid::FlexGrid;
const QString kNoUtiwake2 = QStringLiteral("内訳２データがありません");
constexpr int kRowTwips = 280;

// An amount equal to kSumMax appears as number signs instead of a figure. Other amounts get
// thousands separators, and the closing 0 of the pattern keeps an empty sum visible: 1234567 gives
// 1,234,567 and nothing spent gives 0.
QString utiwakeText(int32_t v)
{
    if (v == basKeisan::kSumMax) return QStringLiteral("#########");
    return platform::vb::Format(double(v), QStringLiteral("###,###,###,##0"));
}
}  // namespace

// The totals panel: eight rows of 280 twips, shaded label rows over white value rows.
class SyukeiPanel : public QWidget
{
public:
    explicit SyukeiPanel(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("p3"));
        QFont f(QStringLiteral("ＭＳ ゴシック"));
        f.setPointSizeF(9.75);
        setFont(f);
        // The extra pixel makes room for the last line of paintEvent, drawn at 8 × 280 = 2240
        // twips, just below the eighth row; without it the bottom edge would be cut off.
        setFixedSize(platform::ui::twipsToPixelsX(2000),
                     platform::ui::twipsToPixelsY(kRowTwips * 8) + 1);
    }
    std::array<QString, 8> rows;

protected:
    // Rows come in pairs of label and value. A band starts every 560 twips, two row heights, so
    // the shading falls on rows 0, 2, 4 and 6, whose text stands left, while the figures in the
    // odd rows stand right. Fills must come before lines and text, or they would cover them. An
    // empty row still gets its line.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const auto y = [](int twips) { return platform::ui::twipsToPixelsY(twips); };
        p.fillRect(rect(), Qt::white);
        for (int k = 0; k < 4; ++k)
            p.fillRect(QRect(0, y(560 * k), width(), y(kRowTwips)), QColor(255, 255, 175));
        p.setPen(Qt::black);
        for (int j = 1; j <= 8; ++j) p.drawLine(0, y(kRowTwips * j), width(), y(kRowTwips * j));
        for (int r = 0; r < 8; ++r) {
            const QRect cell(platform::ui::twipsToPixelsX(20), y(kRowTwips * r),
                             width() - platform::ui::twipsToPixelsX(70), y(kRowTwips));
            p.drawText(cell, Qt::AlignVCenter | (r % 2 == 0 ? Qt::AlignLeft : Qt::AlignRight),
                       rows[size_t(r)]);
        }
    }
};

frmSyukei2::frmSyukei2(QWidget* parent) : frmSyukei2(parent, 1) {}

frmSyukei2::frmSyukei2(QWidget* parent, int level) : QDialog(parent), m_level(level)
{
    setObjectName(level == 1 ? QStringLiteral("frmSyukei2") : QStringLiteral("frmSyukei3"));
    setWindowTitle(level == 1 ? QStringLiteral("内訳集計") : QStringLiteral("内訳２集計"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The second level takes no input away from its owner by disabling it (that would disable
    // the second level with it): it blocks its owner as a window-modal dialog instead.
    if (level == 2) setWindowModality(Qt::WindowModal);
    build();
}

// The graph window deletes itself when closed; the QPointer is then null and this delete does
// nothing.
frmSyukei2::~frmSyukei2() { delete m_graph.data(); }

void frmSyukei2::build()
{
    auto* top = new QVBoxLayout(this);
    auto* picSubTool = new QWidget(this);
    picSubTool->setObjectName(QStringLiteral("picSubTool"));
    auto* tools = new QHBoxLayout(picSubTool);
    imgSubToolIcon = new QToolButton(picSubTool);
    imgSubToolIcon->setObjectName(QStringLiteral("imgSubToolIcon_0"));
    imgSubToolIcon->setText(QStringLiteral("グラフ表示"));
    imgSubToolIcon->setToolTip(QStringLiteral("グラフ表示"));
    imgSubToolIcon->setIcon(SyukeiIcons::icon(SyukeiIcons::Kind::Graph));
    imgSubToolIcon->setIconSize(QSize(32, 32));
    imgSubToolIcon->setAutoRaise(true);
    tools->addWidget(imgSubToolIcon);
    tools->addStretch(1);
    top->addWidget(picSubTool);

    auto* head = new QHBoxLayout;
    lbl[0] =
        new QLabel(m_level == 1 ? QStringLiteral("＜費目＞") : QStringLiteral("＜内訳＞"), this);
    lbl[0]->setObjectName(QStringLiteral("lbl_0"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lbl[1] = new QLabel(QStringLiteral("＜集計期間＞"), this);
    lbl[1]->setObjectName(QStringLiteral("lbl_1"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    head->addWidget(lbl[0]);
    head->addWidget(Label1, 1);
    head->addWidget(lbl[1]);
    head->addWidget(Label3, 1);
    top->addLayout(head);

    auto* body = new QHBoxLayout;
    grdSyukei = new FlexGrid(this);
    grdSyukei->setObjectName(m_level == 1 ? QStringLiteral("grdSyukei2")
                                          : QStringLiteral("grdSyukei3"));
    grdSyukei->setFixedRows(1);
    grdSyukei->setFixedCols(0);
    body->addWidget(grdSyukei, 1);
    auto* side = new QVBoxLayout;
    p3 = new SyukeiPanel(this);
    side->addWidget(p3);
    side->addStretch(1);
    btnRet = new QPushButton(QStringLiteral("戻る"), this);
    btnRet->setObjectName(QStringLiteral("btnRet"));
    side->addWidget(btnRet);
    body->addLayout(side);
    top->addLayout(body, 1);
    // Low enough that, centred as a dialog opens, it stands whole on an 800 × 600 screen: the
    // second level is modal, and a bottom edge below the screen would hide its "戻る".
    resize(platform::ui::twipsToPixelsX(7000), platform::ui::twipsToPixelsY(5700));

    connect(btnRet, &QPushButton::clicked, this, [this] { close(); });
    connect(imgSubToolIcon, &QToolButton::clicked, this, &frmSyukei2::SubGraphShow);
    // The second level has no deeper split to open, so its grid stays deaf to clicks.
    if (m_level == 1) connect(grdSyukei, &FlexGrid::Click, this, &frmSyukei2::gridClick);
}

// The table whose entries become the rows: m_opt 1 takes the expense side, other values the income
// side. The reference leads into the shared state and is no copy, so loading another item there
// changes what it shows.
const HimokuTbl& frmSyukei2::lowerTable() const
{
    if (m_level == 1) return m_opt == 1 ? kakei().UtiwakeOutTbl : kakei().UtiwakeInTbl;
    return m_opt == 1 ? kakei().Utiwake2OutTbl : kakei().Utiwake2InTbl;
}

// Loading waits for the first show because the setters are called after construction; a value set
// later no longer reaches the grid. Hiding and showing again does not compute anew.
void frmSyukei2::showEvent(QShowEvent* event)
{
    if (!m_loaded) load();
    QDialog::showEvent(event);
}

void frmSyukei2::load()
{
    m_loaded = true;
    int32_t from = 0, to = 0;
    kakeibo::SubGetKikanDate(from, to);

    // The third column exists in mode 0 only, so writes to column 2 must stay behind the same
    // test.
    grdSyukei->setCols(m_mode == 0 ? 3 : 2);
    grdSyukei->setColWidth(0, 1800);
    grdSyukei->setTextMatrix(0, 0,
                             m_level == 1 ? QStringLiteral("内　訳") : QStringLiteral("内訳２"));
    grdSyukei->setTextMatrix(0, 1, QStringLiteral("集計金額"));
    grdSyukei->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (m_mode == 0) {
        grdSyukei->setColWidth(1, 1260);
        grdSyukei->setTextMatrix(
            0, 2, m_kikan == 1 ? QStringLiteral("前月利用金額") : QStringLiteral("前年利用金額"));
        grdSyukei->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }

    const HimokuTbl& upper = m_opt == 1 ? kakei().HimokuOutTbl : kakei().HimokuInTbl;
    const HimokuTbl& middle = m_opt == 1 ? kakei().UtiwakeOutTbl : kakei().UtiwakeInTbl;
    const HimokuTbl& table = lowerTable();
    const int n = tblCount(table);
    // An index beyond its table gives code 0 and an empty heading instead of a read past the end.
    // subCode matters to the second level only.
    const int32_t code = m_code1 < int(upper.size()) ? upper[size_t(m_code1)].HmkSeqCd : 0;
    const int32_t subCode = m_code2 < int(middle.size()) ? middle[size_t(m_code2)].HmkSeqCd : 0;
    const QString heading =
        m_level == 1 ? (m_code1 < int(upper.size()) ? upper[size_t(m_code1)].HmkNm : QString())
                     : (m_code2 < int(middle.size()) ? middle[size_t(m_code2)].HmkNm : QString());
    Label1->setText(heading.trimmed() + QStringLiteral("の集計"));

    // Both periods go through this one lambda, so their columns share codes, count and side and
    // can be compared row by row. The first level needs the item's code alone, the second the pair
    // of item and sub-item.
    const auto sums = [&](int32_t a, int32_t b, basKeisan::Totals& amounts, int32_t& total) {
        if (m_level == 1)
            basKeisan::SubSyukeiUtiwake(code, int16_t(n), a, b, amounts, total, m_opt == 1 ? 1 : 0);
        else
            basKeisan::SubSyukeiUtiwake2(code, subCode, int16_t(n), a, b, amounts, total,
                                         m_opt == 1 ? 1 : 0);
    };
    sums(from, to, m_amounts, m_total);
    // Row 0 is the heading and entry i goes to row i, hence n + 1 rows, but never fewer than 19: 5
    // entries give 19 rows, 30 entries give 31.
    grdSyukei->setRows(std::max(n + 1, 19));
    for (int i = 1; i <= n; ++i) {
        grdSyukei->setTextMatrix(i, 0, table[size_t(i)].HmkNm.trimmed());
        // gridClick reads this index back. The filler rows get none, so theirs reads as 0 and a
        // click there is ignored.
        if (m_level == 1) grdSyukei->setRowData(i, i);
        grdSyukei->setTextMatrix(i, 1,
                                 utiwakeText(i < int(m_amounts.size()) ? m_amounts[size_t(i)] : 0));
    }
    // The earlier period is summed into lists of its own, because SubGraphShow hands both to the
    // graph in this mode.
    if (m_mode == 0) {
        int32_t pFrom = from, pTo = 0;
        kakeibo::SubPrevMonthKikan(pFrom, pTo);
        sums(pFrom, pTo, m_previous, m_previousTotal);
        for (int i = 1; i <= n; ++i)
            grdSyukei->setTextMatrix(
                i, 2, utiwakeText(i < int(m_previous.size()) ? m_previous[size_t(i)] : 0));
    }
    // The row of the item itself.
    for (int c = 0; c < grdSyukei->Cols(); ++c)
        grdSyukei->setCellBackColor(1, c, QColor(255, 255, 192));

    p3->rows[0] = QStringLiteral(" 実 収 入 合 計");
    p3->rows[1] = utiwakeText(m_inSum1);
    p3->rows[2] = QStringLiteral(" 実 支 出 合 計");
    p3->rows[3] = utiwakeText(m_outSum1);
    p3->rows[4] = QStringLiteral("  費 目 合 計");
    // Row 5 is the total of the whole item. The first level has just computed it; the second has
    // computed the sub-item's total instead, so it shows the m_outSum2 it was given and puts its
    // own sum in row 7. Rows 6 and 7 stay blank at the first level.
    p3->rows[5] = utiwakeText(m_level == 1 ? m_total : m_outSum2);
    if (m_level == 2) {
        p3->rows[6] = QStringLiteral("  内 訳 合 計");
        p3->rows[7] = utiwakeText(m_total);
    }
    p3->update();

    const KakeiState& k = kakei();
    Label3->setText(QStringLiteral("%1年%2月%3日～%4年%5月%6日")
                        .arg(k.KikanFrYear)
                        .arg(k.KikanFrMonth)
                        .arg(k.KikanFrDay)
                        .arg(k.KikanToYear)
                        .arg(k.KikanToMonth)
                        .arg(k.KikanToDay));
}

QString frmSyukei2::panelText(int row) const
{
    return row >= 0 && row < 8 ? p3->rows[size_t(row)] : QString();
}

void frmSyukei2::gridClick()
{
    // The clicked cell must become the current one first, or Row() would still name the row
    // selected before.
    followMouse(grdSyukei);
    const int index = grdSyukei->RowData(grdSyukei->Row()).toInt();
    if (index == 0) return;
    // The new window reads its rows from the shared state, so the table is loaded before that
    // window exists. Entry 1 is the sub-item itself: a count of 1 means there is nothing to split,
    // and the message appears instead.
    basKeisan::SubLoadUtiwake2Tbl(m_code1, int16_t(index), m_opt == 1 ? 1 : 0);
    const HimokuTbl& table = m_opt == 1 ? kakei().Utiwake2OutTbl : kakei().Utiwake2InTbl;
    if (tblCount(table) <= 1) {
        common::basModalShow::FncMsgBox(
            kNoUtiwake2, common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        return;
    }
    auto* next = common::WindowRegistry::CreateAs<frmSyukei3>(QStringLiteral("frmSyukei3"), this);
    if (!next) return;
    next->setAttribute(Qt::WA_DeleteOnClose);
    // These setters must run before show(), which starts the load. m_total goes along as the item
    // total for row 5 of the next panel.
    next->setUchiwakeCode1(m_code1);
    next->setUchiwakeCode2(int16_t(index));
    next->setOpt(m_opt);
    next->setMode(m_mode);
    next->setKikan(m_kikan);
    next->setInSum1(m_inSum1);
    next->SubSetDispIndex(m_dispIndex);
    next->setOutSum1(m_outSum1);
    next->setOutSum2(m_total);
    next->show();
}

void frmSyukei2::SubGraphShow()
{
    // An open graph is replaced, so at most one belongs to this window.
    delete m_graph.data();
    QWidget* graphWindow =
        common::WindowRegistry::Create(QStringLiteral("frmSyukeiGraphBar"), this);
    auto* graph = dynamic_cast<SyukeiBarGraph*>(graphWindow);
    if (!graph) {
        delete graphWindow;
        return;
    }
    m_graph = graphWindow;
    graphWindow->setAttribute(Qt::WA_DeleteOnClose);
    const int16_t series = m_opt == 1 ? 1 : 0;
    graph->SetTbl(m_amounts, series);
    graph->setSyori(int16_t(m_level));
    // Mode 2 gives 0, no comparison. Otherwise m_kikan 1 gives 2 and other values give 3, in step
    // with the month and year headings chosen in load().
    graph->setHikakuMode(m_mode == 2 ? 0 : (m_kikan == 1 ? 2 : 3));
    graph->setOpt(series);
    if (m_mode == 0) graph->PreSetTbl(m_previous, series);
    graphWindow->show();
}

void frmSyukei2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_unloaded)
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
    QDialog::changeEvent(event);
}

void frmSyukei2::reject() { close(); }

void frmSyukei2::closeEvent(QCloseEvent* event)
{
    // The clean-up runs once, however many close events arrive. The flag goes up first, so that
    // changeEvent does not disable the other windows again while they are being enabled here.
    if (!m_unloaded) {
        m_unloaded = true;
        delete m_graph.data();
        m_amounts.clear();
        m_previous.clear();
        common::basUniChgAnsi::SubFormEnable(objectName(), true);
        basKakei::SubMainForeground();
    }
    event->accept();
    QDialog::closeEvent(event);
}

}  // namespace homeledger
