// A 50-page A4 report of ruled rows with text, drawn through clsPrint in millimetres: once
// only recorded and thrown away (the layout and measuring cost), once written to a PDF file.
// "per_page" is the time of one page.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "bench/PdfNotices.h"
#include "bench/WidgetBenchMain.h"
#include "common/print/clsPrint.h"
#include "platform/printer/Printer.h"

namespace {

// Draws one fixed report many times through clsPrint and times it for two endings. Both benchmarks
// keep one Printer for the whole run and make a new clsPrint in each iteration, attach the printer
// with SubSetObj, call drawReport and then end the document. KillDoc drops the recorded pages,
// while EndDoc finishes them into the PDF, so the gap between the two results is the cost of
// writing.
constexpr int kPages = 50;
constexpr int kRows = 40;

// Expects a printer to be attached already and leaves the document open, so the caller must finish
// with KillDoc or EndDoc.
void drawReport(common::clsPrint& print)
{
    print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    print.DrawStyle(0);
    print.DrawWidth(1);
    print.FontName(QStringLiteral("ＭＳ 明朝"));
    print.FontSize(9);
    for (int page = 1; page <= kPages; ++page) {
        // Called between pages, not after the last one: 50 pages take 49 calls.
        if (page > 1) print.NewPage();
        print.FontSize(14);
        print.SubPrStrInrectCenter(10, 8, 200, 18, QStringLiteral("出納帳　2024年4月"));
        // The title's size 14 would otherwise carry on into the rows.
        print.FontSize(9);
        for (int row = 0; row < kRows; ++row) {
            // Row 39 starts at 24 + 39 * 6.5 = 277.5 and ends at 284, just above the page number's
            // box at 285.
            const float top = 24 + row * 6.5f;
            print.LineB(10, top, 200, top + 6.5f);
            print.LineA(35, top, 35, top + 6.5f);
            print.LineA(150, top, 150, top + 6.5f);
            print.SubPrStrInrectCenter(10, top, 35, top + 6.5f,
                                       QStringLiteral("4/%1").arg(row % 30 + 1));
            print.SubPrStrInrectLeftAdjust(
                35, top, 150, top + 6.5f,
                QStringLiteral("食費・スーパーでの買い物 %1 件目").arg(row));
            print.SubPrStrInrectRightAdjust(150, top, 200, top + 6.5f,
                                            QStringLiteral("%1円").arg((row + 1) * 1234));
        }
        print.SubPrStrInrectCenter(10, 285, 200, 292,
                                   QStringLiteral("- %1 -").arg(print.PageNum()));
    }
}

void BM_ReportRecorded(benchmark::State& state)
{
    platform::printer::Printer printer;
    for (auto _ : state) {
        common::clsPrint print;
        print.SubSetObj(&printer);
        drawReport(print);
        print.KillDoc();
    }
    // The rate is pages times iterations divided by time, and kInvert turns it into time per page:
    // an iteration of 100 ms gives 500 pages a second, shown as 2 ms.
    state.counters["per_page"] = benchmark::Counter(
        kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReportRecorded)->Unit(benchmark::kMillisecond);

void BM_ReportToPdf(benchmark::State& state)
{
    const bench::PdfNotices notices;
    QTemporaryDir folder;
    platform::printer::Printer printer;
    // Set once, so each iteration writes to the same path. The folder is declared before the
    // printer and therefore outlives it.
    printer.setOutputPdf(QDir(folder.path()).filePath(QStringLiteral("report.pdf")));
    for (auto _ : state) {
        common::clsPrint print;
        print.SubSetObj(&printer);
        drawReport(print);
        print.EndDoc();
    }
    state.counters["per_page"] = benchmark::Counter(
        kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    notices.check(state);
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
