// The totals graph of 40 items drawn as bars and as a pie (the chart's series and axes made
// anew and the window painted once), and the yearly trend table of 60 income items, 30 expense
// items and 10 accounts printed to a PDF file (three pages, drawn, laid out and written).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "bench/PdfNotices.h"
#include "common/print/clsPrint.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/graphs/basPrSyukeiSuii.h"
#include "homeledger/graphs/frmSyukeiGraphBar.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"

using namespace homeledger;

namespace {

constexpr int kItems = 40;

// One temporary folder for the whole program, made on the first call and removed with its contents
// at exit. The window's INI file and the printed PDF both go there.
QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

// The items count from 1, so the table has count + 1 entries and entry 0 keeps its defaults: a
// count of 40 gives 41 entries, the last one with code 40.
HimokuTbl itemTable(int count, uint8_t type, const QString& prefix)
{
    HimokuTbl table(size_t(count + 1));
    for (int k = 1; k <= count; ++k) {
        table[size_t(k)].HmkNm = prefix + QString::number(k);
        table[size_t(k)].HmkType = type;
        table[size_t(k)].HmkSeqCd = k;
    }
    return table;
}

// Resets the shared state, fills it, and only then builds the window. The first showing and its
// events are dealt with here, so drawKinds does not measure them.
std::unique_ptr<frmSyukeiGraphBar> graphWindow()
{
    resetKakei();
    kakei().SuitouIniPath = home().path() + QStringLiteral("/suitou.ini");
    kakei().HimokuInTbl = itemTable(kItems, 0, QStringLiteral("収入"));
    kakei().HimokuOutTbl = itemTable(kItems, 1, QStringLiteral("支出"));
    std::vector<int32_t> in(kItems + 1), out(kItems + 1);
    // The totals are numbered like the items, with slot 0 left at zero. Income runs from 12,345 to
    // 493,800 and expense from 5,777 to 36,080, so no two items of a kind are equal.
    for (int k = 1; k <= kItems; ++k) {
        in[size_t(k)] = 12345 * k;
        out[size_t(k)] = 5000 + 777 * k;
    }
    auto w = std::make_unique<frmSyukeiGraphBar>();
    w->setSyori(0);
    w->setOpt(0);
    w->SetTbl(in, 0);
    w->SetTbl(out, 1);
    w->show();
    QCoreApplication::processEvents();
    return w;
}

// Each iteration switches the kind between income and expense, which draws the graph of the
// other 40 items, and paints the window.
void drawKinds(benchmark::State& state, bool pie)
{
    auto w = graphWindow();
    // The chart type is chosen once, before the loop, so the change to a pie is not measured. The
    // buttons are found by object name; if the window renamed them, findChild would return null
    // here.
    if (pie) w->findChild<QRadioButton*>(QStringLiteral("optGraphKind_1"))->setChecked(true);
    auto* income = w->findChild<QRadioButton*>(QStringLiteral("optSyukeiKind_0"));
    auto* expense = w->findChild<QRadioButton*>(QStringLiteral("optSyukeiKind_1"));
    bool toExpense = true;
    // The two buttons must alternate, because setChecked(true) on a button already checked emits
    // no toggled signal and the graph would not be drawn anew.
    for (auto _ : state) {
        (toExpense ? expense : income)->setChecked(true);
        toExpense = !toExpense;
        // grab() paints the window into a pixmap at once, so the painting is measured without
        // waiting for the event loop.
        benchmark::DoNotOptimize(w->grab());
    }
    w->close();
}

void BM_BarGraph40(benchmark::State& state) { drawKinds(state, false); }
void BM_PieGraph40(benchmark::State& state) { drawKinds(state, true); }

void BM_TrendTable60ToPdf(benchmark::State& state)
{
    const bench::PdfNotices notices;
    resetKakei();
    kakei().CurDataYear = 2024;
    kakei().KakeiNm = QStringLiteral("わが家の家計簿");
    kakei().HimokuInTbl = itemTable(60, 0, QStringLiteral("収入"));
    kakei().HimokuOutTbl = itemTable(30, 1, QStringLiteral("支出"));
    // Accounts count from 0, unlike the items, and ZanTbl below follows them with ten entries and
    // no spare slot. They are appended to KouzaTbl, so the reset above has to come first.
    for (int a = 0; a < 10; ++a) {
        KouzaListRec account;
        account.BankNm = QStringLiteral("口座%1").arg(a + 1);
        account.BankCd = int16_t(a + 1);
        kakei().KouzaTbl.push_back(account);
    }
    // Columns 1 to 13 are filled and slot 0 stays empty. Within a column, income and expense rows
    // also start at 1, hence the sizes 61 and 31 for 60 and 30 items.
    std::vector<SuiiRec> table(14);
    for (int j = 1; j <= 13; ++j) {
        table[size_t(j)].InTbl.assign(61, 0);
        table[size_t(j)].OutTbl.assign(31, 0);
        table[size_t(j)].ZanTbl.assign(10, 0);
        for (int r = 1; r <= 60; ++r) table[size_t(j)].InTbl[size_t(r)] = r * 1111 * j;
        for (int r = 1; r <= 30; ++r) table[size_t(j)].OutTbl[size_t(r)] = r * 333 * j;
        for (int a = 0; a < 10; ++a) table[size_t(j)].ZanTbl[size_t(a)] = 1000000 + a * j;
    }
    basPrSyukeiSuii::SubSetPrintMode(1);
    basPrSyukeiSuii::SubSetPrintTbl(table, 0);
    basPrSyukeiSuii::SubSetPrintTbl(table, 2);
    std::vector<int32_t> months(13, 0);
    for (int j = 1; j <= 12; ++j) months[size_t(j)] = 20240401 + (j - 1) * 100;
    basPrSyukeiSuii::SubSetPrintTbl2(months, 12);

    // The printer is set up once and outlives each clsPrint, which holds a pointer to it. Every
    // iteration prints to the same trend.pdf.
    platform::printer::Printer printer;
    printer.setDevice(platform::printer::kPdfPrinterName);
    printer.setOutputPdf(home().path() + QStringLiteral("/trend.pdf"));
    printer.setOrientation(2);
    for (auto _ : state) {
        common::clsPrint print;
        print.SubSetObj(&printer);
        print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        print.FontName(QStringLiteral("ＭＳ 明朝"));
        // The print module gets the address of an object that lives for one iteration, so it must
        // be handed over again before each SubPrintSuii.
        basPrSyukeiSuii::SubSetPrintObj(&print);
        if (!basPrSyukeiSuii::SubPrintSuii()) state.SkipWithError("trend not printed");
        print.EndDoc();
    }
    // Read after the loop, so it gives the page count of the last document printed. A change in
    // this number means that the times no longer compare the same work.
    state.counters["pages"] = double(printer.lastDocument().pages.size());
    notices.check(state);
}

}  // namespace

BENCHMARK(BM_BarGraph40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieGraph40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendTable60ToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt reads this variable when the QApplication is constructed, so it has to be set before
    // that. The windows then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
