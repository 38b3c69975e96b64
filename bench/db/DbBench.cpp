// Warm open, a bulk insert in one transaction and a grouped sum, each through clsDBIO and
// through the raw SQLCipher C API on the same kind of file.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "common/db/clsDBIO.h"
#include "platform/jet/Engine_p.h"
#include "platform/jet/Jet.h"

namespace {

// Runs the same database work through clsDBIO and through direct sqlite3 calls, so the difference
// within a pair shows what the wrapper costs. main makes the folder and builds the files in it
// before any benchmark starts, and the benchmarks then open them by name. The insert benchmarks
// empty their table between iterations, while the sum benchmarks only read. This pointer refers to
// a local of main and is valid only while main runs.
QTemporaryDir* g_dir;

QString folder() { return g_dir->path() + u'/'; }

// The caller closes the connection.
sqlite3* rawOpen(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    const QByteArray& key = platform::jet::detail::rawKey();
    // The key has to be given before the first statement reads the file. SQLCipher does not test
    // it here; a wrong key shows up only at that first read.
    sqlite3_key(db, key.constData(), key.size());
    return db;
}

// A failing statement ends the whole process, so no figures are reported for a broken set-up.
void rawExec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql, sqlite3_errmsg(db));
}

// Creates the file through the jet layer, which accepts the LONG and TEXT(40) column types; both
// rawOpen and clsDBIO can then open it.
QString makeFile(const QString& name, const char* ddl)
{
    const QString path = folder() + name;
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    if (!db || !db->execute(QString::fromUtf8(ddl), &e)) qFatal("%s", qPrintable(e.text));
    return path;
}

// The inserts name no columns, so this column order must match insertValues and the bound
// statements.
const char* kInsertDdl =
    "CREATE TABLE 出納帳 (SuitouDate LONG, HmkCd LONG, Kingaku LONG, Memo TEXT(40))";

// Gives one row as SQL text: i = 30 yields 20240103, 30, 210, '摘要30'. The date is a plain number
// whose day stays within 1 to 28.
QString insertValues(int i)
{
    return QStringLiteral("%1, %2, %3, '摘要%4'")
        .arg(20240101 + i % 28)
        .arg(i % 40)
        .arg(i * 7 % 10000)
        .arg(i);
}

// ---- warm open ----

void BM_OpenWarm_Raw(benchmark::State& state)
{
    const QString path = folder() + "open.mdb";
    for (auto _ : state) {
        sqlite3* db = rawOpen(path);
        // SQLite opens files lazily, so without a query the loop would not measure reading and
        // decrypting the first page.
        rawExec(db, "SELECT count(*) FROM sqlite_master");
        sqlite3_close_v2(db);
    }
}

void BM_OpenWarm_ClsDbio(benchmark::State& state)
{
    const QString dir = folder();
    for (auto _ : state) {
        common::clsDBIO db;
        if (!db.DbOpenWt(dir, "open.mdb")) state.SkipWithError("open failed");
        db.DbClose();
    }
}

// Another instance of the process already holds the file: the open shares its connection.
void BM_OpenShared_ClsDbio(benchmark::State& state)
{
    const QString dir = folder();
    // The holder must stay open for the whole loop; without it each pass would be a warm open like
    // the one above.
    common::clsDBIO holder;
    holder.DbOpenWt(dir, "open.mdb");
    for (auto _ : state) {
        common::clsDBIO db;
        if (!db.DbOpenWt(dir, "open.mdb")) state.SkipWithError("open failed");
        db.DbClose();
    }
}

// ---- 10,000 inserts in one transaction ----

void BM_Insert10k_Raw(benchmark::State& state)
{
    sqlite3* db = rawOpen(folder() + "insert_raw.mdb");
    // The library may call this function several times, and the bound variant uses the same file,
    // so rows may be left over.
    rawExec(db, "DELETE FROM 出納帳");
    for (auto _ : state) {
        rawExec(db, "BEGIN");
        for (int i = 0; i < 10000; ++i) {
            // The text is built and parsed anew for each row, which matches the clsDBIO variant,
            // where the values also arrive as text.
            const QByteArray sql = ("INSERT INTO 出納帳 VALUES(" + insertValues(i) + ")").toUtf8();
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), sql.size(), &st, nullptr);
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
        rawExec(db, "COMMIT");
        // Emptying the table is not timed, yet it lets each iteration insert into an empty table.
        state.PauseTiming();
        rawExec(db, "DELETE FROM 出納帳");
        state.ResumeTiming();
    }
    sqlite3_close_v2(db);
    state.SetItemsProcessed(state.iterations() * 10000);
}

// The raw API at its best: one prepared statement with bound values.
void BM_Insert10k_RawBound(benchmark::State& state)
{
    sqlite3* db = rawOpen(folder() + "insert_raw.mdb");
    rawExec(db, "DELETE FROM 出納帳");
    for (auto _ : state) {
        rawExec(db, "BEGIN");
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO 出納帳 VALUES(?,?,?,?)", -1, &st, nullptr);
        for (int i = 0; i < 10000; ++i) {
            sqlite3_bind_int(st, 1, 20240101 + i % 28);
            sqlite3_bind_int(st, 2, i % 40);
            sqlite3_bind_int(st, 3, i * 7 % 10000);
            const QByteArray memo = QStringLiteral("摘要%1").arg(i).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, since memo is gone at the end of the
            // pass while the binding stays.
            sqlite3_bind_text(st, 4, memo.constData(), memo.size(), SQLITE_TRANSIENT);
            sqlite3_step(st);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        rawExec(db, "COMMIT");
        state.PauseTiming();
        rawExec(db, "DELETE FROM 出納帳");
        state.ResumeTiming();
    }
    sqlite3_close_v2(db);
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_Insert10k_ClsDbio(benchmark::State& state)
{
    common::clsDBIO db;
    // This variant has its own file, built from the same table definition as the raw one.
    db.DbOpenWt(folder(), "insert_suite.mdb");
    db.DbDelete("出納帳", "");
    for (auto _ : state) {
        db.DBBeginTrans();
        for (int i = 0; i < 10000; ++i)
            if (!db.DbInsert("出納帳", insertValues(i))) state.SkipWithError("insert failed");
        db.DBCommitTrans();
        state.PauseTiming();
        db.DbDelete("出納帳", "");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// ---- grouped sum over 100,000 rows ----

void fillSumFile()
{
    const QString path = makeFile("sum.mdb", kInsertDdl);
    sqlite3* db = rawOpen(path);
    // Without the transaction each of the 100,000 inserts would be a commit of its own.
    rawExec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO 出納帳 VALUES(?,?,?,'x')", -1, &st, nullptr);
    for (int i = 0; i < 100000; ++i) {
        sqlite3_bind_int(st, 1, 20240101 + i % 28);
        // This makes 40 groups of 2,500 rows each.
        sqlite3_bind_int(st, 2, i % 40);
        sqlite3_bind_int(st, 3, i % 997);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    rawExec(db, "COMMIT");
    sqlite3_close_v2(db);
}

// The clsDBIO variant passes the same query in three parts; change both together or the pair no
// longer compares.
const char* kSumSql = "SELECT HmkCd, SUM(Kingaku) AS Total FROM 出納帳 GROUP BY HmkCd";

void BM_GroupedSum_Raw(benchmark::State& state)
{
    sqlite3* db = rawOpen(folder() + "sum.mdb");
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kSumSql, -1, &st, nullptr);
        int64_t total = 0;
        while (sqlite3_step(st) == SQLITE_ROW) total += sqlite3_column_int64(st, 1);
        sqlite3_finalize(st);
        // Keeps the compiler from dropping the sum as unused.
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close_v2(db);
}

void BM_GroupedSum_ClsDbio(benchmark::State& state)
{
    common::clsDBIO db;
    db.DbOpen(folder(), "sum.mdb");
    for (auto _ : state) {
        const int16_t h =
            db.RcOpen("SELECT HmkCd, SUM(Kingaku) AS Total", "FROM 出納帳", "GROUP BY HmkCd");
        int64_t total = 0;
        if (h > 0) {
            // The first row is read before RCNext moves on, so the loop relies on RcOpen leaving
            // the handle on a row.
            do total += db.GetData(h, "Total", 0).toLongLong();
            while (db.RCNext(h));
            db.RcClose(h);
        }
        benchmark::DoNotOptimize(total);
    }
}

}  // namespace

BENCHMARK(BM_OpenWarm_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenWarm_ClsDbio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenShared_ClsDbio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insert10k_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert10k_RawBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert10k_ClsDbio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupedSum_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupedSum_ClsDbio)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    // The settings of the bench stay in its own folder, never the user's.
    qputenv("LUMORA6_CONFIG_DIR", (dir.path() + "/config").toUtf8());
    // The files are built before the library reads its arguments, so they exist whichever
    // benchmarks a filter selects.
    makeFile("open.mdb", kInsertDdl);
    makeFile("insert_raw.mdb", kInsertDdl);
    makeFile("insert_suite.mdb", kInsertDdl);
    fillSumFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
