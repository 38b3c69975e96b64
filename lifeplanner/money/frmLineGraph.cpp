#include "lifeplanner/money/frmLineGraph.h"

#include <QCloseEvent>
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
        setFixedSize(platform::ui::twipsToPixelsX(9192), platform::ui::twipsToPixelsY(4215));
    }
    QImage pictureImage() const override { return m_graph->FncPicture(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_graph->paintGraph(p, size());
    }

private:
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
    m_planStartYear = m_graphStartYear = startYear;
    int64_t m = 0;
    for (const auto& rec : m_data)
        for (int32_t v : {rec.SyunyuGoukei, rec.CyochikuGoukei, rec.CyoSisyutu, rec.Zandaka})
            m = std::max<int64_t>(m, v);
    m_graphMax = basMoney::FncGraphMax(m);
    HScroll1->setValue(0);
    pic->update();
}

QImage frmLineGraph::FncPicture() const
{
    QImage image(pic->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintGraph(p, image.size());
    return image;
}

void frmLineGraph::paintGraph(QPainter& p, const QSize& size) const
{
    // User coordinates: x from -15 (-22 for large values) to 120, y from 120 down to -15; the
    // plot is 0-100 both ways, 100 standing for the axis maximum.
    const double left = m_graphMax >= 10000000 ? -22 : -15;
    const double sx = size.width() / (120.0 - left);
    const double sy = size.height() / 135.0;
    const auto pt = [&](double x, double y) { return QPointF((x - left) * sx, (120.0 - y) * sy); };
    const double top = double(m_graphMax);
    const auto height = [&](int32_t v) { return 100.0 * double(v) / top; };
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen solid(palette().color(QPalette::WindowText), 1);
    p.setPen(solid);
    p.drawLine(pt(0, 0), pt(0, 100));
    p.drawLine(pt(0, 0), pt(100, 0));
    QFont f = p.font();
    f.setPixelSize(std::max(9, int(4 * sy)));
    p.setFont(f);
    for (int i = 1; i <= 10; ++i) {
        const double y = 10 * i;
        p.setPen(solid);
        p.drawLine(pt(-1, y), pt(0, y));
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(pt(0, y), pt(100, y));
        p.setPen(solid);
        const QString label =
            platform::vb::Format(double(i) * double(m_graphMax) / 10.0, QStringLiteral("#,##0"));
        const QPointF at = pt(-1, y);
        p.drawText(QRectF(0, at.y() - 10, at.x(), 20), Qt::AlignRight | Qt::AlignVCenter, label);
    }
    const int v = HScroll1->value();
    for (int i = 1; i <= 10; ++i) {
        p.setPen(solid);
        p.drawLine(pt(10 * i, -1), pt(10 * i, 2));
        const QPointF at = pt(10 * i - 5, -2);
        p.drawText(QRectF(at.x() - 40, at.y(), 80, 20), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(m_graphStartYear + i - 1));
    }
    const double b = 4;
    const auto bar = [&](double x, int32_t value, const QColor& color) {
        const double h = height(std::max(value, 0));
        p.setPen(solid);
        p.setBrush(color);
        p.drawRect(QRectF(pt(x, h), pt(x + b, 0)));
    };
    for (int i = 1; i <= 10; ++i) {
        const auto& rec = m_data[size_t(v + i - 1)];
        bar(10 * i - 5, rec.CyoSisyutu, QColor(0, 0, 255));
        bar(10 * i - 5, rec.CyochikuGoukei, QColor(0, 255, 255));
        bar(10 * i - 5 - b, rec.Zandaka, QColor(255, 255, 0));
    }
    QPolygonF line;
    for (int i = 1; i <= 10; ++i)
        line << pt(5 + 10 * (i - 1), std::round(height(m_data[size_t(v + i - 1)].SyunyuGoukei)));
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    // The legend.
    p.setPen(solid);
    const struct
    {
        const char* text;
        QColor color;
    } legend[] = {{"支出", QColor(0, 0, 255)},
                  {"貯蓄", QColor(0, 255, 255)},
                  {"貯蓄残高", QColor(255, 255, 0)}};
    for (int k = 0; k < 3; ++k) {
        const QPointF at = pt(103, 100 - 12 * k);
        p.setBrush(legend[k].color);
        p.drawRect(QRectF(at, QSizeF(3 * sx, 3 * sy)));
        p.drawText(at + QPointF(5 * sx, 3 * sy), QString::fromUtf8(legend[k].text));
    }
    const QPointF red = pt(103, 100 - 36);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(red, red + QPointF(3 * sx, 0));
    p.setPen(solid);
    p.drawText(red + QPointF(5 * sx, 1.5 * sy), QStringLiteral("収入"));
    p.drawText(pt(-14, 112), QStringLiteral("（万円）"));
    p.drawText(pt(103, -6), QStringLiteral("年"));
}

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
    setEnabled(false);
    emit PrintRequested();
    if (!m_evtPrSelect) setEnabled(true);
}

void frmLineGraph::EvtPrSelect_ULoadForm()
{
    m_evtPrSelect = nullptr;
    setEnabled(true);
}

void frmLineGraph::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        if (m_evtPrSelect) m_evtPrSelect->close();
        m_data = {};
        emit ULoadForm();
    }
    QDialog::closeEvent(event);
}

}  // namespace lifeplanner
