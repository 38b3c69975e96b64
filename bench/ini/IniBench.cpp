// 1,000 writes of one key to a small INI file shaped like "Operate.log" (one section, a few
// keys), as the applications write their flags. "per_write" is the time of one write: read,
// change, replace by rename (and the cross-process lock where the layer takes one). Then a
// window's position saved key by key and as one write, and the 93 reads of a program's
// settings at its start (thirty settings, seven label sheets), each on its own and in one read
// batch.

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
// A window's position (four keys of one section) saved to its program's INI file, as a window
// does when it closes: key by key, and as one write of the four keys.
const QList<std::pair<QString, QString>> kPosition = {
    {QStringLiteral("Top"), QStringLiteral("1400")},
    {QStringLiteral("Left"), QStringLiteral("0")},
    {QStringLiteral("Height"), QStringLiteral("7220")},
    {QStringLiteral("Width"), QStringLiteral("12000")}};

QString positionFile(const QTemporaryDir& dir)
{
    const QString file = dir.path() + QStringLiteral("/Life.ini");
    platform::ini::writeString(file, QStringLiteral("seldata"), QStringLiteral("KojinCd"),
                               QStringLiteral("1"));
    return file;
}

void BM_IniFormPositionKeyByKey(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = positionFile(dir);
    for (auto _ : state) {
        for (const auto& [key, value] : kPosition) {
            if (!platform::ini::writeString(file, QStringLiteral("main"), key, value)) {
                state.SkipWithError("write failed");
                return;
            }
        }
    }
}
BENCHMARK(BM_IniFormPositionKeyByKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IniFormPositionAtOnce(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = positionFile(dir);
    for (auto _ : state) {
        if (!platform::ini::writeStrings(file, QStringLiteral("main"), kPosition)) {
            state.SkipWithError("write failed");
            return;
        }
    }
}
BENCHMARK(BM_IniFormPositionAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
