// The period totals against budget, previous month and previous year, and the year save.
#include <QFile>
#include <QStringList>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "homeledger/totals/SyukeiKikan.h"

namespace homeledger {
namespace {

using SyukeiKikan::Choice;

// Checks the totals run of SyukeiKikan on a ledger whose accounting year goes from April 2005 to
// March 2006. SetUp prepares the shared state behind kakei(), store adds cash-book rows to the
// database held there, and run carries out one Choice and keeps its figures and its messages apart
// so that a test can check both. savedRows reads back what a whole-year run wrote. Tests that need
// another database exchange kakei().DbKakeiData for a while and must put the open one back,
// because store and savedRows work through that pointer.
class PeriodTotals : public ledgertest::LedgerTest
{
protected:
    // FncMonths takes no arguments and reads shared state, so the year has to be set before it.
    // The item tables must be loaded before a test looks up an item with indexOf.
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
        kakei().SyukeiOpt = 0;
        kakei().FelicaFlg = 0;
        basKeisan::SubMakeQuerySuitou();
        basHimoku::SubLoadHimokuTbl();
        months = SyukeiKikan::FncMonths();
    }
    // The insert takes its record from kakei().SuitouRec, so each call overwrites that shared
    // record. A failed ASSERT leaves only this helper: the test is marked as failed but goes on.
    void store(SuitouRecord r)
    {
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert())
            << kakei().DbKakeiData->DBErrMsg().toStdString();
    }
    // Items start at entry 1, so entry 0 is skipped. The result is the index into the totals as
    // well, which run parallel to the item table; -1 means the code is not in the table.
    static int indexOf(const HimokuTbl& table, int32_t code)
    {
        for (int n = 1; n < int(table.size()); ++n)
            if (table[size_t(n)].HmkSeqCd == code) return n;
        return -1;
    }
    // The messages are cleared for each run but the result is not, so a test can see whether a
    // refused run left the earlier figures alone.
    bool run(const Choice& c)
    {
        shown.clear();
        return SyukeiKikan::FncSyukei(c, months, result, [this](const QString& m) { shown << m; });
    }
    // The 集計 rows as "type,code,name,amount,budget,holder", in stored order.
    QStringList savedRows()
    {
        QStringList rows;
        const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM 集計", QString());
        if (h <= 0) return rows;
        // The first record is read before RCNext is called, hence the loop that tests at its end.
        do {
            QStringList f;
            for (const char* c :
                 {"HmkType", "HmkSeqCd", "HmkNm", "SyukeiPrice", "YosanPrice", "AccountNm"})
                f << kakei().DbKakeiData->GetData(h, c, QVariant()).toString();
            rows << f.join(',');
        } while (kakei().DbKakeiData->RCNext(h));
        kakei().DbKakeiData->RcClose(h);
        return rows;
    }

    SyukeiMonths months;
    SyukeiKikanResult result;
    QStringList shown;
};

TEST_F(PeriodTotals, AccountingMonthsFollowThePeriodTable)
{
    EXPECT_EQ(months.SuiiCnt, 12);
    EXPECT_EQ(months.SuiiFrDate[1], 20050401);
    EXPECT_EQ(months.SuiiToDate[2], 20050531);
    // The index is the place in the accounting year, not the calendar month: 1 is April, so 10 is
    // January.
    EXPECT_EQ(months.SuiiMonth[10], 1);
    EXPECT_EQ(months.SuiiTip[12], "2006/03/01～2006/03/31");
}

TEST_F(PeriodTotals, PeriodIsClampedToTheYearWithOneMessage)
{
    // The rows lie on the first and last day of the year, so a total of 3000 shows that both ends
    // of the clamped period are counted.
    store(row(1, 1, 20050401, 1000));
    store(row(1, 1, 20060331, 2000));
    Choice c;
    c.FrMonth = 3;  // March 2005, before the year
    c.FrDay = 10;
    c.ToMonth = 16;  // April 2006, after it
    c.ToDay = 30;
    ASSERT_TRUE(run(c));
    EXPECT_EQ(shown, QStringList{SyukeiKikan::kOutOfYear});
    EXPECT_EQ(result.FrDate, 20050401);
    EXPECT_EQ(result.ToDate, 20060331);
    EXPECT_EQ(result.OutJisseki[size_t(indexOf(kakei().HimokuOutTbl, 1))], 3000);
}

TEST_F(PeriodTotals, ToBeforeFromIsRefusedAndLeavesTheResults)
{
    store(row(1, 1, 20050505, 1000));
    Choice c;
    c.FrMonth = 5;
    c.FrDay = 1;
    c.ToMonth = 5;
    c.ToDay = 31;
    ASSERT_TRUE(run(c));
    ASSERT_EQ(result.OutSyukeiSum, 1000);
    // From 10 May to 9 May is one day short of a valid period. The 1000 and the end date 20050531
    // checked below come from the run before.
    c.FrDay = 10;
    c.ToDay = 9;
    EXPECT_FALSE(run(c));
    EXPECT_EQ(shown, QStringList{SyukeiKikan::kBadPeriod});
    EXPECT_EQ(result.OutSyukeiSum, 1000);
    EXPECT_EQ(result.ToDate, 20050531);
}

TEST_F(PeriodTotals, MonthAgainstBudgetAndPreviousMonth)
{
    const int food = indexOf(kakei().HimokuOutTbl, 1);
    const int pay = indexOf(kakei().HimokuInTbl, 1);
    // The values are calendar month, type (1 expense, 0 income), item code and amount. June's
    // 99999 is there to show that only May's budget is taken.
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(5,1,1,30000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(6,1,1,99999)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(5,0,1,200000)");
    // This row is one day before May. It must stay out of May's 25000 + 15000 = 40000 and appear
    // only as the previous month's figure.
    store(row(1, 1, 20050430, 12345, 1));
    store(row(1, 1, 20050501, 25000, 1));
    store(row(1, 1, 20050531, 15000, 2));
    store(row(0, 1, 20050525, 210000, 3));
    Choice c;
    c.KikanKind = 1;
    c.Month = 2;  // May
    c.HikakuKind = 1;
    ASSERT_TRUE(run(c));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(result.OutJisseki[size_t(food)], 40000);
    EXPECT_EQ(result.OutYosan[size_t(food)], 30000);
    EXPECT_EQ(result.OutYosanSum, 30000);
    EXPECT_EQ(result.InJisseki[size_t(pay)], 210000);
    EXPECT_EQ(result.InYosan[size_t(pay)], 200000);
    // With a single month chosen, 0 compares with the month before and 1 with the budget.
    c.HikakuKind = 0;
    ASSERT_TRUE(run(c));
    EXPECT_EQ(result.OutHikaku[size_t(food)], 12345);
    EXPECT_EQ(result.OutHikakuSum, 12345);
    // The first accounting month has nothing before it in the year.
    c.Month = 1;
    ASSERT_TRUE(run(c));
    EXPECT_EQ(result.OutHikakuSum, 0);
    EXPECT_EQ(result.OutJisseki[size_t(food)], 12345);
}

TEST_F(PeriodTotals, DifferenceReadsFavourableAsPositive)
{
    struct Case
    {
        const char* amount;
        const char* comparison;
        bool income;
        const char* text;
        bool red;
    };
    // Expenses count as comparison minus amount, 30,000 - 40,000 = -10,000, and income the other
    // way round, 210,000 - 200,000 = 10,000. Red marks the negative results. An amount that is
    // already the overflow text is passed on without calculating.
    for (const Case& c : {Case{"40,000", "30,000", false, "-10,000", true},
                          Case{"210,000", "200,000", true, "10,000", false},
                          Case{"30,000", "30,000", false, "0", false},
                          Case{"#########", "5", true, "#########", false},
                          Case{"190,000", "200,000", true, "-10,000", true}}) {
        const SyukeiKikan::Sagaku s = SyukeiKikan::FncSagaku(c.amount, c.comparison, c.income);
        EXPECT_EQ(s.Text, c.text) << c.amount;
        EXPECT_EQ(s.Red, c.red) << c.amount;
    }
    EXPECT_EQ(SyukeiKikan::FncAmount(basKeisan::kSumMax), "#########");
    EXPECT_EQ(SyukeiKikan::FncAmount(-1234567), "-1,234,567");
}

TEST_F(PeriodTotals, YearSaveReplacesItsRowsAndLeavesFelicaOut)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,2,'フェリカ','','','',0,'',0,1)");
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 口座 VALUES(2,0,'A銀行','','山田花子','',0,'',0,2)");
    exec(kakei().DbKakeiData.get(), "DELETE FROM 残高");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES(1,5000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES(2,70000)");
    int16_t n = 0;
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
    ASSERT_EQ(n, 2);
    // The whole year adds up its months' budgets, 1000 + 2000 = 3000, which the saved expense rows
    // must show.
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(7,1,1,1000)");
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(8,1,1,2000)");
    store(row(1, 1, 20050701, 4000));
    Choice c;
    c.KikanKind = 2;
    ASSERT_TRUE(run(c));
    ASSERT_TRUE(run(c));  // a second run replaces the first
    EXPECT_TRUE(result.SaveOk);
    const QStringList rows = savedRows();
    const int inCount = tblCount(kakei().HimokuInTbl);
    const int outCount = tblCount(kakei().HimokuOutTbl);
    // Income total, income items, expense total, expense items, then one account: two accounts are
    // loaded, but the フェリカ one gets no row.
    ASSERT_EQ(rows.size(), 1 + inCount + 1 + outCount + 1);
    EXPECT_EQ(rows[0], "0,0,合計,0,0,");
    EXPECT_EQ(rows[inCount + 1], "1,0,合計,4000,3000,");
    const int food = indexOf(kakei().HimokuOutTbl, 1);
    EXPECT_EQ(rows[inCount + 1 + food],
              "1,1," + kakei().HimokuOutTbl[size_t(food)].HmkNm.trimmed() + ",4000,3000,");
    EXPECT_EQ(rows.last(), "2,2,A銀行,70000,0,山田花子");
}

TEST_F(PeriodTotals, FailedYearSaveIsReportedAndKeepsTheEarlierRows)
{
    store(row(1, 1, 20050701, 4000));
    Choice c;
    c.KikanKind = 2;
    ASSERT_TRUE(run(c));
    const QStringList before = savedRows();
    ASSERT_FALSE(before.isEmpty());
    // This has to be stored before the exchange, since the insert goes through the same pointer.
    // It makes the new total 4500, different from the saved 4000.
    store(row(1, 1, 20050702, 500));
    // A year file that refuses every write, as a read-only or full file would.
    auto readOnly = std::make_unique<common::clsDBIO>();
    ASSERT_TRUE(readOnly->DbOpen(kakei().KakeiFolder, "kakei05.mdb"));
    std::swap(readOnly, kakei().DbKakeiData);
    // A failed save does not fail the run: it returns true with fresh totals, and only SaveOk and
    // the message tell of the failure.
    ASSERT_TRUE(run(c));
    EXPECT_FALSE(result.SaveOk);
    EXPECT_EQ(shown, QStringList{SyukeiKikan::kSaveFailed});
    EXPECT_EQ(result.OutSyukeiSum, 4500);
    // The writable connection must be back before savedRows, and readOnly then holds the one to
    // close.
    std::swap(readOnly, kakei().DbKakeiData);
    readOnly->DbClose();
    EXPECT_EQ(savedRows(), before);
}

TEST_F(PeriodTotals, PreviousYearIsReadBesideTheOpenYear)
{
    Choice c;
    // For a whole year, comparison 0 means the previous year. A missing file for it gives a
    // message, not a refusal.
    c.KikanKind = 2;
    c.HikakuKind = 0;
    c.SaveYear = false;
    ASSERT_TRUE(run(c));
    EXPECT_EQ(shown, QStringList{SyukeiKikan::kNoZennen});
    EXPECT_EQ(result.NoZennenFlg, 1);
    EXPECT_FALSE(result.HasHikaku);

    ASSERT_TRUE(QFile::copy(templateRoot() + KakeiTemplates::kFolder + "kakeidat.mdb",
                            kakei().KakeiFolder + "kakei04.mdb"));
    common::clsDBIO* open = kakei().DbKakeiData.get();
    {
        auto previous = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(previous->DbOpenWt(kakei().KakeiFolder, "kakei04.mdb"));
        // From here store and exec write to the 2004 file, until the second exchange.
        std::swap(previous, kakei().DbKakeiData);
        basKeisan::SubMakeQuerySuitou();
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 開始情報 (DataYear,StartDate) VALUES(2004,20040401)");
        store(row(1, 1, 20040401, 800));
        store(row(1, 1, 20050331, 700));
        store(row(1, 1, 20050401, 99));  // the open year's first day is not the previous year's
        std::swap(previous, kakei().DbKakeiData);
        previous->DbClose();
    }
    store(row(1, 1, 20050402, 5000));
    ASSERT_TRUE(run(c));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(result.NoZennenFlg, 0);
    const int food = indexOf(kakei().HimokuOutTbl, 1);
    EXPECT_EQ(result.OutHikaku[size_t(food)], 1500);
    EXPECT_EQ(result.OutJisseki[size_t(food)], 5000);
    // The run must leave the same connection object and data year in place after reading the other
    // file.
    EXPECT_EQ(kakei().DbKakeiData.get(), open);
    EXPECT_EQ(kakei().CurDataYear, 2005);
}

}  // namespace
}  // namespace homeledger
