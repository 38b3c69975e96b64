// Inserts and updates with bound values, on real SQLCipher files: every value is stored as the
// literal of the same value would be, and no character of a value is read as SQL.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSize>

#include "common/db/clsDBIO.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

using common::clsDBIO;
using common::SqlAssignment;

namespace {

// "Bound.mdb" with the table 値 (k key; a column per kind of value), empty.
struct BoundFolder
{
    // The folder is joined to file names by plain concatenation here and in the tests, so it has
    // to end with a separator.
    QString folder = platform::testing::makeTempFolder();
    QString file = QStringLiteral("Bound.mdb");

    BoundFolder()
    {
        platform::jet::Error e;
        // The connection is local to the constructor, so a test opens the finished file through
        // its own clsDBIO afterwards.
        auto db = platform::jet::Database::create(folder + file, &e);
        EXPECT_TRUE(
            db->execute("CREATE TABLE 値 (k LONG PRIMARY KEY, t TEXT(255), n LONG, "
                        "d DATETIME, f SINGLE, x DOUBLE, y YESNO)",
                        &e))
            << e.text.toStdString();
    }
};

// The column's value in row k (the default "<none>" for Null).
QVariant valueAt(clsDBIO& db, int k, const QString& column)
{
    // RcOpen gives 0 for an empty result and a negative number for a failure. In both cases the
    // check fails and the caller gets an invalid QVariant, whose text is "", so a missing row is
    // not mistaken for a stored Null.
    const int16_t h = db.RcOpen("SELECT *", "FROM 値", "WHERE k=" + QString::number(k));
    EXPECT_GT(h, 0) << db.DBErrMsg().toStdString();
    if (h <= 0) return {};
    const QVariant v = db.GetData(h, column, QStringLiteral("<none>"));
    // The handle is given back here because a clsDBIO has a fixed number of them and each one
    // stays taken until it is closed.
    db.RcClose(h);
    return v;
}

struct BoundCase
{
    const char* name;
    const char* column;
    QVariant value;
    const char* literal;  // the same value written into the statement text
    QString expected;     // how it reads back (toString of the stored value)
};

// Each case gets a fresh fixture and so a fresh file. The folder is declared before the
// connection, which means the file exists when SetUp opens it, and the connection is destroyed
// first. The ASSERT in SetUp keeps the test body from running on a closed database.
class BoundWrite : public ::testing::TestWithParam<BoundCase>
{
protected:
    BoundFolder f;
    clsDBIO db;
    void SetUp() override { ASSERT_TRUE(db.DbOpenWt(f.folder, f.file)); }
    // Row k with the case's value in its column and Null elsewhere.
    QVariantList rowWith(int k, const QVariant& value) const
    {
        // These are the columns after k in the order of the CREATE TABLE. The row is inserted
        // without a column list, so its values must follow that order. For k=1 and a case on "n"
        // the row is 1, Null, value, Null, Null, Null, Null.
        static const QStringList columns{"t", "n", "d", "f", "x", "y"};
        // The braces make a list with the single element k; parentheses would make a list of k
        // invalid values.
        QVariantList row{k};
        for (const QString& c : columns) row << (c == GetParam().column ? value : QVariant());
        return row;
    }
};

TEST_P(BoundWrite, InsertStoresTheValueAsItsLiteralWould)
{
    const BoundCase& c = GetParam();
    // An empty column list means that the values fill the whole table, so rowWith has to supply
    // all seven.
    ASSERT_TRUE(db.FncInsertBound("値", {}, rowWith(1, c.value))) << db.DBErrMsg().toStdString();
    QString literalRow = QStringLiteral("2");
    // Builds the same row as statement text under key 2. The Date case gives
    // 2,NULL,NULL,#2024/02/29#,NULL,NULL,NULL.
    for (const char* col : {"t", "n", "d", "f", "x", "y"})
        literalRow +=
            u',' + (QLatin1String(col) == QLatin1String(c.column) ? QString::fromUtf8(c.literal)
                                                                  : QStringLiteral("NULL"));
    ASSERT_TRUE(db.DbInsert("値", literalRow)) << db.DBErrMsg().toStdString();

    const QVariant bound = valueAt(db, 1, c.column);
    const QVariant literal = valueAt(db, 2, c.column);
    EXPECT_EQ(bound.toString(), c.expected);
    // The types are compared as well, because a number and a text with the same digits would give
    // equal strings.
    EXPECT_EQ(bound.typeId(), literal.typeId());
    EXPECT_EQ(bound.toString(), literal.toString());
    // The stored values compare equal inside the engine too.
    EXPECT_EQ(db.GetRcCount("値 AS a, 値 AS b", QStringLiteral("a.k=1 AND b.k=2 AND (a.%1=b.%1 OR "
                                                               "(a.%1 IS NULL AND b.%1 IS NULL))")
                                                    .arg(QLatin1String(c.column))),
              1);
    // Had the StatementText value been run as SQL, its DELETE would have taken rows away; both
    // rows must still be there.
    EXPECT_EQ(db.GetRcCount("値", QString()), 2) << "the table is whole";
}

TEST_P(BoundWrite, UpdateStoresTheValueAsItsLiteralWould)
{
    const BoundCase& c = GetParam();
    // Row 7 starts with a text in t and Null elsewhere, so a case on t has to replace an existing
    // value, even when the new one is empty or Null.
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t"}, {7, "before"}));
    // The assigned value is bound first and the 7 of the condition after it, following the order
    // of the placeholders in an UPDATE.
    ASSERT_TRUE(db.FncUpdateBound("値", {{QString::fromLatin1(c.column), c.value}}, "k=?", {7}))
        << db.DBErrMsg().toStdString();
    EXPECT_EQ(valueAt(db, 7, c.column).toString(), c.expected);
}

// Has to be the same text as the default that valueAt passes. It is how a case tells a stored Null
// from an empty text, which reads back as "".
const QString kNull = QStringLiteral("<none>");

// Several values sit where a conversion would show. 9007199254740993 is 2^53+1, which a double
// would round to ...992. 4294967295 exceeds a signed 32-bit number and must not come back as -1.
// 60.2f widened to double is about 60.2000008, so it must be stored by its shortest text, 60.2.
// 0.1+0.2 needs all 17 digits. The minimum is written as -2147483647 - 1 because 2147483648 does
// not fit an int. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, BoundWrite,
    ::testing::Values(
        BoundCase{"Apostrophes", "t", QStringLiteral("O'Brien's ''x''"), "'O''Brien''s ''''x'''''",
                  QStringLiteral("O'Brien's ''x''")},
        BoundCase{"StatementText", "t", QStringLiteral("x'); DELETE FROM 値; --"),
                  "'x''); DELETE FROM 値; --'", QStringLiteral("x'); DELETE FROM 値; --")},
        BoundCase{"WildcardsAndMarks", "t", QStringLiteral("50% *off* ?#[a] & \"q\""),
                  "'50% *off* ?#[a] & \"q\"'", QStringLiteral("50% *off* ?#[a] & \"q\"")},
        BoundCase{"JapaneseText", "t", QStringLiteral("家計簿　ｶﾅ 費目･内訳 𠮷"),
                  "'家計簿　ｶﾅ 費目･内訳 𠮷'", QStringLiteral("家計簿　ｶﾅ 費目･内訳 𠮷")},
        BoundCase{"EmptyTextIsNotNull", "t", QString(""), "''", QString()},
        BoundCase{"NullQStringIsEmptyText", "t", QString(), "''", QString()},
        BoundCase{"InvalidVariantIsNull", "t", QVariant(), "NULL", kNull},
        BoundCase{"NullInNumberColumn", "n", QVariant::fromValue(nullptr), "NULL", kNull},
        BoundCase{"Date", "d", QDate(2024, 2, 29), "#2024/02/29#",
                  QStringLiteral("2024-02-29T00:00:00.000")},
        BoundCase{"DateTime", "d", QDateTime(QDate(2019, 5, 1), QTime(13, 45, 30)),
                  "#2019/05/01 13:45:30#", QStringLiteral("2019-05-01T13:45:30.000")},
        BoundCase{"LargeInteger", "n", QVariant::fromValue<qlonglong>(9007199254740993LL),
                  "9007199254740993", QStringLiteral("9007199254740993")},
        BoundCase{"LongMinimum", "n", QVariant(int32_t(-2147483647 - 1)), "-2147483648",
                  QStringLiteral("-2147483648")},
        BoundCase{"LongMaximumUnsigned", "n", QVariant(uint32_t(4294967295u)), "4294967295",
                  QStringLiteral("4294967295")},
        BoundCase{"ByteValue", "n", QVariant::fromValue<uint8_t>(255), "255",
                  QStringLiteral("255")},
        BoundCase{"SingleShortestForm", "f", QVariant(60.2f), "60.2",
                  // stored as 60.2 (the literal's double); a Single column reads it as 60.2f
                  QVariant(60.2f).toString()},
        BoundCase{"Double", "x", QVariant(0.1 + 0.2), "0.30000000000000004",
                  QStringLiteral("0.30000000000000004")},
        BoundCase{"TrueIsMinusOne", "y", QVariant(true), "True", QStringLiteral("-1")},
        BoundCase{"FalseIsZero", "y", QVariant(false), "False", QStringLiteral("0")}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

class BoundContract : public ::testing::Test
{
protected:
    BoundFolder f;
    clsDBIO db;
    void SetUp() override { ASSERT_TRUE(db.DbOpenWt(f.folder, f.file)); }
    // An empty condition counts the whole table.
    int rows() { return db.GetRcCount("値", QString()); }
};

TEST_F(BoundContract, InsertNamesColumnsOrFillsTheTableInOrder)
{
    // The names are given in the reverse of the table's order, so the values must be matched to
    // the list and not to the table.
    EXPECT_TRUE(db.FncInsertBound("値", {"t", "k"}, {"named", 1}));
    EXPECT_TRUE(db.FncInsertBound("値", {}, {2, "all", 5, QVariant(), 1.5f, 2.5, true}));
    EXPECT_EQ(valueAt(db, 1, "t").toString(), "named");
    EXPECT_EQ(valueAt(db, 2, "x").toDouble(), 2.5);
    EXPECT_EQ(rows(), 2);
}

TEST_F(BoundContract, RowBreakingTheKeyIsSkippedAsTextInsertsAre)
{
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t"}, {1, "first"}));
    // The result is true although key 1 is taken and nothing is stored. A caller that must know
    // whether its row went in has to look for it, as the next two checks do.
    EXPECT_TRUE(db.FncInsertBound("値", {"k", "t"}, {1, "second"}));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(valueAt(db, 1, "t").toString(), "first");
}

TEST_F(BoundContract, WrongCountsAndUnbindableValuesFailAndChangeNothing)
{
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t"}, {1, "kept"}));
    // One value for two columns, then two values for seven columns, then none at all: a count that
    // doesn't match is refused, not filled up with Null.
    EXPECT_FALSE(db.FncInsertBound("値", {"k", "t"}, {2}));
    EXPECT_FALSE(db.FncInsertBound("値", {}, {3, "too few"}));
    EXPECT_FALSE(db.FncInsertBound("値", {}, {}));
    // The count is right here, but a QSize has no form that a column could hold, so the insert
    // fails and leaves an error number.
    EXPECT_FALSE(db.FncInsertBound("値", {"k", "t"}, {4, QVariant::fromValue(QSize(1, 2))}));
    EXPECT_NE(db.DBErrNo(), 0);
    // One placeholder without a value, then one value without a placeholder: the two counts must
    // agree in both directions.
    EXPECT_FALSE(db.FncUpdateBound("値", {{"t", "x"}}, "k=?", {}));
    EXPECT_FALSE(db.FncUpdateBound("値", {{"t", "x"}}, "k=1", {1}));
    EXPECT_FALSE(db.FncUpdateBound("値", {}, "k=1"));
    // An empty condition would change every row: refused.
    EXPECT_FALSE(db.FncUpdateBound("値", {{"t", "all"}}, QString()));
    // A condition of blanks counts as empty, so it can't get round the refusal either.
    EXPECT_FALSE(db.FncUpdateBound("値", {{"t", "all"}}, "  "));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(valueAt(db, 1, "t").toString(), "kept");
    // The failure record names the statement but never holds a bound value.
    EXPECT_FALSE(db.FncInsertBound("無い表", {"k"}, {QStringLiteral("秘密の値")}));
    EXPECT_TRUE(db.DBErrMsg().contains(QStringLiteral("無い表")));
    EXPECT_FALSE(db.DBErrMsg().contains(QStringLiteral("秘密の値")));
}

TEST_F(BoundContract, UpdateKeepsTheLiteralsOfItsConditionAndBindsItsPlaceholders)
{
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t", "n"}, {1, "what?", 10}));
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t", "n"}, {2, "it's", 20}));
    // The "?" inside a literal of the condition is text, not a placeholder.
    EXPECT_TRUE(db.FncUpdateBound("値", {{"n", 11}}, "t='what?'"));
    // Values are taken in the order of the text: 21 and "it''s" for the assignments, then "it's"
    // and 20 for the condition. The condition is tested against the row before the change, so n=20
    // matches although n becomes 21. The doubled apostrophe is bound, not parsed, and therefore
    // stays doubled.
    EXPECT_TRUE(db.FncUpdateBound("値", {{"n", 21}, {"t", "it''s"}}, "t=? AND n=?", {"it's", 20}));
    EXPECT_EQ(valueAt(db, 1, "n").toInt(), 11);
    EXPECT_EQ(valueAt(db, 2, "n").toInt(), 21);
    EXPECT_EQ(valueAt(db, 2, "t").toString(), "it''s");
}

// A bound SELECT reads the rows its values select; a value is never read as SQL, a LIKE pattern
// bound keeps Jet's pattern rules, and a wrong count of values reads nothing.
TEST_F(BoundContract, BoundSelectReadsWhatItsValuesSelect)
{
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t"}, {1, "it's"}));
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t"}, {2, "a*b"}));
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t"}, {3, "aXb"}));
    // Returns the keys found, an empty list for no rows, or the single entry "failed", so that a
    // refused statement can't pass for an empty result.
    const auto keys = [this](const QString& condition, const QVariantList& values) {
        QStringList out;
        const int16_t h = db.RcOpenBound("SELECT k", "FROM 値", condition, values);
        if (h < 0) return QStringList{QStringLiteral("failed")};
        if (h == 0) return out;
        // A positive handle already stands on the first row, so the row is read before the first
        // RCNext; a while loop would skip it.
        do out << db.GetData(h, "k", 0).toString();
        while (db.RCNext(h));
        db.RcClose(h);
        return out;
    };
    EXPECT_EQ(keys("WHERE t=? ORDER BY k", {"it's"}), QStringList{"1"});
    // Spliced into the statement, this value would make the condition true for every row; as a
    // bound text it equals none.
    EXPECT_EQ(keys("WHERE t=? ORDER BY k", {"x' OR 't'='t"}), QStringList{});
    EXPECT_EQ(keys("WHERE t LIKE ? ORDER BY k", {"a*"}), (QStringList{"2", "3"}));
    // A star in brackets stands for itself, so "a*b" matches and "aXb" does not, while the last
    // star still takes any ending.
    EXPECT_EQ(keys("WHERE t LIKE ? ORDER BY k", {"a[*]*"}), QStringList{"2"});
    EXPECT_EQ(keys("WHERE t='a*b' AND k>? ORDER BY k", {1}), QStringList{"2"});
    // Too few values, then too many: both fail instead of running with Null or ignoring the
    // surplus.
    EXPECT_EQ(keys("WHERE t=?", {}), QStringList{"failed"});
    EXPECT_EQ(keys("WHERE k=1", {1}), QStringList{"failed"});
    // The failure record names the statement but never holds a bound value.
    EXPECT_EQ(keys("WHERE t=? AND k=?", {QStringLiteral("秘密の値")}), QStringList{"failed"});
    EXPECT_TRUE(db.DBErrMsg().contains(QStringLiteral("t=?")));
    EXPECT_FALSE(db.DBErrMsg().contains(QStringLiteral("秘密の値")));
}

TEST_F(BoundContract, SuccessLeavesTheChangeMarkerAndReadOnlyRefuses)
{
    const QString marker = f.folder + QStringLiteral("Bound.pre");
    // Clears any marker left from setting up, so that the one found below comes from the insert.
    QFile::remove(marker);
    ASSERT_TRUE(db.FncInsertBound("値", {"k"}, {1}));
    EXPECT_TRUE(QFileInfo::exists(marker));
    db.DbClose();
    // The marker is removed once more, so its absence at the end shows that the refused writes did
    // not create it.
    QFile::remove(marker);

    clsDBIO ro;
    ASSERT_TRUE(ro.DbOpen(f.folder, f.file));
    EXPECT_FALSE(ro.FncInsertBound("値", {"k"}, {2}));
    EXPECT_FALSE(ro.FncUpdateBound("値", {{"t", "x"}}, "k=1"));
    EXPECT_EQ(ro.GetRcCount("値", QString()), 1);
    EXPECT_FALSE(QFileInfo::exists(marker));

    // An instance that was never opened answers false with a message.
    clsDBIO closed;
    EXPECT_FALSE(closed.FncInsertBound("値", {"k"}, {3}));
    EXPECT_FALSE(closed.DBErrMsg().isEmpty());
}

TEST_F(BoundContract, BoundWritesJoinTheWorkspaceTransaction)
{
    ASSERT_TRUE(db.FncInsertBound("値", {"k", "t"}, {1, "kept"}));
    {
        // No commit follows in this block, so the guard's destructor undoes both the bound insert
        // and the bound update.
        common::TransactionGuard tx(db);
        ASSERT_TRUE(tx.ok());
        ASSERT_TRUE(db.FncInsertBound("値", {"k"}, {2}));
        ASSERT_TRUE(db.FncUpdateBound("値", {{"t", "changed"}}, "k=?", {1}));
    }  // rolled back by the guard
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(valueAt(db, 1, "t").toString(), "kept");
}

}  // namespace
