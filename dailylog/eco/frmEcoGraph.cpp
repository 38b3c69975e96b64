/*
 * Shows twelve monthly CO2 values as a bar chart and prints that chart through a separate print
 * window. The constructor builds the widgets, settles the year and calls SubSetGraphData, which
 * reads the values, scales the axis and hands the chart to the view. Printing takes two stages:
 * SubPrint opens the print window with this object as its owner, and FncPrStart, the owner's
 * callback, draws the page. While the window is up it keeps the others disabled, and closeEvent
 * enables them again.
 */
#include "dailylog/eco/frmEcoGraph.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/eco/EcoMonth.h"
#include "dailylog/eco/basComGraph.h"
#include "dailylog/eco/frmEcoCheck.h"
#include "platform/printer/TargetError.h"
#include "platform/probehook/PictureDrawing.h"
#include "platform/vb/Vb.h"

namespace dailylog::eco {
namespace {

// The chart's size in the window: 7455 × 3855 twips.
constexpr int kChartWidthTwips = 7455;
constexpr int kChartHeightTwips = 3855;
// A twip is 1/1440 inch and an inch 25.4 mm, so 7455 twips come to about 131.5 mm.
constexpr double kMmPerTwip = 25.4 / 1440.0;

}  // namespace

frmEcoGraph::frmEcoGraph(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEcoGraph"));
    setWindowTitle(QStringLiteral("ＣＯ2年間排出量"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* root = new QVBoxLayout(this);
    lblNen = new QLabel(this);
    lblNen->setObjectName(QStringLiteral("lblNen"));
    root->addWidget(lblNen);
    ch2DEco = new QChartView(this);
    ch2DEco->setObjectName(QStringLiteral("ch2DEco"));
    ch2DEco->setRenderHint(QPainter::Antialiasing);
    platform::probehook::keepViewDrawing(ch2DEco);
    // At least its designed size, and it grows with the window.
    ch2DEco->setMinimumSize(kChartWidthTwips / 15, kChartHeightTwips / 15);
    root->addWidget(ch2DEco, 1);
    // The units stand in white boxes on the chart: the weight at its top left, the months at
    // its bottom right, where they stay when the chart grows.
    for (QLabel** unit : {&lblUnitKg, &lblUnitMonth}) {
        *unit = new QLabel(ch2DEco);
        (*unit)->setAutoFillBackground(true);
        (*unit)->setPalette(QPalette(Qt::black, Qt::white));
        (*unit)->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 10));
        (*unit)->setAlignment(Qt::AlignCenter);
    }
    lblUnitKg->setObjectName(QStringLiteral("lblUnitKg"));
    lblUnitKg->setText(QStringLiteral("（Kg）"));
    lblUnitMonth->setObjectName(QStringLiteral("lblUnitMonth"));
    lblUnitMonth->setText(QStringLiteral("（月）"));
    // Installed only after both unit labels exist, because eventFilter uses them on each resize of
    // the chart view.
    ch2DEco->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdPrint = new QPushButton(QStringLiteral("印刷"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    connect(cmdPrint, &QPushButton::clicked, this, &frmEcoGraph::SubPrint);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    // The year comes from the eco check window when that is open, otherwise from today's date. It
    // must be settled before SubSetGraphData, which loads the values for m_year.
    if (auto* view = qobject_cast<frmEcoCheck*>(NikkaWindows().Item(QStringLiteral("frmEcoCheck"))))
        m_year = view->GetNen();
    else
        m_year = int16_t(QDate::currentDate().year());
    lblNen->setText(QString::number(m_year) + QStringLiteral("年"));
    SubSetGraphData();
}

bool frmEcoGraph::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ch2DEco && event->type() == QEvent::Resize) {
        // In the designed chart of 7455 × 3855 twips the boxes (510 × 225) stand at 120,45 and
        // at 6720,3600.
        const QSize box(qMax(510 / 15, lblUnitKg->sizeHint().width()),
                        qMax(225 / 15, lblUnitKg->sizeHint().height()));
        lblUnitKg->setGeometry(QRect(QPoint(120 / 15, 45 / 15), box));
        // The distances from the right and bottom edges stay fixed: 735 / 15 = 49 and 255 / 15 =
        // 17 pixels. At the minimum size of 497 × 257 the label starts at 448,240.
        lblUnitMonth->setGeometry(QRect(
            QPoint(ch2DEco->width() - (7455 - 6720) / 15, ch2DEco->height() - (3855 - 3600) / 15),
            box));
        // A box wider than 49 or higher than 17 pixels would run past the edge, so it is moved
        // back to end at the chart's border.
        lblUnitMonth->move(qMin(lblUnitMonth->x(), ch2DEco->width() - box.width()),
                           qMin(lblUnitMonth->y(), ch2DEco->height() - box.height()));
    }
    return QDialog::eventFilter(watched, event);
}

frmEcoGraph::~frmEcoGraph()
{
    // The print window has no parent and can outlive this one, so it must drop its pointer to the
    // owner first.
    if (m_print) m_print->SubSetForm(nullptr);
    NikkaDialogs().Remove(objectName());
}

void frmEcoGraph::SubSetGraphData()
{
    m_values = EcoMonth::FncYearCo2(m_year);
    // Starting at 1 and 0 keeps the band from being empty: a year of zeros is scaled for 0 to 1.
    float largest = 1, smallest = 0;
    auto* set = new QBarSet(QStringLiteral("CO2"));
    set->setColor(QColor(0, 128, 0));
    QStringList months;
    for (int m = 1; m <= 12; ++m) {
        const float v = float(m_values[size_t(m - 1)]);
        *set << double(v);
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
        months << QString::number(m);
    }
    m_step = 0;
    basComGraph::SubAxisScaleBand(largest, smallest, m_step, m_upper);
    auto* series = new QBarSeries;
    series->append(set);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto* axisX = new QBarCategoryAxis;
    axisX->append(months);
    // A series can only be attached to an axis that the chart already holds, hence addAxis first.
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    m_axisY = new QValueAxis;
    // The step is the grid's spacing. The chart is small: when its lines would carry more than
    // eight labels, the labels go on every 2nd, 5th, 10th … line and the lines between become
    // minor grid lines. Fixed ticks from 0; the axis ends on the first labelled line at or above
    // the upper bound.
    const double step = m_step > 0 ? m_step : m_upper / 10;
    // The 1e-6 absorbs rounding noise: a quotient of 10.0000001 counts as 10 lines, not 11.
    const int lines = int(std::ceil(m_upper / step - 1e-6));
    int every = 1;
    // Picks the smallest spacing that leaves at most seven labelled lines above 0. With an upper
    // bound of 90 and a step of 10 there are 9 lines; e = 1 leaves 9, e = 2 leaves (9 + 1) / 2 =
    // 5, so every is 2. Beyond 7000 lines the last entry, 1000, stays in force and more labels
    // appear.
    for (const int e : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        every = e;
        if ((lines + e - 1) / e <= 7) break;
    }
    const double interval = step * every;
    // In that example the interval is 20 and 90 / 20 = 4.5 rounds up to 5, so the axis ends at 100
    // with 6 ticks and one minor line between neighbours.
    const int labelled = std::max(1, int(std::ceil(m_upper / interval - 1e-6)));
    m_axisY->setRange(0, labelled * interval);
    m_axisY->setTickCount(labelled + 1);
    m_axisY->setMinorTickCount(every - 1);
    m_axisY->setLabelFormat(interval < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    QFont labels(QStringLiteral("IPAGothic"));
    labels.setPixelSize(11);
    m_axisY->setLabelsFont(labels);
    axisX->setLabelsFont(labels);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    series->attachAxis(m_axisY);
    ch2DEco->setChart(chart);
}

double frmEcoGraph::axisMax() const { return m_axisY ? m_axisY->max() : 0; }

void frmEcoGraph::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    NikkaDialogs().Add(this);
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

void frmEcoGraph::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // While it is in front the other windows wait for it, as a modal window's would.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

// Undoes showEvent. Without the SubFormEnable call the other windows would stay disabled after
// this one is gone.
void frmEcoGraph::closeEvent(QCloseEvent* event)
{
    NikkaDialogs().Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    setEnabled(true);
    QDialog::closeEvent(event);
}

void frmEcoGraph::SubPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (m_print) {
        m_print->raise();
        return;
    }
    auto* dlg = new common::cards::frmPrint(nullptr);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ProTitle(platform::vb::Format(m_year, QStringLiteral("####")) +
                  QStringLiteral("年度のＣＯ２年間排出量のグラフ印刷します"));
    dlg->ProPrintMukiFlg(1);
    dlg->SubSetForm(this);
    m_print = dlg;
    // The print window deletes itself when closed, so m_print is cleared here; otherwise the next
    // SubPrint would call raise() on a deleted window.
    connect(dlg, &QObject::destroyed, this, [this] { m_print = nullptr; });
    dlg->show();
}

// Returns false after a TargetError, once the message has been shown; other exceptions pass
// through. A throw leaves FncPrintChart before its EndDoc.
bool frmEcoGraph::FncPrStart(int16_t)
{
    try {
        return FncPrintChart();
    } catch (const platform::printer::TargetError& e) {
        // The printer refused a step: the run ends with the printer's own words.
        common::basModalShow::FncMsgBox(QString::fromStdString(e.what()),
                                        common::basModalShow::vbOKOnly, QString());
        return false;
    }
}

bool frmEcoGraph::FncPrintChart()
{
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    pr.SubPrNew();
    pr.PrintStr(QString(), 1);
    // The chart at one and a half times its size in the window, whatever the printer's
    // resolution: drawn into a picture of three times its pixels, placed in millimetres.
    const QSize px(kChartWidthTwips / 15, kChartHeightTwips / 15);
    // 497 × 257 pixels become 1491 × 771. The size comes from the constants, so enlarging the
    // window does not enlarge the print.
    QImage image(px * 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Renders the view's scene with its proportions kept, so a window of another shape leaves
        // white margins in the picture. The unit labels are child widgets and no part of the
        // scene, which is why the units are printed as text further down. The inner block ends the
        // painter before the image is used.
        ch2DEco->render(&p, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    QLabel picture;
    picture.setPixmap(QPixmap::fromImage(image));
    const float width = float(kChartWidthTwips * kMmPerTwip * 1.5);
    const float height = float(kChartHeightTwips * kMmPerTwip * 1.5);
    pr.PaintPictureImage(&picture, float(2550 * kMmPerTwip), float(3000 * kMmPerTwip), width,
                         height);
    pr.ScaleMode(6);
    pr.FontName(QStringLiteral("ＭＳ ゴシック"));
    pr.FontSize(12);
    pr.FontBold(false);
    pr.SubPrStrInrectLeft(53, 50, 55, QStringLiteral("(kg)"));
    pr.SubPrStrInrectRight(233, 145, 150, QStringLiteral("(月 )"));
    pr.SubPrStrInrectRight(
        245, 25, 29, platform::vb::Format(QDate::currentDate(), QStringLiteral("yyyy/mm/dd")));
    pr.FontSize(18);
    pr.SubPrStrInrectCenter(15, 15, 275, 25,
                            platform::vb::Format(m_year, QStringLiteral("####")) +
                                QStringLiteral("年　ＣＯ２年間排出量"));
    pr.DrawWidth(6);
    // Left, right, top and bottom of the frame. It runs outside the picture, which spans about 45
    // to 242 mm across and 53 to 155 mm down.
    pr.LineA(40, 35, 40, 170);
    pr.LineA(245, 35, 245, 170);
    pr.LineA(40, 35, 245, 35);
    pr.LineA(40, 170, 245, 170);
    pr.EndDoc();
    return true;
}

}  // namespace dailylog::eco
