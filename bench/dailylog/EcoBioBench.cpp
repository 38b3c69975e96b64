// The eco check and the biorhythm: loading and saving a month of eco entries (31 day rows and
// the month row), writing a weekly memo pattern into twelve months, and redrawing six
// biorhythm charts when the view is resized.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench/WidgetBenchMain.h"
#include "bench/diaryseed/DiarySeed.h"
#include "common/text/basApi.h"
#include "dailylog/bio/frmBio.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/eco/EcoMemoBook.h"
#include "dailylog/eco/EcoMonth.h"

namespace {

using dailylog::nikka;

// One data root, with a family hook that reports nobody, serves all the benchmarks here. Those for
// eco data save, load and fill months through the eco classes, and the last one resizes a window
// after six chart entries were written to the ini file. Each calls fixture() first, because the
// global state has no data root until then.
struct Fixture
{
    QTemporaryDir dir;

    Fixture()
    {
        bench::diaryseed::useDataRoot(dir.path() + "/");
        dailylog::nikkaHooks().familyRead = [](const QString&, QList<dailylog::KazokuMember>&) {
            return int32_t(0);
        };
        dailylog::basMDBIoOrb::SubDBOpen(207);
    }
};

// Built on the first call and kept until the process ends, so what one benchmark saves is still
// there for the next.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

dailylog::eco::EcoMonth filledMonth()
{
    dailylog::eco::EcoMonth m;
    // The month has to be set first, because dayCount bounds the loop below.
    m.SubSetMonth(2026, 3);
    // Day and item indexes start at 0 here, while SubSumItem counts items from 1. The 11th day (d
    // = 10) with i = 4 gets 3 + 4 = 7.
    for (int d = 0; d < m.dayCount; ++d)
        for (int i = 0; i < 9; ++i) m.days[size_t(d)].qty[size_t(i)] = int16_t(d % 7 + i);
    for (int i = 1; i <= 9; ++i) m.SubSumItem(i);
    m.meters = {300, 20, 40};
    m.SubCalcCo2();
    return m;
}

void BM_EcoMonthSave(benchmark::State& state)
{
    fixture();
    dailylog::eco::EcoMonth m = filledMonth();
    QStringList memos;
    for (int d = 1; d <= m.dayCount; ++d) memos << QStringLiteral("メモ%1").arg(d);
    for (auto _ : state)
        if (!m.SubSaveMonth(memos)) state.SkipWithError("save failed");
}
BENCHMARK(BM_EcoMonthSave)->Unit(benchmark::kMillisecond);

void BM_EcoMonthLoad(benchmark::State& state)
{
    fixture();
    dailylog::eco::EcoMonth m = filledMonth();
    // Saved once outside the timing, so that the loop has a month to load.
    m.SubSaveMonth({});
    for (auto _ : state) {
        dailylog::eco::EcoMonth loaded;
        loaded.SubSetMonth(2026, 3);
        if (!loaded.SubLoadMonth()) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_EcoMonthLoad)->Unit(benchmark::kMillisecond);

void BM_EcoFillYear(benchmark::State& state)
{
    fixture();
    dailylog::eco::PatternTexts cells;
    // Weeks and weekdays count from 1; the cells at index 0 stay empty.
    for (int w = 1; w <= 5; ++w)
        for (int d = 1; d <= 7; ++d) cells[size_t(w)][size_t(d)] = QStringLiteral("節電");
    nikka().EcoMemoGrid = {};
    for (auto _ : state)
        if (!dailylog::eco::EcoMemoBook::FncSaveAndFill(cells, 2026, 1, 12))
            state.SkipWithError("fill failed");
}
BENCHMARK(BM_EcoFillYear)->Unit(benchmark::kMillisecond);

void BM_BioResizeSixCharts(benchmark::State& state)
{
    fixture();
    dailylog::basIniIO::SubSaveBioStart();
    // The keys are the circled digits ① to ⑥. For i = 2 the key is ③ and the value 1;P2;26369.
    for (int i = 0; i < 6; ++i)
        common::basApi::SubWriteIni(QStringLiteral("Bio"), QString(QChar(0x2460 + i)),
                                    QStringLiteral("1;P%1;%2").arg(i).arg(25569 + 400 * i),
                                    dailylog::basIniIO::FncIniPath(1));
    auto view = std::make_unique<dailylog::bio::frmBio>();
    view->resize(1000, 700);
    view->show();
    QCoreApplication::processEvents();
    // The view starts at 1000 by 700, so the first step goes to 1200 by 800. Alternating matters,
    // because Qt sends no resize event for an unchanged size.
    bool wide = false;
    for (auto _ : state) {
        view->resize(wide ? 1000 : 1200, wide ? 700 : 800);
        QCoreApplication::processEvents();
        wide = !wide;
    }
    view->close();
}
BENCHMARK(BM_BioResizeSixCharts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
