// A writer killed with SIGKILL at random points of its transactions: afterwards every batch it
// reported as committed is there, no batch is there in part, and every file is whole.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include "common/db/clsDBIO.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace {

// Passed to the child as its ROWS argument and compared with every batch's row count afterwards,
// so any other count found in a file means a batch was written in part.
constexpr int kRows = 150;

// Maps each batch number in the file to its row count. QMap keeps the keys sorted, so the caller
// can take lastKey() as the highest batch. A file without rows gives an empty map.
QMap<int, int> batchSizes(const QString& folder, const QString& file)
{
    QMap<int, int> sizes;
    common::clsDBIO db;
    EXPECT_TRUE(db.DbOpen(folder, file)) << db.DBErrMsg().toStdString();
    const int16_t h = db.RcOpen("SELECT batch, COUNT(*) AS n", "FROM t", "GROUP BY batch");
    if (h > 0) {
        // The handle already stands on the first row when RcOpen returns, so the row is read
        // before RCNext moves on.
        do sizes.insert(db.GetData(h, "batch", 0).toInt(), db.GetData(h, "n", 0).toInt());
        while (db.RCNext(h));
        db.RcClose(h);
    }
    return sizes;
}

// The key over batch and i makes a second insert of the same batch and row fail, so a batch number
// can't be used twice unnoticed.
void createFile(const QString& path)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(
        db->execute("CREATE TABLE t (batch LONG, i LONG, s TEXT(100), "
                    "CONSTRAINT pk PRIMARY KEY (batch, i))",
                    &e));
}

class CrashSafety : public ::testing::TestWithParam<bool>
{
};

TEST_P(CrashSafety, KilledWriterLeavesWholeTransactions)
{
    const bool twoFiles = GetParam();
    const QString folder = platform::testing::makeTempFolder();
    createFile(folder + "crash.mdb");
    if (twoFiles) createFile(folder + "crash2.mdb");
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    QSet<int> committed;
    int killedInsideATransaction = 0;  // a journal was left: the kill hit uncommitted work
    constexpr int kRuns = 20;
    for (int run = 0; run < kRuns; ++run) {
        // Each run goes on with the file the last kill left. With batch 12 as the highest in
        // either file the child starts at 13; starting lower would break the primary key and end
        // the child with code 5.
        int next = 1;
        for (const QString& file :
             twoFiles ? QStringList{"crash.mdb", "crash2.mdb"} : QStringList{"crash.mdb"}) {
            const auto sizes = batchSizes(folder, file);
            if (!sizes.isEmpty()) next = qMax(next, sizes.lastKey() + 1);
        }
        QProcess child;
        child.start(CRASH_CHILD,
                    {folder, QString::number(next), QString::number(kRows), twoFiles ? "1" : "0"});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Let it get going, then kill it at a random point of its work.
        QElapsedTimer t;
        t.start();
        // Ends at the first output, at the child's exit or after three seconds. The output is only
        // waited for here and stays buffered for the reading below.
        while (t.elapsed() < 3000 && child.bytesAvailable() == 0 &&
               child.state() == QProcess::Running)
            child.waitForReadyRead(20);
        // The upper bound is exclusive, so the pause is 1 to 59 ms.
        QThread::msleep(random.bounded(1, 60));
        child.kill();  // SIGKILL
        child.waitForFinished(10000);
        // A child that returned one of its own error codes would show NormalExit, and the run
        // would prove nothing about a kill.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "the writer stopped by itself: " << child.exitCode();
        // Checked before batchSizes opens the file again, so it shows the state the kill left
        // behind.
        if (QFileInfo::exists(folder + "crash.mdb-journal")) ++killedInsideATransaction;
        // The set grows over all runs, so a batch reported in an early run must survive every
        // later kill too. "C 12" gives 12.
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (line.startsWith("C ")) committed.insert(line.mid(2).toInt());

        for (const QString& file :
             twoFiles ? QStringList{"crash.mdb", "crash2.mdb"} : QStringList{"crash.mdb"}) {
            const auto sizes = batchSizes(folder, file);
            // A batch found here but never reported is no error: the kill may fall between the
            // commit and the printf. It must still have all its rows.
            for (auto it = sizes.begin(); it != sizes.end(); ++it)
                EXPECT_EQ(it.value(), kRows) << "partial batch " << it.key() << " in "
                                             << file.toStdString() << " (seed " << seed << ")";
            for (int b : committed)
                EXPECT_TRUE(sizes.contains(b)) << "committed batch " << b << " lost in "
                                               << file.toStdString() << " (seed " << seed << ")";
            platform::jet::Error e;
            EXPECT_TRUE(platform::jet::integrityCheck(folder + file, &e)) << e.text.toStdString();
        }
        if (HasFailure()) break;
    }
    // These two checks keep the test from passing without having tested anything: some batch must
    // have been committed and some kill must have hit open work.
    EXPECT_GT(committed.size(), 0);
    EXPECT_GT(killedInsideATransaction, 0)
        << "no kill landed inside a transaction (seed " << seed << ")";
}

INSTANTIATE_TEST_SUITE_P(Files, CrashSafety, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TwoFiles" : "OneFile"; });

}  // namespace
