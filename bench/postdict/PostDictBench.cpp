// The postal-code dictionary over the whole table. "Load" is the first search of a program:
// the dictionary file read and unpacked (each iteration reads a copy under a new name, so
// nothing read before counts). The searches run on the dictionary read once: a whole code, the
// first three digits of a code, a piece of an address, and an address with its house number
// (no row contains it: the longest place it begins with is looked for).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/postdict/PostDict.h"

namespace {

namespace pd = platform::postdict;

void BM_PostdictLoad(benchmark::State& state)
{
    const QString dictionary = pd::DefaultDictionaryPath();
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = dir.path() + QStringLiteral("/dict%1").arg(++n);
        if (!QFile::copy(dictionary, copy)) {
            state.SkipWithError("the dictionary file cannot be read");
            return;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(pd::Search(copy, QStringLiteral("0600042"), {}));
        state.PauseTiming();
        QFile::remove(copy);
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFile(dictionary).size());
}
BENCHMARK(BM_PostdictLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

void search(benchmark::State& state, const QString& key)
{
    const QString dictionary = pd::DefaultDictionaryPath();
    if (pd::Search(dictionary, key, {}) < 0) {
        state.SkipWithError("the dictionary file cannot be read");
        return;
    }
    long hits = 0;
    for (auto _ : state) {
        pd::BeginPostdictSearch(key, dictionary);
        hits = pd::GetPostdictTotal();
        QString p1, p2, p3, c5, c7;
        for (long i = 0; i < hits; ++i) pd::GetPostdictData(p1, p2, p3, c5, c7);
        pd::EndPostdictSearch();
    }
    state.counters["hits"] = double(hits);
}

void BM_PostdictByCode(benchmark::State& state) { search(state, QStringLiteral("0600042")); }
BENCHMARK(BM_PostdictByCode)->Unit(benchmark::kMillisecond);

void BM_PostdictByCodePrefix(benchmark::State& state) { search(state, QStringLiteral("060")); }
BENCHMARK(BM_PostdictByCodePrefix)->Unit(benchmark::kMillisecond);

void BM_PostdictByAddress(benchmark::State& state) { search(state, QStringLiteral("中央区")); }
BENCHMARK(BM_PostdictByAddress)->Unit(benchmark::kMillisecond);

void BM_PostdictByAddressWithNumber(benchmark::State& state)
{
    search(state, QStringLiteral("北海道札幌市中央区大通西十丁目４－１"));
}
BENCHMARK(BM_PostdictByAddressWithNumber)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
