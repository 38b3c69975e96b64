/*
 * Draws the months of one view of the totals window as a line chart, with radio options that
 * switch the measure. SetForm has to run first: it takes the view number, month count, series rows
 * and units from the owner, arranges the options and draws measure 0. After that a click redraws
 * from the owner's tables, where readRow turns texts into numbers and widens the shared m_max and
 * m_min that size the value axes. The owner's pointer is kept but not owned, so the owner has to
 * outlive the clicks on this dialog.
 */
#include "homeledger/ecobook/frmKGraph.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/ui/UiMetrics.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/ecobook/frmKankyoSyukei.h"
#include "homeledger/graphs/basComGraph.h"
#include "platform/probehook/PictureDrawing.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using common::ui::twipsRect;

frmKGraph::frmKGraph(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKGraph"));
    setWindowTitle(QStringLiteral("環境集計グラフ"));
    setFixedSize(twipsRect(0, 0, 8340, 6285).size());
    // Its own place on the screen: placed, the dialog is not centred over its owner.
    move(twipsRect(3540, 2310, 0, 0).topLeft());
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setGeometry(twipsRect(5520, 120, 2550, 195));
    frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("frame1"));
    frame1->setGeometry(twipsRect(120, 15, 5175, 585));
    const char* captions[4] = {"購入量", "料金", "ＣＯ2排出量", "窒素排出量"};
    const std::array<int, 4> lefts{315, 1515, 3345, 3345};
    // The first option ends where the second begins.
    const std::array<int, 4> widths{1185, 1470, 1470, 1470};
    for (size_t i = 0; i < 4; ++i) {
        Opt[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame1);
        Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        Opt[i]->setGeometry(twipsRect(lefts[i], 225, widths[i], 240));
        connect(Opt[i], &QRadioButton::clicked, this, [this, i] { Opt_Click(int(i)); });
    }
    // The fourth option has the same design place as the third, so it stays hidden until SetForm
    // meets a view with four measures and moves it.
    Opt[3]->hide();
    Label1 = new QLabel(QStringLiteral("単位："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(5640, 420, 600, 195));
    lblYTani = new QLabel(this);
    lblYTani->setObjectName(QStringLiteral("lblYTani"));
    lblYTani->setGeometry(twipsRect(6255, 420, 2040, 195));
    ch2DKankyou = new QChartView(this);
    ch2DKankyou->setObjectName(QStringLiteral("ch2DKankyou"));
    ch2DKankyou->setGeometry(twipsRect(120, 720, 8175, 4935));
    ch2DKankyou->setRenderHint(QPainter::Antialiasing);
    platform::probehook::keepViewDrawing(ch2DKankyou);
    btn0 = new QPushButton(QStringLiteral("閉じる"), this);
    btn0->setObjectName(QStringLiteral("btn_0"));
    btn0->setGeometry(twipsRect(6960, 5760, 1230, 370));
    connect(btn0, &QPushButton::clicked, this, &QDialog::accept);
    DlgForms().Add(this);
}

frmKGraph::~frmKGraph() { DlgForms().Remove(objectName()); }

void frmKGraph::SetForm(frmKankyoSyukei* owner)
{
    m_owner = owner;
    m_syurui = owner->syurui();
    m_monthCnt = owner->totals().MonthCnt();
    m_gRow = owner->totals().FncGraphRows(m_syurui);
    m_tani = owner->totals().SubTaniTable(m_syurui, owner->selectedIndex());
    struct Setup
    {
        std::array<const char*, 4> texts;
        std::array<int, 4> lefts;  // 0 keeps the design place
        int shown;
    };
    // One entry per view number, 0 to 4. `shown` counts the options in use from the left; empty
    // texts belong to options that stay hidden.
    static const std::array<Setup, 5> setups{{
        {{"購入量", "料金", "ＣＯ2排出量", "窒素排出量"}, {0, 0, 0, 0}, 3},
        {{"購入量", "料金", "ＣＯ2排出量", "窒素排出量"}, {200, 1200, 2040, 3600}, 4},
        {{"重量", "ＣＯ2排出量", "窒素排出量", ""}, {0, 0, 0, 0}, 3},
        {{"数量", "ＣＯ2排出量", "", ""}, {0, 0, 0, 0}, 2},
        {{"ＣＯ2排出量", "窒素排出量", "", ""}, {200, 2400, 0, 0}, 2},
    }};
    const Setup& s = setups[size_t(std::clamp(m_syurui, 0, 4))];
    for (size_t i = 0; i < 4; ++i) {
        Opt[i]->setVisible(int(i) < s.shown);
        if (m_syurui != 0) Opt[i]->setText(QString::fromUtf8(s.texts[i]));
        if (s.lefts[i] != 0) Opt[i]->move(twipsRect(s.lefts[i], 225, 0, 0).topLeft());
    }
    // Moved closer together, each option still ends where the next one begins: none covers
    // its neighbour's caption or takes its clicks.
    for (size_t i = 0; i + 1 < 4 && int(i + 1) < s.shown; ++i) {
        // In view 1 the first two options start at 200 and 1200 twips, so the first, 1185 wide by
        // design, shrinks to the 1000 between them; the third has 1560 up to the fourth and keeps
        // its 1470.
        const int room = Opt[i + 1]->x() - Opt[i]->x();
        if (room > 0 && Opt[i]->width() > room) Opt[i]->resize(room, Opt[i]->height());
    }
    lblName->setText(owner->packCaption());
    Opt[0]->setChecked(true);
    Opt_Click(0);
}

// The index picks the unit text, while SubGraphDraw looks for the checked button itself, so a
// caller has to check option `index` before calling. An index past the unit list leaves the old
// text.
void frmKGraph::Opt_Click(int index)
{
    SubGraphDraw();
    if (m_syurui != 0 && index < int(m_tani.size())) lblYTani->setText(m_tani[size_t(index)].first);
}

// Returns months 1 to m_monthCnt of a row, taken from the columns of the same numbers, and widens
// m_max and m_min on the way. SubGraphDraw resets both before the first call.
std::vector<float> frmKGraph::readRow(int grid, int row)
{
    std::vector<float> v;
    const eco::TextTable& t = m_owner->totals().table(m_syurui, grid);
    for (int p = 1; p <= m_monthCnt; ++p) {
        QString text = t.at(row, p);
        // Val stops at the first character it cannot read as a number, so "1,234" would come out
        // as 1 with its comma left in.
        text.remove(QLatin1Char(','));
        const auto value = float(platform::vb::Val(text));
        v.push_back(value);
        m_max = std::max(m_max, value);
        m_min = std::min(m_min, value);
    }
    return v;
}

void frmKGraph::SubGraphDraw()
{
    // Starting from 0 and not from the first value keeps the zero line in the range: values 5 to 9
    // give 0 and 9.
    m_max = 0;
    m_min = 0;
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    std::vector<std::pair<QString, std::vector<float>>> lines;
    auto g = [this](size_t k) { return k < m_gRow.size() ? int(m_gRow[k]) : 0; };
    int k = 0;
    for (int i = 0; i < 4; ++i)
        if (Opt[size_t(i)]->isChecked()) k = i;
    const bool anyChosen =
        std::any_of(Opt.begin(), Opt.end(), [](QRadioButton* o) { return o->isChecked(); });
    frame1->setVisible(m_syurui != 0);
    Label1->setVisible(m_syurui != 0);
    lblYTani->setVisible(m_syurui != 0);
    if (m_syurui == 0) {
        const auto& tbl = m_owner->totals().purchaseTable();
        const QStringList names = m_owner->totals().purchaseNames();
        for (size_t i = 1; i < tbl.size(); ++i) {
            std::vector<float> v;
            for (int p = 1; p <= m_monthCnt; ++p) {
                v.push_back(float(tbl[i][size_t(p)]));
                m_max = std::max(m_max, v.back());
                m_min = std::min(m_min, v.back());
            }
            lines.push_back({names.value(int(i)), v});
        }
    } else if (anyChosen) {
        switch (m_syurui) {
            case 1:
                // In the grid the row of the year before follows directly below this year's, hence
                // the + 1 here and in the two cases below.
                lines.push_back({"本年度", readRow(0, g(size_t(k)))});
                lines.push_back({"前年度", readRow(0, g(size_t(k)) + 1)});
                break;
            case 2: {
                const char* now[3] = {"本年度  重量", "本年度 ＣＯ2", "本年度  窒素"};
                const char* before[3] = {"前年度  重量", "前年度 ＣＯ2", "前年度  窒素"};
                // The row list has an entry ahead of the three measures here, so measure k reads
                // entry k + 1.
                lines.push_back({QString::fromUtf8(now[k]), readRow(0, g(size_t(k + 1)))});
                lines.push_back({QString::fromUtf8(before[k]), readRow(0, g(size_t(k + 1)) + 1)});
                break;
            }
            case 3: {
                const char* names[3] = {"  購入", "ﾘｻｲｸﾙ", "捨てた"};
                std::vector<std::pair<QString, std::vector<float>>> prev;
                // The row list holds two measures for each of the three kinds in turn: ＣＯ2 (k = 1)
                // reads entries 1, 3 and 5. The earlier year is collected apart so that its three
                // lines follow this year's three.
                for (int j = 0; j < 3; ++j) {
                    const QString name = QString::fromUtf8(names[j]);
                    const QString pad = j == 0 ? " " : " ";
                    lines.push_back({"本年度" + pad + name, readRow(0, g(size_t(k + 2 * j)))});
                    prev.push_back({"前年度" + pad + name, readRow(0, g(size_t(k + 2 * j)) + 1)});
                }
                lines.insert(lines.end(), prev.begin(), prev.end());
                break;
            }
            default:
                lines.push_back({k == 0 ? "ＣＯ2" : "窒素", readRow(2, g(size_t(k)))});
                break;
        }
    }
    auto* x = new QCategoryAxis;
    x->setRange(0.5, m_monthCnt + 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const QStringList months = m_owner->totals().monthHeadings();
    for (int p = 1; p <= m_monthCnt; ++p) x->append(months.value(p - 1), p);
    chart->addAxis(x, Qt::AlignBottom);
    float step = 0, upper = 0, lower = 0;
    basComGraph::SubAxisScale(m_max, m_min, step, upper, lower);
    m_yFormat = m_max > 1 ? QStringLiteral("#########") : QStringLiteral("##0.0#");
    // The axes number themselves in the ledger's patterns (a 0 shows no text in the whole
    // number one), which the chart's printf formats cannot say: each mark is a category
    // ending on its value.
    const auto labels = FncAxisLabels(m_max, step, m_yFormat);
    auto* y = new QCategoryAxis;
    auto* y2 = new QCategoryAxis;
    for (QCategoryAxis* a : {y, y2}) {
        a->setRange(0, m_max);
        a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // A category reaches from the end of the one before to its own value; starting below 0
        // gives the mark at 0 a width.
        a->setStartValue(-1);
        // Two marks may read the same (0.5 and 1 in whole numbers); the axis keeps one
        // category per text, so a repeated text is told apart by invisible zero-width spaces.
        QStringList taken;
        for (const auto& [value, text] : labels) {
            QString shown = text;
            while (taken.contains(shown)) shown += QChar(0x200B);
            taken << shown;
            a->append(shown, value);
        }
    }
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(y2, Qt::AlignRight);
    for (const auto& line : lines) {
        auto* s = new QLineSeries;
        s->setName(line.first);
        for (int p = 0; p < int(line.second.size()); ++p)
            s->append(p + 1, double(line.second[size_t(p)]));
        // Series and axes have to belong to the chart before attachAxis joins them. The right axis
        // takes no series: it repeats the left one's numbers.
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
    // The view takes over the new chart and lets go of the old one, which is deleted here with its
    // series and axes.
    QChart* old = ch2DKankyou->chart();
    ch2DKankyou->setChart(chart);
    delete old;
}

// Mark 0 comes first. For upper 0.3 and step 0.1 the marks are 0, 0.1, 0.2 and 0.3; 0.4 passes the
// top and ends the loop. A step of 0 or less gives the 0 mark alone, as the loop would otherwise
// never reach the top.
std::vector<std::pair<double, QString>> frmKGraph::FncAxisLabels(float upper, float step,
                                                                 const QString& pattern)
{
    std::vector<std::pair<double, QString>> labels;
    // A mark on the upper bound itself is kept, though the step's single-precision sum may
    // land a hair above it.
    const double top = double(upper) + std::fabs(double(step)) * 1e-4;
    labels.emplace_back(0.0, platform::vb::Format(0.0, pattern));
    for (int k = 1; step > 0; ++k) {
        // The k-th mark, cleared of the float noise of the step (0.1 * 3 is 0.3).
        const double value = std::round(double(k) * double(step) * 1e6) / 1e6;
        if (value > top) break;
        labels.emplace_back(value, platform::vb::Format(value, pattern));
    }
    return labels;
}

// Reads the texts back from the chart on show. The right axis is passed over because it carries
// the same marks, and the zero-width spaces that tell repeats apart are taken out again.
QStringList frmKGraph::yLabels() const
{
    QStringList texts;
    QChart* c = ch2DKankyou->chart();
    const QList<QAbstractAxis*> axes = c ? c->axes(Qt::Vertical) : QList<QAbstractAxis*>();
    for (QAbstractAxis* a : axes) {
        auto* y = qobject_cast<QCategoryAxis*>(a);
        if (!y || y->alignment() != Qt::AlignLeft) continue;
        for (QString text : y->categoriesLabels()) texts << text.remove(QChar(0x200B));
    }
    return texts;
}

QStringList frmKGraph::seriesNames() const
{
    QStringList names;
    if (QChart* c = ch2DKankyou->chart())
        for (QAbstractSeries* s : c->series()) names << s->name();
    return names;
}

}  // namespace homeledger
