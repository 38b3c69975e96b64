// 1,000 writes of one key to a small INI file shaped like "Operate.log" (one section, a few
// keys), as the applications write their flags. "per_write" is the time of one write: read,
// change, replace by rename (and the cross-process lock where the layer takes one).
// Then the 120 reads of a program's settings at its start (a profile of seven label sheets and
// thirty settings), each read on its own and in one read batch.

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

// The settings read at a start: 30 entries of one section, then 7 label sheets of 9 entries.
void readSettings(const QString& file)
{
    for (int i = 0; i < 30; ++i)
        benchmark::DoNotOptimize(platform::ini::getInt(file, QStringLiteral("Settings"),
                                                       QStringLiteral("Key%1").arg(i), 0));
    for (int n = 1; n <= 7; ++n)
        for (const char* key : {"Name", "Maker", "PaperSize", "TopMargin", "LeftMargin",
                                "RightMargin", "BottomMargin", "Row", "Col"})
            benchmark::DoNotOptimize(platform::ini::getString(
                file, QStringLiteral("Sheets"), QString::fromLatin1(key) + QString::number(n)));
}

QString settingsFile(const QTemporaryDir& dir)
{
    const QString file = dir.path() + QStringLiteral("/lane65.ini");
    for (int i = 0; i < 30; ++i)
        platform::ini::writeString(file, QStringLiteral("Settings"), QStringLiteral("Key%1").arg(i),
                                   QString::number(i * 7));
    for (int n = 1; n <= 7; ++n)
        for (const char* key : {"Name", "Maker", "PaperSize", "TopMargin", "LeftMargin",
                                "RightMargin", "BottomMargin", "Row", "Col"})
            platform::ini::writeString(file, QStringLiteral("Sheets"),
                                       QString::fromLatin1(key) + QString::number(n),
                                       QStringLiteral("12"));
    return file;
}

void BM_IniStartSettingsEachRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = settingsFile(dir);
    for (auto _ : state) readSettings(file);
}
BENCHMARK(BM_IniStartSettingsEachRead)->Unit(benchmark::kMicrosecond);

void BM_IniStartSettingsInABatch(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = settingsFile(dir);
    for (auto _ : state) {
        const platform::ini::ReadBatch batch;
        readSettings(file);
    }
}
BENCHMARK(BM_IniStartSettingsInABatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
