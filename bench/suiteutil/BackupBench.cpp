// Backups of the suite utility: one ledger year of 3,600 cash-book rows backed up into an LZH
// archive and restored into its ledger (the databases checked before they replace the
// ledger's), and a data folder of 5,000 small files in 50 sub-folders packed as a tree and
// unpacked again.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/jet/Jet.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/data/UtilityState.h"

namespace {

constexpr int kLedgerRows = 3600;
constexpr int kTreeFolders = 50;
constexpr int kTreeFilesPerFolder = 100;

bool makeDb(const QString& path, const QStringList& statements)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    if (!db) return false;
    for (const QString& s : statements)
        if (!db->execute(s, &e)) return false;
    return true;
}

// A ledger list with 生活費 (code 1) and its year 2008: a start row and kLedgerRows rows.
bool makeLedger(const QString& root)
{
    const QString ledgers = root + QStringLiteral("kakeibo/");
    if (!makeDb(ledgers + QStringLiteral("kakeibo.mdb"),
                {QStringLiteral("CREATE TABLE 家計簿設定 (ActiveFlg BYTE, KakeiCd SHORT, KakeiNm "
                                "TEXT(50), PasswordFlg BYTE, KakeiPass TEXT(255))"),
                 QStringLiteral("INSERT INTO 家計簿設定 VALUES (1, 1, '生活費', 0, '')")}))
        return false;
    if (!makeDb(ledgers + QStringLiteral("kakeibo1/kakeiset.mdb"),
                {QStringLiteral("CREATE TABLE 費目 (HmkCd LONG, HmkNm TEXT(50))"),
                 QStringLiteral("INSERT INTO 費目 VALUES (1, '食費')")}))
        return false;
    QStringList year{
        QStringLiteral("CREATE TABLE 開始情報 (DataYear SHORT, StartDate LONG, KikanStartMonth "
                       "SHORT, KikanStartDate1 LONG, KikanStartDate2 LONG, KikanStartDate3 LONG, "
                       "KikanStartDate4 LONG, KikanStartDate5 LONG, KikanStartDate6 LONG, "
                       "KikanStartDate7 LONG, KikanStartDate8 LONG, KikanStartDate9 LONG, "
                       "KikanStartDate10 LONG, KikanStartDate11 LONG, KikanStartDate12 LONG)"),
        QStringLiteral("INSERT INTO 開始情報 (DataYear, StartDate, KikanStartMonth) VALUES (2008, "
                       "20080401, 4)"),
        QStringLiteral("CREATE TABLE 出納帳 (SuitouDate LONG, SeqNo LONG, HmkCd LONG, Kingaku "
                       "LONG, Memo TEXT(50))")};
    for (int i = 0; i < kLedgerRows; ++i)
        year << QStringLiteral("INSERT INTO 出納帳 VALUES (%1, %2, %3, %4, '買い物 %5')")
                    .arg(20080401 + (i / 300) * 100 + i % 28)
                    .arg(i + 1)
                    .arg(i % 40)
                    .arg(100 + (i * 37) % 9000)
                    .arg(i);
    return makeDb(ledgers + QStringLiteral("kakeibo1/kakei08.mdb"), year);
}

void useRoot(const QString& root)
{
    suiteutil::resetUtility();
    suiteutil::utility().DataRoot = root;
}

void BM_LedgerYearBackup(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + QStringLiteral("/data/");
    const QString out = tmp.path() + QStringLiteral("/out/");
    QDir().mkpath(out);
    if (!makeLedger(root)) {
        state.SkipWithError("the ledger could not be made");
        return;
    }
    useRoot(root);
    const suiteutil::backup::BackupUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(out + QStringLiteral("家計簿2008(生活費).lzh"));
        state.ResumeTiming();
        if (!suiteutil::backup::FncBackupKakei(out, 1, QStringLiteral("生活費"),
                                               QStringLiteral("2008"), ui))
            state.SkipWithError("the backup failed");
    }
    state.counters["archive_bytes"] =
        double(QFileInfo(out + QStringLiteral("家計簿2008(生活費).lzh")).size());
}
BENCHMARK(BM_LedgerYearBackup)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LedgerYearRestore(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + QStringLiteral("/data/");
    const QString out = tmp.path() + QStringLiteral("/out/");
    QDir().mkpath(out);
    if (!makeLedger(root)) {
        state.SkipWithError("the ledger could not be made");
        return;
    }
    useRoot(root);
    const suiteutil::backup::BackupUi ui;
    if (!suiteutil::backup::FncBackupKakei(out, 1, QStringLiteral("生活費"), QStringLiteral("2008"),
                                           ui)) {
        state.SkipWithError("the backup failed");
        return;
    }
    for (auto _ : state) {
        if (!suiteutil::backup::FncRecoverKakei(out, QStringLiteral("家計簿2008(生活費).lzh"), 1,
                                                QStringLiteral("生活費"), ui))
            state.SkipWithError("the restore failed");
    }
}
BENCHMARK(BM_LedgerYearRestore)->Unit(benchmark::kMillisecond)->Iterations(5);

void makeTree(const QString& folder)
{
    QByteArray content;
    for (int i = 0; content.size() < 2048; ++i)
        content += QByteArray::number(i * 7919 % 1000) + ',';
    for (int f = 0; f < kTreeFolders; ++f) {
        const QString sub = folder + QStringLiteral("Nikk%1/").arg(1000 + f);
        QDir().mkpath(sub);
        for (int i = 0; i < kTreeFilesPerFolder; ++i) {
            QFile file(sub + QStringLiteral("%1.dat").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(content.left(2048));
        }
    }
}

void BM_PackTree5000Files(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString work = tmp.path() + QStringLiteral("/work/");
    makeTree(work);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(work + QStringLiteral("tree.lzh"));
        state.ResumeTiming();
        if (!suiteutil::backup::FncLzhPackTree(work, QStringLiteral("tree.lzh"), 1))
            state.SkipWithError("the pack failed");
    }
    state.SetItemsProcessed(state.iterations() * kTreeFolders * kTreeFilesPerFolder);
}
BENCHMARK(BM_PackTree5000Files)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UnpackTree5000Files(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString work = tmp.path() + QStringLiteral("/work/");
    makeTree(work);
    if (!suiteutil::backup::FncLzhPackTree(work, QStringLiteral("tree.lzh"), 1)) {
        state.SkipWithError("the pack failed");
        return;
    }
    const QString target = tmp.path() + QStringLiteral("/target/");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        if (!suiteutil::backup::FncLzhUnpack(work + QStringLiteral("tree.lzh"), target))
            state.SkipWithError("the unpack failed");
    }
    state.SetItemsProcessed(state.iterations() * kTreeFolders * kTreeFilesPerFolder);
}
BENCHMARK(BM_UnpackTree5000Files)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
