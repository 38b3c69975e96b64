/*
 * Draws ten consecutive years of the plan as bars for outgo, savings and balance with a line for
 * income, and prints the same drawing. setGraphData stores the yearly records and fixes the axis
 * maximum; the scroll bar then selects the ten years, which FncWindow cuts out for each series.
 * paintGraph serves both the window and the image for the printer, while the legend is drawn
 * separately for each. Printing starts with a signal and locks the dialog for as long as a print
 * selection window is open.
 */
#include "lifeplanner/money/frmLineGraph.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/ui/WindowRegistry.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "platform/printer/Color.h"
#include "platform/printer/PictureSource.h"
#include "platform/printer/TargetError.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {

// The graph's drawing surface; it also hands its picture to the printed page.
class GraphPicture : public QWidget, public platform::printer::PictureSource
{
public:
    GraphPicture(frmLineGraph* graph) : QWidget(graph), m_graph(graph)
    {
        setObjectName(QStringLiteral("pic"));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        // The size is fixed in twips, so the legend positions, also given in twips, keep their
        // place on the picture. At 15 twips to the pixel it is about 613 by 281 pixels.
        setFixedSize(platform::ui::twipsToPixelsX(9192), platform::ui::twipsToPixelsY(4215));
    }
    // The printer gets a fresh drawing made from the current scroll position, not a copy of the
    // screen.
    QImage pictureImage() const override { return m_graph->FncPicture(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The order matters twice: the legend lies over the graph, and it uses the font that
        // paintGraph leaves set in the painter.
        m_graph->paintGraph(p, size());
        m_graph->SubLegendDraw(p);
    }

private:
    // Not owned; the graph is this widget's parent and deletes it.
    frmLineGraph* m_graph;
};

frmLineGraph::frmLineGraph(QWidget* owner) : QDialog(owner)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("年間収支グラフ"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック")));
    auto* layout = new QVBoxLayout(this);
    pic = new GraphPicture(this);
    layout->addWidget(pic);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // The last position still leaves ten full years: at kYears - 10 the tenth year shown is index
    // kYears - 1, the end of the data.
    HScroll1->setRange(0, basMoney::kYears - 10);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    layout->addWidget(HScroll1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdPr1 = new QPushButton(QStringLiteral("印刷"), this);
    cmdPr1->setObjectName(QStringLiteral("cmdPr1"));
    cmdPr2 = new QPushButton(QStringLiteral("閉じる"), this);
    cmdPr2->setObjectName(QStringLiteral("cmdPr2"));
    buttons->addWidget(cmdPr1);
    buttons->addWidget(cmdPr2);
    layout->addLayout(buttons);
    connect(cmdPr1, &QPushButton::clicked, this, [this] { cmdPr_Click(1); });
    connect(cmdPr2, &QPushButton::clicked, this, [this] { cmdPr_Click(2); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // The year labels use m_graphStartYear while the values are taken by scroll position, so
        // both have to move together. With a plan starting in 2000, position 5 labels the first
        // slot 2005.
        m_graphStartYear = int16_t(m_planStartYear + v);
        emit ScrChg(v);
        pic->update();
    });
    if (QWidget* main = basLifeMain::MainForm()) move(main->pos());
}

frmLineGraph::~frmLineGraph() = default;

void frmLineGraph::setGraphData(const std::array<basMoney::GraphYearRec, basMoney::kYears>& data,
                                int16_t startYear)
{
    m_data = data;
    // Set here as well as in the scroll handler, because setValue(0) below emits nothing when the
    // bar already stands at 0. The explicit update() is there for the same reason.
    m_planStartYear = m_graphStartYear = startYear;
    SubDataRead();
    HScroll1->setValue(0);
    pic->update();
}

// Takes the largest value of the four series over all years, not just the ten shown, so the scale
// stays the same while scrolling. The search starts at 0, so negative values never lower it.
void frmLineGraph::SubDataRead()
{
    int64_t m = 0;
    for (const auto& rec : m_data)
        for (int32_t v : {rec.SyunyuGoukei, rec.CyochikuGoukei, rec.CyoSisyutu, rec.Zandaka})
            m = std::max<int64_t>(m, v);
    m_graphMax = basMoney::FncGraphMax(m);
}

QImage frmLineGraph::FncPicture() const
{
    // The drawn graph alone: the legend and the unit labels stand on the picture as labels of
    // the window, so the printed page (which has its own) does not take them.
    QImage image(pic->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels and paintGraph paints no background, so the white has to
    // be laid first.
    image.fill(Qt::white);
    QPainter p(&image);
    paintGraph(p, image.size());
    return image;
}

// The user coordinates of the picture: x from -15 (-22 for large values) to 120, y from 120
// down to -15; the plot is 0-100 both ways, 100 standing for the axis maximum.
struct frmLineGraph::Plot
{
    // A reference: a Plot must not outlive the painter it was made for.
    QPainter& p;
    double left;
    double sx;
    double sy;
    QPen solid;
    // Turns y around, since pixels count downwards. On a picture of 675 by 270 with left at -15,
    // one unit is 5 by 2 pixels: (0, 0) lands on (75, 240) and (100, 100) on (575, 40).
    QPointF pt(double x, double y) const { return {(x - left) * sx, (120.0 - y) * sy}; }
};

void frmLineGraph::paintGraph(QPainter& p, const QSize& size) const
{
    // From 10,000,000 on, the axis labels need more digits, so the left margin grows from 15 to 22
    // units and the plot becomes a little narrower.
    const double left = m_graphMax >= 10000000 ? -22 : -15;
    Plot plot{p, left, size.width() / (120.0 - left), size.height() / 135.0,
              QPen(palette().color(QPalette::WindowText), 1)};
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont f = p.font();
    // Letters are 4 units high but at least 9 pixels: at 2 pixels to the unit, 8 is raised to 9.
    f.setPixelSize(std::max(9, int(4 * plot.sy)));
    p.setFont(f);
    // Later layers cover earlier ones. Outgo comes first because it also draws the axes; the
    // savings bars stand in the same place and leave only the part of an outgo bar above them
    // visible; the income line comes last, over all bars.
    SubDrawOutgo(plot);
    SubDrawSaving(plot);
    SubDrawBalance(plot);
    SubDrawIncome(plot);
}

// Copies the ten visible years of the series named by the member pointer; position 5 gives records
// 5 to 14. The scroll bar's range is what keeps the index inside the data.
std::array<int32_t, 10> frmLineGraph::FncWindow(int32_t basMoney::GraphYearRec::*series) const
{
    std::array<int32_t, 10> values{};
    const int v = HScroll1->value();
    for (int i = 0; i < 10; ++i) values[size_t(i)] = m_data[size_t(v + i)].*series;
    return values;
}

void frmLineGraph::SubAxisDraw(Plot& g) const
{
    QPainter& p = g.p;
    p.setPen(g.solid);
    p.drawLine(g.pt(0, 0), g.pt(0, 100));
    p.drawLine(g.pt(0, 0), g.pt(100, 0));
    for (int i = 1; i <= 10; ++i) {
        const double y = 10 * i;
        p.setPen(g.solid);
        p.drawLine(g.pt(-1, y), g.pt(0, y));
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(g.pt(0, y), g.pt(100, y));
        p.setPen(g.solid);
        // Each mark shows its tenth of the maximum: with 5000, the third mark reads 1,500.
        const QString label =
            platform::vb::Format(double(i) * double(m_graphMax) / 10.0, QStringLiteral("#,##0"));
        const QPointF at = g.pt(-1, y);
        // The box runs from the picture's left edge to the tick and is 20 pixels high around it,
        // so the number ends at the tick and is centred on its height.
        p.drawText(QRectF(0, at.y() - 10, at.x(), 20), Qt::AlignRight | Qt::AlignVCenter, label);
    }
    for (int i = 1; i <= 10; ++i) {
        p.setPen(g.solid);
        p.drawLine(g.pt(10 * i, -1), g.pt(10 * i, 2));
        // Ticks stand at the slot borders (10, 20 and so on), the years in the middle between them
        // (5, 15 and so on).
        const QPointF at = g.pt(10 * i - 5, -2);
        p.drawText(QRectF(at.x() - 40, at.y(), 80, 20), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(m_graphStartYear + i - 1));
    }
}

namespace {

// The bar's width in plot units: a slot of 100 / 10 less a gap of 25 %, halved.
constexpr double kBar = 4;

void drawBars(QPainter& p, const std::function<QPointF(double, double)>& pt, const QPen& outline,
              const std::array<int32_t, 10>& values, double graphMax, double offset,
              const QColor& color)
{
    for (int i = 1; i <= 10; ++i) {
        // Height as a percentage of the axis maximum: 1250 of 5000 gives 25. A negative value
        // counts as 0, so a bar never hangs below the axis.
        const double h = 100.0 * double(std::max(values[size_t(i - 1)], 0)) / graphMax;
        p.setPen(outline);
        p.setBrush(color);
        // The first corner is the upper left one, which gives the rectangle a positive height. In
        // the first slot a bar with offset 0 runs from x 5 to 9, and one with offset -4 from 1 to
        // 5.
        p.drawRect(QRectF(pt(10 * i - 5 + offset, h), pt(10 * i - 5 + offset + kBar, 0)));
    }
}

}  // namespace

void frmLineGraph::SubBarOutgo(Plot& g, const std::array<int32_t, 10>& values) const
{
    // Each series colour is written three times: at its drawing, in SubLegendDraw and in
    // SubPrintGraph. A change has to be made in all three or the legends no longer fit the graph.
    drawBars(
        g.p, [&g](double x, double y) { return g.pt(x, y); }, g.solid, values, double(m_graphMax),
        0, QColor(0, 0, 255));
}

void frmLineGraph::SubBarSaving(Plot& g, const std::array<int32_t, 10>& values) const
{
    drawBars(
        g.p, [&g](double x, double y) { return g.pt(x, y); }, g.solid, values, double(m_graphMax),
        0, QColor(0, 255, 255));
}

void frmLineGraph::SubBarBalance(Plot& g, const std::array<int32_t, 10>& values) const
{
    // Beside the other two, on their left; a negative balance has no height.
    drawBars(
        g.p, [&g](double x, double y) { return g.pt(x, y); }, g.solid, values, double(m_graphMax),
        -kBar, QColor(255, 255, 0));
}

void frmLineGraph::SubLineDraw(Plot& g, const std::array<int32_t, 10>& values) const
{
    QPolygonF line;
    // The points sit in the middle of the slots, at 5 to 95, with heights rounded to whole units:
    // 1270 of 5000 is 25.4 and is drawn at 25. Unlike the bars, a negative value is not cut off
    // and takes the line below the axis.
    for (int i = 1; i <= 10; ++i)
        line << g.pt(5 + 10 * (i - 1),
                     std::round(100.0 * double(values[size_t(i - 1)]) / double(m_graphMax)));
    g.p.setPen(QPen(QColor(255, 0, 0), 2));
    g.p.setBrush(Qt::NoBrush);
    g.p.drawPolyline(line);
}

void frmLineGraph::SubDrawOutgo(Plot& g) const
{
    // The axes and the dotted grid belong to this first step so that they lie beneath every
    // series.
    SubAxisDraw(g);
    SubBarOutgo(g, FncWindow(&basMoney::GraphYearRec::CyoSisyutu));
}

void frmLineGraph::SubDrawSaving(Plot& g) const
{
    SubBarSaving(g, FncWindow(&basMoney::GraphYearRec::CyochikuGoukei));
}

void frmLineGraph::SubDrawBalance(Plot& g) const
{
    SubBarBalance(g, FncWindow(&basMoney::GraphYearRec::Zandaka));
}

void frmLineGraph::SubDrawIncome(Plot& g) const
{
    SubLineDraw(g, FncWindow(&basMoney::GraphYearRec::SyunyuGoukei));
}

void frmLineGraph::SubLegendDraw(QPainter& p) const
{
    // The labels and the legend that lie on the picture, placed in twips of the picture.
    const auto px = [](int twipsX, int twipsY) {
        return QPoint(platform::ui::twipsToPixelsX(twipsX), platform::ui::twipsToPixelsY(twipsY));
    };
    const QSize square(platform::ui::twipsToPixelsX(348), platform::ui::twipsToPixelsY(336));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const QFontMetrics fm(p.font());
    const auto text = [&](QPoint at, const QString& t) {
        // drawText places the baseline, so adding the ascent makes the given point the top left of
        // the text.
        p.drawText(at + QPoint(0, fm.ascent()), t);
    };
    text(px(612, 120), QStringLiteral("（万円）"));
    text(px(8232, 3720), QStringLiteral("年"));
    const struct
    {
        int top;
        const char* text;
        QColor color;
    } legend[] = {{480, "支出", QColor(0, 0, 255)},
                  {1080, "貯蓄", QColor(0, 255, 255)},
                  {1680, "貯蓄残高", QColor(255, 255, 0)}};
    for (const auto& l : legend) {
        p.setBrush(l.color);
        p.drawRect(QRect(px(8148, l.top), square));
        text(px(8544, l.top), QString::fromUtf8(l.text));
    }
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(px(8148, 2508), px(8388, 2508));
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // The helper adds the full ascent; taking half of it off first centres the word on the red
    // line instead of hanging it below.
    text(px(8544, 2508) - QPoint(0, fm.ascent() / 2), QStringLiteral("収入"));
}

// Prints one page to the current print target and tells whether it succeeded. The title, units and
// legend are drawn here because the picture comes without them.
bool frmLineGraph::SubPrintGraph()
{
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    try {
        pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        pr.SubPrNew();
        pr.ScaleMode(6);
        pr.FillStyle(0);
        pr.FontName(QStringLiteral("ＭＳ 明朝"));
        pr.FontSize(20);
        pr.SubPrStrInrectLeft(100, 30, 32, QStringLiteral("年 間 収 支 グ ラ フ"));
        pr.DrawWidth(5);
        pr.LineA(98, 35, 173, 35);
        pr.PaintPictureImage(pic, 25, 60, 200, 100);
        pr.FontSize(14);
        pr.SubPrStrInrectLeft(20, 60, 65, QStringLiteral("（ 万円 ）"));
        pr.SubPrStrInrectLeft(200, 145, 150, QStringLiteral("（年）"));
        pr.FontSize(12);
        pr.SubPrStrInrectLeft(225, 55, 60, QStringLiteral("支出"));
        pr.SubPrStrInrectLeft(225, 70, 75, QStringLiteral("貯蓄"));
        pr.SubPrStrInrectLeft(225, 85, 90, QStringLiteral("貯蓄残高"));
        pr.SubPrStrInrectLeft(225, 102.5f, 107.5f, QStringLiteral("収入"));
        pr.DrawWidth(1);
        pr.LineBF(210, 55, 220, 60, platform::printer::rgbValue(0, 0, 255));
        pr.LineBF(210, 70, 220, 75, platform::printer::rgbValue(0, 255, 255));
        pr.LineBF(210, 85, 220, 90, platform::printer::rgbValue(255, 255, 0));
        pr.DrawWidth(10);
        pr.LineA(210, 102.5f, 220, 102.5f, platform::printer::rgbValue(255, 0, 0));
        pr.EndDoc();
        return true;
    } catch (const platform::printer::TargetError&) {
        // A target error gives up the document begun above and is reported only as false; other
        // exceptions pass on to the caller.
        pr.KillDoc();
        return false;
    }
}

void frmLineGraph::cmdPr_Click(int index)
{
    if (index == 2) {
        close();
        return;
    }
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    // Locked before the signal, so that a selection window that closes while the signal is still
    // being handled can unlock the dialog without being overruled afterwards.
    setEnabled(false);
    emit PrintRequested();
    // If the signal led to no selection window, nothing would call EvtPrSelect_ULoadForm later and
    // the dialog would stay locked.
    if (!m_evtPrSelect) setEnabled(true);
}

void frmLineGraph::EvtPrSelect_ULoadForm()
{
    // Forgotten first, so that closeEvent does not try to close a window that is already going.
    m_evtPrSelect = nullptr;
    setEnabled(true);
}

void frmLineGraph::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        // Set before anything else, so that a close arriving again during the steps below does not
        // repeat them or send ULoadForm twice.
        m_unloaded = true;
        if (m_evtPrSelect) m_evtPrSelect->close();
        m_data = {};
        emit ULoadForm();
    }
    QDialog::closeEvent(event);
}

}  // namespace lifeplanner
