/*
 * Checks the budget diagnosis of the household ledger end to end. A full run seeds ledger, year,
 * item, budget and expense rows through the fixture, fixes today's date, runs the diagnosis and
 * compares the returned grade with the values osirase() reads back. Shorter runs stop after
 * SubSindanInit() to look at the chosen year or to sum expenses with SubGetSisyutu(), while the
 * ratio and grade functions are called with plain numbers. The diagnosis shares its state through
 * sindan() and kakei(), and the date is set before SubSindanInit() in each run.
 */
#include <QDate>
#include <QDirIterator>
#include <QFile>

#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "panelctl/ledger/tests/LedgerFixture.h"
#include "platform/ini/Profile.h"
#include "platform/vb/Vb.h"

namespace panelctl::ledger::test {
namespace {

using basSindan::SubKakeiSindan;
using basSindan::SubSindanInit;

// Runs one diagnosis in the order it needs: initialise, diagnose, close. The result is copied out
// before SubCloseAll(), so callers can still compare it once the databases are shut.
basSindan::SindanResult showOnce()
{
    SubSindanInit();
    const auto r = SubKakeiSindan();
    basSindan::SubCloseAll();
    return r;
}

TEST_F(LedgerCtlTest, ThirtyDayMonthOnItsTenthDayIsVeryGood)
{
    addLedger(1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    addBudget(year, 4, 1, 100000);
    addExpense(year, 1, 20080405, 30000);
    setToday(QDate(2008, 4, 10));
    const auto r = showOnce();
    // The budget due by the tenth is 100000 / 30 * 10 = 33333; against 30000 spent that is 111.1,
    // rounded to 111.
    EXPECT_EQ(r.Ratio, 111);
    EXPECT_EQ(r.SindanNo, 4);  // Very Good
    EXPECT_EQ(osirase("Status"), "0");
    EXPECT_EQ(osirase("TotalYosan"), "100000");
    EXPECT_EQ(osirase("Yosan"), "70000");
    // 70000 is spread over the 21 days from the tenth to the thirtieth, today included: 3333.3,
    // rounded to 3333.
    EXPECT_EQ(osirase("YosanPerDay"), "3333");
}

// The amounts are strings because osirase() values are compared as text: 100000 / 21 = 4761.9 has
// to arrive already rounded, as 4762.
struct FiguresCase
{
    const char* name;
    QDate today;
    int expense;  // 0: no expense at all
    int16_t grade;
    const char* remaining;
    const char* perDay;
};

class FiguresTest : public LedgerCtlTest, public ::testing::WithParamInterface<FiguresCase>
{
};

TEST_P(FiguresTest, TheMonthsFiguresForThePanel)
{
    const FiguresCase& c = GetParam();
    addLedger(1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    addBudget(year, 4, 1, 100000);
    // With 0 no expense row is written, so the ratio has nothing to divide by and the expected
    // grade is 0.
    if (c.expense != 0) addExpense(year, 1, 20080402, c.expense);
    setToday(c.today);
    const auto r = showOnce();
    EXPECT_EQ(r.SindanNo, c.grade);
    EXPECT_EQ(osirase("Status"), "0");
    EXPECT_EQ(osirase("TotalYosan"), "100000");
    EXPECT_EQ(osirase("Yosan"), c.remaining);
    EXPECT_EQ(osirase("YosanPerDay"), c.perDay);
}

// On 30 April the whole budget is due, so 60000 spent gives 100000 / 60000 * 100, about 167, well
// inside grade 5.
INSTANTIATE_TEST_SUITE_P(
    Days, FiguresTest,
    ::testing::Values(
        // No expense: no grade, the whole budget left over the 21 days from the tenth.
        FiguresCase{"no_expense_no_grade", QDate(2008, 4, 10), 0, 0, "100000", "4762"},
        // The last day: one day left, it may take all that remains.
        FiguresCase{"last_day_takes_the_rest", QDate(2008, 4, 30), 60000, 5, "40000", "40000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers how the kakeiPath entry becomes KakeiDir. After ".." the folder is the default kakeibo/,
// which keeps the ledger below the data root.
TEST_F(LedgerCtlTest, ALedgerFolderNameLeadingOutOfTheDataRootIsNotTaken)
{
    ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("app")));
    const QString ini = m_root + QStringLiteral("app/DirName.ini");
    for (const char* value : {"kake", ".."}) {
        ASSERT_TRUE(platform::ini::writeString(
            ini, QStringLiteral("DirName"), QStringLiteral("kakeiPath"), QString::fromUtf8(value)));
        basSindan::SubSetFolders(m_root + QStringLiteral("app/"), m_root);
    }
    EXPECT_EQ(sindan().KakeiDir, QStringLiteral("kakeibo/"));
    // A name ending in a backslash is accepted, and the separator comes out as a forward slash.
    ASSERT_TRUE(platform::ini::writeString(ini, QStringLiteral("DirName"),
                                           QStringLiteral("kakeiPath"), QStringLiteral("kake\\")));
    basSindan::SubSetFolders(m_root + QStringLiteral("app/"), m_root);
    EXPECT_EQ(sindan().KakeiDir, QStringLiteral("kake/"));
}

struct RatioCase
{
    const char* name;
    double budget;
    double expenses;
    int16_t ratio;
    int16_t grade;
};

// Built on plain TestWithParam instead of the ledger fixture, since these cases need neither files
// nor a date.
class RatioTest : public ::testing::TestWithParam<RatioCase>
{
};

TEST_P(RatioTest, RoundsHalfToEvenAndGrades)
{
    const RatioCase& c = GetParam();
    // One day of one: the ratio is budget / expenses * 100.
    const int16_t ratio = basSindan::FncSindanRatio(c.budget, 1, 1, c.expenses);
    EXPECT_EQ(ratio, c.ratio);
    EXPECT_EQ(basSindan::FncSindanGrade(ratio), c.grade);
}

// Among the halves only 50.5 tells half-to-even from half-up, which would give 51; 49.5, 99.5 and
// 139.5 go up to an even number under both rules. A ratio of -10 is kept as it is and gets grade
// 0. A budget of 1e9 against 1 gives 1e11, far beyond int16_t, and has to come back as 140 instead
// of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Bands, RatioTest,
    ::testing::Values(RatioCase{"below_fifty_rounds_up_to_even", 49.5, 100, 50, 2},
                      RatioCase{"above_fifty_rounds_down_to_even", 50.5, 100, 50, 2},
                      RatioCase{"just_under_pace", 99.5, 100, 100, 4},
                      RatioCase{"excellent_from_half", 139.5, 100, 140, 5},
                      RatioCase{"bad", 20, 100, 20, 1}, RatioCase{"good", 85, 100, 85, 3},
                      RatioCase{"refunds_give_no_grade", -10, 100, -10, 0},
                      RatioCase{"beyond_sixteen_bits_is_excellent", 1e9, 1, 140, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// 31 May 2008 is a Saturday, so the 5000 leaves the bank on Monday 2 June. It belongs to June's
// sum although the row itself carries 20080531.
TEST_F(LedgerCtlTest, CardWithdrawalOnSaturdayCountsOnMonday)
{
    addLedger(1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    exec(year, "INSERT INTO クレジット分割 VALUES(1,1,20080420,1,1,1,20080531,5000,1)");
    setToday(QDate(2008, 6, 5));
    SubSindanInit();
    EXPECT_EQ(basSindan::SubGetSisyutu(20080501, 20080531), 0);
    EXPECT_EQ(basSindan::SubGetSisyutu(20080601, 20080630), 5000);
}

// 31 December 2006 is a Sunday and banks stay shut through 3 January, so the withdrawal lands on
// Thursday 4 January 2007. The day is checked alone first, then through the monthly sums, so a
// failure shows which of the two went wrong.
TEST_F(LedgerCtlTest, NewYearWithdrawalMovesToTheFourthOfJanuary)
{
    const int32_t bank = homeledger::kakeibo::FncBankDay(2006, 12, 31, 0);
    EXPECT_EQ(platform::vb::dateFromSerial(bank), QDate(2007, 1, 4));
    addLedger(1, 1);
    // The year from April 2006 covers both December and January, so one year file answers both
    // sums.
    const QString year = addYear(2006, 20060401);
    addItem(year, 1);
    exec(year, "INSERT INTO クレジット分割 VALUES(1,1,20061201,1,1,1,20061231,7000,1)");
    setToday(QDate(2007, 1, 10));
    SubSindanInit();
    EXPECT_EQ(basSindan::SubGetSisyutu(20061201, 20061231), 0);
    EXPECT_EQ(basSindan::SubGetSisyutu(20070101, 20070131), 7000);
}

// The purchase of 10 May is stored twice, as an expense row and as a split row due on 10 June.
// With the 集計 option at 1 it has to count once, in May: 4000 there, not 8000, and 0 in June.
TEST_F(LedgerCtlTest, PurchasesOnTheirOwnDayWhenTheLedgerSaysSo)
{
    addLedger(1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    addExpense(year, 1, 20080510, 4000, 2);
    exec(year, "INSERT INTO クレジット分割 VALUES(1,1,20080510,1,2,1,20080610,4000,1)");
    // Written before SubSindanInit(), so the run starts with the option in place.
    ASSERT_TRUE(platform::ini::writeString(m_folder + "suitou.ini", "ｵﾌﾟｼｮﾝ", "集計", "1"));
    setToday(QDate(2008, 6, 5));
    SubSindanInit();
    EXPECT_EQ(basSindan::SubGetSisyutu(20080501, 20080531), 4000);
    EXPECT_EQ(basSindan::SubGetSisyutu(20080601, 20080630), 0);
}

// The expected status and year go together: an empty status comes with a year found, "6" with an
// empty year.
struct YearChoiceCase
{
    const char* name;
    QDate today;
    const char* status;
    const char* year;
};

class YearChoiceTest : public LedgerCtlTest, public ::testing::WithParamInterface<YearChoiceCase>
{
};

TEST_P(YearChoiceTest, TheYearThatCoversToday)
{
    const YearChoiceCase& c = GetParam();
    addLedger(1, 1);
    addYear(2007, 20070401);
    addYear(2006, 20060401, QStringLiteral("KAKEI06.MDB"));
    setToday(c.today);
    SubSindanInit();
    // Both values are read before SubCloseAll(), while the state of this run is still in place.
    EXPECT_EQ(sindan().SindanStatus.toStdString(), c.status);
    EXPECT_EQ(sindan().NendoYearStr.toStdString(), c.year);
    basSindan::SubCloseAll();
}

// The year from 1 April 2007 runs to 31 March 2008, so that day still picks 2007 and the next day
// finds nothing. 1 May 2006 can only be met by KAKEI06.MDB, so a file name in capitals has to be
// recognised too.
INSTANTIATE_TEST_SUITE_P(
    Spans, YearChoiceTest,
    ::testing::Values(YearChoiceCase{"last_day_of_the_year", QDate(2008, 3, 31), "", "2007"},
                      YearChoiceCase{"day_after_the_year", QDate(2008, 4, 1), "6", ""},
                      YearChoiceCase{"capital_file_name", QDate(2006, 5, 1), "", "2006"},
                      YearChoiceCase{"before_every_year", QDate(2005, 5, 1), "6", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries both sides of the year's end: 28 February 2009 still picks 2008, 1 March picks no year.
// Each day gets its own initialise and close, so the second choice is made afresh.
TEST_F(LedgerCtlTest, AYearStartingOnTheTwentyNinthOfFebruaryRunsToTheTwentyEighth)
{
    // The next year's 29 February rolls over to 1 March, so the year ends the day before.
    addLedger(1, 1);
    addYear(2008, 20080229);
    for (const auto& [day, year] :
         {std::pair{QDate(2009, 2, 28), "2008"}, std::pair{QDate(2009, 3, 1), ""}}) {
        setToday(day);
        SubSindanInit();
        EXPECT_EQ(sindan().NendoYearStr.toStdString(), year) << day.toString().toStdString();
        basSindan::SubCloseAll();
    }
}

// For this date YearChoiceTest expects SindanStatus "6", while the Status read back here is "2".
// They are separate sets of codes and must not be compared with each other.
TEST_F(LedgerCtlTest, NoYearCoveringTodayMeansNoBudget)
{
    addLedger(1, 1);
    addYear(2007, 20070401);
    setToday(QDate(2008, 4, 1));
    const auto r = showOnce();
    EXPECT_EQ(r.SindanNo, basSindan::kNoBudget);
    EXPECT_EQ(osirase("Status"), "2");
    EXPECT_EQ(osirase("Yosan"), "0");
}

// Even with nothing seeded, a run has to leave all four values readable, with zeros for the
// amounts.
TEST_F(LedgerCtlTest, NoLedgerAtAllIsStatusOne)
{
    setToday(QDate(2008, 4, 1));
    const auto r = showOnce();
    EXPECT_EQ(r.SindanNo, basSindan::kNoLedger);
    EXPECT_EQ(osirase("Status"), "1");
    EXPECT_EQ(osirase("TotalYosan"), "0");
    EXPECT_EQ(osirase("Yosan"), "0");
    EXPECT_EQ(osirase("YosanPerDay"), "0");
}

// The seeded figures are those of the first test, where they give grade 4 and 70000 left. The
// zeros here therefore come from the third addLedger() argument, and no amount of a locked ledger
// may show.
TEST_F(LedgerCtlTest, ALedgerWithAPasswordIsNotDiagnosed)
{
    addLedger(1, 1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    addBudget(year, 4, 1, 100000);
    addExpense(year, 1, 20080405, 30000);
    setToday(QDate(2008, 4, 10));
    const auto r = showOnce();
    EXPECT_EQ(r.SindanNo, basSindan::kLocked);
    EXPECT_EQ(osirase("Status"), "3");
    EXPECT_EQ(osirase("TotalYosan"), "0");
    EXPECT_EQ(osirase("Yosan"), "0");
    EXPECT_EQ(osirase("YosanPerDay"), "0");
}

// Ledger 9 does not exist, so the active ledger 2 is taken. With every active flag cleared, 2 is
// chosen again, now as the smaller of 2 and 3. An existing ledger such as 3 is taken even when it
// is not active.
TEST_F(LedgerCtlTest, PreferredLedgerFallsBackToActiveThenSmallest)
{
    addLedger(3, 0);
    addLedger(2, 1);
    ASSERT_TRUE(
        platform::ini::writeString(m_root + "kakeibo/Kakei.ini", "賞味期限", "家計簿", "9"));
    EXPECT_EQ(basSindan::FncGetKakeiCd(9), 2);
    exec(m_root + "kakeibo/Kakeibo.mdb", "UPDATE 家計簿設定 SET ActiveFlg=0");
    EXPECT_EQ(basSindan::FncGetKakeiCd(9), 2);
    EXPECT_EQ(basSindan::FncGetKakeiCd(3), 3);
    // The lookup runs without SubSindanInit() and has to leave no ledger database open behind it.
    EXPECT_EQ(homeledger::kakei().DbKakeibo, nullptr);
}

// On the last day the ratio is 10000 / 25000 * 100 = 40, which is grade 1. The remaining amount
// may go negative, but the amount per day stops at 0.
TEST_F(LedgerCtlTest, ExpensesBeyondTheBudgetLeaveNothingPerDay)
{
    addLedger(1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    addBudget(year, 4, 1, 10000);
    addExpense(year, 1, 20080402, 25000);
    setToday(QDate(2008, 4, 30));
    const auto r = showOnce();
    EXPECT_EQ(r.SindanNo, 1);
    EXPECT_EQ(osirase("Yosan"), "-15000");
    EXPECT_EQ(osirase("YosanPerDay"), "0");
}

TEST_F(LedgerCtlTest, SalarySlipExpenseLinesCount)
{
    addLedger(1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    addBudget(year, 4, 1, 100000);
    // A salary (income item 1, a 給与 item) paid in cash on 25 April from slip 1, whose line 2
    // books 12000 to expense item 1; rows posted from the slip do not count themselves.
    exec(year, "INSERT INTO 出納帳 VALUES(0,1,20080425,0,0,1,0,'',300000,0,0,0,0,0,'',1,2,1,1)");
    addExpense(year, 1, 20080425, 12000, 0, 2);
    exec(year, "INSERT INTO 給与支給日 VALUES(0,1,1,20080425)");
    exec(year, "INSERT INTO 給与支給金額 VALUES(0,1,20080425,1,300000)");
    exec(year, "INSERT INTO 給与支給金額 VALUES(0,1,20080425,2,12000)");
    exec(m_folder + "kakeiset.mdb", "INSERT INTO 給与明細費目 VALUES(1,1,2,1,1,0)");
    setToday(QDate(2008, 4, 26));
    SubSindanInit();
    // 12000 and not 24000: the slip line and the row posted from it are the same money. The 300000
    // of income stays out of the sum.
    EXPECT_EQ(basSindan::SubGetSisyutu(20080401, 20080430), 12000);
}

TEST_F(LedgerCtlTest, AShowingChangesNoLedgerFileAndLeavesNothingOpen)
{
    addLedger(1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    addBudget(year, 4, 1, 100000);
    addExpense(year, 1, 20080405, 30000);
    setToday(QDate(2008, 4, 10));
    // Maps each readable file below kakeibo, hidden ones included, to its bytes. Comparing two
    // such maps shows a changed file as well as one added or removed.
    const auto snapshot = [this] {
        QMap<QString, QByteArray> files;
        QDirIterator it(m_root + "kakeibo", QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) files.insert(path, f.readAll());
        }
        return files;
    };
    const auto before = snapshot();
    showOnce();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(homeledger::kakei().DbKakeibo, nullptr);
    EXPECT_EQ(homeledger::kakei().DbKakeiset, nullptr);
    EXPECT_EQ(homeledger::kakei().DbKakeiData, nullptr);
}

}  // namespace
}  // namespace panelctl::ledger::test
