// Mirroring a data folder of 5,000 small files in 50 sub-folders into the backup folder: once
// into an empty target (every file copied) and once more onto an unchanged mirror (nothing to
// copy, every file compared by size and time).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "suiteutil/data/basFileControl.h"

namespace {

constexpr int kFolders = 50;
constexpr int kFilesPerFolder = 100;

void makeSource(const QString& source)
{
    const QByteArray content(2048, 'd');
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = source + QStringLiteral("Nikk%1/").arg(1000 + f);
        QDir().mkpath(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            QFile file(folder + QStringLiteral("%1.dat").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(content);
        }
    }
}

void BM_MirrorFresh(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString source = tmp.path() + QStringLiteral("/orb/");
    const QString target = tmp.path() + QStringLiteral("/backup/orb/");
    makeSource(source);
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        if (!suiteutil::basFileControl::FncCopyFolder(source, target))
            state.SkipWithError("the mirror failed");
    }
    state.SetItemsProcessed(state.iterations() * kFolders * kFilesPerFolder);
}
BENCHMARK(BM_MirrorFresh)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MirrorUnchanged(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString source = tmp.path() + QStringLiteral("/orb/");
    const QString target = tmp.path() + QStringLiteral("/backup/orb/");
    makeSource(source);
    suiteutil::basFileControl::FncCopyFolder(source, target);
    for (auto _ : state) {
        if (!suiteutil::basFileControl::FncCopyFolder(source, target))
            state.SkipWithError("the mirror failed");
    }
    state.SetItemsProcessed(state.iterations() * kFolders * kFilesPerFolder);
}
BENCHMARK(BM_MirrorUnchanged)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
