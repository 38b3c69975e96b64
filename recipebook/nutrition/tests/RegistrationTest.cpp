/*
 * Checks how nutrient standards are registered for family members in KJNKo.mdb and how they then
 * appear in the day's nutrient grid. A test adds members to the registry, may damage the store,
 * runs bas000 for the whole family or for one member code, and reads the tables back through count
 * and value. Both helpers open a connection of their own, so they see what was stored and not what
 * the code under test holds in memory. Messages for the user are collected in notices, and the
 * expected ages are those of 2010-06-20.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/db/clsDBIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"

using namespace recipebook;
using namespace recipebook::nutrition;

namespace {

class Registration : public test::NutritionTest
{
protected:
    // The base fixture has to run first, since haveFoods() reports on what it prepared. A fatal
    // failure in SetUp makes googletest skip the test body.
    void SetUp() override
    {
        NutritionTest::SetUp();
        ASSERT_TRUE(haveFoods()) << "the delivered templates could not be built";
    }
    // Title and text are joined with a bar so that one string can be checked at both ends, the
    // title with startsWith and the message with endsWith. The callback holds this and must not
    // outlive the test.
    bas000::Notify notify()
    {
        return [this](const QString& title, const QString& text) {
            notices << title + QStringLiteral("|") + text;
        };
    }
    // An empty where counts the whole table. The open is checked with EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    int32_t count(const QString& table, const QString& where = QString())
    {
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("KJNKo.mdb")));
        return db.GetRcCount(table, where);
    }
    // Reads the standard stored for one member and one nutrient number. Seven significant digits
    // keep 2952.756 whole; the default of six would give 2952.76.
    QString value(int32_t code, int n)
    {
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("KJNKo.mdb")));
        const int16_t h =
            db.RcOpen(QStringLiteral("SELECT KKNum"), QStringLiteral("FROM KK_個人累積値"),
                      QStringLiteral("WHERE KkIdNo2 = %1 AND KKNo1 = %2").arg(code).arg(n));
        // A word is returned here, so a row that could not be read is not taken for a stored
        // number such as 0 or -9.
        if (h <= 0) return QStringLiteral("none");
        const QString v = QString::number(db.GetData(h, "KKNum", 0).toDouble(), 'g', 7);
        db.RcClose(h);
        return v;
    }
    QStringList notices;
};

}  // namespace

TEST_F(Registration, EveryMemberWithoutASetGetsOne)
{
    // The fourth argument is the sex, 2 for a man and 1 for a woman. This man turned 30 on 15 May
    // 2010, so he is calculated as 30.
    addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
    addMember(2, QStringLiteral("名無し"), 0, 1, 2);       // no birth date: skipped
    addMember(3, QStringLiteral("花子"), 20091120, 1, 3);  // 7 months on 2010-06-20
    ASSERT_TRUE(bas000::SubKijunAutoEntry(notify()));
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u'\n').toStdString();
    EXPECT_EQ(count("KK_個人"), 2);
    EXPECT_EQ(count("KK_個人累積", "KkIdNo2 = 1 AND KkActiv = 3"), 1);
    // Entry 0 of the list is not counted, so a full set has one row fewer than the list has
    // entries. A nutrient without a standard still has its row.
    const int listed = int(ryori().SeibunDispSh.size()) - 1;
    EXPECT_EQ(count("KK_個人累積値", "KkIdNo2 = 1"), listed);
    // A man of 30: 2700 kcal at level Ⅲ, salt below 7.5 g and the sodium that goes with it,
    // both kept as upper limits.
    EXPECT_EQ(value(1, 1), QStringLiteral("2700"));
    EXPECT_EQ(value(1, 46), QStringLiteral("7.5"));
    // Sodium in mg follows from salt in g by the factor 2.54: 7.5 × 1000 / 2.54 = 2952.756.
    EXPECT_EQ(value(1, 8), QStringLiteral("2952.756"));
    EXPECT_EQ(count("KK_個人累積値", "KkIdNo2 = 1 AND KKNo1 = 46 AND KKKubun = 4"), 1);
    EXPECT_EQ(count("KK_個人累積値", "KkIdNo2 = 1 AND KKNo1 = 8 AND KKKubun = 4"), 1);
    EXPECT_EQ(count("KK_個人累積値", "KkIdNo2 = 1 AND KKNo1 = 46 AND KKKubun = 3"), 0);
    // -9 is stored where there is no value; the standards window shows this same item as a dash
    // after registration.
    EXPECT_EQ(value(1, 2), QStringLiteral("-9"));
    // An infant has no standards in the delivered table.
    EXPECT_EQ(value(3, 1), QStringLiteral("-9"));
    // A second run finds every set and writes nothing.
    ASSERT_TRUE(bas000::SubKijunAutoEntry(notify()));
    EXPECT_EQ(count("KK_個人"), 2);
}

// The registered standards of a woman and a man of 35 as the day's nutrient grid shows them:
// her iron is the value with menses, and 9 g of salt over his upper limit of 7.5 is marked.
TEST_F(Registration, RegisteredStandardsMarkSaltAboveTheLimit)
{
    addMember(1, QStringLiteral("母"), 19750301, 1, 1);
    addMember(2, QStringLiteral("父"), 19750301, 2, 2);
    ASSERT_TRUE(bas000::SubKijunAutoEntry(notify()));
    EXPECT_EQ(value(1, 13), QStringLiteral("10.5"));
    EXPECT_EQ(value(2, 13), QStringLiteral("7.5"));
    common::clsDBIO kjnko;
    ASSERT_TRUE(kjnko.DbOpen(ryoriFolder(), QStringLiteral("KJNKo.mdb")));
    // A star marks an intake above the upper limit: 9 against 7.5 and 6.6 against the woman's 6.5,
    // but not 3 against 7.5.
    struct Day
    {
        int32_t member;
        float salt;
        const char* standard;
        const char* intake;
    } days[] = {{2, 9.f, "7.5", "*9"}, {2, 3.f, "7.5", "3"}, {1, 6.6f, "6.5", "*6.6"}};
    for (const Day& d : days) {
        SCOPED_TRACE(testing::Message() << d.member << " " << d.salt);
        // The member's standards must be loaded before the grid is filled, because the grid call
        // is given neither the member nor the database.
        basSeibun::SubGetKojinKijun(kjnko, 1, d.member, 0, 0);
        auto& s = ryori();
        // The sums belong to the shared state and would carry over from the previous pass of the
        // loop.
        s.SeibunSumTbl.fill(0);
        s.SeibunSumTbl[46] = d.salt;
        platform::flexgrid::FlexGrid grid;
        grid.setCols(5);
        grid.setRows(1);
        grid.setFixedRows(1);
        // Entry 0 of the list takes no row, so salt (46) lands in row 1 and iron (13) in row 2.
        // The grid starts with its header row alone and the call adds the others.
        basSeibun::SubSetSeibunGrid(grid, {0, 46, 13}, 0);
        EXPECT_EQ(grid.TextMatrix(1, 2), QString::fromUtf8(d.standard));
        EXPECT_EQ(grid.TextMatrix(1, 3), QString::fromUtf8(d.intake));
        // Little salt is no shortfall: a goal of less than has no ratio to fall short of.
        EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("0"));
        EXPECT_EQ(grid.TextMatrix(2, 2),
                  d.member == 1 ? QStringLiteral("10.5") : QStringLiteral("7.5"));
    }
}

// The return value and the flag say different things: an unknown code gives -1, while 0 alone does
// not prove that a set was stored, as the test with the missing store shows. Callers need the flag
// for that.
TEST_F(Registration, OneMemberByCode)
{
    addMember(5, QStringLiteral("次郎"), 20000515, 2, 1);
    bool registered = false;
    EXPECT_EQ(bas000::SubKijunEntryOne(99, notify(), &registered), -1);
    EXPECT_FALSE(registered);
    EXPECT_EQ(count("KK_個人"), 0);
    EXPECT_EQ(bas000::SubKijunEntryOne(5, notify(), &registered), 0);
    EXPECT_TRUE(registered);
    EXPECT_EQ(value(5, 1), QStringLiteral("2250"));  // 10 years old, level Ⅲ
}

// With the value table gone the last part of a set cannot be written. The two tables that still
// exist must stay empty, so no set is left without its values, and the two members together cause
// one message, not two.
TEST_F(Registration, AFailedInsertWritesNothing)
{
    addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
    addMember(2, QStringLiteral("花子"), 19820101, 1, 2);
    exec(ryoriFolder(), "KJNKo.mdb", "DROP TABLE KK_個人累積値");
    EXPECT_FALSE(bas000::SubKijunAutoEntry(notify()));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("基準自動登録|")));
    EXPECT_TRUE(notices[0].endsWith(QStringLiteral("基準自動登録 KK_個人累積値 INSERT エラー")))
        << notices[0].toStdString();
    EXPECT_EQ(count("KK_個人"), 0);
    EXPECT_EQ(count("KK_個人累積"), 0);
}

TEST_F(Registration, AStoreThatDoesNotOpenWritesNothing)
{
    addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
    // The folder name already ends in a separator, so the file name is simply appended.
    QFile::remove(ryoriFolder() + "KJNKo.mdb");
    EXPECT_FALSE(bas000::SubKijunAutoEntry(notify()));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("KJNKo.mdbファイルの処理に失敗しました")));
    // Starts as true so that the check below proves the call itself sets the flag to false.
    bool registered = true;
    EXPECT_EQ(bas000::SubKijunEntryOne(1, notify(), &registered), 0);
    EXPECT_FALSE(registered);
}

// The second argument picks the form of the name: 0 gives it plain, 1 puts "･" in front, and 2
// gives an empty string. An unknown shape such as 77 is empty too.
TEST_F(Registration, ShapeNames)
{
    // Entry 0 is the plain food and is never named; 2 is the second shape of the templates.
    EXPECT_EQ(bas000::FncGetKeijyoNm(0, 0), QString());
    EXPECT_EQ(bas000::FncGetKeijyoNm(2, 0), QStringLiteral("薄切り"));
    EXPECT_EQ(bas000::FncGetKeijyoNm(2, 1), QStringLiteral("･薄切り"));
    EXPECT_EQ(bas000::FncGetKeijyoNm(2, 2), QString());
    EXPECT_EQ(bas000::FncGetKeijyoNm(77, 0), QString());
}

// Registration counts a member's sets before it inserts. A count that fails must stop the run with
// a message; read as zero, it would look like a member without a set and lead to an insert.
TEST_F(Registration, AFailedCountNeverInsertsBlindly)
{
    addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
    exec(ryoriFolder(), "KJNKo.mdb", "DROP TABLE KK_個人累積");
    EXPECT_FALSE(bas000::SubKijunAutoEntry(notify()));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].endsWith(QStringLiteral("KK_個人累積 件数取得エラー")))
        << notices[0].toStdString();
    EXPECT_EQ(count("KK_個人"), 0);
}
