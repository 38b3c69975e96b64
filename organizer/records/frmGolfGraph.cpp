/*
 * Shows the golf cards of the current list as a grid with one column per card, and above it a line
 * graph of up to ten of them. SubLoad fills the grid and finds the smallest and largest figure;
 * the picture then reads its points back from the grid's cells whenever it is painted. The scroll
 * bar holds the first visible card for both, so moving it scrolls the grid and repaints the graph.
 * The window is listed in the shared Dialogs from the end of construction until it is closed or
 * destroyed.
 */
#include "organizer/records/frmGolfGraph.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basFixed.h"
#include "common/cards/basGraph.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "organizer/records/KirokuData.h"
#include "platform/flexgrid/FlexGrid.h"

namespace organizer::records {

namespace cc = common::cards;
using platform::flexgrid::FlexGrid;

namespace {

// Divides the form's measures into pixels. The division is whole, so 370 becomes 24.
constexpr int kTwipsGG = 15;
// SubLoad restores the window position from this section and closeEvent saves it there, so both
// must use the same name.
const QString kSection = QStringLiteral("GraphG");

// The picture of the graph: white, drawn from the window's values whenever it is shown.
class GraphPicture : public QWidget
{
public:
    // The owner is kept as a plain pointer; it is also the parent of this widget, so it outlives
    // it.
    GraphPicture(frmGolfGraph* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        m_owner->SubDrawGraph(painter, QRectF(rect()));
    }

private:
    frmGolfGraph* m_owner;
};

}  // namespace

// Builds the picture, grid and scroll bar first, because SubLoad fills and adjusts them.
frmGolfGraph::frmGolfGraph(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmGolfGraph"));
    setWindowTitle(QStringLiteral("ゴルフ"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    setFixedSize(7545 / kTwipsGG, 5625 / kTwipsGG);
    p = new GraphPicture(this, this);
    p->setObjectName(QStringLiteral("p"));
    p->setGeometry(0, 0, 7530 / kTwipsGG, 3750 / kTwipsGG);
    p->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    // Each legend word as wide as it is, a space's width after the one before at least: the
    // bold words are wider in the desktop's fonts than the places were made for ("OUTIN").
    int legendEnd = 0;
    auto legend = [this, &legendEnd](const QString& text, int left, const QColor& color, bool big) {
        auto* l = new QLabel(text, p);
        if (big) {
            l->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 11.25, true));
        }
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, color);
        l->setPalette(pal);
        // Must follow the font change, or the width used for placing the next word would be that
        // of the smaller font.
        l->adjustSize();
        const int x = std::max(left / kTwipsGG, legendEnd);
        l->move(x, 90 / kTwipsGG);
        legendEnd = x + l->width() + l->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    };
    legend(QStringLiteral("（ｽｺｱ）"), 180, Qt::black, false);
    legend(QStringLiteral("OUT"), 990, QColor(0, 0, 255), true);
    legend(QStringLiteral("IN"), 1530, QColor(255, 0, 0), true);
    legend(QStringLiteral("ﾊﾟｯﾄ"), 2070, QColor(192, 0, 192), true);
    legend(QStringLiteral("TOTAL"), 2745, QColor(0, 192, 0), true);
    btn_close = new QPushButton(QStringLiteral("閉じる"), p);
    btn_close->setObjectName(QStringLiteral("btn_close"));
    btn_close->setGeometry(6255 / kTwipsGG, 90 / kTwipsGG, 1140 / kTwipsGG, 370 / kTwipsGG);
    connect(btn_close, &QPushButton::clicked, this, &QDialog::close);
    non_lbl = new QLabel(QStringLiteral("データが見つかりません"), p);
    non_lbl->setObjectName(QStringLiteral("non_lbl"));
    QPalette red = non_lbl->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    non_lbl->setPalette(red);
    non_lbl->move(2670 / kTwipsGG, 1560 / kTwipsGG);
    non_lbl->hide();
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setGeometry(0, 3735 / kTwipsGG, 7530 / kTwipsGG, 1635 / kTwipsGG);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scr = new QScrollBar(Qt::Horizontal, this);
    scr->setObjectName(QStringLiteral("scr"));
    scr->setGeometry(0, 5370 / kTwipsGG, 7530 / kTwipsGG, 240 / kTwipsGG);
    // The scroll bar counts cards while the grid's own bar counts pixels, hence the factor of one
    // column width.
    connect(scr, &QScrollBar::valueChanged, this, [this](int value) {
        grid->horizontalScrollBar()->setValue(value * grid->columnWidth(1));
        p->update();
    });
    // The way back, for a grid that scrolled itself under the mouse. With columns 45 wide and the
    // grid at 100, 100 / 45 gives card step 2, and a changed value then moves the grid to 90. The
    // minimum of 1 prevents a division by zero.
    connect(grid, &FlexGrid::MouseUp, this, [this](int, int, double, double) {
        const int width = std::max(1, grid->columnWidth(1));
        scr->setValue(grid->horizontalScrollBar()->value() / width);
    });
    SubLoad();
    cc::cardForms().Dialogs.Add(this);
}

frmGolfGraph::~frmGolfGraph() { unload(); }

// Column 0 holds the captions, so scroll value 0 means column 1.
int frmGolfGraph::leftColumn() const { return scr->value() + 1; }

// The grid lies on its side: a row is a kind of figure and a column is a card. SubDrawGraph reads
// rows 3, 4 and 5 by number, so their order must not change without it.
void frmGolfGraph::SubSetGraphGrid(int cols)
{
    grid->setRows(7);
    grid->setCols(cols);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setColWidth(0, 750);
    grid->setColAlignment(0, platform::flexgrid::flexAlignCenterCenter);
    for (int c = 1; c < cols; ++c) {
        grid->setColWidth(c, 680);
        grid->setColAlignment(c, platform::flexgrid::flexAlignRightCenter);
    }
    for (int r = 0; r < 7; ++r) grid->setRowHeight(r, 230);
    const char* captions[7] = {"NO", "年度", "月日", "OUT", "IN", "ﾊﾟｯﾄ", "TOTAL"};
    const QColor colors[7] = {Qt::black,         Qt::black,         Qt::black,
                              QColor(0, 0, 128), QColor(192, 0, 0), QColor(128, 0, 128),
                              QColor(0, 128, 0)};
    for (int r = 0; r < 7; ++r) {
        grid->setTextMatrix(r, 0, QString::fromUtf8(captions[r]));
        if (r >= 3)
            for (int c = 1; c < cols; ++c) grid->setCellForeColor(r, c, colors[r]);
    }
}

void frmGolfGraph::SubLoad()
{
    common::basUniChgAnsi::SubLoadFormPos(this, kSection, 870, 915, 0, 0,
                                          cc::basOrb::FncIniPath(1));
    const int n = cc::cardState().ListLastRow + 1;
    // One caption column, n cards and a spare blank one, but at least the 11 columns that fill the
    // window. The bar is enabled from the tenth card on.
    const int cols = std::max(11, n + 2);
    scr->setEnabled(n + 2 > 11);
    SubSetGraphGrid(cols);
    m_max = 0;
    m_min = 999;
    // No card has this year, so the first dated one always shows its year; after that a year
    // appears only where it differs from the card before.
    int16_t lastYear = -1;
    for (int i = 1; i <= n; ++i) {
        const data::GolfGraphRow row =
            data::FncGolfGraphRow(cc::basList::FncGetRowRecSeqCd(int16_t(i - 1)));
        // A card that cannot be read leaves its column blank, so later cards keep their places.
        if (!row.found) continue;
        // The date is one number, year first: 20240315 splits into 2024, 3 and 15.
        const auto year = int16_t(row.playDate / 10000);
        const auto month = int16_t(row.playDate / 100 % 100);
        const auto day = int16_t(row.playDate % 100);
        grid->setTextMatrix(0, i, QString::number(i));
        QString yearText;
        if (year == 0) {
            yearText = QStringLiteral("未指定");
        } else if (year != lastYear) {
            if (row.rekiFlg != 0) {
                QString era;
                // The conversion works on a copy, as lastYear needs the western year for the next
                // comparison.
                int16_t eraYear = year;
                cc::basFixed::SubSeirekiToWareki(era, eraYear, month, day);
                yearText = era + QString::number(eraYear);
            } else {
                yearText = QString::number(year);
            }
        }
        lastYear = year;
        grid->setTextMatrix(1, i, yearText);
        grid->setTextMatrix(2, i,
                            (month != 0 || day != 0)
                                ? QStringLiteral("%1/%2").arg(month, 2).arg(day, 2)
                                : QStringLiteral("- "));
        grid->setTextMatrix(3, i, QString::number(row.scoreOut));
        grid->setTextMatrix(4, i, QString::number(row.scoreIn));
        grid->setTextMatrix(5, i, QString::number(row.scorePutt));
        grid->setTextMatrix(6, i, QString::number(row.scoreIn + row.scoreOut));
        // The low end comes from the single figures and the high end from the totals: OUT 45, IN
        // 48 and 36 putts give 36 and 93.
        m_min = std::min({m_min, float(row.scoreIn), float(row.scoreOut), float(row.scorePutt)});
        m_max = std::max(m_max, float(row.scoreIn + row.scoreOut));
    }
    scr->setValue(0);
    if (cols < 12) {
        scr->setMaximum(0);
        m_points = int16_t(n);
    } else {
        // With 15 cards there are 17 columns and the bar runs to 6, so the last view shows columns
        // 7 to 16, the final one being the blank column.
        scr->setMaximum(cols - 11);
        m_points = 10;
    }
    cc::basGraph::SubGraphScale(m_max, m_min);
    non_lbl->setVisible(m_max == 0);
}

// Values start at index 1, as the graph routines are given them; blank cells and columns past the
// end count as 0.
std::vector<float> frmGolfGraph::SubGetRowValues(int row) const
{
    std::vector<float> values(11, 0.0F);
    for (int s = 1; s <= 10; ++s) {
        const int c = leftColumn() + s - 1;
        values[size_t(s)] =
            c < grid->Cols() ? float(grid->TextMatrix(row, c).trimmed().toInt()) : 0;
    }
    return values;
}

void frmGolfGraph::SubDrawGraph(QPainter& painter, const QRectF& target) const
{
    // Without figures the picture stays white and non_lbl shows instead.
    if (m_max == 0) return;
    cc::GraphBox box(painter, target);
    box.firstRow = leftColumn();
    std::vector<int16_t> labels(11);
    for (int s = 1; s <= 10; ++s) labels[size_t(s)] = int16_t(s);
    // The graph routines take their colour and kind from shared state. Both are put back at the
    // end, so a return added in between would leave the cards with the golf kind and a changed
    // colour.
    const int16_t saved = cc::cards().GraphColor;
    const int16_t kind = cc::cardState().CardType;
    // The golf scale and labels are those of kind 401.
    cc::cardState().CardType = 401;
    cc::basGraph::SubGolfGraphDraw(10, m_max, m_min, box, labels);
    const float span = m_max - m_min;
    const std::vector<float> out = SubGetRowValues(3);
    const std::vector<float> in = SubGetRowValues(4);
    std::vector<float> a(11, 0.0F), b(11, 0.0F), total(11, 0.0F), putt(11, 0.0F);
    for (size_t s = 1; s <= 10; ++s) {
        // Points are heights above the scale's low end: with m_min 30, an OUT of 45 is plotted as
        // 15. The total is lowered once, not once per half.
        a[s] = out[s] - m_min;
        b[s] = in[s] - m_min;
        total[s] = out[s] + in[s] - m_min;
    }
    // The count is refreshed from m_points before each of these calls, so a change made to it by
    // one call cannot reach the next.
    int16_t points = m_points;
    cc::cards().GraphColor = 9;
    cc::basGraph::SubDrawLineGraph(10, a, span, box, points);
    points = m_points;
    cc::cards().GraphColor = 12;
    cc::basGraph::SubDrawLineGraph(10, b, span, box, points);
    points = m_points;
    cc::cards().GraphColor = 2;
    cc::basGraph::SubDrawLineGraph(10, total, span, box, points);
    const std::vector<float> putts = SubGetRowValues(5);
    // Missing putts stay at 0 here instead of becoming a negative height.
    for (size_t s = 1; s <= 10; ++s)
        if (putts[s] != 0) putt[s] = putts[s] - m_min;
    cc::cards().GraphColor = 5;
    cc::basGraph::SubDrawLineGraphSeries(10, putt, span, box, m_points);
    cc::cards().GraphColor = saved;
    cc::cardState().CardType = kind;
}

// When another application comes to the front, activeWindow() is null and the graph stays open.
void frmGolfGraph::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Turning to another window closes the graph: it does not follow later changes.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
        QApplication::activeWindow() != nullptr)
        close();
}

void frmGolfGraph::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded)
        common::basUniChgAnsi::SubSaveFormPos(this, kSection, cc::basOrb::FncIniPath(1));
    unload();
    QDialog::closeEvent(event);
}

// Runs from both closeEvent and the destructor; the flag makes the second call do nothing.
// closeEvent tests the same flag before saving the position, so it must save first.
void frmGolfGraph::unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    cc::cardForms().Dialogs.Remove(objectName());
}

}  // namespace organizer::records
