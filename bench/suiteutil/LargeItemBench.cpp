// A 200 MB item of the recipe book ("Ryori.mdb": 200 pictures of 1 MB in a database) backed up
// through the utility's job and restored through it again (unpacked, checked and put in
// place), with the memory the process held at its peak while the job ran: the archive layer
// streams every member, so the peak stays far below the item's size.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/jet/Jet.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/data/UtilityState.h"

namespace {

constexpr int kPictures = 200;
constexpr int kPictureBytes = 1 << 20;

// The peak resident memory since the last reset, in MiB; a reset starts a new peak.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double peakMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Photographs compress a little: runs of a few values with noise between them.
QByteArray picture(quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray out(kPictureBytes, Qt::Uninitialized);
    for (int i = 0; i < out.size(); ++i)
        out[i] = char(rng.bounded(8) == 0 ? rng.bounded(256) : (i / 64) % 32);
    return out;
}

bool makeRecipes(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    if (!db ||
        !db->execute(QStringLiteral("CREATE TABLE 料理写真 (Cd LONG, Photo LONGBINARY)"), &e))
        return false;
    for (int i = 0; i < kPictures; ++i) {
        if (!db->executeBound(QStringLiteral("INSERT INTO 料理写真 VALUES (?, ?)"),
                              {i, picture(quint32(i))}, &e))
            return false;
    }
    return true;
}

struct Item
{
    QTemporaryDir tmp;
    QString root, out, live;
    bool ok = false;
    Item()
    {
        root = tmp.path() + QStringLiteral("/data/");
        out = tmp.path() + QStringLiteral("/out/");
        live = root + QStringLiteral("ryori/Ryori.mdb");
        QDir().mkpath(out);
        ok = makeRecipes(live);
        suiteutil::resetUtility();
        suiteutil::utility().DataRoot = root;
        suiteutil::utility().RyoriPath = QStringLiteral("ryori/");
        suiteutil::utility().AppPath = QStringLiteral(SUITE_BACKUP_INI_DIR "/");
    }
};

suiteutil::backup::BackupUi quietUi()
{
    suiteutil::backup::BackupUi ui;
    ui.msgBox = [](const QString&, int32_t) { return int16_t(6); };
    return ui;
}

void BM_LargeItemBackup(benchmark::State& state)
{
    Item item;
    if (!item.ok) {
        state.SkipWithError("the recipe database could not be made");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        if (!suiteutil::backup::FncBackupItems(item.out, suiteutil::backup::AreaRecipes, {2},
                                               quietUi()))
            state.SkipWithError("the backup failed");
        peak = std::max(peak, peakMiB());
    }
    state.counters["item_MB"] = double(QFileInfo(item.live).size()) / (1 << 20);
    state.counters["archive_MB"] =
        double(QFileInfo(item.out + QStringLiteral("料理.lzh")).size()) / (1 << 20);
    state.counters["peak_rss_MB"] = peak;
}
BENCHMARK(BM_LargeItemBackup)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LargeItemRestore(benchmark::State& state)
{
    Item item;
    if (!item.ok || !suiteutil::backup::FncBackupItems(item.out, suiteutil::backup::AreaRecipes,
                                                       {2}, quietUi())) {
        state.SkipWithError("the backup to restore could not be made");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        if (!suiteutil::backup::FncRecoverItems(item.out, suiteutil::backup::AreaRecipes, 2,
                                                quietUi()))
            state.SkipWithError("the restore failed");
        peak = std::max(peak, peakMiB());
    }
    state.counters["item_MB"] = double(QFileInfo(item.live).size()) / (1 << 20);
    state.counters["peak_rss_MB"] = peak;
}
BENCHMARK(BM_LargeItemRestore)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
