// 1,000 writes of one key to a small INI file shaped like "Operate.log" (one section, a few
// keys), as the applications write their flags. "per_write" is the time of one write: read,
// change, replace by rename (and the cross-process lock where the layer takes one).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/ini/Profile.h"

namespace {

constexpr int kWrites = 1000;

void BM_IniWrite1000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Operate.log");
    const QString section = QStringLiteral("Operation");
    for (const char* key : {"Kakeibo", "Orb", "Ryori", "Life"})
        platform::ini::writeString(file, section, QString::fromLatin1(key), QStringLiteral("0"));
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) {
            if (!platform::ini::writeString(file, section, QStringLiteral("Orb"),
                                            QString::number(i & 1))) {
                state.SkipWithError("write failed");
                return;
            }
        }
    }
    state.counters["per_write"] =
        benchmark::Counter(double(state.iterations()) * kWrites,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IniWrite1000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
