/*
 * Pins the exact SQLite text that the Jet SQL translator gives for each kind of statement, plus
 * the two helpers beside it that cut a script into statements and an INSERT into a shape with
 * separate values. The tables of cases drive parameterised tests, one run per row, and the single
 * tests cover refusals, the extra facts a translation reports and the types of split values. The
 * expected strings are compared whole, so a change of spacing or parentheses in the output fails a
 * row too. No database is opened here: only text and values are checked.
 */
#include <gtest/gtest.h>

#include "platform/jet/JetSql.h"

using platform::jet::translateJetSql;
using platform::jet::Translation;

namespace {

struct Case
{
    const char* name;
    const char* jet;
    const char* sqlite;
};

// Folds the outcome into one string, so a refusal compares as "<error>". The out parameters are
// written on one outcome each: error only on failure, tr only on success, and otherwise they keep
// what the caller had in them.
QString translate(const QString& jet, QString* error = nullptr, Translation* tr = nullptr)
{
    Translation t;
    QString e;
    // Stands in for the attaching of other files: /data/own.mdb becomes schema main and every
    // other path ext1, which is where the prefixes in the ExternalTable row come from.
    const auto resolver = [](const QString& path, QString*) {
        return path == QStringLiteral("/data/own.mdb") ? QStringLiteral("main")
                                                       : QStringLiteral("ext1");
    };
    if (!translateJetSql(jet, resolver, &t, &e)) {
        if (error) *error = e;
        return QStringLiteral("<error>");
    }
    if (tr) *tr = t;
    return t.sql;
}

class Translate : public ::testing::TestWithParam<Case>
{
};

TEST_P(Translate, GivesSqlite)
{
    EXPECT_EQ(translate(QString::fromUtf8(GetParam().jet)).toStdString(),
              std::string(GetParam().sqlite));
}

// Some rows fix precedence: & binds weaker than + but tighter than =, so a & b + 1 gives
// jet_cat((a),(b + 1)), while n = 'a' & m joins only the right side. Dates are read year first or
// month first: #1/5/2024 10:30 PM# becomes '2024-01-05 22:30:00'. True is -1, not 1. In CREATE
// TABLE most Jet type names stay in front of the SQLite one, since SQLite takes a column's
// affinity from words within the declared type: DATETIME alone would be numeric, DATETIME TEXT is
// text.
const Case kCases[] = {
    {"Plain", "SELECT * FROM 出納帳 WHERE SuitouDate>=20240101",
     "SELECT * FROM 出納帳 WHERE SuitouDate>=20240101"},
    {"AmpersandJoins", "SELECT a & b AS x FROM t", "SELECT jet_cat((a),(b)) AS x FROM t"},
    {"AmpersandBindsWeakerThanPlus", "SELECT a & b + 1 FROM t",
     "SELECT jet_cat((a),(b + 1)) FROM t"},
    {"AmpersandInsideComparison", "SELECT * FROM t WHERE n = 'a' & m AND k=1",
     "SELECT * FROM t WHERE n = jet_cat(('a'),(m)) AND k=1"},
    {"AmpersandInParens", "SELECT (a & \"x\") FROM t", "SELECT (jet_cat((a),('x'))) FROM t"},
    {"DoubleQuotedText", "SELECT * FROM t WHERE n=\"it's\"", "SELECT * FROM t WHERE n='it''s'"},
    {"DateLiteralIso", "SELECT * FROM t WHERE d >= #2024/01/05#",
     "SELECT * FROM t WHERE d >= '2024-01-05 00:00:00'"},
    {"DateLiteralUs", "SELECT * FROM t WHERE d = #1/5/2024 10:30 PM#",
     "SELECT * FROM t WHERE d = '2024-01-05 22:30:00'"},
    {"TrueFalse", "UPDATE t SET f=True WHERE g=False", "UPDATE OR IGNORE t SET f=-1 WHERE g=0"},
    {"InsertSkipsKeyViolations", "INSERT INTO t VALUES(1,'a')",
     "INSERT OR IGNORE INTO t VALUES(1,'a')"},
    {"Distinctrow", "SELECT DISTINCTROW a FROM t", "SELECT a FROM t"},
    {"Top", "SELECT TOP 5 a FROM t ORDER BY a", "SELECT a FROM t ORDER BY a LIMIT 5"},
    {"TopInSubquery", "SELECT * FROM t WHERE a IN (SELECT TOP 1 b FROM u ORDER BY b)",
     "SELECT * FROM t WHERE a IN (SELECT b FROM u ORDER BY b LIMIT 1)"},
    {"SelectInto", "SELECT a, b INTO w FROM t WHERE a=1",
     "CREATE TABLE w AS SELECT a, b FROM t WHERE a=1"},
    {"DeleteStar", "DELETE * FROM t WHERE a=1", "DELETE FROM t WHERE a=1"},
    {"DeleteTableStar", "DELETE t.* FROM t", "DELETE FROM t"},
    {"Functions", "SELECT Left(a,2), Right(a,1), Mid(a,2,1), IIf(x>0,1,2), Nz(y,0) FROM t",
     "SELECT jet_left(a,2), jet_right(a,1), jet_mid(a,2,1), jet_iif(x>0,1,2), jet_nz(y,0) FROM t"},
    {"LeftJoinStays", "SELECT * FROM a LEFT JOIN b ON a.x=b.x",
     "SELECT * FROM a LEFT JOIN b ON a.x=b.x"},
    {"Mod", "SELECT a Mod 3 FROM t", "SELECT a % 3 FROM t"},
    {"ExternalTable", "INSERT INTO x IN \"/data/other.mdb\" SELECT * FROM y IN \"/data/own.mdb\"",
     "INSERT OR IGNORE INTO ext1.x SELECT * FROM main.y"},
    {"LiteralsUntouched", "SELECT 'a & b', 'True', '#1/1/2000#' FROM t",
     "SELECT 'a & b', 'True', '#1/1/2000#' FROM t"},
    {"InListStays", "SELECT * FROM t WHERE a IN (1,2)", "SELECT * FROM t WHERE a IN (1,2)"},
    {"CreateTableTypes",
     "CREATE TABLE t (a LONG, b TEXT(20), c MEMO, d DOUBLE, e SINGLE, f CURRENCY, g DATETIME, "
     "h YESNO, i BYTE, j SHORT, CONSTRAINT pk PRIMARY KEY (a))",
     "CREATE TABLE t (a LONG INTEGER, b TEXT(20) COLLATE JETTEXT, c MEMO TEXT COLLATE JETTEXT, "
     "d DOUBLE REAL, e SINGLE REAL, f CURRENCY REAL, g DATETIME TEXT, h YESNO INTEGER, "
     "i BYTE INTEGER, j SHORT INTEGER, CONSTRAINT pk PRIMARY KEY (a))"},
    {"CounterIsRowid", "CREATE TABLE t (id COUNTER, n TEXT(10))",
     "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, n TEXT(10) COLLATE JETTEXT)"},
    {"AlterAdd", "ALTER TABLE t ADD c LONG", "ALTER TABLE t ADD COLUMN c LONG INTEGER"},
    {"DropIndexOn", "DROP INDEX ix ON t", "DROP INDEX ix"},
    {"IndexWithPrimary", "CREATE INDEX ix ON t (a) WITH PRIMARY",
     "CREATE UNIQUE INDEX ix ON t (a)"},
};

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Jet, Translate, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TranslateRefuses, SecondStatementAndForeignVerbs)
{
    QString error;
    EXPECT_EQ(translate("DELETE FROM t; DROP TABLE u", &error), "<error>");
    // Looked at straight after the first refusal, because a later call would overwrite the text.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(translate("ATTACH DATABASE 'x' AS y", &error), "<error>");
    EXPECT_EQ(translate("PRAGMA key='x'", &error), "<error>");
    EXPECT_EQ(translate("SELECT 'open", &error), "<error>");
    // 45 fits neither a month nor a day, so no reading order saves this date.
    EXPECT_EQ(translate("SELECT * FROM t WHERE d=#13/45/2020#", &error), "<error>");
}

TEST(TranslateReports, ExternalTargetOfActionQuery)
{
    Translation tr;
    translate("DELETE FROM x IN '/data/other.mdb' WHERE a=1", nullptr, &tr);
    // The path is reported as the statement wrote it, not as the resolver's ext1.
    EXPECT_EQ(tr.writtenExternal, "/data/other.mdb");
    EXPECT_FALSE(tr.isSelect);
    translate("SELECT * FROM x IN '/data/other.mdb'", nullptr, &tr);
    // A file that is only read does not count as written, though it is named by the same IN
    // clause.
    EXPECT_TRUE(tr.writtenExternal.isEmpty());
    EXPECT_TRUE(tr.isSelect);
}

TEST(SplitStatements, KeepsSemicolonsInLiterals)
{
    // The comment holds both a semicolon and a lone quote: neither may end a statement or open a
    // literal, and the blank lines at the end must not add a third part.
    const auto parts = platform::jet::splitStatements(
        "-- a comment; with a quote '\nCREATE TABLE t (a TEXT(5));\nINSERT INTO t "
        "VALUES('x;y');\n\n");
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1], "INSERT INTO t VALUES('x;y')");
}

}  // namespace

namespace {

struct ShapeCase
{
    const char* name;
    const char* jet;
    const char* shape;  // "" when the statement keeps its own form
    // Compared only when the split succeeds, so the 0 in the refused rows is just a filler.
    int values;
};

class InsertShapes : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(InsertShapes, SplitsLiteralValuesOnly)
{
    platform::jet::InsertShape s;
    const bool ok = platform::jet::splitInsertValues(QString::fromUtf8(GetParam().jet), &s);
    // A refusal is turned into "" to match the table, and s is not read in that case.
    EXPECT_EQ(ok ? s.shape.toStdString() : std::string(), std::string(GetParam().shape));
    if (ok) {
        EXPECT_EQ(s.values.size(), GetParam().values);
    }
}

// A sign belongs to its literal, so -2.5 is one value, but 1+2 refuses the whole statement. Spaces
// before VALUES are kept and those between values dropped.
const ShapeCase kShapes[] = {
    {"Literals", "INSERT INTO 出納帳 VALUES(1, -2.5, 'it''s', \"x\", #2024/1/5#, True, Null)",
     "INSERT INTO 出納帳 VALUES(?,?,?,?,?,?,?)", 7},
    {"Columns", "INSERT INTO t ( a, b )  VALUES(1,2)", "INSERT INTO t ( a, b )  VALUES(?,?)", 2},
    {"Expression", "INSERT INTO t VALUES(1+2)", "", 0},
    {"Join", "INSERT INTO t VALUES('a' & 'b')", "", 0},
    {"Function", "INSERT INTO t VALUES(Date())", "", 0},
    {"Select", "INSERT INTO t SELECT * FROM u", "", 0},
    {"External", "INSERT INTO t IN 'x.mdb' VALUES(1)", "", 0},
    {"Trailing", "INSERT INTO t VALUES(1) x", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Jet, InsertShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(InsertShapeValues, KeepTheirTypes)
{
    platform::jet::InsertShape s;
    ASSERT_TRUE(platform::jet::splitInsertValues(
        "INSERT INTO t VALUES('00123', 7, 1.5, #2024/02/03#, False)", &s));
    // Quoted digits stay text; as a number, 00123 would lose its leading zeros.
    EXPECT_EQ(s.values[0], QVariant(QStringLiteral("00123")));
    EXPECT_EQ(s.values[1], QVariant(qlonglong(7)));
    EXPECT_EQ(s.values[2], QVariant(1.5));
    // A date without a time is given midnight, in the same text form the translator writes.
    EXPECT_EQ(s.values[3], QVariant(QStringLiteral("2024-02-03 00:00:00")));
    EXPECT_EQ(s.values[4], QVariant(qlonglong(0)));
}

}  // namespace
