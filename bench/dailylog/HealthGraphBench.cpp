// The health graphs and prints: each of the five graphs of the day, month and year windows
// chosen and painted onto an image of the window's picture size, and the yearly print of 100
// recorded years with all five items written to a PDF file (ten passes of five graphs and a
// table each).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "bench/PdfNotices.h"
#include "bench/WidgetBenchMain.h"
#include "bench/diaryseed/DiarySeed.h"
#include "common/cards/CardsState.h"
#include "common/print/PrintState.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/healthgraph/KenkouPrint.h"
#include "dailylog/healthgraph/frmKenkouGraph.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"

namespace {

using dailylog::nikka;
namespace nk = dailylog::basNikkaKenkou;

// Keeps made-up day, month and year tables in memory and hands them to the graph window and the
// print, so neither benchmark inserts any measurements into the database. The graph benchmark runs
// once per window kind and paints into an image, while the print benchmark sends the year table to
// a PDF file in the fixture's folder. Both share the one fixture and only read its tables.
struct Fixture
{
    QTemporaryDir dir;
    nk::DayTableT day{};
    nk::MonthTableT month{};
    nk::YearTableT year{};

    Fixture()
    {
        bench::diaryseed::useDataRoot(dir.path() + "/");
        dailylog::nikkaHooks().familyRead = [](const QString&,
                                               QList<dailylog::KazokuMember>& members) {
            members = {{1, QStringLiteral("太郎"), {}, 0, 0, 19700402, 2}};
            return int32_t(1);
        };
        nk::SubGetKenkouList(1);
        nk::SubKenkouChange(1, 1, 1);
        // The tables are indexed by day, month and year number from 1; element 0 keeps its zeros.
        for (int d = 1; d <= 31; ++d) {
            const float f = float(d % 7);
            // Day 10 has f = 3 and so gets 60.3, 36.5, 123, 77, 25, 73 and 1800.
            day[size_t(d)] = {0,      60 + f / 10, 36.2F + f / 10, 120 + f,
                              80 - f, 22 + f,      70 + f,         1800};
        }
        for (int m = 1; m <= 12; ++m) {
            const float f = float(m % 5);
            month[size_t(m)] = {0, 60 + f, 170, 120 + f, 80 - f, 22 + f, 70 + f};
        }
        for (int y = 1; y <= 100; ++y) {
            const float f = float(y % 9);
            // The third value climbs steadily while the others repeat every nine years: year 50
            // has f = 5 and gets 60, 160, 120, 70, 25 and 70.
            year[size_t(y)] = {0, 55 + f, 150 + float(y) / 5, 115 + f, 75 - f, 20 + f, 65 + f};
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_HealthGraphDrawFive(benchmark::State& state)
{
    Fixture& f = fixture();
    const auto kind = int16_t(state.range(0));
    // The kind is global state and is set before the window is built.
    common::cards::cardState().CardType = kind;
    dailylog::healthgraph::frmKenkouGraph graph;
    graph.setProperty("ProName", QStringLiteral("太郎"));
    graph.setProperty("ProKenkouSeqCd", 1);
    graph.setProperty("ProYear", 2024);
    // Of the three kinds, 208 alone is given a month; the others get 0.
    graph.setProperty("ProMonth", kind == 208 ? 5 : 0);
    graph.SubSetValues(f.day, f.month, f.year, 1950);
    graph.show();
    QImage image(546, 295, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            // click() runs the connected slots before it returns, so the new graph is already
            // chosen when it is painted below.
            graph.findChild<QRadioButton*>(QStringLiteral("optGraph_%1").arg(i))->click();
            // The image is reused, so the previous graph has to be wiped first.
            image.fill(Qt::white);
            // The painter ends with each pass of the inner loop, before the image is filled again.
            QPainter painter(&image);
            graph.SubPaintGraph(painter, QRectF(image.rect()));
        }
    }
    graph.hide();
}
BENCHMARK(BM_HealthGraphDrawFive)->Arg(208)->Arg(209)->Arg(210)->Unit(benchmark::kMillisecond);

void BM_HealthPrintHundredYears(benchmark::State& state)
{
    const bench::PdfNotices notices;
    Fixture& f = fixture();
    auto& printer = platform::printer::systemPrinter();
    if (!printer.setDevice(platform::printer::kPdfPrinterName)) {
        state.SkipWithError("no PDF printer");
        return;
    }
    const QString pdf = f.dir.path() + QStringLiteral("/years.pdf");
    for (auto _ : state) {
        printer.setOutputPdf(pdf);
        // Cleared in each iteration so that no print target of the previous run is carried over.
        common::PrnTarget = nullptr;
        dailylog::healthgraph::KenkouPrint print;
        print.kind = 210;
        print.ProCd = 1;
        print.ProNm = QStringLiteral("太郎");
        print.items = {true, true, true, true, true};
        print.yearVal = f.year;
        print.startYear = 1950;
        // The data check runs first, and if it fails the print is not started.
        if (!print.FncChkPrData() || !print.FncPrRun()) state.SkipWithError("print failed");
    }
    notices.check(state);
}
BENCHMARK(BM_HealthPrintHundredYears)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
