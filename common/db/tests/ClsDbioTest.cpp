/*
 * Runs clsDBIO against real database files, checking results, error records, change markers and
 * transactions. Tests build their own CardFolder, whose three known rows are the base of the
 * expected counts. Three tables of lambdas drive parameterised tests: edge cases on an open
 * connection, copies between two files, and damaged files that must not open. The remaining tests
 * cover transactions that span instances, files or processes. Transactions live in one Workspace
 * shared by the instances, so a test that leaves one open would affect whatever runs after it in
 * the same process.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <functional>

#include "common/db/clsDBIO.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

using common::clsDBIO;

namespace {

// A folder with "Card.mdb" (table カード: k LONG key, s TEXT, n LONG) holding three rows.
struct CardFolder
{
    QString folder = platform::testing::makeTempFolder();
    QString file = QStringLiteral("Card.mdb");
    // Builds the path only; whether the file exists shows if a write has succeeded since the
    // marker was last removed.
    QString marker() const { return folder + QStringLiteral("Card.pre"); }

    CardFolder()
    {
        platform::jet::Error e;
        auto db = platform::jet::Database::create(folder + file, &e);
        // The failures are EXPECTs because gtest's ASSERT macros return from the function and
        // can't be used in a constructor.
        for (const char* sql : {"CREATE TABLE カード (k LONG PRIMARY KEY, s TEXT(20), n LONG)",
                                "INSERT INTO カード VALUES(1, 'いち', 10)",
                                "INSERT INTO カード VALUES(2, 'に', NULL)",
                                "INSERT INTO カード VALUES(3, 'さん', 30)"})
            EXPECT_TRUE(db->execute(sql, &e)) << e.text.toStdString();
    }
};

// Passes on the -1 of GetRcCount when the count fails, so a closed database differs from an empty
// table.
int count(clsDBIO& db, const QString& table = QStringLiteral("カード"))
{
    return db.GetRcCount(table, QString());
}

struct EdgeCase
{
    const char* name;
    // Receives the folder too, since some cases need the marker's path or open the same file
    // through a second instance.
    std::function<void(CardFolder&, clsDBIO&)> check;
};

class ClsDbioEdge : public ::testing::TestWithParam<EdgeCase>
{
};

TEST_P(ClsDbioEdge, Behaves)
{
    CardFolder f;
    clsDBIO db;
    ASSERT_TRUE(db.DbOpenWt(f.folder, f.file)) << db.DBErrMsg().toStdString();
    // An ASSERT inside a check returns from that lambda only; the test still ends as failed.
    GetParam().check(f, db);
}

const EdgeCase kEdges[] = {
    {"EmptyResultUsesNoHandle",
     [](CardFolder&, clsDBIO& db) {
         // The results run 0, 1, 0, 2: an empty result takes no number, so the next one with rows
         // gets the lowest free handle. A caller must treat 0 as "no rows" and has nothing to
         // close.
         EXPECT_EQ(db.RcOpen("SELECT *", "FROM カード", "WHERE k=99"), 0);
         EXPECT_EQ(db.RcOpen("SELECT *", "FROM カード", "ORDER BY k"), 1);
         EXPECT_EQ(db.RcOpen("SELECT *", "FROM カード", "WHERE k=98"), 0);
         EXPECT_EQ(db.RcOpen("SELECT *", "FROM カード", ""), 2);
     }},
    {"FiftyFirstHandleFails",
     [](CardFolder&, clsDBIO& db) {
         // None of these handles is closed, so the loop takes all of 1 to 50.
         for (int h = 1; h <= 50; ++h) ASSERT_EQ(db.RcOpen("SELECT *", "FROM カード", ""), h);
         EXPECT_EQ(db.RcOpen("SELECT *", "FROM カード", ""), -1);
         EXPECT_TRUE(db.DBErrMsg().startsWith(QStringLiteral("ﾚｺｰﾄﾞをこれ以上開けません")));
         // Running out of handles sets a message but leaves the error number at 0, so the number
         // alone doesn't reveal this failure.
         EXPECT_EQ(db.DBErrNo(), 0);
         EXPECT_TRUE(db.RcClose(7));
         // The freed number is given out again; handles do not simply count upwards.
         EXPECT_EQ(db.RcOpen("SELECT *", "FROM カード", ""), 7);
         // Counts need no handle.
         EXPECT_EQ(count(db), 3);
     }},
    {"ReadsRowsInOrderThenStaysBusyAtTheEnd",
     [](CardFolder&, clsDBIO& db) {
         const int16_t h = db.RcOpen("SELECT *", "FROM カード", "ORDER BY k DESC");
         ASSERT_EQ(h, 1);
         QStringList names;
         // The first row is current as soon as the handle is open, so reading comes before RCNext,
         // which answers false after the third row.
         do names << db.GetData(h, "s", "").toString();
         while (db.RCNext(h));
         EXPECT_EQ(names.join(u','), QStringLiteral("さん,に,いち"));
         EXPECT_EQ(db.GetData(h, "s", "end").toString(), "end");  // no current row
         // Reaching the end does not free the handle. The record set stays until RcClose, so a
         // loop that forgets to close uses up one of the 50.
         EXPECT_NE(db.GetRecordSet(h), nullptr);
         EXPECT_TRUE(db.RcClose(h));
         EXPECT_EQ(db.GetRecordSet(h), nullptr);
     }},
    {"NullGivesTheDefault",
     [](CardFolder&, clsDBIO& db) {
         const int16_t h = db.RcOpen("SELECT *", "FROM カード", "WHERE k=2");
         ASSERT_GT(h, 0);
         // Row 2 has Null in n. The default comes back with error number 0, which is what
         // separates a Null from a failed read.
         EXPECT_EQ(db.GetData(h, "n", -5).toInt(), -5);
         EXPECT_EQ(db.DBErrNo(), 0);
         EXPECT_EQ(db.GetData(h, "S", "").toString(), QStringLiteral("に"));  // any letter case
     }},
    {"HandleNotOpenedGivesTheDefault",
     [](CardFolder&, clsDBIO& db) {
         EXPECT_EQ(db.GetData(12, "s", "dflt").toString(), "dflt");
         EXPECT_TRUE(
             db.DBErrMsg().startsWith(QStringLiteral("指定されたレコードは開かれていません")));
         EXPECT_TRUE(db.DBErrMsg().endsWith(QStringLiteral("GetData 失敗 [s]")));
         // 0 and 51 lie just outside the range 1 to 50 and are answered with the default too, as
         // is the unused 12 above.
         EXPECT_EQ(db.GetData(0, "s", 1).toInt(), 1);
         EXPECT_EQ(db.GetData(51, "s", 1).toInt(), 1);
         EXPECT_FALSE(db.RCNext(3));
     }},
    {"UnknownFieldGivesTheDefault",
     [](CardFolder&, clsDBIO& db) {
         const int16_t h = db.RcOpen("SELECT k", "FROM カード", "");
         EXPECT_EQ(db.GetData(h, "nosuch", 8).toInt(), 8);
         // The value returned is the default, as for a Null; the nonzero error number is the sign
         // that the field does not exist.
         EXPECT_NE(db.DBErrNo(), 0);
     }},
    {"DeleteWithoutConditionEmptiesTheTable",
     [](CardFolder&, clsDBIO& db) {
         // An empty condition means the whole table here, unlike in DbUpdate, where it makes the
         // statement fail.
         EXPECT_TRUE(db.DbDelete("カード", ""));
         EXPECT_EQ(count(db), 0);
     }},
    {"UpdateWithoutConditionFailsAndChangesNothing",
     [](CardFolder& f, clsDBIO& db) {
         // The empty condition leaves "WHERE " with nothing after it, as the recorded statement
         // shows, and the engine rejects it.
         EXPECT_FALSE(db.DbUpdate("カード", "n=0", ""));
         EXPECT_TRUE(db.DBErrMsg().endsWith(
             QStringLiteral("DbExecute 失敗　[UPDATE カード SET n=0 WHERE ]")))
             << db.DBErrMsg().toStdString();
         // No row starts with n=0, so a count of 0 shows that the assignment reached none of them.
         EXPECT_EQ(db.GetRcCount("カード", "n=0"), 0);
         EXPECT_FALSE(QFileInfo::exists(f.marker()));
     }},
    {"UpdateWithCondition",
     [](CardFolder&, clsDBIO& db) {
         EXPECT_TRUE(db.DbUpdate("カード", "n=n+1", "k=1"));
         // Row 1 starts with n=10, so one run of n+1 gives 11.
         EXPECT_EQ(db.GetRcMax("カード", "n", "k=1").toInt(), 11);
     }},
    {"MaxOfNoRowsIsZeroAndCountOfClosedIsMinusOne",
     [](CardFolder&, clsDBIO& db) {
         // With no matching row the result is a 16-bit 0 and not Null. It can't be told from a
         // real maximum of 0, but code that adds 1 to get the next key gets 1.
         const QVariant none = db.GetRcMax("カード", "k", "k>100");
         EXPECT_EQ(none.toInt(), 0);
         EXPECT_EQ(none.metaType(), QMetaType::fromType<int16_t>());
         EXPECT_EQ(db.GetRcMax("カード", "k", "").toInt(), 3);
         // A failed maximum gives -1 and sets the error number but leaves the message empty, so a
         // caller has to check the number or the -1.
         EXPECT_EQ(db.GetRcMax("nosuch", "k", "").toInt(), -1);
         EXPECT_NE(db.DBErrNo(), 0);
         EXPECT_TRUE(db.DBErrMsg().isEmpty());
         EXPECT_TRUE(db.DbClose());
         EXPECT_EQ(count(db), -1);
         EXPECT_TRUE(db.DBErrMsg().startsWith(QStringLiteral("データベースが開かれていません")));
         EXPECT_EQ(db.GetRcMax("カード", "k", "").toInt(), -1);
     }},
    {"MarkerAfterASuccessfulStatementOnly",
     [](CardFolder& f, clsDBIO& db) {
         // A row that breaks the key is skipped: the statement still succeeds and marks.
         EXPECT_TRUE(db.DbInsert("カード", "1, 'dup', 0"));
         EXPECT_TRUE(QFileInfo::exists(f.marker()));
         // Removed so that the next check sees only what the failing insert does.
         QFile::remove(f.marker());
         EXPECT_FALSE(db.DbInsert("nosuch", "1"));
         EXPECT_FALSE(QFileInfo::exists(f.marker()));
         EXPECT_TRUE(db.DbInsert("カード", "4, 'よん', 40"));
         EXPECT_TRUE(QFileInfo::exists(f.marker()));
         EXPECT_EQ(db.markerPath(), f.marker());
     }},
    {"ReadOnlyConnectionNeverMarks",
     [](CardFolder& f, clsDBIO& db) {
         // The writable connection is closed first, so the file is then opened through an instance
         // that asked for reading only.
         db.DbClose();
         clsDBIO ro;
         ASSERT_TRUE(ro.DbOpen(f.folder, f.file));
         EXPECT_FALSE(ro.DbInsert("カード", "5, 'ご', 50"));
         EXPECT_FALSE(ro.DbExecute("DELETE FROM カード"));
         EXPECT_EQ(count(ro), 3);
         EXPECT_FALSE(QFileInfo::exists(f.marker()));
         // The refused writes leave the connection usable for reading.
         EXPECT_GT(ro.RcOpen("SELECT *", "FROM カード", ""), 0);
     }},
    {"ErrorRecordFormat",
     [](CardFolder&, clsDBIO& db) {
         const QString sql = QStringLiteral("DELETE FROM nosuch");
         EXPECT_FALSE(db.DbExecute(sql));
         EXPECT_NE(db.DBErrNo(), 0);
         // The record is the error number, a carriage return, then the failed call with its
         // statement in brackets. Code that shows or splits the message depends on this layout.
         EXPECT_EQ(db.DBErrMsg(), QString::number(db.DBErrNo()) + QChar(13) +
                                      QStringLiteral("DbExecute 失敗　[") + sql + u']');
         EXPECT_TRUE(db.DbExecute("DELETE FROM カード WHERE k=3"));
         // A successful call clears the number and message of the failure before it, so they must
         // be read before the next call.
         EXPECT_EQ(db.DBErrNo(), 0);
         EXPECT_TRUE(db.DBErrMsg().isEmpty());
     }},
    {"RcCloseOfHandleZeroFailsAndKeepsTheDatabase",
     [](CardFolder&, clsDBIO& db) {
         // 0 is what RcOpen returns for no rows, so closing it by mistake must do no more than
         // answer false.
         EXPECT_FALSE(db.RcClose(0));
         EXPECT_TRUE(db.isOpen());
         EXPECT_EQ(count(db), 3);
         EXPECT_TRUE(db.RcClose(9));  // a free handle closes fine
     }},
    {"TwoBeginsAreOneTransaction",
     [](CardFolder&, clsDBIO& db) {
         // The second begin joins the first instead of nesting, so the single rollback below ends
         // the transaction and brings row 1 back.
         EXPECT_TRUE(db.DBBeginTrans());
         EXPECT_TRUE(db.DBBeginTrans());
         db.DbDelete("カード", "k=1");
         EXPECT_TRUE(db.DBRollbackTrans());
         EXPECT_FALSE(platform::jet::Workspace::instance().inTransaction());
         EXPECT_EQ(count(db), 3);
     }},
    {"CommitWithoutBeginIsTrue",
     [](CardFolder&, clsDBIO& db) {
         clsDBIO other;
         EXPECT_TRUE(db.DBBeginTrans());
         db.DbDelete("カード", "k=1");
         // The true result only means that nothing went wrong: this instance has no transaction of
         // its own, and the one begun by db must stay open for its rollback.
         EXPECT_TRUE(other.DBCommitTrans());  // began none: commits nothing
         EXPECT_TRUE(platform::jet::Workspace::instance().inTransaction());
         EXPECT_TRUE(db.DBRollbackTrans());
         EXPECT_EQ(count(db), 3);
     }},
    {"RcCopyWithinOneFile",
     [](CardFolder&, clsDBIO& db) {
         ASSERT_TRUE(db.DbExecute("CREATE TABLE 写し (k LONG PRIMARY KEY, s TEXT(20), n LONG)"));
         // Rows 1 and 2 match k<3. The second copy has no condition and offers all three rows, so
         // only row 3 is new and the count goes from 2 to 3.
         EXPECT_TRUE(db.RCCopy("写し", "カード", "k<3", true));
         EXPECT_EQ(count(db, "写し"), 2);
         EXPECT_TRUE(db.RCCopy("写し", "カード", "", false));  // the two present are skipped
         EXPECT_EQ(count(db, "写し"), 3);
         EXPECT_FALSE(db.RCCopy("なし", "カード", "", true));
         // A failed copy records the number 0 and its own fixed text, so the engine's reason can't
         // be read from it.
         EXPECT_EQ(db.DBErrMsg(), QStringLiteral("0\rRCcopy 失敗 "));
     }},
    {"OpenFailureKeepsTheConnection",
     [](CardFolder& f, clsDBIO& db) {
         // The instance is already open on Card.mdb. The failed open must leave that connection in
         // place, which the count of 3 confirms, while the error record describes the missing
         // file.
         EXPECT_FALSE(db.DbOpenWt(f.folder, "Missing.mdb"));
         EXPECT_TRUE(db.DBErrMsg().endsWith(QStringLiteral("dbOpen 失敗  [") + f.folder +
                                            QStringLiteral("],[Missing.mdb]")));
         EXPECT_NE(db.DBErrNo(), 0);
         EXPECT_EQ(count(db), 3);
     }},
    {"FileFoundWhateverItsLetterCase",
     [](CardFolder& f, clsDBIO& db) {
         clsDBIO other;
         // The name must be matched without regard to case even where the file system
         // distinguishes it, as on Linux.
         EXPECT_TRUE(other.DbOpenWt(f.folder, "CARD.MDB"));
         EXPECT_TRUE(other.DbInsert("カード", "7, 'なな', 70"));
         EXPECT_EQ(count(db), 4);  // one shared connection
     }},
};

INSTANTIATE_TEST_SUITE_P(Edges, ClsDbioEdge, ::testing::ValuesIn(kEdges),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ClsDbio, TransactionOfOneInstanceCoversAnother)
{
    CardFolder a, b;
    clsDBIO dbA, dbB;
    ASSERT_TRUE(dbA.DbOpenWt(a.folder, a.file));
    ASSERT_TRUE(dbB.DbOpenWt(b.folder, b.file));
    // The rollback round comes first and restores both files, so the commit round starts from
    // three rows again: file A goes to 3+1=4 and file B to 3-1=2.
    for (bool commit : {false, true}) {
        ASSERT_TRUE(dbA.DBBeginTrans());
        EXPECT_TRUE(dbA.DbInsert("カード", "10, 'A', 1"));
        // Only dbA began the transaction, yet this delete through dbB in another file belongs to
        // it and shares its end.
        EXPECT_TRUE(dbB.DbDelete("カード", "k=1"));
        EXPECT_TRUE(commit ? dbA.DBCommitTrans() : dbA.DBRollbackTrans());
        // Fresh instances do the reading, so the counts don't rest on anything dbA or dbB may
        // hold.
        clsDBIO readA, readB;
        ASSERT_TRUE(readA.DbOpen(a.folder, a.file));
        ASSERT_TRUE(readB.DbOpen(b.folder, b.file));
        EXPECT_EQ(count(readA), commit ? 4 : 3);
        EXPECT_EQ(count(readB), commit ? 2 : 3);
    }
}

// A commit over two files that meets another process's lock fails and leaves no transaction
// behind: both files are as before, a retried commit answers false until the rollback, and
// the next change through either instance commits only itself, never what the failed commit
// left.
TEST(ClsDbio, FailedCommitRollsBackAtOnce)
{
    CardFolder a, b;
    clsDBIO dbA, dbB;
    ASSERT_TRUE(dbA.DbOpenWt(a.folder, a.file));
    ASSERT_TRUE(dbB.DbOpenWt(b.folder, b.file));
    ASSERT_TRUE(dbA.DBBeginTrans());
    EXPECT_TRUE(dbA.DbInsert("カード", "10, 'A', 1"));
    EXPECT_TRUE(dbB.DbDelete("カード", "k=1"));
    QProcess reader;  // holds a read lock on b until told to end
    // The sqlcipher tool writes this file after its first query, so its existence tells the test
    // that the lock is held.
    const QString signal = b.folder + "locked";
    reader.start("sqlcipher", {b.folder + b.file});
    // A plain BEGIN takes no lock in SQLite; the first read does. The count therefore has to come
    // before the signal, and the transaction is left open afterwards.
    reader.write(("PRAGMA key='" + platform::jet::databasePassword() +
                  "';\nBEGIN;\nSELECT count(*) FROM sqlite_master;\n.once " + signal +
                  "\nSELECT 'locked';\n")
                     .toUtf8());
    reader.waitForBytesWritten(5000);
    // Waits up to 500 times 10 ms, about 5 seconds, instead of committing before the other process
    // has its lock.
    for (int i = 0; i < 500 && !QFile::exists(signal); ++i) QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(signal));
    EXPECT_FALSE(dbA.DBCommitTrans());
    // Ends the read transaction, and the wait below makes sure the process is gone, so the retries
    // can't fail because of the lock.
    reader.write("COMMIT;\n.quit\n");
    reader.waitForBytesWritten(5000);
    reader.closeWriteChannel();
    ASSERT_TRUE(reader.waitForFinished(20000));
    // The failed commit has already rolled back, so the shared workspace is free even though dbA
    // still reports the failure.
    EXPECT_FALSE(platform::jet::Workspace::instance().inTransaction());
    // A retry, with the lock gone, still says that nothing was saved, until the rollback.
    EXPECT_FALSE(dbA.DBCommitTrans());
    EXPECT_FALSE(dbA.DBCommitTrans());
    EXPECT_EQ(count(dbA), 3);
    // This call is what ends the failed state: before it a commit answers false, after it a commit
    // with no begin answers true again.
    EXPECT_TRUE(dbA.DBRollbackTrans());  // nothing left to roll back
    EXPECT_TRUE(dbA.DBCommitTrans());    // began none after the rollback: commits nothing
    EXPECT_EQ(count(dbA), 3);
    EXPECT_EQ(count(dbB), 3);
    ASSERT_TRUE(dbA.DBBeginTrans());
    EXPECT_TRUE(dbA.DbInsert("カード", "11, 'B', 1"));
    EXPECT_TRUE(dbA.DBCommitTrans());
    // 3 rows plus key 11 make 4. Key 10 of the failed commit would make it 5, and its delete would
    // leave file B with 2.
    EXPECT_EQ(count(dbA), 4);
    EXPECT_EQ(count(dbB), 3);
}

TEST(ClsDbio, GuardRollsBackAnEarlyReturn)
{
    CardFolder f;
    clsDBIO db;
    ASSERT_TRUE(db.DbOpenWt(f.folder, f.file));
    // Returns early at several points without any rollback call; the guard's destructor does that
    // whenever commit was not reached.
    const auto save = [&](bool fail) {
        common::TransactionGuard tx(db);
        if (!db.DbDelete("カード", "k=1")) return false;
        // Leaves after the delete has been done, so row 1 is back only if the guard undoes it.
        if (fail) return false;
        if (!db.DbInsert("カード", "1, 'new', 1")) return false;
        return tx.commit();
    };
    EXPECT_FALSE(save(true));
    EXPECT_EQ(db.GetData(db.RcOpen("SELECT s", "FROM カード", "WHERE k=1"), "s", "").toString(),
              QStringLiteral("いち"));
    EXPECT_TRUE(save(false));
    EXPECT_FALSE(platform::jet::Workspace::instance().inTransaction());
    // A guard inside an open transaction joins it and leaves the end to its owner.
    ASSERT_TRUE(db.DBBeginTrans());
    // The inner commit answers true but saves nothing for good, since the outer transaction is
    // still open and is then rolled back.
    EXPECT_TRUE(save(false));
    EXPECT_TRUE(platform::jet::Workspace::instance().inTransaction());
    EXPECT_TRUE(db.DBRollbackTrans());
}

TEST(ClsDbio, InstanceGoneWithAnOpenTransactionRollsItBack)
{
    CardFolder f;
    {
        // The inner scope destroys the instance with its transaction open, which must both end the
        // transaction and undo the delete of all three rows.
        clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(f.folder, f.file));
        db.DBBeginTrans();
        db.DbDelete("カード", "");
    }
    EXPECT_FALSE(platform::jet::Workspace::instance().inTransaction());
    clsDBIO db;
    ASSERT_TRUE(db.DbOpen(f.folder, f.file));
    EXPECT_EQ(count(db), 3);
}

struct CopyCase
{
    const char* name;
    std::function<bool(clsDBIO&, const CardFolder& to, const CardFolder& from)> copy;
};

class ClsDbioCopy : public ::testing::TestWithParam<CopyCase>
{
};

TEST_P(ClsDbioCopy, CopiesBetweenFilesAndLeavesTheInstanceClosed)
{
    // After the preparation the destination holds only row 1 and the source holds 1, 2, 3 and 8.
    // Both have row 1, so the condition k>1 keeps the keys from meeting.
    CardFolder to, from;
    {
        clsDBIO prep;
        ASSERT_TRUE(prep.DbOpenWt(from.folder, from.file));
        ASSERT_TRUE(prep.DbInsert("カード", "8, 'はち', 80"));
        // Opening a second file moves the same instance from the source to the destination.
        ASSERT_TRUE(prep.DbOpenWt(to.folder, to.file));
        ASSERT_TRUE(prep.DbDelete("カード", "k>1"));
        prep.DbClose();
        // The preparation itself left markers. Without removing them the last check would pass
        // even if the copy marked nothing.
        QFile::remove(to.marker());
        QFile::remove(from.marker());
    }
    clsDBIO db;
    ASSERT_TRUE(GetParam().copy(db, to, from)) << db.DBErrMsg().toStdString();
    // The copy methods open the files themselves, so an instance that was closed before has to be
    // closed again after.
    EXPECT_FALSE(db.isOpen());
    clsDBIO check;
    ASSERT_TRUE(check.DbOpen(to.folder, to.file));
    // The destination keeps row 1 (the delete of k>1 finds nothing) and gains 2, 3 and 8.
    EXPECT_EQ(check.GetRcCount("カード", ""), 4);
    EXPECT_EQ(check.GetRcMax("カード", "k", "").toInt(), 8);
    // The file written into is marked, so its next backup holds the copy.
    EXPECT_TRUE(QFileInfo::exists(to.marker()));
}

// The plain forms take a joined path, the EX forms a folder and a file name apart. In all of them
// the destination comes before the source.
const CopyCase kCopies[] = {
    {"RecCopy",
     [](clsDBIO& db, const CardFolder& to, const CardFolder& from) {
         return db.RecCopy(to.folder + to.file, "カード", from.folder + from.file, "カード", "k>1",
                           true);
     }},
    {"RecCopyEX",
     [](clsDBIO& db, const CardFolder& to, const CardFolder& from) {
         return db.RecCopyEX(to.folder, to.file, "カード", from.folder, from.file, "カード", "k>1",
                             true);
     }},
    {"RecCopy2",
     [](clsDBIO& db, const CardFolder& to, const CardFolder& from) {
         return db.RecCopy2(to.folder + to.file, "カード", from.folder + from.file, "カード", "k>1",
                            true);
     }},
    {"RecCopy2EX",
     [](clsDBIO& db, const CardFolder& to, const CardFolder& from) {
         return db.RecCopy2EX(to.folder, to.file, "カード", from.folder, from.file, "カード", "k>1",
                              true);
     }},
    {"RecOneCopy",
     [](clsDBIO& db, const CardFolder& to, const CardFolder& from) {
         // This one is called on an instance already open on the source, unlike the others, so the
         // lambda closes it to meet the test's check. The result is kept first because the close
         // comes between the copy and the return.
         if (!db.DbOpenWt(from.folder, from.file)) return false;
         const bool ok = db.RecOneCopy(to.folder + to.file, "カード", from.folder + from.file,
                                       "カード", "k>1", 0);
         db.DbClose();
         return ok;
     }},
};

INSTANTIATE_TEST_SUITE_P(Copies, ClsDbioCopy, ::testing::ValuesIn(kCopies),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ClsDbio, FailedCopyKeepsOnlyItsOwnText)
{
    CardFolder to;
    clsDBIO db;
    // The source is missing here and the destination is missing in the second call, so a failure
    // on either side must end with the fixed text.
    EXPECT_FALSE(
        db.RecCopy2(to.folder + to.file, "カード", to.folder + "Missing.mdb", "カード", "", false));
    EXPECT_EQ(db.DBErrMsg(), QStringLiteral("0\rRecCopy2 失敗 "));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(
        db.RecCopyEX(to.folder, "Missing.mdb", "カード", to.folder, to.file, "カード", "", true));
    EXPECT_EQ(db.DBErrMsg(), QStringLiteral("0\rRecCopyEX 失敗 "));
}

struct BadFileCase
{
    const char* name;
    std::function<void(const QString& path)> spoil;
};

class ClsDbioBadFile : public ::testing::TestWithParam<BadFileCase>
{
};

TEST_P(ClsDbioBadFile, OpenFailsWithTheRecordSet)
{
    CardFolder f;
    // The file is spoiled before anything opens it, because the test is about the open itself.
    GetParam().spoil(f.folder + f.file);
    clsDBIO db;
    EXPECT_FALSE(db.DbOpenWt(f.folder, f.file));
    EXPECT_NE(db.DBErrNo(), 0);
    EXPECT_TRUE(db.DBErrMsg().contains(QStringLiteral("dbOpen 失敗")));
    // After the failed open there is no connection to fall back on: statements answer false, and
    // RcOpen gives -1 and not the 0 of an empty result.
    EXPECT_FALSE(db.DbExecute("DELETE FROM カード"));
    EXPECT_EQ(db.RcOpen("SELECT *", "FROM カード", ""), -1);
}

const BadFileCase kBadFiles[] = {
    {"Truncated",
     [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         // Cuts into the last page: 700 is not a multiple of any SQLite page size, so the file no
         // longer ends on a page boundary.
         f.resize(f.size() - 700);
     }},
    {"NotADatabase",
     [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write("これはデータベースではありません\r\n");
     }},
    {"WrongKey",
     [](const QString& p) {
         // The file is removed first so that the tool creates a new one under the other key
         // instead of failing to read the old one.
         QFile::remove(p);
         QProcess tool;
         tool.start("sqlcipher", {p});
         // Setting a key writes nothing by itself; the CREATE TABLE makes the tool write an
         // encrypted file, sound in itself but under a different key.
         tool.write("PRAGMA key='another-key';\nCREATE TABLE カード (k);\n");
         // The end of input makes the tool quit, without which the wait below would run out.
         tool.closeWriteChannel();
         ASSERT_TRUE(tool.waitForFinished(20000));
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, ClsDbioBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
