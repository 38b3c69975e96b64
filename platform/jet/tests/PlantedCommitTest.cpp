// Undo sets and commit lists found beside a database that no commit of the suite wrote: they
// name files outside the folder, links, empty names or NUL bytes, or a file that does not name
// them back. Opening the database touches none of them: every file inside and outside the
// folder stays byte for byte as it was, the records stay, and the folder is reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/jet/Jet.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/tests/PlantedTree.h"
#include "platform/testing/TestSupport.h"

using namespace platform::jet;
using recoverytest::treeOf;
using recoverytest::writeFile;

namespace {

void makeDb(const QString& path, const QString& value)
{
    Error e;
    auto db = Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(db->execute("CREATE TABLE t (v TEXT(20))", &e));
    ASSERT_TRUE(db->execute("INSERT INTO t VALUES('" + value + "')", &e));
}

struct Planted
{
    const char* what;
    QByteArray undoSet;                    // of data/Book.mdb; "@" stands for the test's folder
    QByteArray list;                       // data/Book.mdb-commit, when not empty
    QList<QPair<QString, QString>> links;  // name in data/ -> target below the test's folder
};

TEST(PlantedCommitRecords, AreRefusedAndTouchNothing)
{
    const QByteArray nul("list\tBook.mdb-commit\0x", 22);
    const Planted cases[] = {
        // The undo set's road.
        {"list up and out", "list\t../victim.txt-commit\n", {}, {}},
        {"list absolute", "list\t@victim.txt-commit\n", {}, {}},
        {"far list that is no commit list", "far\t@victim.txt\n", {}, {}},
        {"far list that does not name the file", "far\t@victim.txt-commit\n", {}, {}},
        {"the older form: a bare path", "@victim.txt-commit", {}, {}},
        {"empty list name", "list\t\n", {}, {}},
        {"NUL in the undo set", nul, {}, {}},
        {"two lists", "list\tBook.mdb-commit\nlist\tBook.mdb-commit\n", {}, {}},
        {"list that is a link",
         "list\tBook.mdb-commit\n",
         {},
         {{"Book.mdb-commit", "victim.txt-commit"}}},
        // The commit list's road.
        {"file up and out",
         "list\tBook.mdb-commit\n",
         "commit\nfile\tBook.mdb\nfile\t../victim.mdb\n",
         {}},
        {"file absolute",
         "list\tBook.mdb-commit\n",
         "commit\nfile\tBook.mdb\nfile\t@victim.mdb\n",
         {}},
        {"far file that does not name the list",
         "list\tBook.mdb-commit\n",
         "commit\nfile\tBook.mdb\nfar\t@victim.mdb\n",
         {}},
        {"far file with dots",
         "list\tBook.mdb-commit\n",
         "commit\nfile\tBook.mdb\nfar\t@data/../victim.mdb\n",
         {}},
        {"file that is a link",
         "list\tBook.mdb-commit\n",
         "commit\nfile\tBook.mdb\nfile\tlink.mdb\n",
         {{"link.mdb", "victim.mdb"}}},
        {"copy that is a link",
         "list\tBook.mdb-commit\n",
         "commit\nfile\tBook.mdb\n",
         {{"Book.mdb-undo", "victim.mdb"}}},
        {"empty file name", "list\tBook.mdb-commit\n", "commit\nfile\tBook.mdb\nfile\t\n", {}},
        {"NUL in the list",
         "list\tBook.mdb-commit\n",
         QByteArray("commit\nfile\tBook.mdb\0../victim.mdb\n", 35),
         {}},
        {"a list without the file", "list\tBook.mdb-commit\n", "commit\nfile\tOther.mdb\n", {}},
        {"a list without a state", "list\tBook.mdb-commit\n", "file\tBook.mdb\n", {}},
        {"the older list form", "list\tBook.mdb-commit\n", "commit\n@data/Book.mdb\n", {}},
    };
    int n = 0;
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.what);
        const QString root = platform::testing::makeTempFolder() + QString::number(n++) + "/";
        const QString data = root + "data/";
        ASSERT_TRUE(QDir().mkpath(data));
        const QByteArray at = QFile::encodeName(root);
        ASSERT_NO_FATAL_FAILURE(makeDb(root + "victim.mdb", "victim"));
        ASSERT_NO_FATAL_FAILURE(makeDb(root + "victim.mdb-undo", "planted"));
        ASSERT_TRUE(writeFile(root + "victim.txt", "the victim's words"));
        ASSERT_TRUE(writeFile(root + "victim.txt-commit", "prepare\nthe victim's own file\n"));
        ASSERT_NO_FATAL_FAILURE(makeDb(data + "Book.mdb", "live"));
        ASSERT_NO_FATAL_FAILURE(makeDb(data + "Other.mdb", "other"));
        ASSERT_TRUE(writeFile(data + "Book.mdb-undoset", QByteArray(c.undoSet).replace("@", at)));
        if (!c.list.isEmpty())
            ASSERT_TRUE(writeFile(data + "Book.mdb-commit", QByteArray(c.list).replace("@", at)));
        if (!c.list.contains("Book.mdb-undo") &&
            std::none_of(c.links.begin(), c.links.end(),
                         [](const auto& l) { return l.first == "Book.mdb-undo"; }))
            ASSERT_NO_FATAL_FAILURE(makeDb(data + "Book.mdb-undo", "planted copy"));
        for (const auto& link : c.links)
            ASSERT_TRUE(QFile::link(root + link.second, data + link.first));
        platform::recovery::takeRefusedNotice();
        const auto before = treeOf(root);
        {
            Error e;
            auto db = Database::open(data + "Book.mdb", false, &e);
            ASSERT_TRUE(db) << e.text.toStdString();
            auto rs = db->openRecordset("SELECT v FROM t", &e);
            ASSERT_TRUE(rs && !rs->eof());
            EXPECT_EQ(rs->value(0).toString(), "live");
        }
        EXPECT_EQ(treeOf(root), before);
        EXPECT_EQ(platform::recovery::takeRefusedNotice(),
                  platform::recovery::refusedMessage(root + "data"));
    }
}

// A commit list the suite wrote for files of two folders still puts both back after a kill,
// through the far file's own undo set naming the list.
TEST(PlantedCommitRecords, AKilledCommitOverTwoFoldersIsPutBack)
{
    const QString root = platform::testing::makeTempFolder();
    ASSERT_TRUE(QDir().mkpath(root + "a"));
    ASSERT_TRUE(QDir().mkpath(root + "b"));
    const QString a = root + "a/A.mdb", b = root + "b/B.mdb";
    ASSERT_NO_FATAL_FAILURE(makeDb(a, "old"));
    ASSERT_NO_FATAL_FAILURE(makeDb(b, "old"));
    ASSERT_TRUE(QFile::copy(a, a + "-undo"));
    ASSERT_TRUE(QFile::copy(b, b + "-undo"));
    {
        Error e;
        auto da = Database::open(a, false, &e);
        auto db = Database::open(b, false, &e);
        ASSERT_TRUE(da->execute("UPDATE t SET v = 'new'", &e));
        ASSERT_TRUE(db->execute("UPDATE t SET v = 'new'", &e));
    }
    namespace rec = platform::recovery;
    ASSERT_TRUE(rec::write(a + "-undoset", {{"list", {"A.mdb-commit"}}}));
    ASSERT_TRUE(rec::write(b + "-undoset", {{"far", {a + "-commit"}}}));
    ASSERT_TRUE(rec::write(a + "-commit", {{"commit", {}}, {"file", {"A.mdb"}}, {"far", {b}}}));
    for (const QString& p : {b, a}) {
        Error e;
        auto d = Database::open(p, false, &e);
        ASSERT_TRUE(d) << e.text.toStdString();
        auto rs = d->openRecordset("SELECT v FROM t", &e);
        ASSERT_TRUE(rs && !rs->eof());
        EXPECT_EQ(rs->value(0).toString(), "old") << p.toStdString();
    }
    for (const QString& f :
         {a + "-undo", a + "-undoset", a + "-commit", b + "-undo", b + "-undoset"})
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    EXPECT_TRUE(rec::takeRefusedNotice().isEmpty());
}

}  // namespace

namespace {

// A commit list of the right shape whose second file is a hard link to a file elsewhere: the
// undo would write the planted copy into that file through the link. It is refused: the file
// elsewhere keeps its bytes, and the folder is reported.
TEST(PlantedCommitRecords, AFileWithAnotherNameElsewhereIsNeverWrittenBack)
{
    const QString root = platform::testing::makeTempFolder();
    const QString data = root + "data/";
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_NO_FATAL_FAILURE(makeDb(root + "victim.mdb", "victim"));
    ASSERT_NO_FATAL_FAILURE(makeDb(data + "Book.mdb", "live"));
    ASSERT_NO_FATAL_FAILURE(makeDb(data + "Book.mdb-undo", "planted copy"));
    ASSERT_NO_FATAL_FAILURE(makeDb(data + "Other.mdb-undo", "planted copy"));
    ASSERT_EQ(::link(QFile::encodeName(root + "victim.mdb").constData(),
                     QFile::encodeName(data + "Other.mdb").constData()),
              0);
    namespace rec = platform::recovery;
    ASSERT_TRUE(rec::write(data + "Book.mdb-undoset", {{"list", {"Book.mdb-commit"}}}));
    ASSERT_TRUE(rec::write(data + "Other.mdb-undoset", {{"list", {"Book.mdb-commit"}}}));
    ASSERT_TRUE(rec::write(data + "Book.mdb-commit",
                           {{"commit", {}}, {"file", {"Book.mdb"}}, {"file", {"Other.mdb"}}}));
    rec::takeRefusedNotice();
    const auto before = treeOf(root);
    {
        Error e;
        auto db = Database::open(data + "Book.mdb", false, &e);
        ASSERT_TRUE(db) << e.text.toStdString();
    }
    EXPECT_EQ(treeOf(root), before);
    EXPECT_EQ(rec::takeRefusedNotice(), rec::refusedMessage(root + "data"));
}

}  // namespace
