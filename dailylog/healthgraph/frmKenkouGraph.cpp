/*
 * Shows one person's health values as a line graph by day, month or year, with buttons to choose
 * the measurement and guide lines for goals. The caller sets the properties and hands over the
 * value tables before the first show, because Form_Load reads them once. From then on a redraw
 * goes through optGraph_Click, which builds the lines, axis ends and labels that painting works
 * from. The year view first packs the years with data into a list that the scroll bar moves
 * through. Once it has been active, the window closes when another window of the application takes
 * over.
 */
#include "dailylog/healthgraph/frmKenkouGraph.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "common/cards/CardsState.h"
#include "common/cards/basGraph.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/CtrForms.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/basKenkouCards.h"
#include "platform/vb/Vb.h"

namespace dailylog::healthgraph {

namespace cg = common::cards::basGraph;

namespace {

// Twips of the window's design to pixels.
constexpr int tw(int twips) { return twips / 15; }

// color is a palette number resolved by FncPaletteColor, not an RGB value. The strings are UTF-8
// literals, hence the fromUtf8 where they are shown.
struct OptionText
{
    const char* legend;
    const char* titleY;
    int16_t color;
    const char* unit;
};

// Legends, value-axis titles, colours and guide units by option (option 1: daily / other).
const OptionText kOptions[5] = {{"体重", "（Ｋｇ）", 9, "Ｋｇ"},
                                {"体温", "（度）", 2, "度"},
                                {"最高血圧", "（ｍｍＨｇ）", 9, "ｍｍＨｇ"},
                                {"体脂肪", "（％）", 2, "％"},
                                {"脈拍", "（回／分）", 9, "回／分"}};
// Replaces option 1 in the month and year views. It needs no unit, since SubSetMeyasu shows no
// guide label for height.
const OptionText kHeight = {"身長", "（ｃｍ）", 2, ""};

// Moves each digit by its distance from '0' into the full-width block: '5' (U+0035) becomes
// U+FF15, while 年 and 月 pass through unchanged.
QString fullWidthDigits(const QString& text)
{
    QString out;
    for (const QChar c : text) out += c.isDigit() ? QChar(c.unicode() - u'0' + 0xFF10) : c;
    return out;
}

void colorLabel(QLabel* label, int16_t number)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, cg::FncPaletteColor(number));
    label->setPalette(p);
}

// Holds no graph data of its own; it clears to white and has the owner draw the current lines.
// m_owner is a borrowed pointer to the form.
class GraphPicture : public QWidget
{
public:
    GraphPicture(frmKenkouGraph* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        m_owner->SubPaintGraph(painter, QRectF(rect()));
    }

private:
    frmKenkouGraph* m_owner;
};

}  // namespace

frmKenkouGraph::frmKenkouGraph(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmKenkouGraph"));
    setModal(false);
    resize(tw(8190), tw(5130));

    auto* fra1 = new QWidget(this);
    fra1->setObjectName(QStringLiteral("fra1"));
    fra1->setGeometry(tw(60), 0, tw(4680), tw(465));
    const char* captions[5] = {"体 重", "体 温", "血圧", "体脂肪率", "脈拍"};
    const int xs[5] = {120, 990, 1860, 2670, 3810};
    for (int i = 0; i < 5; ++i) {
        optGraph[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), fra1);
        optGraph[size_t(i)]->setObjectName(QStringLiteral("optGraph_%1").arg(i));
        optGraph[size_t(i)]->move(tw(xs[i]), tw(120));
        // clicked is not emitted by setChecked, so optGraph_Click can tick the button itself
        // without being called again.
        connect(optGraph[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optGraph_Click(i); });
    }
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(tw(6810), tw(90), tw(1275), tw(345));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    picGraph = new GraphPicture(this, this);
    picGraph->setObjectName(QStringLiteral("picGraph"));
    picGraph->setGeometry(0, tw(495), tw(8205), tw(4425));

    scrNen = new QScrollBar(Qt::Horizontal, this);
    scrNen->setObjectName(QStringLiteral("scrNen"));
    scrNen->setGeometry(0, tw(4905), tw(8205), tw(240));
    scrNen->setSingleStep(1);
    scrNen->setPageStep(1);
    scrNen->hide();
    // Moving the ten-year window redraws the current option. The m_loaded test keeps changes to
    // the bar during Form_Load from drawing too early.
    connect(scrNen, &QScrollBar::valueChanged, this, [this] {
        if (m_loaded) optGraph_Click(m_option);
    });

    // The labels are children of picGraph, so their positions are relative to the graph area and
    // they lie over the painted graph.
    auto label = [this](const char* name, int x, int y, double points) {
        auto* l = new QLabel(picGraph);
        l->setObjectName(QString::fromLatin1(name));
        l->move(tw(x), tw(y));
        QFont f = l->font();
        f.setPointSizeF(points);
        l->setFont(f);
        return l;
    };
    lblGraphTitle = label("lblGraphTitle", 0, 60, 11.25);
    lblGraphTitle->setAlignment(Qt::AlignCenter);
    {
        QFont f(QStringLiteral("ＭＳ ゴシック"));
        f.setPointSizeF(11.25);
        f.setBold(true);
        lblGraphTitle->setFont(f);
    }
    lblSyurui1 = label("lblSyurui1", 90, 90, 9.75);
    lblSyurui2 = label("lblSyurui2", 90, 300, 9.75);
    for (int i = 0; i < 2; ++i) {
        lblMeyasu[size_t(i)] =
            label(i == 0 ? "lblMeyasu_0" : "lblMeyasu_1", 7110, 90 + 210 * i, 9.75);
        lblMeyasu[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblMeyasu[size_t(i)]->setAutoFillBackground(true);
        QPalette p = lblMeyasu[size_t(i)]->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 192));
        lblMeyasu[size_t(i)]->setPalette(p);
        lblMeyasu[size_t(i)]->hide();
    }
    lblNonData = label("lblNonData", 3030, 1440, 9.75);
    lblNonData->setText(health::msg::kNoGraphData);
    colorLabel(lblNonData, 12);
    lblNonData->hide();
    lblTitleY = label("lblTitleY", 810, 120, 9);
    lblTitleX = label("lblTitleX", 0, 0, 9);
}

frmKenkouGraph::~frmKenkouGraph()
{
    // closeEvent has already taken a closed form off the dialog list; this covers one destroyed
    // without being closed.
    if (!m_closed) NikkaDialogs().Remove(objectName());
}

// For the year view this must come before the first show, since Form_Load condenses the year table
// once. startYear is the year of row 1; 0 makes Form_Load look up the person's start year.
void frmKenkouGraph::SubSetValues(const basNikkaKenkou::DayTableT& day,
                                  const basNikkaKenkou::MonthTableT& month,
                                  const basNikkaKenkou::YearTableT& year, int16_t startYear)
{
    m_day = day;
    m_monthVal = month;
    m_yearVal = year;
    m_startYear = startYear;
}

void frmKenkouGraph::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A later show keeps the loaded data and must not connect the focus signal a second time.
    if (m_loaded) return;
    Form_Load();
    // Shown while no window of the log is active (another program in front, or the activation
    // still on its way back from a dialog just closed), the graph asks for the activation: it
    // closes for another window of the log only once it has had it, never for the main window
    // the activation was on its way to.
    if (!QApplication::activeWindow()) activateWindow();
    // Watches focus in addition to the form's own activation changes. The signal delivers a
    // QWindow, so the matching top-level widget is looked up; null means no window of the
    // application has the focus and is ignored.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (!window || window == windowHandle()) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) leftFor(top);
    });
}

void frmKenkouGraph::Form_Load()
{
    m_name = property("ProName").toString();
    m_seqCd = property("ProKenkouSeqCd").toInt();
    m_year = int16_t(property("ProYear").toInt());
    m_month = int16_t(property("ProMonth").toInt());
    m_kind = common::cards::cardState().CardType;
    // Any card type other than month (209) and year (210) falls back to the day view.
    if (m_kind != 209 && m_kind != 210) m_kind = 208;

    // Goals: none without a settings row.
    m_goal = {};
    m_goalFlg = 0;
    // Goal slots follow the measure numbers: 1 weight, 2 temperature, 3 and 4 upper and lower
    // pressure, 5 fat rate, 6 pulse; 0 is a filler. This has to precede SubPrepareYears, where a
    // goal can raise the axis.
    if (health::basKenkouCards::FncReadGoals(m_seqCd)) {
        const KenkouSetRecord& r = nikka().KenkouSetRec;
        m_goal = {0,
                  r.GoalTaijyu,
                  r.GoalTaion,
                  float(r.GoalKetuatuH),
                  float(r.GoalKetuatuL),
                  float(r.GoalSibouRate),
                  float(r.GoalMyaku)};
        m_goalFlg = r.GoalUseFlg;
    }
    // Also needed before SubPrepareYears, which derives the calendar years from it.
    if (m_startYear == 0) m_startYear = basNikkaKenkou::FncGetStartYear(m_seqCd);

    if (m_kind == 208) {
        setWindowTitle(QStringLiteral("日単位"));
        optGraph[1]->setText(QStringLiteral("体 温"));
        lblGraphTitle->setText(m_name + QStringLiteral(" 【") +
                               fullWidthDigits(QString::number(m_year) + QStringLiteral("年") +
                                               QString::number(m_month) + QStringLiteral("月")) +
                               QStringLiteral("】"));
        // The month is clamped so that a date can be built. February of a leap year gives 29
        // slots; an invalid year such as 0 gives 31.
        const QDate first(m_year, std::clamp<int>(m_month, 1, 12), 1);
        m_slotCount = int16_t(first.isValid() ? first.daysInMonth() : 31);
    } else if (m_kind == 209) {
        setWindowTitle(QStringLiteral("月単位"));
        optGraph[1]->setText(QStringLiteral("身 長"));
        lblGraphTitle->setText(m_name + QStringLiteral(" 【") +
                               fullWidthDigits(QString::number(m_year) + QStringLiteral("年")) +
                               QStringLiteral("】"));
        m_slotCount = 12;
    } else {
        setWindowTitle(QStringLiteral("年単位"));
        optGraph[1]->setText(QStringLiteral("身 長"));
        lblGraphTitle->setText(m_name);
        m_slotCount = 10;
        SubPrepareYears();
        scrNen->show();
        scrNen->setMinimum(0);
        if (m_yearCount <= 10) {
            scrNen->setMaximum(0);
            scrNen->setEnabled(false);
        } else {
            // The bar's value is the number of listed years skipped: with 13 years it runs from 0
            // to 3, and at 3 the window holds the 4th to the 13th.
            scrNen->setMaximum(m_yearCount - 10);
            scrNen->setEnabled(true);
        }
    }
    setMinimumSize(tw(8000), tw(5500));
    if (height() < tw(5500) || width() < tw(8000))
        resize(std::max(width(), tw(8000)), std::max(height(), tw(5500)));
    // Set only after the year list and the bar are ready, since the scroll, resize and paint
    // handlers do nothing before. SubLayout then makes up for the resize events skipped so far.
    m_loaded = true;
    SubLayout();
    optGraph[0]->setChecked(true);
    optGraph_Click(0);
    NikkaDialogs().Add(this);
}

// Option 2 stands for two measures, 3 and 4. This returns the upper one and the callers add 4
// themselves, so options 3 and 4 map to 5 and 6.
int frmKenkouGraph::measureOf(int index)
{
    static const int measures[5] = {1, 2, 3, 5, 6};
    return measures[std::clamp(index, 0, 4)];
}

// A slot outside the table gives 0, which the drawing code treats as no value.
float frmKenkouGraph::value(int slot, int measure) const
{
    if (m_kind == 208) return slot >= 1 && slot <= 31 ? m_day[size_t(slot)][size_t(measure)] : 0;
    return slot >= 1 && slot <= 12 ? m_monthVal[size_t(slot)][size_t(measure)] : 0;
}

// Rows with a value in some measure are packed together, so positions count listed years, not
// calendar years: with a start year of 2001 and data in rows 1 and 4, positions 1 and 2 hold 2001
// and 2004. Each measure gets one axis over all listed years, so scrolling does not change the
// scale.
void frmKenkouGraph::SubPrepareYears()
{
    m_yearCount = 0;
    m_yearList = {};
    m_yearVals = {};
    m_yearRecorded = {};
    for (int i = 1; i <= 100; ++i) {
        const auto& row = m_yearVal[size_t(i)];
        if (std::none_of(row.begin() + 1, row.end(), [](float v) { return v > 0; })) continue;
        ++m_yearCount;
        m_yearList[size_t(m_yearCount)] = int16_t(m_startYear + i - 1);
        for (int m = 1; m <= 6; ++m) {
            m_yearVals[size_t(m_yearCount)][size_t(m)] = row[size_t(m)];
            if (row[size_t(m)] > 0) ++m_yearRecorded[size_t(m)];
        }
    }
    for (int m = 1; m <= 6; ++m) {
        float mx = 0;
        for (int y = 1; y <= m_yearCount; ++y) mx = std::max(mx, m_yearVals[size_t(y)][size_t(m)]);
        // The lower end starts from 0 here, whereas the day and month views start from the
        // smallest value. Measure 2 is height in this view, so the temperature goal is left out.
        float mn = 0;
        if (m_goalFlg != 0 && m != 2 && m_goal[size_t(m)] != 0 && m_goal[size_t(m)] > mx)
            mx = m_goal[size_t(m)];
        cg::SubGraphScale(mx, mn);
        m_yearMax[size_t(m)] = mx;
        m_yearMin[size_t(m)] = mn;
        if (m_yearRecorded[size_t(m)] == 0) continue;
        // Bridge the listed years without a value between two recorded ones.
        int last = 0;
        for (int y = 1; y <= m_yearCount; ++y) {
            float& v = m_yearVals[size_t(y)][size_t(m)];
            if (v > 0) {
                // For example, 60 at position 1 and 66 at position 4 give a step of 2, so
                // positions 2 and 3 become 62 and 64. Positions before the first record stay 0.
                if (last > 0 && y - last > 1) {
                    const float from = m_yearVals[size_t(last)][size_t(m)];
                    const float step = (v - from) / float(y - last);
                    for (int k = 1; last + k < y; ++k)
                        m_yearVals[size_t(last + k)][size_t(m)] = from + float(k) * step;
                }
                last = y;
            } else if (last > 0) {
                // A provisional mark: if a later record follows, the bridge overwrites it, so -1
                // remains only behind the last record.
                v = -1;
            }
        }
    }
}

// The axis ends start inverted, at 0 and 999, so that max and min can take over the first value. A
// maximum still at 0 after the scan means no data.
void frmKenkouGraph::SubClear()
{
    m_lines.clear();
    m_noData = false;
    lblNonData->hide();
    lblTitleY->show();
    lblTitleX->show();
    lblSyurui2->clear();
    m_axisMax = 0;
    m_axisMin = 999;
    m_labels.assign(111, 0);
}

// Must run before the lines are built: it puts the colour into the shared card state, from which
// both draw methods take the colour of a single line.
void frmKenkouGraph::SubSetLegend(int index)
{
    const OptionText& t = (index == 1 && m_kind != 208) ? kHeight : kOptions[index];
    lblSyurui1->setText(QString::fromUtf8(t.legend));
    lblSyurui1->adjustSize();
    colorLabel(lblSyurui1, t.color);
    common::cards::cards().GraphColor = t.color;
    lblTitleY->setText(QString::fromUtf8(t.titleY));
    lblTitleY->adjustSize();
    if (index == 2) {
        lblSyurui2->setText(QStringLiteral("最低血圧"));
        lblSyurui2->adjustSize();
        colorLabel(lblSyurui2, 2);
    }
    // The unit's title stands at its place over the axis, or right of a longer legend
    // ("最高血圧") beside it.
    int x = tw(810);
    // An empty legend is skipped because clearing its text leaves its old geometry, which would
    // still push the title aside.
    for (const QLabel* legend : {lblSyurui1, lblSyurui2})
        if (!legend->text().isEmpty() && legend->geometry().bottom() >= tw(120))
            x = std::max(x, legend->geometry().right() + 4);
    lblTitleY->move(x, lblTitleY->y());
}

// Common entry for the buttons, the scroll bar and the first load. m_measure has to be set before
// the draw methods, which only prepare data; update() then schedules the painting.
void frmKenkouGraph::optGraph_Click(int index)
{
    m_option = std::clamp(index, 0, 4);
    m_measure = measureOf(m_option);
    if (!optGraph[size_t(m_option)]->isChecked()) optGraph[size_t(m_option)]->setChecked(true);
    if (m_kind == 210)
        SubDrawYear(m_option);
    else
        SubDrawDayMonth(m_option);
    SubSetMeyasu(m_option);
    picGraph->update();
}

void frmKenkouGraph::SubDrawDayMonth(int index)
{
    lblTitleX->setText(m_kind == 208 ? QStringLiteral("（日）") : QStringLiteral("（月）"));
    lblTitleX->adjustSize();
    // The title is sized first because SubLayout uses its size to keep it inside the graph.
    SubLayout();
    SubClear();
    SubSetLegend(index);
    const int m = m_measure;
    for (int i = 1; i <= m_slotCount; ++i) {
        // For pressure the range covers both columns, so the two lines share one axis; for the
        // other measures the same column is simply read twice.
        for (int col : {m, m == 3 ? 4 : m}) {
            const float v = value(i, col);
            if (v == 0) continue;
            m_axisMax = std::max(m_axisMax, v);
            m_axisMin = std::min(m_axisMin, v);
        }
    }
    // Tested before the goals are mixed in, otherwise a goal alone would count as data.
    if (m_axisMax == 0) {
        m_noData = true;
        lblNonData->show();
        return;
    }
    // Goals widen the range so that their guide lines fall inside it: values from 62 to 65 with a
    // goal of 58 give 58 to 65 before scaling.
    if (m_goalFlg != 0 && (m != 2 || m_kind == 208)) {
        for (int g : {m, m == 3 ? 4 : m}) {
            const float goal = m_goal[size_t(g)];
            if (goal == 0) continue;
            m_axisMin = std::min(m_axisMin, goal);
            m_axisMax = std::max(m_axisMax, goal);
        }
    }
    cg::SubGraphScale(m_axisMax, m_axisMin);
    const std::vector<int> columns = m == 3 ? std::vector<int>{3, 4} : std::vector<int>{m};
    for (int col : columns) {
        Line line;
        line.values.assign(111, 0.0F);
        for (int i = 1; i <= m_slotCount; ++i) line.values[size_t(i)] = value(i, col);
        cg::SubFillGraphGap(line.values, m_axisMin, m_slotCount, line.points);
        line.color = m == 3 ? (col == 3 ? 9 : 2) : common::cards::cards().GraphColor;
        m_lines.push_back(std::move(line));
    }
}

// Element 1 is the listed year just before the window and elements 2 to 11 are the window. With
// start 3, element 2 is the 4th listed year, whose number is label 1; with start 0, element 1
// stays 0. Places past the last listed year also stay 0.
std::vector<float> frmKenkouGraph::yearSeries(int measure, int start) const
{
    std::vector<float> s(111, 0.0F);
    if (start >= 1) s[1] = m_yearVals[size_t(start)][size_t(measure)];
    for (int k = 1; k <= 10 && start + k <= m_yearCount; ++k)
        s[size_t(1 + k)] = m_yearVals[size_t(start + k)][size_t(measure)];
    return s;
}

void frmKenkouGraph::SubDrawYear(int index)
{
    lblTitleX->setText(QStringLiteral("（年）"));
    lblTitleX->adjustSize();
    SubLayout();
    SubClear();
    SubSetLegend(index);
    const int v = scrNen->maximum() < 1 ? 0 : scrNen->value();
    for (int k = 1; k <= 10; ++k)
        m_labels[size_t(k)] = v + k <= m_yearCount ? m_yearList[size_t(v + k)] : int16_t(0);
    const int m = m_measure;
    if (m_yearRecorded[size_t(m)] == 0) {
        m_noData = true;
        lblNonData->show();
        return;
    }
    // The axis was fixed by SubPrepareYears; for pressure both lines use that of measure 3.
    m_axisMax = m_yearMax[size_t(m)];
    m_axisMin = m_yearMin[size_t(m)];
    const std::vector<int> columns = m == 3 ? std::vector<int>{3, 4} : std::vector<int>{m};
    for (int col : columns) {
        Line line;
        line.values = yearSeries(col, v);
        // Eleven entries: the year before the window and the ten in it.
        cg::SubFillGraphGap(line.values, 0, 11, line.points);
        line.color = m == 3 ? (col == 3 ? 9 : 2) : common::cards::cards().GraphColor;
        m_lines.push_back(std::move(line));
    }
}

// Gives guide heights as percentages of the axis: a goal of 60 on an axis from 50 to 70 gives 50.
// Goals of 0 or outside the axis are dropped, and an axis without extent returns early, which
// avoids a division by zero.
std::vector<double> frmKenkouGraph::guideLines() const
{
    std::vector<double> out;
    if (m_goalFlg == 0 || m_noData || (m_measure == 2 && m_kind != 208)) return out;
    if (m_axisMax <= m_axisMin) return out;
    for (int g : {m_measure, m_measure == 3 ? 4 : 0}) {
        if (g == 0) continue;
        const float goal = m_goal[size_t(g)];
        if (goal > 0 && goal >= m_axisMin && goal <= m_axisMax)
            out.push_back(double(goal - m_axisMin) * 100.0 / double(m_axisMax - m_axisMin));
    }
    return out;
}

void frmKenkouGraph::SubPaintGraph(QPainter& painter, const QRectF& target)
{
    if (!m_loaded || m_noData || m_lines.empty()) return;
    common::cards::GraphBox box(painter, target);
    // The plot spans 0 to 100 inside a box 130 units wide and 135 high. SubLayout repeats these
    // figures to place the slot-axis title, so both must change together.
    box.Scale(-15, 120, 115, -15);
    const float span = m_axisMax - m_axisMin;
    auto drawLine = [&](const Line& line) {
        // The line routine gets no colour argument, so the colour goes through the shared card
        // state just before the call. The copy of points keeps the stored line unchanged between
        // repaints.
        common::cards::cards().GraphColor = line.color;
        int16_t points = line.points;
        cg::SubDrawLineGraph(m_kind == 210 ? int16_t(10) : m_slotCount, line.values, span, box,
                             points);
    };
    auto drawGuides = [&] {
        for (double y : guideLines()) box.line(0, y, 100, y, cg::FncPaletteColor(10), 3);
    };
    const bool pressure = m_measure == 3;
    if (m_kind == 210 && !pressure) {
        // The frame goes over the line.
        drawLine(m_lines.front());
        cg::SubDrawGraphAxis(10, m_axisMax, m_axisMin, box, m_labels);
        drawGuides();
        return;
    }
    // Here the frame and the guides go first, so the value lines lie on top.
    cg::SubDrawGraphAxis(m_kind == 210 ? int16_t(10) : m_slotCount, m_axisMax, m_axisMin, box,
                         m_labels);
    drawGuides();
    for (const Line& line : m_lines) drawLine(line);
}

void frmKenkouGraph::SubSetMeyasu(int index)
{
    const int m = measureOf(index);
    // Hidden first, so that neither the early return nor a switch from pressure to a single
    // measure leaves an old label behind.
    lblMeyasu[0]->hide();
    lblMeyasu[1]->hide();
    if (m_goalFlg != 1 || (m == 2 && m_kind != 208)) return;
    const OptionText& t = kOptions[index];
    // A guide value of 0 is no guide: no label for it.
    auto show = [&](QLabel* label, float goal, const QString& unit) {
        if (goal == 0) return;
        label->setText(QStringLiteral("目標 ") + platform::vb::SingleToString(goal) + unit);
        label->adjustSize();
        // The left edge is computed from the new width, so the label must be resized before it is
        // moved; this keeps the right edge fixed.
        label->move(tw(8100) - label->width(), label->y());
        label->show();
    };
    show(lblMeyasu[0], m_goal[size_t(m)], QString::fromUtf8(t.unit));
    if (m == 3) show(lblMeyasu[1], m_goal[4], QStringLiteral("ｍｍＨｇ"));
}

// Outside the year view the bar's height is 0 and the graph takes the space. The graph is sized
// first, because the bar and both titles are placed from its size.
void frmKenkouGraph::SubLayout()
{
    const int top = tw(495);
    const int bar = m_kind == 210 ? scrNen->sizeHint().height() : 0;
    picGraph->setGeometry(0, top, width(), std::max(1, height() - top - bar));
    scrNen->setGeometry(0, top + picGraph->height(), width(), bar);
    // Centred over the graph and only as wide as its text, clear of the legend at the left.
    const int titleWidth = std::min(picGraph->width(), lblGraphTitle->sizeHint().width());
    lblGraphTitle->setGeometry((picGraph->width() - titleWidth) / 2, tw(60), titleWidth,
                               lblGraphTitle->sizeHint().height());
    // The slot-axis title stands at (107, -2) of the graph units.
    const double x = (107.0 + 15) / 130 * picGraph->width();
    // Units count from the box's left and top edges: on a graph of 650 by 540 pixels the title
    // lands at x 610, y 488.
    const double y = (120.0 + 2) / 135 * picGraph->height();
    // Inside the graph's box, however narrow the window.
    lblTitleX->move(std::min(int(x), picGraph->width() - lblTitleX->width()),
                    std::min(int(y), picGraph->height() - lblTitleX->height()));
}

// Setting the bar to 0 raises valueChanged, which rebuilds the lines for the first window.
// Otherwise the stored lines suffice, as painting scales them to the current size.
void frmKenkouGraph::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_loaded) return;
    SubLayout();
    // The ten-year window starts again from the first listed year.
    if (m_kind == 210 && scrNen->value() != 0) scrNen->setValue(0);
}

void frmKenkouGraph::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // m_wasActive records that the form has been active once; until then leftFor does nothing.
    // When another program is in front, activeWindow() is null and the form stays open.
    if (event->type() != QEvent::ActivationChange || !m_loaded) return;
    if (isActiveWindow())
        m_wasActive = true;
    else
        leftFor(QApplication::activeWindow());
}

// An activation change and the focus signal can both report the same switch; m_closed keeps the
// second from closing again.
void frmKenkouGraph::leftFor(const QWidget* now)
{
    // Only another window of the daily log takes the graph's place: a click on another
    // program leaves it open, and it closes when the family comes back to the log elsewhere.
    if (m_wasActive && isVisible() && now && now != this && !m_closed) close();
}

void frmKenkouGraph::closeEvent(QCloseEvent* event)
{
    // Saves the position and leaves the dialog list once, even if close is requested again. The
    // flag is set before the calls and also tells the destructor that the entry is gone.
    if (!m_closed) {
        m_closed = true;
        common::basUniChgAnsi::SubSaveFormPos(
            this, QStringLiteral("GraphK"), nikka().DataFolder() + QStringLiteral("Orbwide6.ini"));
        NikkaDialogs().Remove(objectName());
    }
    event->accept();
}

}  // namespace dailylog::healthgraph
