/*
 * Drives the Jet engine from the outside, on real database files in fresh temporary folders, and
 * checks values, error numbers and the files left on disk. Most tests build a file with makeDb,
 * then read single values back with scalar or rowsOf. The sqlcipher and sqlite3 command-line tools
 * stand on the other side: they make foreign files, open the suite's own files and hold locks.
 * Workspace::instance() is shared by the whole process, so a test has to end its transaction
 * before the next one begins. The crash and full-disk tests work in forked children, whose exit
 * code or files the parent then judges.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "platform/jet/Jet.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

using namespace platform::jet;

namespace {

// Creates the file and runs the statements in order; a failed statement is reported and the later
// ones still run. The caller owns the connection: a call whose result is dropped closes the file
// again at once, which several tests use to leave a closed file behind.
std::unique_ptr<Database> makeDb(const QString& path, const QStringList& statements)
{
    Error e;
    auto db = Database::create(path, &e);
    EXPECT_TRUE(db) << e.text.toStdString();
    for (const QString& s : statements)
        EXPECT_TRUE(db->execute(s, &e)) << s.toStdString() << ": " << e.text.toStdString();
    return db;
}

QVariant scalar(Database& db, const QString& sql, Error* error = nullptr)
{
    Error e;
    auto rs = db.openRecordset(sql, &e);
    if (error) *error = e;
    if (!rs || rs->eof()) return QVariant(QStringLiteral("<none: %1>").arg(e.text));
    return rs->value(0);
}

// Runs a command-line tool with a script on standard input (the key never goes on a command line).
QString runTool(const QString& program, const QString& file, const QString& script, int* code)
{
    QProcess p;
    p.start(program, {file});
    p.write(script.toUtf8());
    // End of input makes the tool finish after the last statement; without it the tool would wait
    // for more and the call would run into the 20 second limit.
    p.closeWriteChannel();
    p.waitForFinished(20000);
    *code = p.exitCode();
    // Both streams are joined because the callers look for query results as well as for error
    // messages such as "not a database".
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// One expression and the text its value must have. The name becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct ExprCase
{
    const char* name;
    const char* expr;
    const char* expected;  // the value's text
};

// Evaluates every expression against one database that is made once for all cases. The cases only
// select from it, so none can change what another sees.
class JetFunction : public ::testing::TestWithParam<ExprCase>
{
protected:
    static void SetUpTestSuite()
    {
        // A single row gives each expression exactly one result: n is Null, s is 'abc' and d is a
        // date with a time. release() hands the connection to the static pointer, which
        // TearDownTestSuite deletes.
        s_db = makeDb(platform::testing::makeTempFolder() + "fn.mdb",
                      {"CREATE TABLE t (n LONG, s TEXT(20), d DATETIME)",
                       "INSERT INTO t VALUES(NULL, 'abc', #2024/03/05 10:20:30#)"})
                   .release();
    }
    static void TearDownTestSuite() { delete s_db; }
    static Database* s_db;
};
Database* JetFunction::s_db = nullptr;

TEST_P(JetFunction, Evaluates)
{
    Error e;
    const QVariant v = scalar(*s_db,
                              QStringLiteral("SELECT ") + QString::fromUtf8(GetParam().expr) +
                                  QStringLiteral(" AS v FROM t"),
                              &e);
    // Null gets a text of its own, so that a case such as Len(n) can tell it from an empty string.
    const QString text = v.isValid() ? v.toString() : QStringLiteral("<null>");
    // The comparison is by text, so a case fixes how a value prints and not which numeric type it
    // has.
    EXPECT_EQ(text.toStdString(), std::string(GetParam().expected)) << e.text.toStdString();
}

// Some results worth tracing: DateSerial(2024, 13, 0) takes month 13 as January 2025 and day 0 as
// the day before its first, giving 2024-12-31. DateAdd from January 31 stops at February 29, the
// last day of that month. DateDiff counts 31 + 29 = 60 days. CLng(2.5) is 2 and CInt(3.5) is 4,
// since halves go to the even number. LikeEscapedStar joins two answers: 'a*' matches 'a[*]' (1)
// and 'ab' does not (0), hence "10". Trim leaves the full-width space in place.
const ExprCase kExpr[] = {
    {"AmpersandJoinsNull", "s & n & 1", "abc1"},
    {"AmpersandNumberShortest", "'x' & 60.2", "x60.2"},
    {"IIfTrue", "IIf(s='ABC', 'yes', 'no')", "yes"},
    {"IIfNull", "IIf(n, 'yes', 'no')", "no"},
    {"NzDefault", "Nz(n, 7)", "7"},
    {"ValLeadingNumber", "Val('  12.5abc')", "12.5"},
    {"ValNone", "Val('abc')", "0"},
    {"Mid", "Mid('日本語テキスト', 3, 2)", "語テ"},
    {"LeftRight", "Left(s, 2) & Right(s, 1)", "abc"},
    {"Len", "Len('家計簿')", "3"},
    {"LenNull", "Len(n)", "<null>"},
    {"InStrIgnoresCase", "InStr(1, 'abcABC', 'C')", "3"},
    {"FormatNumber", "Format(1234567, '#,##0')", "1,234,567"},
    {"FormatDate", "Format(d, 'yyyy/mm/dd')", "2024/03/05"},
    {"CLngHalfEven", "CLng(2.5)", "2"},
    {"CIntHalfEven", "CInt(3.5)", "4"},
    {"IntFloors", "Int(-1.5)", "-2"},
    {"FixTruncates", "Fix(-1.5)", "-1"},
    {"TrimAsciiOnly", "'[' & Trim('  a　 ') & ']'", "[a　]"},
    {"UCase", "UCase(s)", "ABC"},
    {"YearMonthDay", "Year(d) & '-' & Month(d) & '-' & Day(d)", "2024-3-5"},
    {"DatePartsOfLiteral", "Day(#2024/12/31#)", "31"},
    {"DateSerialRolls", "DateSerial(2024, 13, 0)", "2024-12-31 00:00:00"},
    {"DateAddMonth", "DateAdd('m', 1, #2024/01/31#)", "2024-02-29 00:00:00"},
    {"DateDiffDays", "DateDiff('d', #2024/01/01#, #2024/03/01#)", "60"},
    {"WeekdaySunday", "Weekday(#2024/03/03#)", "1"},
    {"TrueIsMinusOne", "True", "-1"},
    {"ModOperator", "7 Mod 3", "1"},
    {"IsNull", "IsNull(n)", "-1"},
    {"RoundHalfEven", "Round(2.5)", "2"},
    {"LikeStar", "IIf(s Like 'A*', 1, 0)", "1"},
    {"LikeQuestion", "IIf(s Like '?b?', 1, 0)", "1"},
    {"LikeHash", "IIf('a1' Like 'a#', 1, 0)", "1"},
    {"LikeList", "IIf('b' Like '[a-c]', 1, 0)", "1"},
    {"LikeNotList", "IIf('b' Like '[!a-c]', 1, 0)", "0"},
    {"LikeEscapedStar", "IIf('a*' Like 'a[*]', 1, 0) & IIf('ab' Like 'a[*]', 1, 0)", "10"},
    {"LikePercentIsPlain", "IIf('abc' Like 'a%', 1, 0)", "0"},
};

// Names the cases after their name field instead of a running index, so a failure shows which
// expression broke.
INSTANTIATE_TEST_SUITE_P(Jet, JetFunction, ::testing::ValuesIn(kExpr),
                         [](const auto& p) { return std::string(p.param.name); });

// Writes one row with a column of each type and checks that the values read back keep the declared
// type and not merely a similar value.
TEST(Engine, ColumnTypesComeBackAsTheirJetTypes)
{
    auto db =
        makeDb(platform::testing::makeTempFolder() + "types.mdb",
               {"CREATE TABLE t (a LONG, b TEXT(10), c SINGLE, d DOUBLE, e DATETIME, f YESNO, "
                "g CURRENCY, h MEMO)",
                "INSERT INTO t VALUES(5, '00123', 60.2, 1.5, #2024/1/2#, True, 12.34, '123')"});
    Error e;
    auto rs = db->openRecordset("SELECT * FROM t", &e);
    ASSERT_TRUE(rs);
    // The column was created as "a" and is asked for as "A": lookup by name ignores letter case.
    EXPECT_EQ(rs->value("A").typeId(), QMetaType::Int);
    EXPECT_EQ(rs->value("b").toString(), "00123");  // text stays text
    EXPECT_EQ(rs->value("c").typeId(), QMetaType::Float);
    // 60.2 has no exact binary form, so the value is compared as a float, with float tolerance; as
    // a double it would differ from 60.2f.
    EXPECT_FLOAT_EQ(rs->value("c").toFloat(), 60.2f);
    EXPECT_EQ(rs->value("e").toDateTime(), QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    // Jet's True is -1, not 1, and has to come back that way from a YESNO column.
    EXPECT_EQ(rs->value("f").toInt(), -1);
    EXPECT_DOUBLE_EQ(rs->value("g").toDouble(), 12.34);
    EXPECT_EQ(rs->value("h").toString(), "123");
    // Set to true beforehand, so the check passes only if value() itself clears it for an unknown
    // column.
    bool found = true;
    rs->value("nosuch", &found);
    EXPECT_FALSE(found);
}

TEST(Engine, TextComparesWithoutLetterCase)
{
    auto db = makeDb(platform::testing::makeTempFolder() + "case.mdb",
                     {"CREATE TABLE t (k TEXT(10), CONSTRAINT pk PRIMARY KEY (k))",
                      "INSERT INTO t VALUES('Abc')", "INSERT INTO t VALUES('ＡＢＣ')"});
    // The table holds a half-width and a full-width key. Letter case is ignored within each, but
    // the widths stay apart: each of the two searches finds exactly one row, and both rows fit
    // under one primary key.
    EXPECT_EQ(scalar(*db, "SELECT COUNT(*) FROM t WHERE k='aBC'").toInt(), 1);
    EXPECT_EQ(scalar(*db, "SELECT COUNT(*) FROM t WHERE k='ａｂｃ'").toInt(), 1);
    Error e;
    // Starts at -1 so that the 0 expected below must have been written by execute().
    int affected = -1;
    // The same key in other letter case breaks the key: skipped, as Jet's action query does.
    EXPECT_TRUE(db->execute("INSERT INTO t VALUES('ABC')", &e, &affected));
    EXPECT_EQ(affected, 0);
    EXPECT_EQ(scalar(*db, "SELECT COUNT(*) FROM t").toInt(), 2);
}

// An INSERT from a SELECT that meets a duplicate key drops only that row and still counts as a
// success.
TEST(Engine, ActionQuerySkipsRowsThatBreakAKey)
{
    auto db = makeDb(
        platform::testing::makeTempFolder() + "skip.mdb",
        {"CREATE TABLE t (k LONG PRIMARY KEY, v TEXT(5))", "CREATE TABLE u (k LONG, v TEXT(5))",
         "INSERT INTO t VALUES(1,'a')", "INSERT INTO u VALUES(1,'x')",
         "INSERT INTO u VALUES(2,'y')", "INSERT INTO u VALUES(3,'z')"});
    Error e;
    int affected = 0;
    EXPECT_TRUE(db->execute("INSERT INTO t SELECT * FROM u", &e, &affected));
    // Of the keys 1, 2 and 3 in u, key 1 is already in t, so two rows go in.
    EXPECT_EQ(affected, 2);
    // The row that was there first keeps its value; 'x' from u does not replace it.
    EXPECT_EQ(scalar(*db, "SELECT v FROM t WHERE k=1").toString(), "a");
}

// KANA ordering treats hiragana, katakana and half-width katakana alike, and sorts voiced and
// small kana with their plain forms.
TEST(Engine, ReadingsSortInKanaOrder)
{
    auto db = makeDb(platform::testing::makeTempFolder() + "kana.mdb",
                     {"CREATE TABLE t (y TEXT(20))", "INSERT INTO t VALUES('カキ')",
                      "INSERT INTO t VALUES('あさ')", "INSERT INTO t VALUES('ｲﾇ')",
                      "INSERT INTO t VALUES('つき')", "INSERT INTO t VALUES('っぱ')",
                      "INSERT INTO t VALUES('がっこう')"});
    Error e;
    auto rs = db->openRecordset("SELECT y FROM t ORDER BY y COLLATE KANA", &e);
    ASSERT_TRUE(rs) << e.text.toStdString();
    QStringList order;
    for (; !rs->eof(); rs->moveNext()) order << rs->value(0).toString();
    // カキ comes before がっこう because か and が rank alike at first and き then precedes っ. In the same
    // way つき precedes っぱ: つ and っ tie, and き comes before ぱ.
    EXPECT_EQ(order.join(u','), QStringLiteral("あさ,ｲﾇ,カキ,がっこう,つき,っぱ"));
    // A kana tab by range finds katakana and half-width readings too.
    EXPECT_EQ(
        scalar(*db, "SELECT COUNT(*) FROM t WHERE y COLLATE KANA >= 'か' AND y COLLATE KANA < 'さ'")
            .toInt(),
        2);
}

TEST(Engine, SelectIntoTopAndSavedQueries)
{
    auto db = makeDb(platform::testing::makeTempFolder() + "q.mdb",
                     {"CREATE TABLE t (a LONG, b LONG)", "INSERT INTO t VALUES(1, 10)",
                      "INSERT INTO t VALUES(2, 20)", "INSERT INTO t VALUES(3, 30)",
                      "CREATE VIEW Q_t AS SELECT a, b * 2 AS bb FROM t WHERE b > 10",
                      "SELECT TOP 2 a INTO w FROM t ORDER BY a DESC"});
    // The view keeps the rows with b of 20 and 30 and doubles them: 40 + 60 = 100.
    EXPECT_EQ(scalar(*db, "SELECT SUM(bb) FROM Q_t").toInt(), 100);
    // TOP 2 is taken after the descending sort, so w holds 3 and 2; taking the first two rows as
    // stored would give 3.
    EXPECT_EQ(scalar(*db, "SELECT SUM(a) FROM w").toInt(), 5);
}

TEST(Engine, ExternalTablesThroughIn)
{
    const QString dir = platform::testing::makeTempFolder();
    // The returned connection is dropped here, so other.mdb is closed and is reached below only
    // through the IN clause.
    makeDb(dir + "other.mdb", {"CREATE TABLE x (a LONG)", "INSERT INTO x VALUES(7)"});
    auto db = makeDb(dir + "own.mdb", {"CREATE TABLE y (a LONG)"});
    Error e;
    QString written;
    EXPECT_TRUE(db->execute("INSERT INTO y SELECT * FROM x IN \"" + dir + "other.mdb\"", &e))
        << e.text.toStdString();
    // y holds the 7 copied from the other file, so this sends 8 back to it. The last argument
    // receives the path of the external file that was changed.
    EXPECT_TRUE(db->execute("INSERT INTO x IN '" + dir + "other.mdb' SELECT a + 1 FROM y", &e,
                            nullptr, &written));
    EXPECT_EQ(written, dir + "other.mdb");
    // 7 from the start plus the 8 just written.
    EXPECT_EQ(scalar(*db, "SELECT SUM(a) FROM x IN '" + dir + "other.mdb'").toInt(), 15);
    // An external file must be named by its full path, and the one named must exist; each of these
    // two statements breaks one of the rules.
    EXPECT_FALSE(db->execute("INSERT INTO y SELECT * FROM x IN 'relative.mdb'", &e));
    EXPECT_FALSE(db->execute("INSERT INTO y SELECT * FROM x IN '" + dir + "missing.mdb'", &e));
}

TEST(Engine, ReadOnlyHandleRefusesChanges)
{
    const QString path = platform::testing::makeTempFolder() + "ro.mdb";
    // The table is made through a writable connection that closes at once, leaving the read-only
    // one below as the only handle.
    makeDb(path, {"CREATE TABLE t (a LONG)"});
    Error e;
    auto ro = Database::open(path, true, &e);
    ASSERT_TRUE(ro);
    EXPECT_FALSE(ro->execute("INSERT INTO t VALUES(1)", &e));
    EXPECT_EQ(e.number, kErrReadOnly);
    // A changing statement is refused through openRecordset as well, so the read-only rule does
    // not depend on which call carries the SQL.
    EXPECT_FALSE(ro->openRecordset("DELETE FROM t", &e));
    EXPECT_TRUE(ro->openRecordset("SELECT * FROM t", &e));
}

// A way of spoiling a file, chosen by name in the test body, and the error number that opening it
// must give.
struct BadFile
{
    const char* name;
    int expected;
};

class BadInput : public ::testing::TestWithParam<BadFile>
{
};

// Prepares the file according to the case name, then opens it through the engine. "Missing" has no
// branch: nothing is created at the path, and that is the case.
TEST_P(BadInput, FailsToOpenWithACause)
{
    const QString dir = platform::testing::makeTempFolder();
    const QString path = dir + "bad.mdb";
    const std::string kind = GetParam().name;
    if (kind == "Truncated") {
        {
            // The connection lives in a block of its own, so it is closed before the file is cut
            // and cannot write to it afterwards.
            auto db = makeDb(path, {"CREATE TABLE t (a LONG, b TEXT(200))"});
            Error te;
            Workspace::instance().beginTrans(&te);
            for (int i = 0; i < 200; ++i)
                db->execute(
                    QStringLiteral("INSERT INTO t VALUES(%1, '%2')").arg(i).arg(QString(150, u'x')),
                    nullptr);
            Workspace::instance().commitTrans(&te);
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The extra 100 bytes make the cut fall inside a page, so the file is both too short and
        // ends in a partial page.
        f.resize(f.size() / 2 + 100);
    } else if (kind == "NotADatabase") {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'z'));
    } else if (kind == "WrongKey") {
        int code = 0;
        // This makes a sound encrypted database, only under a key the suite does not have; it must
        // fail just like a damaged file.
        runTool("sqlcipher", path, "PRAGMA key='another-key';\nCREATE TABLE t (a);\n", &code);
        ASSERT_EQ(code, 0);
    } else if (kind == "PlainSqlite") {
        int code = 0;
        // An unencrypted database has to be refused too, rather than opened without a key.
        runTool("sqlite3", path, "CREATE TABLE t (a);\n", &code);
        ASSERT_EQ(code, 0);
    }
    Error e;
    auto db = Database::open(path, false, &e);
    EXPECT_FALSE(db);
    EXPECT_EQ(e.number, GetParam().expected) << e.text.toStdString();
    // Users see the text, so a number alone is not enough.
    EXPECT_FALSE(e.text.isEmpty());
}

// The four unusable files share one error number, since under encryption a wrong key and damaged
// contents look the same; only the absent file has its own.
INSTANTIATE_TEST_SUITE_P(Files, BadInput,
                         ::testing::Values(BadFile{"Truncated", kErrNotADatabase},
                                           BadFile{"NotADatabase", kErrNotADatabase},
                                           BadFile{"WrongKey", kErrNotADatabase},
                                           BadFile{"PlainSqlite", kErrNotADatabase},
                                           BadFile{"Missing", kErrFileNotFound}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Engine, FileOpensInSqlcipherWithThePasswordAndNotInSqlite3)
{
    const QString path = platform::testing::makeTempFolder() + "suite.mdb";
    makeDb(path,
           {"CREATE TABLE 家計簿 (a LONG, b TEXT(10))", "INSERT INTO 家計簿 VALUES(42, '現金')"});
    int code = 0;
    // The tool is given the password, while the engine works with a key derived from it. Reading
    // the row back proves that both arrive at the same key and file format.
    const QString withKey =
        runTool("sqlcipher", path,
                "PRAGMA key='" + databasePassword() + "';\nSELECT a, b FROM 家計簿;\n", &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(withKey.contains("42|現金")) << withKey.toStdString();
    // The same tool without a key must not reach the row, which shows that the encryption and not
    // the tool protects it.
    const QString noKey = runTool("sqlcipher", path, "SELECT a FROM 家計簿;\n", &code);
    EXPECT_FALSE(noKey.contains("42"));
    const QString plain = runTool("sqlite3", path, "SELECT a FROM 家計簿;\n", &code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(plain.contains("not a database")) << plain.toStdString();
}

TEST(Engine, PasswordIsASetting)
{
    const QString other = QStringLiteral("OtherPass01");
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DbPassword", other));
    // The derived key is kept for the process once it is ready. Without this reset the file below
    // would still be made with the earlier password.
    resetKey();
    EXPECT_EQ(databasePassword(), other);
    const QString path = platform::testing::makeTempFolder() + "setting.mdb";
    makeDb(path, {"CREATE TABLE t (a LONG)", "INSERT INTO t VALUES(5)"});
    int code = 0;
    EXPECT_TRUE(runTool("sqlcipher", path, "PRAGMA key='" + other + "';\nSELECT a FROM t;\n", &code)
                    .contains("5"));
    platform::registry::deleteValue(platform::registry::Root::LocalMachine,
                                    platform::registry::kSuiteKey, "DbPassword");
    // Puts the default key back in force, both for the checks below and for the tests that follow
    // in this process.
    resetKey();
    EXPECT_NE(databasePassword(), other);
    // The built-in default has 11 characters, as has the other password; the line above tells the
    // two apart.
    EXPECT_EQ(databasePassword().size(), 11);
    Error e;
    EXPECT_FALSE(Database::open(path, false, &e));  // that file needs the other password
}

TEST(Workspace, OneTransactionCoversEveryFile)
{
    const QString dir = platform::testing::makeTempFolder();
    auto a = makeDb(dir + "a.mdb", {"CREATE TABLE t (v LONG)"});
    auto b = makeDb(dir + "b.mdb", {"CREATE TABLE t (v LONG)"});
    auto& ws = Workspace::instance();
    Error e;
    // The rollback pass comes first and must leave both tables empty, so the commit pass can
    // expect exactly one row in each.
    for (bool commit : {false, true}) {
        ASSERT_TRUE(ws.beginTrans(&e));
        EXPECT_TRUE(a->execute("INSERT INTO t VALUES(1)", &e));
        EXPECT_TRUE(b->execute("INSERT INTO t VALUES(2)", &e));
        EXPECT_TRUE(commit ? ws.commitTrans(&e) : ws.rollback(&e)) << e.text.toStdString();
        EXPECT_FALSE(ws.inTransaction());
        EXPECT_EQ(scalar(*a, "SELECT COUNT(*) FROM t").toInt(), commit ? 1 : 0);
        EXPECT_EQ(scalar(*b, "SELECT COUNT(*) FROM t").toInt(), commit ? 1 : 0);
    }
}

// The inner rollback must undo only the second insert. The sum tells the outcomes apart: 1 is
// right, 3 would mean the inner level was kept, and no sum at all that the outer one was lost too.
TEST(Workspace, NestedLevelRollsBackAlone)
{
    auto a = makeDb(platform::testing::makeTempFolder() + "n.mdb", {"CREATE TABLE t (v LONG)"});
    auto& ws = Workspace::instance();
    Error e;
    ASSERT_TRUE(ws.beginTrans(&e));
    a->execute("INSERT INTO t VALUES(1)", &e);
    ASSERT_TRUE(ws.beginTrans(&e));
    a->execute("INSERT INTO t VALUES(2)", &e);
    ASSERT_TRUE(ws.rollback(&e));
    ASSERT_TRUE(ws.commitTrans(&e));
    EXPECT_EQ(scalar(*a, "SELECT SUM(v) FROM t").toInt(), 1);
}

TEST(Workspace, ConnectionClosedInsideTransactionStillCommits)
{
    const QString path = platform::testing::makeTempFolder() + "c.mdb";
    makeDb(path, {"CREATE TABLE t (v LONG)"});
    auto& ws = Workspace::instance();
    Error e;
    ASSERT_TRUE(ws.beginTrans(&e));
    {
        // This connection goes out of scope while the transaction is still open; its insert must
        // neither be lost nor committed early.
        auto db = Database::open(path, false, &e);
        db->execute("INSERT INTO t VALUES(3)", &e);
    }
    ASSERT_TRUE(ws.commitTrans(&e));
    // Reads through a new connection, so the value must have reached the file.
    auto db = Database::open(path, true, &e);
    EXPECT_EQ(scalar(*db, "SELECT SUM(v) FROM t").toInt(), 3);
}

TEST(Files, CompactionMakesACheckedCopy)
{
    const QString dir = platform::testing::makeTempFolder();
    {
        auto db = makeDb(dir + "big.mdb", {"CREATE TABLE t (v LONG, s TEXT(100))"});
        Error te;
        Workspace::instance().beginTrans(&te);
        for (int i = 0; i < 300; ++i)
            db->execute(
                QStringLiteral("INSERT INTO t VALUES(%1, '%2')").arg(i).arg(QString(80, u'y')),
                nullptr);
        Workspace::instance().commitTrans(&te);
        // Leaves 10 of 300 rows. The space of the other 290 is what the copy has to do without, as
        // the size check below expects.
        db->execute("DELETE FROM t WHERE v >= 10", nullptr);
        Error e;
        EXPECT_FALSE(compactInto(dir + "big.mdb", dir + "copy.mdb", &e));  // still open here
    }
    Error e;
    ASSERT_TRUE(compactInto(dir + "big.mdb", dir + "copy.mdb", &e)) << e.text.toStdString();
    EXPECT_LT(QFileInfo(dir + "copy.mdb").size(), QFileInfo(dir + "big.mdb").size())
        << QFileInfo(dir + "copy.mdb").size() << " " << QFileInfo(dir + "big.mdb").size();
    EXPECT_TRUE(integrityCheck(dir + "copy.mdb", &e));
    auto db = Database::open(dir + "copy.mdb", true, &e);
    ASSERT_TRUE(db);
    EXPECT_EQ(scalar(*db, "SELECT COUNT(*) FROM t").toInt(), 10);
    // The one connection counted is db itself, so neither the compaction nor the integrity check
    // has left one open.
    EXPECT_EQ(openConnectionCount(), 1);
}

}  // namespace

namespace {

// Another process (the sqlcipher tool) that holds a read lock on a database file: it begins a
// transaction, reads, and writes a signal file; the lock stays until release(), or for
// holdSeconds when that is given.
class ReadLockHolder
{
public:
    // Returns once the lock is held or after about 5 seconds; the caller has to ask locked() which
    // of the two it was.
    ReadLockHolder(const QString& path, int holdSeconds = 0)
    {
        m_signal = path + QStringLiteral(".locked");
        // A signal file from an earlier holder on the same path would otherwise report a lock that
        // is not there yet.
        QFile::remove(m_signal);
        m_process.start(QStringLiteral("sqlcipher"), {path});
        // BEGIN alone takes no lock in SQLite; the SELECT after it does. The signal is written
        // after that read and before the transaction ends, so its presence means the lock is held.
        QString script = "PRAGMA key='" + databasePassword() +
                         "';\nBEGIN;\nSELECT count(*) FROM sqlite_master;\n.once " + m_signal +
                         "\nSELECT 'locked';\n";
        if (holdSeconds > 0)
            script += QStringLiteral(".shell sleep %1\nCOMMIT;\n.quit\n").arg(holdSeconds);
        // The input channel stays open. With no holdSeconds the tool then waits for more input
        // inside its transaction, and that keeps the lock.
        m_process.write(script.toUtf8());
        m_process.waitForBytesWritten(5000);
        for (int i = 0; i < 500; ++i) {
            QFile f(m_signal);
            // The content is checked as well, since the file can exist for a moment before its
            // text is in it.
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("locked")) {
                m_locked = true;
                break;
            }
            QThread::msleep(10);
        }
    }
    ~ReadLockHolder() { release(); }
    bool locked() const { return m_locked; }
    // May be called more than once: when the tool has ended it returns at once, which lets the
    // destructor follow an explicit call.
    void release()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.write("COMMIT;\n.quit\n");
        m_process.waitForBytesWritten(5000);
        m_process.closeWriteChannel();
        // A tool that does not end by itself within 20 seconds is killed, which frees its lock as
        // well.
        if (!m_process.waitForFinished(20000)) m_process.kill();
        QFile::remove(m_signal);
    }

private:
    QProcess m_process;
    QString m_signal;
    bool m_locked = false;
};

// Three files of different sizes, so they commit in the order a, b, c (the largest last).
QStringList makeThreeFiles(const QString& dir)
{
    QStringList paths;
    // Grows 1, 3, 9, so table p gets 40, 120 and 360 rows and the file sizes are clearly apart.
    // Table t has two rows in each file, the count the tests start from.
    int padding = 1;
    for (const char* name : {"a.mdb", "b.mdb", "c.mdb"}) {
        auto db = makeDb(
            dir + QString::fromLatin1(name),
            {"CREATE TABLE t (v LONG, pad TEXT(255))", "CREATE TABLE p (v LONG, pad TEXT(255))",
             "INSERT INTO t VALUES(1, 'x')", "INSERT INTO t VALUES(2, 'x')"});
        Error e;
        Workspace::instance().beginTrans(&e);
        for (int i = 0; i < padding * 40; ++i)
            db->execute(
                QStringLiteral("INSERT INTO p VALUES(%1, '%2')").arg(i).arg(QString(200, u'p')),
                &e);
        EXPECT_TRUE(Workspace::instance().commitTrans(&e));
        paths << dir + QString::fromLatin1(name);
        padding *= 3;
    }
    return paths;
}

// Counts through a fresh connection, so only committed rows are seen. A file that cannot be opened
// gives -1, which matches no expected count. In the tests below this opening is also the point
// after which leftover copies must be gone.
qint64 rowsOf(const QString& path)
{
    Error e;
    auto db = Database::open(path, true, &e);
    return db ? scalar(*db, "SELECT COUNT(*) FROM t").toLongLong() : -1;
}

}  // namespace

// A transaction over three files whose commit meets a lock held by another process past the
// busy timeout, at each file in commit order: the commit reports failure, the rollback
// succeeds, and every file is whole and unchanged. A lock given up within the timeout is
// waited for, and all three files commit. A commit tried again after a failed one is refused
// until the rollback. A writer killed while it waits for the second file (the first one has
// committed) leaves every file as before once a file is opened again.
TEST(Workspace, CommitOverSeveralFilesIsAllOrNothing)
{
    // What happens after the commit has met the lock: a plain rollback, further commit attempts
    // before the rollback, or the death of the writer.
    enum class Then { RollBack, RetryThenRollBack, WriterKilled };
    struct Case
    {
        const char* what;
        int lockedFile;   // index in commit order
        int holdSeconds;  // 0: until the commit has answered
        bool commits;
        Then then = Then::RollBack;
    };
    const Case cases[] = {
        {"first file locked", 0, 0, false},
        {"second file locked", 1, 0, false},
        {"third file locked", 2, 0, false},
        {"second file locked for a moment", 1, 1, true},
        {"commit tried again after a failure", 1, 0, false, Then::RetryThenRollBack},
        {"third file locked, commit tried again", 2, 0, false, Then::RetryThenRollBack},
        {"writer killed waiting for the second file", 1, 0, false, Then::WriterKilled},
        {"writer killed waiting for the third file", 2, 0, false, Then::WriterKilled},
    };
    auto& ws = Workspace::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = platform::testing::makeTempFolder();
        const QStringList paths = makeThreeFiles(dir);
        Error e;
        if (c.then == Then::WriterKilled) {
            ReadLockHolder holder(paths[c.lockedFile]);
            ASSERT_TRUE(holder.locked());
            // The child opens its own connections after the fork, because SQLite connections must
            // not be carried into another process.
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                std::vector<std::unique_ptr<Database>> dbs;
                for (const QString& p : paths) dbs.push_back(Database::open(p, false, &e));
                // _exit skips the destructors, so the child's copy of holder cannot end the tool
                // and free the lock. The codes tell a failed begin (11) from a failed open or
                // insert (12).
                if (!ws.beginTrans(&e)) ::_exit(11);
                for (auto& db : dbs)
                    if (!db || !db->execute("INSERT INTO t VALUES(3, 'new')", &e)) ::_exit(12);
                ws.commitTrans(&e);
                ::_exit(13);  // the lock outlasts the wait: never reached before the kill
            }
            // The commit list says "commit" once every copy is made; the files before the
            // locked one commit at once, then the writer waits for the lock.
            bool committing = false;
            for (int i = 0; i < 400 && !committing; ++i) {
                QFile list(paths[0] + "-commit");
                committing = list.open(QIODevice::ReadOnly) && list.readAll().startsWith("commit");
                if (!committing) QThread::msleep(10);
            }
            EXPECT_TRUE(committing);
            // Time for the files ahead of the locked one to commit and for the writer to reach the
            // lock, so the kill falls in the middle of the set.
            QThread::msleep(1500);
            ::kill(pid, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            // A writer that had given up and exited by itself would have had the chance to clean
            // up, and the case would no longer test a crash.
            EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended before the kill";
            // The copy of the first file is still there after the kill; it is what the file can be
            // put back from.
            EXPECT_TRUE(QFile::exists(paths[0] + "-undo"));
            // The lock must be gone before the checks below open the files again.
            holder.release();
        } else {
            std::vector<std::unique_ptr<Database>> dbs;
            for (const QString& p : paths) dbs.push_back(Database::open(p, false, &e));
            ASSERT_TRUE(ws.beginTrans(&e));
            for (auto& db : dbs)
                ASSERT_TRUE(db->execute("INSERT INTO t VALUES(3, 'new')", &e))
                    << e.text.toStdString();
            // Taken after the inserts, so it is the commit and not an insert that meets the lock.
            ReadLockHolder holder(paths[c.lockedFile], c.holdSeconds);
            ASSERT_TRUE(holder.locked());
            const bool committed = ws.commitTrans(&e);
            EXPECT_EQ(committed, c.commits) << e.text.toStdString();
            if (c.then == Then::RetryThenRollBack) {
                holder.release();  // the file that failed is free now: still refused
                EXPECT_FALSE(ws.commitTrans(&e));
                EXPECT_FALSE(e.text.isEmpty());
                // A second refusal shows that the first one did not clear the failed state.
                EXPECT_FALSE(ws.commitTrans(&e));
            }
            if (!committed) {
                // A failed commit leaves the transaction open; the rollback is what ends it.
                EXPECT_TRUE(ws.inTransaction());
                EXPECT_TRUE(ws.rollback(&e)) << e.text.toStdString();
            }
            EXPECT_FALSE(ws.inTransaction());
            holder.release();
            // Closed before the checks, so these read what is in the files and not the state of
            // the writing connections.
            dbs.clear();
        }
        for (const QString& p : paths) {
            SCOPED_TRACE(p.toStdString());
            // Two rows from makeThreeFiles, and the third only if the whole set committed. The
            // same count is asked of each file, so a set committed in part fails here.
            EXPECT_EQ(rowsOf(p), c.commits ? 3 : 2);
            EXPECT_TRUE(integrityCheck(p, &e)) << e.text.toStdString();
            EXPECT_FALSE(QFile::exists(p + "-undo"));
            EXPECT_FALSE(QFile::exists(p + "-undoset"));
            EXPECT_FALSE(QFile::exists(p + "-commit"));
        }
        // The files are free again: another writer gets through at once, and a new
        // transaction commits.
        auto again = Database::open(paths[0], false, &e);
        EXPECT_TRUE(again->execute("INSERT INTO t VALUES(4, 'after')", &e)) << e.text.toStdString();
        ASSERT_TRUE(ws.beginTrans(&e));
        EXPECT_TRUE(again->execute("INSERT INTO t VALUES(5, 'after')", &e));
        EXPECT_TRUE(ws.commitTrans(&e)) << e.text.toStdString();
    }
}

// A writer killed between the removal of its commit list and the removal of its copies had
// committed every file: the copies are stale and are dropped, nothing is put back. A writer
// killed while it was still making the copies (its list says "prepare") had committed none:
// its copies, the last one cut short, are dropped too.
TEST(Workspace, LeftoverCopiesOfAFinishedOrUnbegunCommitAreDropped)
{
    // Builds the leftovers by hand in place of a real crash, once for each of the two states.
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "still preparing");
        const QString dir = platform::testing::makeTempFolder();
        const QStringList paths = makeThreeFiles(dir);
        Error e;
        for (const QString& p : paths) {
            // Copied before the insert, so in the finished case the copy has two rows and the file
            // three. Putting the copy back by mistake would show as a count of 2.
            ASSERT_TRUE(QFile::copy(p, p + "-undo"));
            if (finished) {
                auto db = Database::open(p, false, &e);
                ASSERT_TRUE(db && db->execute("INSERT INTO t VALUES(3, 'new')", &e));
            } else if (p == paths.last()) {
                // Half a copy stands for a writer stopped while copying; restoring it would ruin
                // the file.
                ASSERT_TRUE(QFile::resize(p + "-undo", QFileInfo(p).size() / 2));
            }
        }
        // The list is named by file name alone, without its folder. Each file's "-undoset" record
        // points to this one list beside the first file.
        const QString listName = QFileInfo(paths[0]).fileName() + "-commit";
        for (const QString& p : paths)
            ASSERT_TRUE(platform::recovery::write(p + "-undoset", {{"list", {listName}}}));
        // In the finished case the list is left out on purpose: its absence is what marks the
        // commit as done.
        if (!finished) {
            platform::recovery::Record list{{"prepare", {}}};
            for (const QString& p : paths) list.push_back({"file", {QFileInfo(p).fileName()}});
            ASSERT_TRUE(platform::recovery::write(paths[0] + "-commit", list));
        }
        for (const QString& p : paths) {
            SCOPED_TRACE(p.toStdString());
            EXPECT_EQ(rowsOf(p), finished ? 3 : 2);
            EXPECT_TRUE(integrityCheck(p, &e)) << e.text.toStdString();
            EXPECT_FALSE(QFile::exists(p + "-undo"));
            EXPECT_FALSE(QFile::exists(p + "-undoset"));
        }
        EXPECT_FALSE(QFile::exists(paths[0] + "-commit"));
    }
}

// A commit that fails on an I/O error (the last file cannot grow: the file-size limit of the
// process stands for a full disk) puts back the file committed before it. Run in a forked
// child, so that the limit stays there.
TEST(Workspace, CommitFailingOnAFullDiskPutsBackTheFirstFile)
{
    const QString dir = platform::testing::makeTempFolder();
    // The smaller file commits first, so the failure on the large one comes when small.mdb is
    // already committed and has to be put back.
    const QString small = dir + "small.mdb", large = dir + "large.mdb";
    makeDb(small, {"CREATE TABLE t (v LONG, pad TEXT(255))", "INSERT INTO t VALUES(1, 'x')"});
    {
        auto db = makeDb(
            large, {"CREATE TABLE t (v LONG, pad TEXT(255))", "INSERT INTO t VALUES(1, 'x')"});
        Error e;
        Workspace::instance().beginTrans(&e);
        for (int i = 0; i < 100; ++i)
            db->execute(
                QStringLiteral("INSERT INTO t VALUES(%1, '%2')").arg(i + 2).arg(QString(200, u'p')),
                &e);
        ASSERT_TRUE(Workspace::instance().commitTrans(&e));
    }
    const qint64 smallRows = rowsOf(small), largeRows = rowsOf(large);
    // Leaves the large file room for 16 KiB more. The child adds 400 rows of 250 characters, about
    // 100,000 bytes, which cannot fit.
    const qint64 limit = QFileInfo(large).size() + 16 * 1024;
    // The limit holds for each file the child writes, so the small one needs ample room; otherwise
    // the first commit could fail and nothing would have to be put back.
    ASSERT_LT(QFileInfo(small).size() * 3, limit);

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error the engine can handle,
        // where the signal would by default end the process.
        const rlimit rl{rlim_t(limit), rlim_t(limit)};
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) ::_exit(10);
        Error e;
        auto a = Database::open(small, false, &e);
        auto b = Database::open(large, false, &e);
        auto& ws = Workspace::instance();
        if (!a || !b || !ws.beginTrans(&e)) ::_exit(11);
        if (!a->execute("INSERT INTO t VALUES(100, 'new')", &e)) ::_exit(12);
        // These inserts must still succeed; the failure is wanted at the commit, and an earlier
        // one ends the child with 13.
        for (int i = 0; i < 400; ++i)
            if (!b->execute(QStringLiteral("INSERT INTO t VALUES(%1, '%2')")
                                .arg(i + 1000)
                                .arg(QString(250, u'q')),
                            &e))
                ::_exit(13);
        if (ws.commitTrans(&e)) ::_exit(14);  // the large file cannot grow: must fail
        if (!ws.rollback(&e)) ::_exit(15);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Tells a crash of the child from an orderly exit; only then does the exit code below mean
    // anything.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "14: the commit reported success";
    Error e;
    // Both files must be sound and have the row counts taken before the fork: neither the row 100
    // in the small file nor a part of the 400 in the large one may remain.
    for (const auto& [path, rows] : {std::pair{small, smallRows}, std::pair{large, largeRows}}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(integrityCheck(path, &e)) << e.text.toStdString();
        EXPECT_EQ(rowsOf(path), rows);
    }
}
