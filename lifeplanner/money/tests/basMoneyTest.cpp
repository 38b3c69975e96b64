/*
 * Checks the money sheet's calculations and storage against a real database built in a temporary
 * folder for each test. A test usually inserts stored rows, loads them through the fixture's
 * read() into the shared money plan, changes that plan in memory, then runs a total or save
 * routine and looks at the plan or counts the rows in the tables. Blocks are numbered from 1
 * (income, savings, expenses), while rows and years are indexed from 0, year 0 being the plan's
 * start year. Amounts are held as text, so an empty cell and "0" are different results.
 */
#include <gtest/gtest.h>

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/money/basMoney.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

using namespace basMoney;

// Owns one plan that survives repeated read() calls within a test, which lets a test notice values
// left over from a plan loaded earlier.
class basMoneyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is global to the program, so it is reset before the folder, path and year are
        // filled in; LifeFolder() is asked for after DataRoot and LifePath have been set.
        resetLife();
        LifeState& s = life();
        s.DataRoot = platform::testing::makeTempFolder(QStringLiteral("moneydata"));
        s.LifePath = QStringLiteral("life/");
        s.ThisYear = 2026;
        // The database check on the folder has to succeed before Life.mdb is opened from it.
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(s.DataRoot, s.LifeFolder()));
        s.Db = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(s.Db->DbOpenWt(s.LifeFolder(), QStringLiteral("Life.mdb")));
        // Plan 1 starts in 2000 with a main person born in 1970, so year index y is age 30 + y;
        // the daughter was born in 2010. Plan 2 stores start year 0, which loading replaces by the
        // current year. Many expected indexes below follow from these dates.
        for (const char* row : {"1, 1, '山田一郎', 1, 19700101, '本人', 2000, 0, 0",
                                "1, 2, '花子', 2, 20100401, '長女', 0, 0, 0",
                                "2, 1, '鈴木', 2, 19800505, '本人', 0, 0, 0"})
            ASSERT_TRUE(db().DbInsert(QStringLiteral("L_家族"), QString::fromUtf8(row)));
    }
    void TearDown() override { resetLife(); }
    common::clsDBIO& db() { return *life().Db; }
    // Loads the plan in the order the data needs: the life plan first, because its sticker totals
    // per category feed the fixed expense rows of the money plan. The change flags of all three
    // blocks are then cleared, so whatever is pending afterwards was flagged by the test itself.
    void read(int32_t plan = 1)
    {
        LifePlanModel model;
        SubLifePlanRead(db(), plan, 2026, QString(), model);
        SubMoneyRead(db(), plan, QStringLiteral("山田一郎"), 2026, model.SealKubunTotal, money);
        for (int b = 1; b <= 3; ++b) SubChgFlgInit(money, b);
    }
    int count(const QString& table, const QString& cond) { return db().GetRcCount(table, cond); }
    // The values must follow the table's column order, since no column names are given. A failed
    // ASSERT here marks the test as failed but leaves just this helper, not the calling test.
    void insert(const char* table, const char* values)
    {
        ASSERT_TRUE(db().DbInsert(QString::fromUtf8(table), QString::fromUtf8(values)));
    }
    MoneyPlan money;
};

// Growth is carried on the unrounded value: 10 at 5% gives 10, 10.5, 11.025, 11.576 and so on,
// shown as 10, 10, 11, 12. Rounding before compounding would stick at 10 for good, as 10.5 goes to
// the even 10. The ninth cell, 2008, lies past the end year and stays empty.
TEST_F(basMoneyTest, RateFillCompoundsFromTheExactValueAndRoundsHalfToEven)
{
    read();
    SubRateFill(money, 1, 0, 2000, 5.0f, 2007, 10);
    QStringList shown;
    for (int y = 0; y < 9; ++y) shown << money.block(1).rows[0].amounts[size_t(y)];
    EXPECT_EQ(shown.join(QLatin1Char(',')), QStringLiteral("10,10,11,12,12,13,13,14,"));
    EXPECT_EQ(money.block(1).rows[0].rate, QStringLiteral("5%"));
    EXPECT_EQ(money.block(1).total[7], QStringLiteral("14"));
}

// 100000 growing by 20% is about 1.89 billion after 54 steps and about 2.26 billion after 55,
// beyond 2147483647. The fill keeps what it has written so far, leaves year 55 empty and reports
// false.
TEST_F(basMoneyTest, RateFillStopsBeforeTheLongLimit)
{
    read();
    EXPECT_FALSE(SubRateFill(money, 1, 0, 2000, 20.0f, 2079, 100000));
    const MoneyRow& row = money.block(1).rows[0];
    EXPECT_FALSE(row.amounts[54].isEmpty());
    EXPECT_TRUE(row.amounts[55].isEmpty());
    // An amount of 0 is a valid fill and is written as "0". Starting in 2040 means index 40, so
    // index 39 must stay untouched.
    EXPECT_TRUE(SubRateFill(money, 1, 1, 2040, 0.0f, 2079, 0));
    EXPECT_EQ(money.block(1).rows[1].amounts[79], QStringLiteral("0"));
    EXPECT_TRUE(money.block(1).rows[1].amounts[39].isEmpty());
}

// The yen are divided by 10000 and cut to one decimal before rounding up. 120999 is 12.0999, cut
// to 12.0, giving 12; 121000 is 12.1, giving 13. In the same way 999 yen vanish while 1000 yen
// count as 1.
TEST_F(basMoneyTest, LedgerYenBecomeTenThousandsRoundedUpAfterOneDecimal)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {999, 0}, {1000, 1}, {120999, 12}, {121000, 13}, {0, 0}};
    for (const auto& [yen, man] : cases) EXPECT_EQ(FncLedgerMan(yen), man) << yen;
}

// Two roundings in a row make the result differ from a single one: 14999 is 1.4999, which becomes
// 1.500 at three decimals and then 2, whereas 14994 becomes 1.499 and then 1.
TEST_F(basMoneyTest, InitialSavingsRoundHalfUpAtThreeDecimalsThenWhole)
{
    const std::pair<int64_t, int32_t> cases[] = {{14994, 1},     {14999, 2},     {1234567, 123},
                                                 {1234999, 124}, {1235000, 124}, {4994, 0}};
    for (const auto& [yen, man] : cases) EXPECT_EQ(FncFirstSaveMan(yen), man) << yen;
}

// Eleven lines show that the order holds past ten, and the bank name that a quote survives
// storage. The twelfth line has a person but no product, bank or amount, and is not among the
// lines read back.
TEST_F(basMoneyTest, SavingsListTotalsAndStoresEveryLine)
{
    std::vector<ChokinLine> lines;
    for (int i = 1; i <= 11; ++i)
        lines.push_back({QStringLiteral("一郎"), QStringLiteral("定期%1").arg(i),
                         QStringLiteral("O'Bank"), 1000});
    lines.push_back({QStringLiteral("花子"), QString(), QString(), 0});
    EXPECT_EQ(FncChokinTotal(lines), 11000);
    ASSERT_TRUE(FncChokinSave(db(), 1, lines));
    const auto back = FncChokinRead(db(), 1);
    ASSERT_EQ(back.size(), 11u);
    EXPECT_EQ(back[10].shouhin, QStringLiteral("定期11"));
    EXPECT_EQ(back[0].bank, QStringLiteral("O'Bank"));
    read();
    EXPECT_EQ(money.FirstSaveTotal, 11000);
    // The stored total stays in yen, but the balance is in units of 10000: 11000 yen is 1.1, so
    // the first year opens with 1.
    EXPECT_EQ(money.allTotal[2][0], QStringLiteral("1"));
}

// The three total rows are savings plus expenses, income less that sum, and the running balance.
// Money put into savings still belongs to the household, so with income 10 and savings 4 the rows
// show 4, 6 and 10: the 4 is not taken off the balance.
TEST_F(basMoneyTest, IncomeAndSavingsGiveTheBalanceACalculatorGives)
{
    read();
    MoneyRow& income = money.block(1).rows[0];
    income.name = QStringLiteral("給与");
    for (int y = 0; y < 3; ++y) income.amounts[size_t(y)] = QStringLiteral("10");
    SubAllTotals(money);
    EXPECT_EQ(money.allTotal[2][0], QStringLiteral("10"));
    EXPECT_EQ(money.allTotal[2][1], QStringLiteral("20"));
    EXPECT_EQ(money.allTotal[2][2], QStringLiteral("30"));
    // A year without entries carries the previous balance forward.
    EXPECT_EQ(money.allTotal[2][3], QStringLiteral("30"));
    MoneyRow& saving = money.block(2).rows[0];
    saving.name = QStringLiteral("定期");
    saving.amounts[0] = QStringLiteral("4");
    SubAllTotals(money);
    EXPECT_EQ(money.allTotal[0][0], QStringLiteral("4"));
    EXPECT_EQ(money.allTotal[1][0], QStringLiteral("6"));
    EXPECT_EQ(money.allTotal[2][0], QStringLiteral("10"));
    EXPECT_EQ(money.allTotal[2][2], QStringLiteral("30"));
}

// Sums that reach the 32-bit limit are shown as a mark instead of a number, and the neighbouring
// years must not be affected.
TEST_F(basMoneyTest, OverflowMarksOnlyItsYear)
{
    read();
    MoneyBlock& out = money.block(3);
    out.rows[6].name = QStringLiteral("A");
    out.rows[7].name = QStringLiteral("B");
    out.rows[6].amounts[4] = QStringLiteral("2000000000");
    out.rows[7].amounts[4] = QStringLiteral("200000000");
    out.rows[6].amounts[5] = QStringLiteral("7");
    money.block(2).rows[0].amounts[4] = QStringLiteral("3");
    SubAllTotals(money);
    // 2000000000 + 200000000 passes 2147483647, so the expense total is marked, and with it both
    // rows that are computed from it. The balance of that year still shows the 3 of savings.
    EXPECT_EQ(out.total[4], kOverflow);
    EXPECT_EQ(out.total[5], QStringLiteral("7"));
    EXPECT_EQ(money.allTotal[0][4], kOverflow);
    EXPECT_EQ(money.allTotal[1][4], kOverflow);
    EXPECT_EQ(money.allTotal[2][4], QStringLiteral("3"));
    // Exactly the largest Long is a mark too.
    money.block(2).rows[0].amounts[6] = QStringLiteral("2147483640");
    // 2147483640 + 7 is exactly 2147483647, so the mark begins at the limit itself and not one
    // above it.
    out.rows[6].amounts[6] = QStringLiteral("7");
    SubAllTotals(money);
    EXPECT_EQ(money.allTotal[0][6], kOverflow);
    // A balance of exactly the largest Long shows the mark for its year only: the next year
    // goes on from it.
    money.block(1).rows[0].amounts[8] = QStringLiteral("2147483000");
    money.block(1).rows[0].amounts[9] = QStringLiteral("647");
    // The earlier entries are emptied below so that the balance depends on years 8 to 10 alone:
    // 2147483000, then + 647 = 2147483647, which is marked, then - 47 = 2147483600. The last
    // figure proves that the sum behind the mark was kept.
    out.rows[6].amounts[10] = QStringLiteral("47");
    money.block(2).rows[0].amounts[4] = QString();
    money.block(2).rows[0].amounts[6] = QString();
    out.rows[6].amounts[4] = QString();
    out.rows[7].amounts[4] = QString();
    out.rows[6].amounts[5] = QString();
    out.rows[6].amounts[6] = QString();
    SubAllTotals(money);
    EXPECT_EQ(money.allTotal[2][8], QStringLiteral("2147483000"));
    EXPECT_EQ(money.allTotal[2][9], kOverflow);
    EXPECT_EQ(money.allTotal[2][10], QStringLiteral("2147483600"));
    // A balance beyond 32 bits shows the mark from then on.
    money.block(1).rows[0].amounts[10] = QStringLiteral("2000000000");
    // The balance already leaves the 32-bit range in year 10, at 2147483647 + 2000000000 - 47.
    // Later years without entries do not bring a number back, which the check of year 79 confirms.
    money.block(1).rows[0].amounts[11] = QStringLiteral("2000000000");
    SubAllTotals(money);
    EXPECT_EQ(money.allTotal[2][11], kOverflow);
    EXPECT_EQ(money.allTotal[2][79], kOverflow);
}

// The limit for a block's yearly total is 999999999, well below the overflow mark. 999999990 + 9
// just fits; with 10 the edit is refused and the total keeps its previous value, so a caller can
// still put the old amount back.
TEST_F(basMoneyTest, TypedAmountsStopAtTheBlockLimit)
{
    read();
    MoneyBlock& in = money.block(1);
    in.rows[0].amounts[0] = QStringLiteral("999999990");
    in.rows[1].amounts[0] = QStringLiteral("9");
    EXPECT_TRUE(FncEditTotal(money, 1, 0));
    EXPECT_EQ(in.total[0], QStringLiteral("999999999"));
    in.rows[1].amounts[0] = QStringLiteral("10");
    EXPECT_FALSE(FncEditTotal(money, 1, 0));
    EXPECT_EQ(in.total[0], QStringLiteral("999999999"));
}

// Zero and negative values get the smallest top, 1000. A value equal to a top keeps it at 1000,
// 5000 and 15000, but 30000 moves on to 40000, so the boundaries are not alike over the whole
// range.
TEST_F(basMoneyTest, GraphTopFollowsTheLargestValue)
{
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 1000},     {-5, 1000},     {1000, 1000},   {1001, 2000},   {5000, 5000},
        {5001, 10000}, {15000, 15000}, {20001, 30000}, {25000, 30000}, {30000, 40000}};
    for (const auto& [largest, top] : cases) EXPECT_EQ(FncGraphMax(largest), top) << largest;
}

// Saving a block numbers its named rows without gaps, so the item on row 3 is stored as number 3
// because row 2 has no name. After reloading, it therefore appears on row 2.
TEST_F(basMoneyTest, BlockWritesNumberNamedRowsAndRowsKeepTheirNumbers)
{
    read();
    MoneyBlock& in = money.block(1);
    in.rows[0].name = QStringLiteral("給与");
    in.rows[1].name = QStringLiteral("賞与");
    in.rows[3].name = QStringLiteral("O'Neil");
    in.rows[3].rate = QStringLiteral("2.5%");
    in.rows[3].amounts[0] = QStringLiteral("12");
    in.rows[3].amounts[1] = QStringLiteral("0");
    MoneyBlock& out = money.block(3);
    out.rows[6].name = QStringLiteral("食費");
    ASSERT_TRUE(SubMoneySaveBlock(db(), money, 1));
    ASSERT_TRUE(SubMoneySaveBlock(db(), money, 3));
    EXPECT_EQ(in.rows[0].gyouNo, 1);
    EXPECT_EQ(in.rows[1].gyouNo, 2);
    EXPECT_EQ(in.rows[3].gyouNo, 3);
    EXPECT_EQ(count(QStringLiteral("L_マネー"),
                    QStringLiteral("KoumokuKubun = 1 AND GyouNo = 3 AND KoumokuNm = 'O''Neil' AND "
                                   "Ritu = 2.5")),
              1);
    // Of the amounts "12" and "0" just the 12 gets a table row; zeros are not stored.
    EXPECT_EQ(count(QStringLiteral("L_マネーテーブル"), QStringLiteral("KoumokuKubun = 1")), 1);
    // Free expense items start at number 7, after the six fixed rows. Those rows are not stored,
    // as they are summed afresh from the design sheet on loading.
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QStringLiteral("KoumokuKubun = 3 AND GyouNo = 7")),
              1);
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QStringLiteral("KoumokuKubun = 3")), 1);
    read();
    EXPECT_EQ(money.block(1).rows[2].name, QStringLiteral("O'Neil"));
    EXPECT_EQ(money.block(1).rows[2].amounts[0], QStringLiteral("12"));
}

// Saving a single row must go by the number the row was loaded with, not by its position: the item
// on row 2 is number 5 here. Writing by position would hit another item or add a duplicate.
TEST_F(basMoneyTest, RowWritesAddressTheStoredNumber)
{
    // Items stored as 1, 2 and 5 load onto rows 0 to 2.
    insert("L_マネー", "1,1,1,'給与',0");
    insert("L_マネー", "1,1,2,'賞与',0");
    insert("L_マネー", "1,1,5,'年金',0");
    insert("L_マネーテーブル", "1,1,5,2001,3");
    read();
    ASSERT_EQ(money.block(1).rows[2].name, QStringLiteral("年金"));
    EXPECT_EQ(money.block(1).rows[2].amounts[1], QStringLiteral("3"));
    SubRateFill(money, 1, 2, 2000, 0.0f, 2002, 8);
    ASSERT_TRUE(SubMoneySaveRow(db(), money, 1, 2));
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QStringLiteral("KojinCd = 1")), 3);
    EXPECT_EQ(
        count(QStringLiteral("L_マネー"), QStringLiteral("GyouNo = 2 AND KoumokuNm = '賞与'")), 1);
    // The fill covers 2000 to 2002, and the amount stored earlier for 2001 is replaced, which
    // leaves three rows rather than four.
    EXPECT_EQ(count(QStringLiteral("L_マネーテーブル"), QStringLiteral("GyouNo = 5")), 3);
    // A new row gets the next free number.
    money.block(1).rows[3].name = QStringLiteral("副業");
    ASSERT_TRUE(SubMoneySaveRow(db(), money, 1, 3));
    // The new number follows the highest one in use, 5 + 1 = 6; the gap at 3 and 4 is not filled.
    EXPECT_EQ(money.block(1).rows[3].gyouNo, 6);
    // A row without a name gives up its stored item.
    money.block(1).rows[0].clear();
    ASSERT_TRUE(SubMoneySaveRow(db(), money, 1, 0));
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QStringLiteral("GyouNo = 1")), 0);
}

// Saving flagged cells deletes as well as writes: a cell set to "0" and one set to empty both lose
// their stored row, so both load as empty. Two rows remain, for 2002 and 2079.
TEST_F(basMoneyTest, ChangedCellsAreWrittenAndAnEmptiedCellIsGone)
{
    insert("L_マネー", "1,2,1,'定期',0");
    insert("L_マネーテーブル", "1,2,1,2000,5");
    insert("L_マネーテーブル", "1,2,1,2001,6");
    read();
    MoneyRow& row = money.block(2).rows[0];
    row.amounts[0] = QStringLiteral("0");
    row.amounts[1] = QString();
    row.amounts[79] = QStringLiteral("9");
    row.amounts[2] = QStringLiteral("4");
    for (int y : {0, 1, 2, 79}) SubChgFlgSet(money, 2, 0, y);
    // A flagged cell of a row without a name is left alone.
    money.block(2).rows[1].amounts[0] = QStringLiteral("7");
    // The flag on this unnamed row must not block the save or stay pending, since there is no item
    // to store the amount under.
    SubChgFlgSet(money, 2, 1, 0);
    EXPECT_TRUE(FncHasPending(money));
    ASSERT_TRUE(SubChgSave(db(), money));
    EXPECT_FALSE(FncHasPending(money));
    read();
    const MoneyRow& back = money.block(2).rows[0];
    EXPECT_TRUE(back.amounts[0].isEmpty());
    EXPECT_TRUE(back.amounts[1].isEmpty());
    EXPECT_EQ(back.amounts[2], QStringLiteral("4"));
    EXPECT_EQ(back.amounts[79], QStringLiteral("9"));
    EXPECT_EQ(count(QStringLiteral("L_マネーテーブル"), QStringLiteral("KojinCd = 1")), 2);
}

// Clearing a row shifts the numbers of the items after it, so the whole block is written again and
// the second item moves from number 2 to 1. The change in block 2 is a single cell and leaves its
// item in place.
TEST_F(basMoneyTest, AClearedRowRewritesItsBlockAndLeavesOthersCellByCell)
{
    insert("L_マネー", "1,1,1,'給与',0");
    insert("L_マネー", "1,1,2,'賞与',0");
    insert("L_マネー", "1,2,1,'定期',0");
    read();
    SubRowClear(money, 1, 0);
    SubChgFlgRow(money, 1, 0, 3);
    money.block(2).rows[0].amounts[3] = QStringLiteral("5");
    SubChgFlgSet(money, 2, 0, 3);
    ASSERT_TRUE(SubChgSave(db(), money));
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QStringLiteral("KoumokuKubun = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("L_マネー"),
                    QStringLiteral("KoumokuKubun = 1 AND GyouNo = 1 AND KoumokuNm = '賞与'")),
              1);
    EXPECT_EQ(count(QStringLiteral("L_マネーテーブル"), QStringLiteral("KoumokuKubun = 2")), 1);
}

TEST_F(basMoneyTest, AFailedWriteKeepsTheChangeFlagged)
{
    insert("L_マネー", "1,1,1,'給与',0");
    read();
    money.block(1).rows[0].amounts[0] = QStringLiteral("5");
    SubChgFlgSet(money, 1, 0, 0);
    // Dropping the amounts table makes the cell write fail. The change has to stay flagged and an
    // error text has to be returned, or the typed amount would be lost without notice.
    ASSERT_TRUE(db().DbExecute(QStringLiteral("DROP TABLE L_マネーテーブル")));
    QString error;
    EXPECT_FALSE(SubChgSave(db(), money, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(FncHasPending(money));
}

// Four stored items make the income grid grow to 11 rows. Years 1999 and 2080 would be indexes -1
// and 80, just outside the array, while 2079 is its last cell, 79.
TEST_F(basMoneyTest, LoadingPlacesItemsAndGrowsTheGrid)
{
    for (const char* row : {"1,1,1,'a',0", "1,1,2,'b',1.5", "1,1,3,'c',0", "1,1,4,'d',0"})
        insert("L_マネー", row);
    // A stored year outside the plan's 80 years is skipped.
    insert("L_マネーテーブル", "1,1,1,1999,5");
    insert("L_マネーテーブル", "1,1,1,2080,5");
    insert("L_マネーテーブル", "1,1,1,2079,6");
    read();
    EXPECT_EQ(money.block(1).rows.size(), 11u);
    EXPECT_EQ(money.block(1).rows[1].rate, QStringLiteral("1.5%"));
    EXPECT_EQ(money.block(1).rows[0].amounts[79], QStringLiteral("6"));
    EXPECT_EQ(money.yearTexts[0], QStringLiteral("2000年"));
    EXPECT_EQ(money.ageTexts[5], QStringLiteral("  35 歳"));
    // The sixth fixed row is present without any stored item and shows "0", unlike free rows,
    // whose cells stay empty.
    EXPECT_EQ(money.block(3).rows[5].name, QStringLiteral("基本生活費"));
    EXPECT_EQ(money.block(3).rows[5].amounts[0], QStringLiteral("0"));
    // Start year 0 is this year.
    read(2);
    EXPECT_EQ(money.PlanStartYear, 2026);
    EXPECT_TRUE(money.block(1).rows[0].name.isEmpty());
}

// Stored numbers 1, 2 and 5 load onto adjacent rows, and the amount of number 5 must move along
// with its item: 2006 is index 1 in a plan from 2005.
TEST_F(basMoneyTest, StoredNumbersCloseUpAgesStartAtOneAndAnotherPlanLeavesNothingBehind)
{
    insert("L_家族", "3, 1, '佐藤', 1, 20100615, '本人', 2005, 0, 0");
    for (const char* row : {"3,2,1,'a',0", "3,2,2,'b',0", "3,2,5,'e',0"}) insert("L_マネー", row);
    insert("L_マネーテーブル", "3,2,5,2006,7");
    read(3);
    const auto& saving = money.block(2).rows;
    EXPECT_EQ(saving[0].name, QStringLiteral("a"));
    EXPECT_EQ(saving[1].name, QStringLiteral("b"));
    EXPECT_EQ(saving[2].name, QStringLiteral("e"));
    EXPECT_EQ(saving[2].amounts[1], QStringLiteral("7"));
    // Born in 2010 on a plan from 2005: ages -5 to 0 show nothing, 2011 shows 1.
    for (int y = 0; y < 6; ++y) EXPECT_TRUE(money.ageTexts[size_t(y)].isEmpty()) << y;
    EXPECT_EQ(money.ageTexts[6], QStringLiteral("  1 歳"));
    // Loads a plan with no savings items into the same object, so names or amounts of the plan
    // before would show up here.
    read(1);
    for (const MoneyRow& row : money.block(2).rows) {
        EXPECT_TRUE(row.name.isEmpty());
        for (const QString& amount : row.amounts) EXPECT_TRUE(amount.isEmpty());
    }
}

// Goal cells count by the main person's age and family cells by that member's own: 1970 + 45 and
// 2010 + 5 both give 2015, index 15, where 30 + 50 = 80. Category n is summed in fixed row n - 1.
TEST_F(basMoneyTest, DesignSheetStickersFillTheFixedRowsFromAgeOne)
{
    // A goal sticker (category 2, 30) and the daughter's (category 2, 50) in 2015; her sticker in
    // her year of birth does not count; a loan of category 1 over 30 years of goal row 1.
    insert("L_シール", "901,'学費','x.bmp',50,2");
    insert("L_シール", "902,'家','y.bmp',0,1");
    insert("L_ライフプラン", "1,0,2,45,1,2,901,30,30");
    insert("L_ライフプラン", "1,2,1,5,1,2,901,50,50");
    insert("L_ライフプラン", "1,2,2,0,1,2,901,70,70");
    // Ages 34 to 63 are thirty yearly cells of 96, at indexes 4 to 33; index 34 must be back at
    // "0". The first cell alone carries a 1 in the fifth column.
    for (int age = 34; age < 64; ++age)
        ASSERT_TRUE(db().DbInsert(
            QStringLiteral("L_ライフプラン"),
            QStringLiteral("1,0,1,%1,%2,1,902,0,96").arg(age).arg(age == 34 ? 1 : 0)));
    read();
    const MoneyBlock& out = money.block(3);
    EXPECT_EQ(out.rows[1].amounts[15], QStringLiteral("80"));
    EXPECT_EQ(out.rows[1].amounts[10], QStringLiteral("0"));
    EXPECT_EQ(out.rows[1].amounts[9], QStringLiteral("0"));
    EXPECT_EQ(out.rows[0].amounts[4], QStringLiteral("96"));
    EXPECT_EQ(out.rows[0].amounts[33], QStringLiteral("96"));
    EXPECT_EQ(out.rows[0].amounts[34], QStringLiteral("0"));
}

TEST_F(basMoneyTest, AFixedRowCountsUnderTheStickersCategoryAndOnlyWithinTheSheet)
{
    // The plan starts in 2000 with its main person aged 30: a goal cell at age a is year a - 30.
    insert("L_シール", "901,'学費','x.bmp',50,2");
    struct Case
    {
        int age;
        int storedKubun;
        int sealCd;
        int row;  // the fixed expense row it counts in; -1 for none
    };
    const Case cases[] = {
        {40, 3, 901, 1},    // the sticker's own category wins over the one stored with the cell
        {41, 4, 950, 3},    // a sticker no longer listed keeps the cell's category
        {42, 7, 950, -1},   // a category outside 1-6 counts nowhere
        {29, 1, 901, -1},   // before the first year of the sheet
        {110, 1, 901, -1},  // past its 80th year
    };
    // Each case gets its own amount, 10 to 14, so a wrong figure tells which cell ended up in the
    // wrong place.
    int32_t loan = 10;
    for (const Case& c : cases)
        ASSERT_TRUE(
            db().DbInsert(QStringLiteral("L_ライフプラン"), QStringLiteral("1,0,3,%1,1,%2,%3,0,%4")
                                                                .arg(c.age)
                                                                .arg(c.storedKubun)
                                                                .arg(c.sealCd)
                                                                .arg(loan++)));
    read();
    const MoneyBlock& out = money.block(3);
    int64_t expected = 0;
    loan = 10;
    for (const Case& c : cases) {
        const int col = c.age - 30;
        if (col >= 0 && col < 80)
            for (int r = 0; r < 6; ++r)
                EXPECT_EQ(out.rows[size_t(r)].amounts[size_t(col)],
                          QString::number(r == c.row ? loan : 0))
                    << "age " << c.age << " row " << r;
        if (c.row >= 0) expected += loan;
        ++loan;
    }
    // Adds up all 80 years of the fixed rows. The cells at age 29 and 110 have no column of their
    // own to check, so a value wrapped into another year would show here; the sum must be 10 + 11
    // = 21.
    int64_t counted = 0;
    for (int r = 0; r < 6; ++r)
        for (const QString& amount : out.rows[size_t(r)].amounts) counted += amount.toLongLong();
    EXPECT_EQ(counted, expected);
}

// Copying from the ledger drops the second income entry and closes the gap, while an entry of 999
// yen stays with amount "0". Savings and the fixed expense rows are left as they were, and the
// copied expenses begin at row 6.
TEST_F(basMoneyTest, LedgerCopyReplacesIncomeAndExpenseItems)
{
    read();
    money.block(2).rows[0].name = QStringLiteral("定期");
    SubLedgerCopy(
        money, {QStringLiteral("給与"), QStringLiteral("無し"), QStringLiteral("賞与")},
        {121000, 0, 999},
        {QStringLiteral("食費"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
        {50000, 1, 2, 3});
    EXPECT_EQ(money.block(1).rows.size(), 8u);
    EXPECT_EQ(money.block(1).rows[1].name, QStringLiteral("賞与"));
    EXPECT_EQ(money.block(1).rows[1].amounts[79], QStringLiteral("0"));
    EXPECT_EQ(money.block(1).rows[0].amounts[0], QStringLiteral("13"));
    EXPECT_EQ(money.block(3).rows.size(), 15u);
    EXPECT_EQ(money.block(3).rows[6].name, QStringLiteral("食費"));
    EXPECT_EQ(money.block(3).rows[0].name, QStringLiteral("住宅費"));
    EXPECT_EQ(money.block(2).rows[0].name, QStringLiteral("定期"));
    ASSERT_TRUE(SubMoneySaveAll(db(), money));
    // Two income items, one savings item and four expenses make seven; the fixed rows add none.
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QStringLiteral("KojinCd = 1")), 7);
}

// Names are trimmed before they are compared or stored, so the second insert finds the first. The
// same name may exist in another block, and a blank name or a rename that differs just by spaces
// does nothing.
TEST_F(basMoneyTest, ItemNamesAreKeptOncePerBlock)
{
    const int before = FncKoumokuList(db(), 1).size();
    EXPECT_EQ(FncKoumokuInsert(db(), 1, QStringLiteral("  O'Reilly ")), KoumokuResult::Done);
    EXPECT_EQ(FncKoumokuInsert(db(), 1, QStringLiteral("O'Reilly")), KoumokuResult::Exists);
    EXPECT_EQ(FncKoumokuInsert(db(), 3, QStringLiteral("O'Reilly")), KoumokuResult::Done);
    EXPECT_EQ(FncKoumokuInsert(db(), 1, QStringLiteral("   ")), KoumokuResult::Nothing);
    EXPECT_EQ(FncKoumokuList(db(), 1).size(), before + 1);
    EXPECT_EQ(FncKoumokuUpdate(db(), 1, QStringLiteral("O'Reilly"), QStringLiteral("O'Reilly ")),
              KoumokuResult::Nothing);
    EXPECT_EQ(FncKoumokuUpdate(db(), 1, QStringLiteral("O'Reilly"), QStringLiteral("副収入")),
              KoumokuResult::Done);
    EXPECT_TRUE(FncKoumokuList(db(), 1).contains(QStringLiteral("副収入")));
    EXPECT_EQ(FncKoumokuDelete(db(), 1, QStringLiteral("副収入")), KoumokuResult::Done);
    EXPECT_EQ(FncKoumokuList(db(), 1).size(), before);
}

// A plan that was never loaded has no owner to store rows under; saving it counts as success and
// leaves the table empty, even though a row has a name.
TEST_F(basMoneyTest, NoPlanWritesNothing)
{
    MoneyPlan empty;
    empty.block(1).rows[0].name = QStringLiteral("給与");
    EXPECT_TRUE(SubMoneySaveAll(db(), empty));
    EXPECT_EQ(count(QStringLiteral("L_マネー"), QString()), 0);
}

}  // namespace
}  // namespace lifeplanner
