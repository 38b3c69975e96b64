/*
 * Draws the health graph inside a panel control and handles its display modes, mouse and menu. The
 * PLUGIN mode switches, a left click on the margin and newly stored settings all end in DrawData,
 * which sets the layout, has FncPlan build a plan from the settings in kenkoG(), and shows either
 * the picture or the hint label. The picture keeps its own copy of the plan, so a repaint loads no
 * records. Within a repaint the axis functions come first, because they set the scale that guide
 * lines, series and title are placed on.
 */
#include "panelctl/healthgraph/frmKenkoG.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "common/cards/basGraph.h"
#include "panelctl/capture/capture_window.h"
#include "panelctl/healthgraph/KenkoGMessages.h"
#include "panelctl/healthgraph/KenkoGState.h"
#include "panelctl/healthgraph/frmKenkouSet.h"
#include "platform/ui/Twips.h"

namespace panelctl::healthgraph {

namespace {

using common::cards::GraphBox;
namespace graph = common::cards::basGraph;

const QColor kGrey(0x80, 0x80, 0x80);

QString number(double v)
{
    // Through its text form as a Single: "60", "37.5".
    return QString::number(float(v), 'g', 7);
}

// Text at (x, y) of the graph's scale, its top-left corner there, in the given colour. A label
// wider than the room left of the axis starts at the picture's left edge, so it shows whole.
void textAt(QPainter& p, GraphBox& box, double x, double y, const QString& value,
            const QColor& color)
{
    p.setPen(color);
    const QFontMetricsF metrics(p.font(), p.device());
    QPointF at = box.map(x, y);
    at.setX(std::max(at.x(), box.map(box.scaleLeft(), y).x()));
    // drawText takes the baseline, so the ascent is added to make y the top edge of the text.
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), value);
}

// The normal display: the axis lines in the picture's colour of the moment, grid and value
// ticks grey, value labels and the day ticks black.
void axisS(QPainter& p, GraphBox& box, const basKenkoG::GraphPlan& plan, const QColor& fore)
{
    // The plot area is 0 to 100 both ways with y growing upwards; the rest of the scale is margin
    // for labels and title.
    box.Scale(-20, 120, 110, -20);
    box.line(0, 0, 0, 100, fore, 1);
    box.line(0, 0, 100, 0, fore, 1);
    const int n = basKenkoG::FncScaleCountS(plan.top, plan.bottom);
    // Without value steps there is no grid and no position tick either; leaving here also keeps n
    // out of the divisions below.
    if (n == 0) return;
    for (int i = 0; i <= n; ++i) {
        const double y = i * 100.0 / n;
        box.line(-1, y, 0, y, kGrey, 1);
        box.line(0, y, 100, y, kGrey, 1);
        // With a range of 50 to 70 and n = 4, i = 1 gives the label 55 at y = 25.
        const QString v = number(plan.bottom + (plan.top - plan.bottom) * i / double(n));
        textAt(p, box, -box.textWidth(v) - 10, box.textHeight(v) / 2 + y + 20, v, Qt::black);
    }
    // Only each fifth position gets a grid line: with 31 days, k = 5 stands at x = 16.1. The line
    // for k = 0 goes over the vertical axis in grey and has no black tick.
    for (int k = 0; k <= plan.count; k += 5) {
        const double x = k * 100.0 / plan.count;
        box.line(x, 0, x, 100, kGrey, 1);
        if (k > 0) box.line(x, -1, x, 2, Qt::black, 1);
    }
}

// The enlarged display: every line and text in the picture's colour of the moment.
void axisL(QPainter& p, GraphBox& box, const basKenkoG::GraphPlan& plan, const QColor& fore)
{
    box.Scale(-15, 120, 115, -15);
    box.line(0, 0, 0, 100, fore, 1);
    box.line(0, 0, 100, 0, fore, 1);
    const int n = basKenkoG::FncScaleCountL(plan.top, plan.bottom);
    if (n == 0) return;
    for (int i = 0; i <= n; ++i) {
        const double y = i * 100.0 / n;
        box.line(-1, y, 0, y, fore, 1);
        box.line(0, y, 100, y, fore, 1, Qt::DotLine);
        const QString v = number(plan.bottom + (plan.top - plan.bottom) * i / double(n));
        textAt(p, box, -box.textWidth(v) - 3, box.textHeight(v) / 2 + y + 5, v, fore);
    }
    for (int k = 1; k <= plan.count; ++k) {
        const double x = k * 100.0 / plan.count;
        box.line(x, 0, x, 100, fore, 1, Qt::DotLine);
        // Labels count from index 1 like the positions; a position beyond the end of the list is
        // treated as 0 and stays without text.
        const int label = plan.labels.size() > size_t(k) ? plan.labels[size_t(k)] : 0;
        if (label != 0) {
            const QString t = QString::number(label);
            // The text starts left of its tick, by a tenth of a position step plus a quarter of
            // its own width, and just below the axis.
            textAt(p, box, x - 10.0 / plan.count - box.textWidth(t) / 4, -2, t, fore);
        }
        box.line(x, -1, x, 2, fore, 1);
    }
}

// Guide lines across the plot area, three wide, in palette colour 10.
void guideLines(GraphBox& box, const basKenkoG::GraphPlan& plan)
{
    const double span = plan.top - plan.bottom;
    if (span <= 0) return;
    for (float g : plan.guides) {
        // Guide values are absolute, unlike the series values, so bottom is subtracted first: 60
        // in a range of 50 to 70 lands at y = 50.
        const double y = (g - plan.bottom) * 100.0 / span;
        box.line(0, y, 100, y, graph::FncPaletteColor(10), 3);
    }
}

// Joins the present values of one series with straight segments. The values are already relative
// to bottom and need only scaling by the span: 5 in a span of 20 lands at y = 25. Negative values
// are skipped, so the neighbours of a gap are joined directly.
void seriesLine(GraphBox& box, const basKenkoG::GraphPlan& plan,
                const basKenkoG::GraphPlan::Series& s, double width)
{
    const double span = plan.top - plan.bottom;
    if (span == 0 || plan.count == 0) return;
    const QColor color = graph::FncPaletteColor(s.color);
    const bool year = plan.kind == 210;
    // The year graph starts on the axis and draws one point more than count: with count 10, points
    // 1 to 11 run from x = 0 to x = 100. That is why one more element is held back from last. The
    // sizes are cast to int before subtracting, so an empty list gives a negative last and no
    // loop, not a huge unsigned number.
    const int last = year ? std::min<int>(plan.count, int(s.values.size()) - 2)
                          : std::min<int>(plan.count, int(s.values.size()) - 1);
    const double step = 100.0 / plan.count;
    std::vector<QPointF> points;
    for (int i = 1; i <= last + (year ? 1 : 0); ++i) {
        if (size_t(i) >= s.values.size() || s.values[size_t(i)] < 0) continue;
        const double x = year ? (i - 1) * step : i * step;
        points.emplace_back(x, s.values[size_t(i)] * 100.0 / span);
    }
    // A single point has no segment to show it, so it becomes a small circle.
    if (points.size() == 1) {
        box.circle(points[0].x(), points[0].y(), 0.5, color);
        return;
    }
    for (size_t i = 1; i < points.size(); ++i)
        box.line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), color, width);
}

}  // namespace

KenkoGraphView::KenkoGraphView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picGraph"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setToolTip(msg::kDblClickTip);
}

// Stores the plan and fixes the colours of this drawing once, so that repeated paint events don't
// advance them. m_drawFore is taken before the colour may change and m_titleFore after it: in the
// first normal drawing with a value grid the axis lines are grey and the title is black, and in
// the next one both are black.
void KenkoGraphView::setPlan(const basKenkoG::GraphPlan& plan, uint8_t dispType, double fontPoints)
{
    m_plan = plan;
    m_dispType = dispType;
    m_fontPoints = fontPoints;
    // The picture's colour carries from one drawing to the next: grey as designed, black once
    // a normal display has drawn its value grid or a guide line has been drawn.
    m_drawFore = m_foreColor;
    if (!plan.empty && dispType <= 1) {
        if (dispType == 0 && basKenkoG::FncScaleCountS(plan.top, plan.bottom) > 0)
            m_foreColor = Qt::black;
        if (!plan.guides.empty()) m_foreColor = Qt::black;
    }
    m_titleFore = m_foreColor;
    update();
}

void KenkoGraphView::paintEvent(QPaintEvent*)
{
    if (m_plan.empty) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), m_fontPoints));
    GraphBox box(p, QRectF(rect()));
    const bool normal = m_dispType == 0;
    if (normal || m_dispType == 1) {
        // Either axis function also sets the scale of the box; the guide lines, series and title
        // below depend on it, so this call has to come first.
        if (normal)
            axisS(p, box, m_plan, m_drawFore);
        else
            axisL(p, box, m_plan, m_drawFore);
        guideLines(box, m_plan);
        for (const auto& s : m_plan.series) seriesLine(box, m_plan, s, normal ? 2 : 1);
    } else {
        // Another display type draws no graph; its title stands where the enlarged one does.
        box.Scale(-15, 120, 115, -15);
    }
    // In the normal display 120 is the top edge of the scale; 113 leaves a gap below the top edge
    // in the other ones.
    textAt(p, box, 0, normal ? 120 : 113, m_plan.title, m_titleFore);
}

frmKenkoG::frmKenkoG(QWidget* parent) : PanelControl(parent)
{
    setObjectName(QStringLiteral("frmKenkoG"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
    picGraph = new KenkoGraphView(this);
    // The same place that placeGraph works out for the normal size of 118 by 95.
    picGraph->setGeometry(2, 2, 113, 91);
    picGraph->hide();
    // The picture covers nearly the whole control and gets the mouse events there, so the control
    // has to watch them through eventFilter.
    picGraph->installEventFilter(this);
    lblNonData = new QLabel(msg::kNonData, this);
    lblNonData->setObjectName(QStringLiteral("lblNonData"));
    lblNonData->setWordWrap(true);
    lblNonData->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNonData->setGeometry(platform::ui::twipsToPixelsX(90), platform::ui::twipsToPixelsY(300),
                            platform::ui::twipsToPixelsX(1665), platform::ui::twipsToPixelsY(825));
    lblNonData->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 8.25));
    lblNonData->setToolTip(msg::kDblClickTip);
    lblNonData->installEventFilter(this);
    mnuSettei = new QMenu(this);
    mnuSettei->setObjectName(QStringLiteral("mnuSettei"));
    QAction* sub = mnuSettei->addAction(msg::kMenu);
    sub->setObjectName(QStringLiteral("mnuSetteiSub"));
    connect(sub, &QAction::triggered, this, &frmKenkoG::PLUGIN_config);
    resize(118, 95);
}

// The skin's size type takes effect in the enlarged display only; in the normal one the redraw
// keeps the size of 118 by 95.
int32_t frmKenkoG::PLUGIN_set_1024_mode()
{
    m_sizeType = 1;
    DrawData();
    return 0;
}

int32_t frmKenkoG::PLUGIN_set_800_mode()
{
    m_sizeType = 0;
    DrawData();
    return 0;
}

int32_t frmKenkoG::PLUGIN_size_maximize()
{
    m_dispType = 1;
    DrawData();
    return 0;
}

int32_t frmKenkoG::PLUGIN_size_normalize()
{
    m_dispType = 0;
    DrawData();
    return 0;
}

// Sets the control's size for the display and size type; a type not handled here keeps the current
// size. It uses mScale, which DrawData has to refresh beforehand.
void frmKenkoG::SubSetLayout()
{
    if (m_dispType == 0) {
        resize(118, 95);
        lblNonData->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 8 * mScale));
    } else if (m_dispType == 1) {
        if (m_sizeType == 0)
            resize(368, 218);
        else if (m_sizeType == 1)
            resize(526, 343);
    }
    // On a screen of other twips per pixel the hint keeps its designed size in pixels.
    if (mScale != 1.0) {
        namespace ui = platform::ui;
        // At 12 twips per pixel mScale is 0.8, so the left edge of 90 twips becomes 72, which is
        // again 6 pixels as at 15 twips per pixel.
        lblNonData->setGeometry(ui::twipsToPixelsX(90 * mScale), ui::twipsToPixelsY(300 * mScale),
                                ui::twipsToPixelsX(1665 * mScale),
                                ui::twipsToPixelsY(825 * mScale));
    }
    // Called directly because Qt sends no resize event when the size stays the same, while the
    // margins also depend on the display type.
    placeGraph();
}

void frmKenkoG::placeGraph()
{
    // The graph fills the control inside its border at whatever size the panel gives it.
    if (!picGraph) return;
    if (m_dispType == 0)
        picGraph->setGeometry(2, 2, width() - 5, height() - 4);
    else if (m_dispType == 1)
        picGraph->setGeometry(3, 3, width() - 6, height() - 6);
}

void frmKenkoG::resizeEvent(QResizeEvent* event)
{
    PanelControl::resizeEvent(event);
    placeGraph();
}

// Lays out the control, plans the graph anew from the current settings and guides, and switches
// between picture and hint. Size and border are updated even when nobody is chosen.
void frmKenkoG::DrawData()
{
    mScale = platform::ui::twipsPerPixelX() / 15.0;
    SubSetLayout();
    update();  // the border of the enlarged display is painted with the surface
    const auto& s = kenkoG();
    // With nobody chosen the picture and the hint stay as they are; at the start that is the hint,
    // since the constructor hides the picture.
    if (s.gPerson.isEmpty()) return;
    basKenkoG::Guides guides;
    guides.on = mGuideOn != 0;
    guides.value = mGuide;
    const auto plan = basKenkoG::FncPlan(s.gPerson, s.gType1, s.gType2, guides);
    const double points = (m_dispType == 0 ? 8 : 9) * mScale;
    picGraph->setPlan(plan, m_dispType, points);
    // The two visibilities are opposites, so picture and hint never show together.
    picGraph->setVisible(!plan.empty);
    lblNonData->setVisible(plan.empty);
    if (plan.empty) {
        lblNonData->setToolTip(msg::kDblClickTip);
        picGraph->setToolTip(msg::kDblClickTip);
        return;
    }
    picGraph->setToolTip(plan.tooltip);
}

void frmKenkoG::paintEvent(QPaintEvent* event)
{
    PanelControl::paintEvent(event);
    if (m_dispType != 1) return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(0, 0, width() - 2, height() - 2));
}

QPixmap frmKenkoG::PLUGIN_capture() { return capture_window(this, -1, width(), height()); }

void frmKenkoG::PLUGIN_config()
{
    // The dialog is destroyed once it has closed and the QPointer then turns null, so the next
    // call builds a new one with the settings of that time and a single connection.
    if (!EvtFrmKenkouSet) EvtFrmKenkouSet = new frmKenkouSet(this);
    EvtFrmKenkouSet->setAttribute(Qt::WA_DeleteOnClose);
    connect(EvtFrmKenkouSet, &frmKenkouSet::UloadForm, this, [this](uint8_t retMode) {
        // The signal comes while the dialog is still open, after the new settings are in kenkoG(),
        // so the graph is redrawn before the dialog closes.
        if (retMode == 1) DrawData();
    });
    EvtFrmKenkouSet->exec();
}

void frmKenkoG::showMenu(const QPoint& globalPos) { mnuSettei->popup(globalPos); }

void frmKenkoG::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT DblClick();
}

void frmKenkoG::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        showMenu(event->globalPosition().toPoint());
        return;
    }
    // Only clicks beside the picture and the hint get here, because eventFilter keeps the releases
    // on those two.
    if (event->button() == Qt::LeftButton) {
        // A click on the margin returns the graph to its normal display.
        m_sizeType = 0;
        m_dispType = 0;
        DrawData();
    }
}

// Gives the picture and the hint the control's double-click and right-click behaviour.
bool frmKenkoG::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picGraph || watched == lblNonData) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            Q_EMIT DblClick();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::RightButton) showMenu(e->globalPosition().toPoint());
            // Left releases are consumed too; passed on, they could reach mouseReleaseEvent and
            // turn an enlarged graph back to normal.
            return true;
        }
    }
    return PanelControl::eventFilter(watched, event);
}

}  // namespace panelctl::healthgraph
