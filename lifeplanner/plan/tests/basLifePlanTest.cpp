#include <gtest/gtest.h>

#include <QFileInfo>

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/data/basLifeLoan.h"
#include "lifeplanner/plan/basLifePlan.h"
#include "platform/testing/TestSupport.h"

using namespace lifeplanner;

namespace {

class LifePlanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString root = platform::testing::makeTempFolder(QStringLiteral("lifeplan"));
        folder = root + QStringLiteral("life/");
        pictures = folder + LifeTemplates::kLifebmp;
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, folder));
        ASSERT_TRUE(db.DbOpenWt(folder, QStringLiteral("Life.mdb")));
        // Plan 1 from 2000: father born 1970, mother 1972, a child born 2010. Plan 2 starts in
        // the year the program runs (StartYear 0).
        for (const char* row :
             {"1, 1, '父', 1, 19700101, '本人', 2000, 0, 0",
              "1, 3, '太郎', 1, 20100402, '子', 0, 0, 0", "1, 2, '母', 2, 19720202, '妻', 0, 0, 0",
              "2, 1, '一人', 2, 19900303, '本人', 0, 0, 0"})
            ASSERT_TRUE(db.DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
        // Goal row 2 at the father's age 35 (column 5); sticker 13 on the child's first row at
        // age 6; a child's sticker at age -3 (before birth); a loan year on the mother's
        // second row; a row of an age outside the sheet; a sticker code without its row.
        for (const char* row : {"1, 0, 2, 35, 1, 4, 20, 150, 150", "1, 3, 1, 6, 1, 2, 13, 50, 50",
                                "1, 3, 1, -3, 1, 5, 21, 7, 7", "1, 2, 2, 40, 0, 1, 3, 0, 120",
                                "1, 0, 1, 200, 1, 1, 1, 9, 9", "1, 2, 1, 31, 1, 3, 500, 20, 20"})
            ASSERT_TRUE(db.DbInsert(QStringLiteral("L_ライフプラン"), QString::fromUtf8(row)));
    }

    bool show(int32_t plan) { return basLifePlan::SubPlanShow(db, plan, 2026, pictures, model); }
    int32_t count(const char* where)
    {
        return db.GetRcCount(QStringLiteral("L_ライフプラン"), QString::fromUtf8(where));
    }

    // Puts a sticker (or, with code 0, a bare amount) on a cell, keeping the column's age.
    static void place(LifeCellRec& cell, int16_t kubun, int16_t code, int32_t amount)
    {
        const int16_t age = cell.Age;
        cell = {age, kubun, code, {}, {}, 1, amount, amount};
    }

    QString folder;
    QString pictures;
    common::clsDBIO db;
    LifePlanModel model;
};

TEST_F(LifePlanTest, APlanIsReadWithItsPersonsAgesAndCells)
{
    ASSERT_TRUE(show(1));
    EXPECT_EQ(model.PlanStartYear, 2000);
    ASSERT_EQ(model.PersonCount(), 3);
    // Main person first, then the members by SubKojinCd whatever their stored order.
    const std::vector<std::pair<int32_t, QString>> persons = {
        {1, QStringLiteral("本人")}, {2, QStringLiteral("妻")}, {3, QStringLiteral("子")}};
    for (int p = 0; p < 3; ++p)
        for (int g = 0; g < 2; ++g) {
            EXPECT_EQ(model.MemberRows[2 * p + g].SubKojinCd, persons[p].first);
            EXPECT_EQ(model.MemberRows[2 * p + g].Zokugara, persons[p].second);
        }
    EXPECT_EQ(model.GoalCells[0][0].Age, 30);
    EXPECT_EQ(model.MemberRows[4].Cells[0].Age, -10);
    EXPECT_EQ(model.MemberRows[4].Cells[79].Age, 69);

    const LifeCellRec& goal = model.GoalCells[1][5];
    EXPECT_EQ(goal.SealCd, 20);
    EXPECT_EQ(goal.SealKubun, 2);  // the sticker's current category, not the stored 4
    EXPECT_EQ(goal.LoanKingaku, 150);
    EXPECT_FALSE(goal.SealNm.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(goal.SealBmpPath)) << goal.SealBmpPath.toStdString();
    // The sticker's current category replaces the stored one.
    EXPECT_EQ(model.MemberRows[4].Cells[16].SealCd, 13);
    EXPECT_EQ(model.MemberRows[4].Cells[16].SealKubun, 2);
    EXPECT_EQ(model.MemberRows[4].Cells[7].SealCd, 21);  // age -3, before the birth
    EXPECT_EQ(model.MemberRows[3].Cells[12].LoanKingaku, 120);
    EXPECT_EQ(model.MemberRows[3].Cells[12].SealPoint, 0);
    // A code without its row keeps its category and amount, without name or picture.
    const LifeCellRec& orphan = model.MemberRows[2].Cells[3];
    EXPECT_EQ(orphan.SealCd, 500);
    EXPECT_EQ(orphan.SealKubun, 3);
    EXPECT_EQ(orphan.LoanKingaku, 20);
    EXPECT_TRUE(orphan.SealNm.isEmpty());
    EXPECT_TRUE(orphan.SealBmpPath.isEmpty());
    // Age 200 lies beyond the sheet.
    for (const auto& cell : model.GoalCells[0]) EXPECT_FALSE(cell.occupied());
}

TEST_F(LifePlanTest, APlanWithoutStartYearBeginsThisYearAndAPlanWithoutOwnerStaysEmpty)
{
    ASSERT_TRUE(show(1));
    ASSERT_TRUE(show(2));
    EXPECT_EQ(model.PlanStartYear, 2026);
    EXPECT_EQ(model.PersonCount(), 1);
    EXPECT_EQ(model.MemberRows[0].Cells[0].Age, 36);
    for (const auto& cell : model.GoalCells[1]) EXPECT_FALSE(cell.occupied());

    EXPECT_FALSE(show(9));
    EXPECT_TRUE(model.MemberRows.empty());
    EXPECT_EQ(basLifePlan::FncColTotalText(model, 5), QStringLiteral("0"));
}

TEST_F(LifePlanTest, NamesWrapByBytesWithoutSplittingACharacter)
{
    struct Case
    {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"山田太郎花子", "山田太郎花子"},        // 12 bytes: one line
        {"ABCDEFGHIJKLM", "ABCDEFGHIJ\r\nKLM"},  // 13 bytes
        {"A山田太郎花子", "A山田太郎\r\n花子"},  // 13 bytes, 10th byte mid-character
        {"  山田太郎花子  ", "山田太郎花子"},    // blanks around do not count
    };
    for (const Case& c : cases)
        EXPECT_EQ(basLifePlan::FncNameText(QString::fromUtf8(c.name)), QString::fromUtf8(c.shown))
            << c.name;
}

TEST_F(LifePlanTest, ColumnTotalsShowGroupedDigitsOrTheOverflowMark)
{
    ASSERT_TRUE(show(1));
    EXPECT_TRUE(basLifePlan::FncColTotal(model, 12));
    EXPECT_EQ(model.ColTotal, 120);
    model.GoalCells[0][12].LoanKingaku = 1114;
    EXPECT_EQ(basLifePlan::FncColTotalText(model, 12), QStringLiteral("1,234"));
    EXPECT_EQ(basLifePlan::FncColTotalText(model, 60), QStringLiteral("0"));
    model.GoalCells[0][60].LoanKingaku = 2147483647;
    model.MemberRows[5].Cells[60].LoanKingaku = 1;
    EXPECT_FALSE(basLifePlan::FncColTotal(model, 60));
    EXPECT_EQ(model.ColTotal, 2147483647);
    EXPECT_EQ(basLifePlan::FncColTotalText(model, 60), QStringLiteral("######"));
}

TEST_F(LifePlanTest, NothingPlacedIsLostBySavingSwitchingAndComingBack)
{
    ASSERT_TRUE(show(1));
    place(model.GoalCells[0][0], 1, 1, 300);
    place(model.MemberRows[1].Cells[79], 5, 30, 10);
    place(model.MemberRows[4].Cells[16], 0, 0, 0);  // the child's sticker at age 6 taken off
    place(model.GoalCells[4][2], 0, 0, 5);          // an amount without sticker
    ASSERT_TRUE(basLifePlan::SubPlanSave(db, 1, model));
    const auto totals = model.SealKubunTotal;
    // Every sticker counts in its category, but not the one before the child's birth, as the
    // money sheet counts when it reads the plan itself; the amount without sticker does not.
    EXPECT_EQ(totals[0][0], 300);
    EXPECT_EQ(totals[4][79], 10);
    EXPECT_EQ(totals[1][16], 0);
    EXPECT_EQ(totals[2][7], 0);
    EXPECT_EQ(totals[0][12], 120);
    EXPECT_EQ(totals[1][5], 150);
    EXPECT_EQ(totals[2][3], 20);
    EXPECT_EQ(totals[0][2], 0);

    ASSERT_TRUE(show(2));
    ASSERT_TRUE(show(1));
    EXPECT_EQ(model.GoalCells[0][0].LoanKingaku, 300);
    EXPECT_EQ(model.MemberRows[1].Cells[79].SealCd, 30);
    EXPECT_FALSE(model.MemberRows[4].Cells[16].occupied());
    EXPECT_EQ(model.GoalCells[4][2].LoanKingaku, 5);
    EXPECT_EQ(model.MemberRows[4].Cells[7].SealCd, 21);
    // The row beyond the sheet's ages stays stored; saving again leaves the same rows.
    EXPECT_EQ(count("KojinCd = 1 AND Age = 200"), 1);
    const int32_t before = count("KojinCd = 1");
    ASSERT_TRUE(basLifePlan::SubPlanSave(db, 1, model));
    EXPECT_EQ(count("KojinCd = 1"), before);
    EXPECT_EQ(model.SealKubunTotal, totals);
}

TEST_F(LifePlanTest, AStickerInTheYearOfBirthIsStoredButCountsFromTheFirstYearOfAge)
{
    ASSERT_TRUE(show(1));
    // The child (born 2010) is 0 in column 10 and 1 in column 11.
    ASSERT_EQ(model.MemberRows[4].Cells[10].Age, 0);
    place(model.MemberRows[4].Cells[10], 2, 13, 30);
    place(model.MemberRows[5].Cells[11], 2, 13, 40);
    ASSERT_TRUE(basLifePlan::SubPlanSave(db, 1, model));
    EXPECT_EQ(model.SealKubunTotal[1][10], 0);
    EXPECT_EQ(model.SealKubunTotal[1][11], 40);
    EXPECT_EQ(count("KojinCd = 1 AND SubKojinCd = 3 AND Age = 0"), 1);
    // Amounts whose sum passes a Long stay at the Long's largest value.
    place(model.GoalCells[0][30], 3, 1, 2147483647);
    place(model.GoalCells[1][30], 3, 1, 5);
    ASSERT_TRUE(basLifePlan::SubPlanSave(db, 1, model));
    EXPECT_EQ(model.SealKubunTotal[2][30], 2147483647);
}

TEST_F(LifePlanTest, AFailedSaveLeavesTheTableTheModelAndTheTotalsAsTheyWere)
{
    ASSERT_TRUE(show(1));
    ASSERT_TRUE(basLifePlan::SubPlanSave(db, 1, model));
    const auto totals = model.SealKubunTotal;
    const int32_t before = count("KojinCd = 1");
    // The third person's second row cannot be written: a row of another plan holds its place
    // under a unique index.
    ASSERT_TRUE(db.DbInsert(QStringLiteral("L_ライフプラン"),
                            QStringLiteral("2, 3, 2, -9, 1, 2, 14, 40, 40")));
    ASSERT_TRUE(db.DbExecute(QStringLiteral(
        "CREATE UNIQUE INDEX one_place ON L_ライフプラン (SubKojinCd, GyouNo, Age)")));
    place(model.GoalCells[0][0], 1, 1, 300);
    place(model.MemberRows[2].Cells[1], 2, 14, 40);
    place(model.MemberRows[5].Cells[1], 2, 14, 40);
    QString error;
    EXPECT_FALSE(basLifePlan::SubPlanSave(db, 1, model, &error));
    EXPECT_EQ(error, QStringLiteral("ライフプラン INSERT ERROR"));
    EXPECT_EQ(count("KojinCd = 1"), before);
    EXPECT_EQ(count("KojinCd = 1 AND SubKojinCd = 0 AND Age = 30"), 0);
    EXPECT_EQ(model.SealKubunTotal, totals);
    // The changes stay in the model for the sheet to keep showing.
    EXPECT_EQ(model.GoalCells[0][0].LoanKingaku, 300);
    EXPECT_EQ(model.MemberRows[2].Cells[1].SealCd, 14);
}

// The current sticker and cell a loan is started from.
void startLoanOn(LifePlanModel& model, int16_t grid, int16_t row, int16_t col)
{
    model.CurGrid = grid;
    model.CurRow = row;
    model.CurCol = col;
    model.CurSealCd = 1000;
    model.CurSealKubun = 1;
    model.CurSealNm = QStringLiteral("住宅ﾛｰﾝ");
    model.CurSealBmpNm = LifeTemplates::stickerFileName(1000);
}

TEST_F(LifePlanTest, ALoanFillsItsYearsFromItsFirstYearOnTheSheet)
{
    ASSERT_TRUE(show(1));
    // A housing sticker on goal row 3 in 2010 (column 11), from which the loan starts.
    LifeCellRec& start = model.GoalCells[2][10];
    start.SealCd = 1;
    start.SealPoint = 1;
    start.LoanKingaku = start.Kingaku = 3000;
    startLoanOn(model, 1, 3, 11);
    LoanSetting loan;
    loan.StartYear = 2010;
    loan.Kikan = 35;
    std::vector<int32_t> yearly(35, 100);
    yearly[0] = 600;
    ASSERT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, yearly),
              basLifePlan::LoanTransfer::Placed);
    const auto& row = model.GoalCells[2];
    for (int c = 0; c < kPlanCols; ++c) {
        const bool inLoan = c >= 10 && c <= 44;
        EXPECT_EQ(row[c].SealCd, inLoan ? 1000 : 0) << c;
        EXPECT_EQ(row[c].SealPoint, c == 10 ? 1 : 0) << c;
        EXPECT_EQ(row[c].LoanKingaku, !inLoan ? 0 : c == 10 ? 600 : 100) << c;
    }
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT Age1, Age2, GyouNo"),
                  QStringLiteral(" FROM L_ローン返済表"), QStringLiteral(" WHERE KojinCd = 1"));
    ASSERT_GT(h, 0);
    EXPECT_EQ(db.GetData(h, QStringLiteral("Age1"), 0).toInt(), 40);
    EXPECT_EQ(db.GetData(h, QStringLiteral("Age2"), 0).toInt(), 74);
    EXPECT_EQ(db.GetData(h, QStringLiteral("GyouNo"), 0).toInt(), 3);
    db.RcClose(h);

    // Stored with the plan, the loan comes back; a loan begun before the sheet has no sticker
    // of its own.
    ASSERT_TRUE(basLifePlan::SubPlanSave(db, 1, model));
    EXPECT_EQ(model.SealKubunTotal[0][20], 100);
    ASSERT_TRUE(show(1));
    EXPECT_EQ(model.GoalCells[2][44].LoanKingaku, 100);
    startLoanOn(model, 1, 4, 1);
    loan.StartYear = 1995;
    ASSERT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, {9, 8, 7, 6, 5, 4, 0, 3}),
              basLifePlan::LoanTransfer::Placed);
    EXPECT_EQ(model.GoalCells[3][0].LoanKingaku, 4);
    EXPECT_EQ(model.GoalCells[3][0].SealPoint, 0);
    EXPECT_FALSE(model.GoalCells[3][1].occupied());  // the run stops at a year of 0
}

TEST_F(LifePlanTest, ALoanOverTwoStickersChangesNothing)
{
    ASSERT_TRUE(show(1));
    for (int c : {10, 20}) {
        model.GoalCells[2][c].SealCd = 1;
        model.GoalCells[2][c].SealPoint = 1;
        model.GoalCells[2][c].LoanKingaku = 10;
    }
    const auto before = model.GoalCells[2];
    startLoanOn(model, 1, 3, 11);
    LoanSetting loan;
    loan.StartYear = 2010;
    EXPECT_EQ(
        basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, std::vector<int32_t>(35, 100)),
        basLifePlan::LoanTransfer::TwoStickers);
    for (int c = 0; c < kPlanCols; ++c)
        EXPECT_EQ(model.GoalCells[2][c].LoanKingaku, before[c].LoanKingaku);
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("1 = 1")), 0);
}

// A loan none of whose years lies on the sheet (2000 to 2079 here) has no column: the transfer
// is refused and the sticker it was started from keeps its loan, on the sheet and stored.
TEST_F(LifePlanTest, ALoanOffTheSheetKeepsTheStickerAndItsLoan)
{
    ASSERT_TRUE(show(1));
    startLoanOn(model, 1, 3, 11);
    LoanSetting loan;
    loan.StartYear = 2010;
    ASSERT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, {600, 100, 100}),
              basLifePlan::LoanTransfer::Placed);
    const auto before = model.GoalCells[2];
    const int stored = db.GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("1 = 1"));
    ASSERT_EQ(stored, 1);
    for (const int16_t year : {int16_t(1900), int16_t(-1), int16_t(10000), int16_t(2080)}) {
        loan.StartYear = year;
        EXPECT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, {600, 100, 100}),
                  basLifePlan::LoanTransfer::OffSheet)
            << year;
        for (int c = 0; c < kPlanCols; ++c) {
            EXPECT_EQ(model.GoalCells[2][c].SealCd, before[c].SealCd) << year << " " << c;
            EXPECT_EQ(model.GoalCells[2][c].SealPoint, before[c].SealPoint) << year << " " << c;
            EXPECT_EQ(model.GoalCells[2][c].LoanKingaku, before[c].LoanKingaku) << year << " " << c;
        }
        EXPECT_EQ(db.GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("1 = 1")), stored);
    }
}

TEST_F(LifePlanTest, AMembersLoanIsStillFoundAfterAnEarlierMemberLeft)
{
    ASSERT_TRUE(show(1));
    // The child (grid rows 4 and 5) takes a loan on the second row in 2030 (age 20).
    startLoanOn(model, 2, 5, 31);
    LoanSetting loan;
    loan.StartYear = 2030;
    ASSERT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, {50, 50, 50}),
              basLifePlan::LoanTransfer::Placed);
    ASSERT_TRUE(basLifePlan::SubPlanSave(db, 1, model));
    // The mother leaves the plan: the child's rows move up to 2 and 3.
    ASSERT_TRUE(
        db.DbDelete(QStringLiteral("L_家族"), QStringLiteral("KojinCd = 1 AND SubKojinCd = 2")));
    ASSERT_TRUE(show(1));
    ASSERT_EQ(model.MemberRows[3].SubKojinCd, 3);
    EXPECT_EQ(model.MemberRows[3].Cells[31].LoanKingaku, 50);
    basLifePlan::SubCellErase(db, 1, model, 2, 3, 31);
    for (int c : {30, 31, 32}) EXPECT_FALSE(model.MemberRows[3].Cells[c].occupied()) << c;
    EXPECT_EQ(db.GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("1 = 1")), 0);
}

TEST_F(LifePlanTest, PlanZeroStoresNothing)
{
    ASSERT_TRUE(show(1));
    const int32_t before = count("1 = 1");
    EXPECT_TRUE(basLifePlan::SubPlanSave(db, 0, model));
    EXPECT_EQ(count("1 = 1"), before);
}

// Picks sticker 20 (category 4, budget 150) in the palette.
void pick(LifePlanModel& model, int16_t code, int16_t kubun, float budget)
{
    model.CurSealCd = code;
    model.CurSealKubun = kubun;
    model.CurSealNm = QStringLiteral("車");
    model.CurSealBmpNm = LifeTemplates::stickerFileName(code);
    model.CurSealYosan = budget;
}

int32_t loans(common::clsDBIO& db)
{
    return db.GetRcCount(QStringLiteral("L_ローン返済表"), QStringLiteral("1 = 1"));
}

TEST_F(LifePlanTest, StickersArePlacedWithTheirBudgetUnlessTheCellOrRowRefusesThem)
{
    ASSERT_TRUE(show(1));
    pick(model, 20, 4, 150);
    EXPECT_EQ(basLifePlan::FncSealSet(db, 1, model, pictures, 1, 1, 7),
              basLifePlan::SealSet::Placed);
    const LifeCellRec& goal = model.GoalCells[0][7];
    EXPECT_EQ(goal.SealCd, 20);
    EXPECT_EQ(goal.SealPoint, 1);
    EXPECT_EQ(goal.Kingaku, 150);
    EXPECT_EQ(goal.LoanKingaku, 150);
    EXPECT_EQ(goal.Age, 37);
    EXPECT_EQ(QFileInfo(goal.SealBmpPath).fileName(), LifeTemplates::stickerFileName(20));

    // A housing sticker belongs to the family goals; a person's cell keeps what it held.
    pick(model, 1, 1, 3000);
    const LifeCellRec before = model.MemberRows[4].Cells[20];
    EXPECT_EQ(basLifePlan::FncSealSet(db, 1, model, pictures, 2, 4, 20),
              basLifePlan::SealSet::HousingOnPerson);
    EXPECT_EQ(model.MemberRows[4].Cells[20].SealCd, before.SealCd);

    // A later year of a loan refuses a sticker; its first year gives the whole loan up for it.
    startLoanOn(model, 1, 3, 11);
    LoanSetting loan;
    loan.StartYear = 2010;
    ASSERT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, {400, 90, 90, 90}),
              basLifePlan::LoanTransfer::Placed);
    pick(model, 20, 4, 150);
    EXPECT_EQ(basLifePlan::FncSealSet(db, 1, model, pictures, 1, 3, 12),
              basLifePlan::SealSet::LoanYear);
    EXPECT_EQ(model.GoalCells[2][12].LoanKingaku, 90);
    basLifePlan::EraseResult erased;
    EXPECT_EQ(basLifePlan::FncSealSet(db, 1, model, pictures, 1, 3, 10, &erased),
              basLifePlan::SealSet::Placed);
    EXPECT_EQ(erased.first, 10);
    EXPECT_EQ(erased.last, 13);
    EXPECT_EQ(model.GoalCells[2][10].SealCd, 20);
    for (int c : {11, 12, 13}) EXPECT_FALSE(model.GoalCells[2][c].occupied()) << c;
    EXPECT_EQ(loans(db), 0);
}

TEST_F(LifePlanTest, TheEraserTakesTheWholeItemThatCoversTheCell)
{
    ASSERT_TRUE(show(1));
    startLoanOn(model, 2, 1, 21);  // the father's second row, 2020
    LoanSetting loan;
    loan.StartYear = 2020;
    ASSERT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, {300, 80, 80}),
              basLifePlan::LoanTransfer::Placed);
    pick(model, 20, 4, 150);
    ASSERT_EQ(basLifePlan::FncSealSet(db, 1, model, pictures, 2, 1, 23),
              basLifePlan::SealSet::Placed);  // right after the loan: an item of its own

    const auto erased = basLifePlan::SubCellErase(db, 1, model, 2, 1, 21);  // a later year
    EXPECT_EQ(erased.first, 20);
    EXPECT_EQ(erased.last, 22);
    EXPECT_TRUE(erased.loanDeleted);
    for (int c : {20, 21, 22}) EXPECT_FALSE(model.MemberRows[1].Cells[c].occupied()) << c;
    EXPECT_EQ(model.MemberRows[1].Cells[21].Age, 51);  // the column's age stays
    EXPECT_EQ(model.MemberRows[1].Cells[23].SealCd, 20);
    EXPECT_EQ(loans(db), 0);

    const auto single = basLifePlan::SubCellErase(db, 1, model, 2, 1, 23);
    EXPECT_EQ(single.first, 23);
    EXPECT_EQ(single.last, 23);
    EXPECT_FALSE(model.MemberRows[1].Cells[23].occupied());
}

struct BudgetCase
{
    const char* name;
    const char* text;
    int16_t grid, row, col;
    int16_t result;
    int32_t amount;  // of goal row 1, column 3 afterwards
};

class BudgetEntry : public LifePlanTest, public ::testing::WithParamInterface<BudgetCase>
{
};

TEST_P(BudgetEntry, GoesToTheCurrentDataCellOnly)
{
    ASSERT_TRUE(show(1));
    pick(model, 20, 4, 150);
    ASSERT_EQ(basLifePlan::FncSealSet(db, 1, model, pictures, 1, 1, 2),
              basLifePlan::SealSet::Placed);
    const BudgetCase& c = GetParam();
    model.CurGrid = c.grid;
    model.CurRow = c.row;
    model.CurCol = c.col;
    EXPECT_EQ(basLifePlan::FncBudgetEnter(model, QString::fromUtf8(c.text)), c.result);
    EXPECT_EQ(model.GoalCells[0][2].LoanKingaku, c.amount);
    EXPECT_EQ(model.GoalCells[0][2].Kingaku, c.amount);
}

INSTANTIATE_TEST_SUITE_P(LifePlan, BudgetEntry,
                         ::testing::Values(BudgetCase{"Typed", " 120 ", 1, 1, 3, 1, 120},
                                           BudgetCase{"Empty", "  ", 1, 1, 3, 0, 150},
                                           BudgetCase{"Minus", "-5", 1, 1, 3, -1, 150},
                                           BudgetCase{"HeadingRow", "99", 1, 0, 3, 0, 150},
                                           BudgetCase{"HeadingColumn", "99", 1, 1, 0, 0, 150},
                                           BudgetCase{"PersonBeyondThePersons", "99", 2, 6, 3, 0,
                                                      150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifePlanTest, ADeletedStickerKindLeavesEveryRowAndItsLoansGo)
{
    ASSERT_TRUE(show(1));
    pick(model, 40, 3, 10);
    for (const auto& [grid, row, col] : {std::tuple{1, 1, 0}, {1, 5, 79}, {2, 0, 0}, {2, 5, 30}})
        ASSERT_EQ(basLifePlan::FncSealSet(db, 1, model, pictures, int16_t(grid), int16_t(row), col),
                  basLifePlan::SealSet::Placed);
    model.CurGrid = 1;
    model.CurRow = 2;
    model.CurCol = 41;
    LoanSetting loan;
    loan.StartYear = 2040;
    ASSERT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, {20, 20}),
              basLifePlan::LoanTransfer::Placed);
    ASSERT_EQ(loans(db), 1);
    pick(model, 20, 4, 150);
    ASSERT_EQ(basLifePlan::FncSealSet(db, 1, model, pictures, 1, 4, 4),
              basLifePlan::SealSet::Placed);

    EXPECT_EQ(basLifePlan::SubSealKindRemove(db, 1, model, 40), 0);
    EXPECT_FALSE(model.GoalCells[0][0].occupied());
    EXPECT_FALSE(model.GoalCells[4][79].occupied());
    EXPECT_FALSE(model.MemberRows[0].Cells[0].occupied());
    EXPECT_FALSE(model.MemberRows[5].Cells[30].occupied());
    EXPECT_FALSE(model.GoalCells[1][40].occupied());
    EXPECT_FALSE(model.GoalCells[1][41].occupied());
    EXPECT_EQ(model.GoalCells[3][4].SealCd, 20);  // another kind stays
    EXPECT_EQ(loans(db), 0);
}

TEST_F(LifePlanTest, AMembersLoanStillOpensAfterAnEarlierMemberLeft)
{
    ASSERT_TRUE(show(1));
    startLoanOn(model, 2, 4, 31);  // the child's first row, 2030
    LoanSetting loan;
    loan.StartYear = 2030;
    loan.Kikan = 3;
    ASSERT_EQ(basLifePlan::FncLoanTransfer(db, 1, model, pictures, loan, {50, 50, 50}),
              basLifePlan::LoanTransfer::Placed);
    ASSERT_TRUE(basLifePlan::SubPlanSave(db, 1, model));
    ASSERT_TRUE(
        db.DbDelete(QStringLiteral("L_家族"), QStringLiteral("KojinCd = 1 AND SubKojinCd = 2")));
    ASSERT_TRUE(show(1));
    // The child's first row is now sheet row 2; the loan opens from any of its years.
    basLifeLoan::LoanKey key{1, 2, 3};
    LoanSetting found;
    EXPECT_EQ(basLifeLoan::FncLoanRead(db, key, model.MemberRows[2].Cells[31].Age, found), 1);
    EXPECT_EQ(found.StartYear, 2030);
    EXPECT_EQ(found.Kikan, 3);
    // Its other row holds no loan.
    key.GyouNo = 3;
    EXPECT_EQ(basLifeLoan::FncLoanRead(db, key, model.MemberRows[3].Cells[31].Age, found), 0);
}

}  // namespace
