/*
 * Checks how the members of a plan are validated, registered and deleted. The validation cases
 * pass rows straight to FncKazokuCheck and need no database; the other tests each work on a
 * Life.mdb of their own in a temporary folder, call basLifeKazoku and then count or read the
 * stored rows. In the tables KojinCd is the plan and SubKojinCd the person within it, with 1 for
 * the main person.
 */
#include <gtest/gtest.h>

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/plan/basLifeKazoku.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

using basLifeKazoku::KazokuRow;

// Key 0 stands for a person not stored yet; another key is the SubKojinCd of the stored person
// whom the row changes.
KazokuRow person(const char* name, const char* birthday, const char* sex, const char* zokugara = "",
                 int32_t key = 0)
{
    KazokuRow row;
    row.key = key;
    row.name = QString::fromUtf8(name);
    row.birthday = QString::fromUtf8(birthday);
    row.sex = QString::fromUtf8(sex);
    row.zokugara = QString::fromUtf8(zokugara);
    return row;
}

// The result is 1 for rows that may be registered, -1 for a refusal with a message, and 0 for a
// refusal that says nothing.
struct CheckCase
{
    const char* name;
    std::vector<KazokuRow> rows;
    int16_t result;
    const char* message;
};

class KazokuCheck : public ::testing::TestWithParam<CheckCase>
{
};

// The message starts empty and is compared in every case, so accepted rows and the silent refusal
// must also leave it untouched.
TEST_P(KazokuCheck, RefusesIncompleteRowsAndDatesThatDoNotExist)
{
    const CheckCase& c = GetParam();
    QString message;
    EXPECT_EQ(basLifeKazoku::FncKazokuCheck(c.rows, &message), c.result);
    EXPECT_EQ(message, QString::fromUtf8(c.message));
}

// The dates probe the calendar: 2000 is a leap year, being divisible by 400, while 2001 is not,
// and April has no 31st. A blank row counts as no main person at all, and a row with nothing but a
// relation is skipped instead of being called incomplete. The last case shows that rows after the
// first are checked as well.
INSTANTIATE_TEST_SUITE_P(
    LifeKazoku, KazokuCheck,
    ::testing::Values(
        CheckCase{
            "EmptyGrid", {KazokuRow{}}, -1, "メインでライフデザインをする人を設定してください。"},
        CheckCase{
            "NameOnly", {person("父", "", "")}, -1, "名前と生年月日と性別は入力必須項目です。"},
        CheckCase{"RelationOnlyIsIgnored",
                  {person("父", "1970/01/01", "男"), person("", "", "", "妻")},
                  1,
                  ""},
        CheckCase{"NotALeapYear",
                  {person("父", "2001/02/29", "男")},
                  -1,
                  "生年月日を正しく入力してください。"},
        CheckCase{"Month13",
                  {person("父", "2000/13/01", "男")},
                  -1,
                  "生年月日を正しく入力してください。"},
        CheckCase{"YearZeroSilently", {person("父", "0000/01/01", "男")}, 0, ""},
        CheckCase{
            "Year99", {person("父", "0099/01/01", "男")}, -1, "生年月日を正しく入力してください。"},
        CheckCase{"LeapDay", {person("父", "2000/02/29", "男")}, 1, ""},
        CheckCase{"AMemberWithABadDate",
                  {person("父", "1970/01/01", "男"), person("子", "2010/04/31", "女")},
                  -1,
                  "生年月日を正しく入力してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

class LifeKazokuTest : public ::testing::Test
{
protected:
    // The database has to be in place before it can be opened. If either step fails, the test body
    // does not run.
    void SetUp() override
    {
        const QString root = platform::testing::makeTempFolder(QStringLiteral("lifekazoku"));
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, root + QStringLiteral("life/")));
        ASSERT_TRUE(db.DbOpenWt(root + QStringLiteral("life/"), QStringLiteral("Life.mdb")));
    }
    // The stickers of a person's first row as (age, code), by age.
    std::vector<std::pair<int, int>> stickers(int32_t kojin, int32_t sub)
    {
        std::vector<std::pair<int, int>> out;
        const int16_t h = db.RcOpen(
            QStringLiteral("SELECT Age, SealCd"), QStringLiteral(" FROM L_ライフプラン"),
            QStringLiteral(" WHERE KojinCd = %1 AND SubKojinCd = %2 AND GyouNo = 1 ORDER BY Age")
                .arg(kojin)
                .arg(sub));
        // A handle below 1 means there is nothing to read, and the caller gets an empty list.
        if (h < 1) return out;
        // The first record is current as soon as the set is open, so it is read before RCNext is
        // asked for another.
        do
            out.emplace_back(db.GetData(h, QStringLiteral("Age"), 0).toInt(),
                             db.GetData(h, QStringLiteral("SealCd"), 0).toInt());
        while (db.RCNext(h));
        db.RcClose(h);
        return out;
    }
    common::clsDBIO db;
};

// Ages are year minus year of birth. School starts in April, and a child born on 1 April still
// belongs to the older class: the daughter enters in 2016, at 6, and the son, one day younger, in
// 2017, at 7, with all his later stages a year later too. The sex picks the code, the girl's being
// one above the boy's at each stage, such as 13 and 12.
TEST_F(LifeKazokuTest, NewPersonsGetTheEducationStickersOfTheirSexAndBirthday)
{
    // Plan 0 asks for a new plan, whose code is handed back here. The second call passes that code
    // in again and so changes the stored plan.
    int32_t plan = 0;
    QString error;
    ASSERT_TRUE(basLifeKazoku::FncKazokuEntry(
        db,
        {person("父", "1975/02/10", "男"), person("娘", "2010/04/01", "女", "長女"),
         person("息子", "2010/04/02", "男", "長男")},
        2026, &plan, &error))
        << error.toStdString();
    EXPECT_EQ(plan, 1);
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(stickers(1, 2), (V{{6, 13}, {12, 15}, {15, 17}, {18, 19}}));
    EXPECT_EQ(stickers(1, 3), (V{{7, 12}, {13, 14}, {16, 16}, {19, 18}}));
    EXPECT_EQ(stickers(1, 1), (V{{6, 12}, {12, 14}, {15, 16}, {18, 18}}));  // born in February
    // The start year is kept on the main person's row alone; the other members have 0.
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_家族"),
                            QStringLiteral("KojinCd = 1 AND SubKojinCd = 1 AND StartYear = 2026")),
              1);
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_家族"),
                            QStringLiteral("KojinCd = 1 AND SubKojinCd > 1 AND StartYear = 0")),
              2);

    // She becomes "男": her stickers turn into a boy's at the same ages.
    ASSERT_TRUE(basLifeKazoku::FncKazokuEntry(
        db, {person("父", "1975/02/10", "男", "", 1), person("娘", "2010/04/01", "男", "長女", 2)},
        2030, &plan, &error));
    EXPECT_EQ(stickers(1, 2), (V{{6, 12}, {12, 14}, {15, 16}, {18, 18}}));
    // The second call came with 2030, yet the plan still starts in 2026: the year is set at the
    // first registration and later changes leave it.
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_家族"),
                            QStringLiteral("KojinCd = 1 AND SubKojinCd = 1 AND StartYear = 2026")),
              1);
}

TEST_F(LifeKazokuTest, ANewPlanTakesTheCodeAfterTheHighest)
{
    // Without any plan stored the first code is 1.
    EXPECT_EQ(basLifeKazoku::FncNextKojinCd(db), 1);
    for (const char* row :
         {"1, 1, 'A', 1, 19700101, '本人', 2000, 0, 0",
          "3, 1, 'B', 1, 19700101, '本人', 2000, 0, 0", "3, 7, 'C', 1, 19700101, '子', 0, 0, 0"})
        ASSERT_TRUE(db.DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
    // The highest KojinCd is 3, so the next is 4. The free code 2 is not filled, and the 7 does
    // not count because it is a SubKojinCd.
    EXPECT_EQ(basLifeKazoku::FncNextKojinCd(db), 4);
}

TEST_F(LifeKazokuTest, ARegistrationFailingAtItsThirdPersonLeavesNothing)
{
    // A member already stored under the code the third person would take, with a key that
    // makes a second row of it impossible.
    ASSERT_TRUE(
        db.DbExecute(QStringLiteral("CREATE UNIQUE INDEX one_person ON L_家族 (KojinCd, Nm)")));
    ASSERT_TRUE(db.DbInsert(QStringLiteral("L_家族"),
                            QStringLiteral("1, 1, '父', 2, 19700101, '本人', 2000, 0, 0")));
    // Counts the whole table, so that stickers left behind under any plan code would show.
    const int32_t before = db.GetRcCount(QStringLiteral("L_ライフプラン"), QStringLiteral("1 = 1"));
    int32_t plan = 0;
    QString error;
    // The first and the third person are both named 父, which the index forbids within one plan.
    // The INSERT thus fails only after two persons have been written, and there is something to
    // undo.
    EXPECT_FALSE(basLifeKazoku::FncKazokuEntry(
        db,
        {person("父", "1970/01/01", "男", "", 1), person("母", "1972/02/02", "女", "妻"),
         person("父", "2010/05/05", "男", "子")},
        2026, &plan, &error));
    EXPECT_EQ(error, QStringLiteral("家族 INSERT ERROR"));
    // What remains is the row put in by the test itself: neither the mother nor a second father
    // stayed.
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_家族"), QStringLiteral("1 = 1")), 1);
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_ライフプラン"), QStringLiteral("1 = 1")), before);
}

TEST_F(LifeKazokuTest, AMemberGoesWithItsCellsAndLoansAPlanWithAllItHolds)
{
    // Plan 5 is the one worked on. Plan 6 stands beside it to show that the deletions keep to
    // their own KojinCd.
    for (const char* row :
         {"5, 1, '父', 2, 19700101, '本人', 2000, 0, 0", "5, 2, '母', 1, 19720101, '妻', 0, 0, 0",
          "5, 3, '子', 1, 20000101, '子', 0, 0, 0", "5, 4, '末', 2, 20020101, '子', 0, 0, 0",
          "6, 1, '他', 2, 19800101, '本人', 2000, 0, 0"})
        ASSERT_TRUE(db.DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
    // SubKojinCd 0 holds the family goals, which belong to no person and must outlive the deletion
    // of a member.
    for (int sub : {0, 2, 3, 4})
        ASSERT_TRUE(db.DbInsert(QStringLiteral("L_ライフプラン"),
                                QStringLiteral("5, %1, 1, 10, 1, 3, 21, 30, 30").arg(sub)));
    ASSERT_TRUE(db.DbInsert(QStringLiteral("L_ローン返済表"),
                            QStringLiteral("5, 5, 3, 10, 12, 2, 2010, 1, 100, 0, 24, 0, 0, 0, "
                                           "1.5, 0, 1")));
    ASSERT_TRUE(
        db.DbInsert(QStringLiteral("L_貯蓄"), QStringLiteral("5, 1, '父', '定期', '銀行', 100")));
    ASSERT_TRUE(db.DbInsert(QStringLiteral("L_マネー"), QStringLiteral("5, 1, 1, '給与', 0")));
    ASSERT_TRUE(db.DbInsert(QStringLiteral("L_マネー"), QStringLiteral("6, 1, 1, '給与', 0")));
    const auto count = [&](const char* table, const char* where) {
        return db.GetRcCount(QString::fromUtf8(table), QString::fromUtf8(where));
    };

    QString error;
    ASSERT_TRUE(basLifeKazoku::FncPersonDelete(db, 5, 3, &error)) << error.toStdString();
    EXPECT_EQ(count("L_家族", "KojinCd = 5"), 3);
    // The members after the deleted one keep their codes: 4 does not move up to 3, so their stored
    // cells still match them.
    EXPECT_EQ(count("L_家族", "KojinCd = 5 AND SubKojinCd IN (2, 4)"), 2);
    EXPECT_EQ(count("L_ライフプラン", "KojinCd = 5 AND SubKojinCd = 3"), 0);
    // The cells left are those of the goals and of members 2 and 4.
    EXPECT_EQ(count("L_ライフプラン", "KojinCd = 5"), 3);
    EXPECT_EQ(count("L_ローン返済表", "KojinCd = 5"), 0);
    // Savings and money rows belong to the plan, so they stay when a member goes and leave only
    // with the plan itself.
    EXPECT_EQ(count("L_貯蓄", "KojinCd = 5"), 1);
    EXPECT_EQ(count("L_マネー", "KojinCd = 5"), 1);

    ASSERT_TRUE(basLifeKazoku::FncPlanDelete(db, 5, &error)) << error.toStdString();
    for (const char* table :
         {"L_家族", "L_ライフプラン", "L_ローン返済表", "L_貯蓄", "L_マネー", "L_マネーテーブル"})
        EXPECT_EQ(count(table, "KojinCd = 5"), 0) << table;
    EXPECT_EQ(count("L_家族", "KojinCd = 6"), 1);
    EXPECT_EQ(count("L_マネー", "KojinCd = 6"), 1);
}

}  // namespace
}  // namespace lifeplanner
