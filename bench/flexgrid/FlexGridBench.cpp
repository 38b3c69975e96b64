// How the grid keeps up with 10,000 rows: filling them, painting a screenful at a scrolled
// place (what one step of scrolling costs), and sorting them; and what one grid costs a window
// that builds it at its start, shown or left on a page not yet open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "platform/flexgrid/FlexGrid.h"

using platform::flexgrid::FlexGrid;

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 8;

void fill(FlexGrid& g)
{
    g.setRedraw(false);
    g.setRows(kRows + 1);
    g.setCols(kCols);
    for (int r = 1; r <= kRows; ++r) {
        g.setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c < kCols; ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1円").arg((r * 7919 + c * 31) % 100000));
    }
    g.setRedraw(true);
}

void BM_Fill10000Rows(benchmark::State& state)
{
    for (auto _ : state) {
        FlexGrid g;
        fill(g);
        benchmark::DoNotOptimize(g.Rows());
    }
}
BENCHMARK(BM_Fill10000Rows)->Unit(benchmark::kMillisecond);

void BM_ScrollStepPaint(benchmark::State& state)
{
    FlexGrid g;
    g.resize(800, 600);
    fill(g);
    g.show();
    QImage image(g.size(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        g.verticalScrollBar()->setValue((step++ * 37 * 20) % g.verticalScrollBar()->maximum());
        QPainter p(&image);
        g.render(&p);
    }
}
BENCHMARK(BM_ScrollStepPaint)->Unit(benchmark::kMillisecond);

void BM_Sort10000Rows(benchmark::State& state)
{
    FlexGrid g;
    fill(g);
    g.setColAlignment(3, platform::flexgrid::flexAlignRightCenter);
    int order = 1;
    for (auto _ : state) {
        g.Sort(3, order);
        order = order == 1 ? 2 : 1;
    }
}
BENCHMARK(BM_Sort10000Rows)->Unit(benchmark::kMillisecond);

// A window that holds a grid of a screenful of rows, built and, when the first argument is 1,
// shown and painted as a window is at its start; the second argument gives the grid's fixed
// columns. With 0 the grid waits unseen, as one on a page not yet opened does.
void BM_BuildWindowGrid(benchmark::State& state)
{
    const bool shown = state.range(0) == 1;
    const int fixedCols = int(state.range(1));
    for (auto _ : state) {
        QWidget window;
        window.resize(800, 600);
        auto* g = new FlexGrid(&window);
        g->setGeometry(0, 0, 700, 400);
        g->setRows(21);
        g->setCols(kCols);
        g->setFixedRows(1);
        g->setFixedCols(fixedCols);
        if (shown) {
            window.show();
            QCoreApplication::processEvents();
        }
    }
}
BENCHMARK(BM_BuildWindowGrid)
    ->ArgNames({"shown", "fixedCols"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
