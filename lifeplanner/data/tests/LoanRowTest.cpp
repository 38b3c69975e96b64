/*
 * Tests that a loan survives the way into its table and back, that only the right cells find or
 * delete it, and that a closed database is reported as a failure. Every test begins with a fresh
 * life folder copied from the template, so the loan table holds only what the test stores.
 */
#include <gtest/gtest.h>

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/data/basLifeLoan.h"
#include "platform/testing/TestSupport.h"

using namespace lifeplanner;
using basLifeLoan::LoanKey;

namespace {

class LoanRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString root = platform::testing::makeTempFolder(QStringLiteral("lifeloan"));
        folder = root + QStringLiteral("life/");
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, folder));
        ASSERT_TRUE(db.DbOpenWt(folder, QStringLiteral("Life.mdb")));
    }
    // A loan of 35 years, matching the ages 40 to 74 used with it, since both end years count.
    // Most values differ from the defaults of LoanSetting, so a field that was not read back
    // shows.
    static LoanSetting housing()
    {
        LoanSetting s;
        s.KounyuKingaku = 3000.5f;
        s.RoonKind = 1;
        s.Kikan = 35;
        s.Atamakin = 500.25f;
        s.BonusMoney = 24;
        s.BonusGankin = 350;  // worked out by the input window, not stored
        s.BounsMonth = {6, 12};
        s.Rate = {2.1f, 3.05f};
        s.Kind = 2;
        s.StartYear = 2008;
        s.StartMonth = 4;
        return s;
    }
    QString folder;
    common::clsDBIO db;
};

TEST_F(LoanRowTest, EveryFieldComesBackFromTheStoredRow)
{
    const LoanKey key{7, 3, 2};
    ASSERT_TRUE(basLifeLoan::FncLoanStore(db, key, 40, 74, housing()));

    // The row holds the keys and the fields in the table's column order.
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM L_ローン返済表"), QString());
    ASSERT_GT(h, 0);
    const char* const columns[] = {
        "KojinCd",     "GyouNo",      "SubKojinCd",    "Age1",     "Age2",  "RoonKind",
        "StartYear",   "StartMonth",  "KounyuKingaku", "Atamakin", "Kikan", "BonusMoney",
        "BounsMonth1", "BounsMonth2", "Rate1",         "Rate2",    "Kind"};
    const double expected[] = {7,      3,  2,  40, 74, 1,   2008, 4, 3000.5,
                               500.25, 35, 24, 6,  12, 2.1, 3.05, 2};
    // A missing value would come back as -1, which no column expects. The tolerance is needed
    // because 2.1 and 3.05 have no exact float form.
    for (size_t i = 0; i < std::size(columns); ++i)
        EXPECT_NEAR(db.GetData(h, QString::fromLatin1(columns[i]), -1).toDouble(), expected[i],
                    1e-4)
            << columns[i];
    db.RcClose(h);

    LoanSetting read;
    // A marker: this field has no column, so reading must leave the 99 in place.
    read.BonusGankin = 99;
    // Age 74 is the last one covered, so this also checks the upper limit.
    ASSERT_EQ(basLifeLoan::FncLoanRead(db, key, 74, read), 1);
    const LoanSetting s = housing();
    EXPECT_FLOAT_EQ(read.KounyuKingaku, s.KounyuKingaku);
    EXPECT_EQ(read.RoonKind, s.RoonKind);
    EXPECT_EQ(read.Kikan, s.Kikan);
    EXPECT_FLOAT_EQ(read.Atamakin, s.Atamakin);
    EXPECT_EQ(read.BonusMoney, s.BonusMoney);
    EXPECT_EQ(read.BonusGankin, 99);
    EXPECT_EQ(read.BounsMonth, s.BounsMonth);
    EXPECT_FLOAT_EQ(read.Rate[0], s.Rate[0]);
    EXPECT_FLOAT_EQ(read.Rate[1], s.Rate[1]);
    EXPECT_EQ(read.Kind, s.Kind);
    EXPECT_EQ(read.StartYear, s.StartYear);
    EXPECT_EQ(read.StartMonth, s.StartMonth);
}

TEST_F(LoanRowTest, OnlyTheCellsOfTheLoanFindIt)
{
    ASSERT_TRUE(basLifeLoan::FncLoanStore(db, {7, 3, 2}, 40, 74, housing()));
    // Hits at the first age and in the middle; misses one year before and one year after, then
    // with another plan, a row of the other parity, and the goal key with person 0.
    struct Case
    {
        LoanKey key;
        int16_t age;
        int16_t found;
    } const cases[] = {
        {{7, 3, 2}, 40, 1}, {{7, 3, 2}, 57, 1}, {{7, 3, 2}, 39, 0}, {{7, 3, 2}, 75, 0},
        {{8, 3, 2}, 50, 0}, {{7, 2, 2}, 50, 0}, {{7, 3, 0}, 50, 0},
    };
    for (const Case& c : cases) {
        LoanSetting read;
        // No stored loan has this term, so it shows whether a miss wrote to the caller's loan.
        read.Kikan = -1;
        EXPECT_EQ(basLifeLoan::FncLoanRead(db, c.key, c.age, read), c.found) << c.age;
        if (!c.found) EXPECT_EQ(read.Kikan, -1);  // untouched
    }
}

TEST_F(LoanRowTest, DeleteTakesTheLoanOfTheCellOnly)
{
    ASSERT_TRUE(basLifeLoan::FncLoanStore(db, {7, 3, 2}, 40, 74, housing()));
    // A second loan in the same plan, on a family-goal row with ages 40 to 44. It must survive the
    // delete aimed at the person's loan.
    ASSERT_TRUE(basLifeLoan::FncLoanStore(db, {7, 1, 0}, 40, 44, housing()));
    ASSERT_TRUE(basLifeLoan::FncLoanDelete(db, {7, 3, 2}, 60));
    LoanSetting read;
    EXPECT_EQ(basLifeLoan::FncLoanRead(db, {7, 3, 2}, 60, read), 0);
    EXPECT_EQ(basLifeLoan::FncLoanRead(db, {7, 1, 0}, 42, read), 1);
}

TEST_F(LoanRowTest, AClosedDatabaseFailsEveryCall)
{
    db.DbClose();
    LoanSetting read;
    EXPECT_FALSE(basLifeLoan::FncLoanStore(db, {7, 3, 2}, 40, 74, housing()));
    // The failed lookup must give -1, not the 0 that means no loan.
    EXPECT_EQ(basLifeLoan::FncLoanRead(db, {7, 3, 2}, 50, read), -1);
    EXPECT_FALSE(basLifeLoan::FncLoanDelete(db, {7, 3, 2}, 50));
}

}  // namespace
