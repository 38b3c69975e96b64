// The year month by month beside the previous year, the budget save, the free selection's
// file and the cards' detail lists.
#include <QFile>
#include <QStringList>

#include "common/text/basApi.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "homeledger/totals/SyukeiKikan.h"
#include "homeledger/totals/SyukeiSuii.h"

namespace homeledger {
namespace {

// Checks the month-by-month tables of SyukeiSuii, the budget save, and the free selection and card
// lists of SyukeiKikan on the accounting year from April 2005. The fixture sets up the year, items
// and months in shared state, and its helpers add accounts, cash-book rows and a 2004 database.
// The trend tests fill a table each for actual figures, previous year and budget, and only then
// have the sums formed across them. In these tables entries 1 to 12 are the accounting months and
// 13 is the year. The column order below also explains the bare values inserted into 予算.
const QString kBudgetTable = QStringLiteral(
    "CREATE TABLE 予算 (YosanMonth SHORT, HmkType BYTE, HmkSeqCd LONG, YosanPrice LONG)");

class TrendAndBudget : public ledgertest::LedgerTest
{
protected:
    // The months are worked out from shared state, so the year comes first. SubLoadHimokuTbl has
    // to run again whenever a test changes the items.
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
    // Writes to whichever database kakei().DbKakeiData holds at the moment, which is how
    // previousYear fills the 2004 file with the same helper.
    void store(SuitouRecord r)
    {
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert())
            << kakei().DbKakeiData->DBErrMsg().toStdString();
    }
    static int indexOf(const HimokuTbl& table, int32_t code)
    {
        for (int n = 1; n < int(table.size()); ++n)
            if (table[size_t(n)].HmkSeqCd == code) return n;
        return -1;
    }
    // One account "普通" (code 1) with 10,000 yen at the start of 2005.
    void oneAccount()
    {
        exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
        exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(1,0,'普通','','山田','',0,'',0,1)");
        exec(kakei().DbKakeiData.get(), "DELETE FROM 残高");
        exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES(1,10000)");
        int16_t n = 0;
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
    }
    // The year database of 2004 with its start information and the given rows.
    void previousYear(const std::vector<SuitouRecord>& rows, int32_t openingBalance)
    {
        ASSERT_TRUE(QFile::copy(templateRoot() + KakeiTemplates::kFolder + "kakeidat.mdb",
                                kakei().KakeiFolder + "kakei04.mdb"));
        auto previous = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(previous->DbOpenWt(kakei().KakeiFolder, "kakei04.mdb"));
        std::swap(previous, kakei().DbKakeiData);
        basKeisan::SubMakeQuerySuitou();
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 開始情報 (DataYear,StartDate) VALUES(2004,20040401)");
        exec(kakei().DbKakeiData.get(),
             QStringLiteral("INSERT INTO 残高 VALUES(1,%1)").arg(openingBalance));
        for (const SuitouRecord& r : rows) store(r);
        std::swap(previous, kakei().DbKakeiData);
        previous->DbClose();
    }
    // Sorted by type, item and month, so the result does not depend on the order in which the rows
    // were written. An empty list also stands for a table that could not be opened.
    QStringList budgetRows()
    {
        QStringList rows;
        const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM 予算",
                                                      "ORDER BY HmkType, HmkSeqCd, YosanMonth");
        if (h <= 0) return rows;
        do {
            QStringList f;
            for (const char* c : {"HmkType", "HmkSeqCd", "YosanMonth", "YosanPrice"})
                f << kakei().DbKakeiData->GetData(h, c, QVariant()).toString();
            rows << f.join(',');
        } while (kakei().DbKakeiData->RCNext(h));
        kakei().DbKakeiData->RcClose(h);
        return rows;
    }

    SyukeiMonths months;
};

TEST_F(TrendAndBudget, MonthTitlesAreYearAndMonthWithoutLeadingZero)
{
    EXPECT_EQ(months.SuiiTitle[1], "2005/4");
    EXPECT_EQ(months.SuiiTitle[12], "2006/3");
    EXPECT_EQ(months.SuiiTip[1], "2005/04/01～2005/04/30");
}

TEST_F(TrendAndBudget, TheYearMonthByMonthBesideThePreviousYear)
{
    oneAccount();
    const int food = indexOf(kakei().HimokuOutTbl, 1);
    ASSERT_GT(food, 0);
    SuitouRecord april = row(1, 1, 20050410, 3000, 1);
    // Account code and kind together make this row lower the balance: 10,000 - 3,000 = 7,000. The
    // other two rows leave it alone, so month 12 still has 7,000.
    april.KouzaCd = 1;
    april.SyuruiFlg = 2;  // paid from the account
    store(april);
    store(row(1, 1, 20050520, 4000, 2));
    store(row(1, 1, 20060331, 500, 3));
    // March 2005 belongs to the accounting year 2004 and is its month 12, so 900 is expected in
    // entry 12.
    previousYear({row(1, 1, 20040405, 800), row(1, 1, 20050320, 900)}, 7000);

    common::clsDBIO* open = kakei().DbKakeiData.get();
    SyukeiSuii::SuiiTable actual, previous, budget;
    SyukeiSuii::SubSuiiJisseki(months, actual);
    ASSERT_TRUE(SyukeiSuii::SubSuiiZennen(previous));
    SyukeiSuii::SubYosanSuii(months, budget);
    // Entry 13 is filled here from the months, 3000 + 4000 + 500 = 7500, so the three tables must
    // be complete before this call.
    SyukeiSuii::SubSuiiSums(actual, previous, budget);

    // Reading the previous year must leave the open connection and the year's start in shared
    // state as they were.
    EXPECT_EQ(kakei().DbKakeiData.get(), open);
    EXPECT_EQ(kakei().NendoYear, 2005);
    EXPECT_EQ(kakei().NendoFrDate, 20050401);
    EXPECT_EQ(actual[1].OutTbl[size_t(food)], 3000);
    EXPECT_EQ(actual[2].OutTbl[size_t(food)], 4000);
    EXPECT_EQ(actual[12].OutTbl[size_t(food)], 500);
    EXPECT_EQ(actual[13].OutTbl[size_t(food)], 7500);
    EXPECT_EQ(actual[13].OutSum, 0) << "the year's own sums stay 0";
    EXPECT_EQ(actual[1].ZanTbl[0], 7000);
    EXPECT_EQ(actual[13].ZanTbl[0], 7000) << "the year's balance is month 12's";
    EXPECT_EQ(previous[1].OutTbl[size_t(food)], 800);
    EXPECT_EQ(previous[12].OutTbl[size_t(food)], 900);
    EXPECT_EQ(previous[13].OutTbl[size_t(food)], 1700);
    EXPECT_EQ(previous[1].ZanTbl[0], 7000) << "that year's own opening balance";
}

// The months of a year check the work table of item codes once for the twelve of them. Each
// month must still total what its own total gives, also when an item was added since the work
// table was built (before the year and between two years).
TEST_F(TrendAndBudget, TheYearsMonthsTotalAsEachMonthAloneAfterItemsWereAdded)
{
    // Copies expense item 1 under a new code, which takes both %1 places, and reloads the item
    // table so that indexOf and the totals have an entry for it.
    const auto addItem = [&](int32_t code, const char* name) {
        // A level-0 expense item written straight to the items, as another window would.
        exec(kakei().DbKakeiset.get(),
             QStringLiteral("INSERT INTO 費目 SELECT HmkType,%1,%1,HmkCd2,HmkLevel,'%2',HmkYomi,"
                            "HmkTaniNm,PackCd,PullDays,NoDelFlg,DispNo,HideFlg FROM 費目 "
                            "WHERE HmkType=1 AND HmkSeqCd=1")
                 .arg(code)
                 .arg(QString::fromUtf8(name)));
        basHimoku::SubLoadHimokuTbl();
    };
    // Totals each month on its own over the same dates and compares all items and both sums, so a
    // month that missed an item in the year run shows up by number.
    const auto sameAsEachMonth = [&](const SyukeiSuii::SuiiTable& year) {
        for (int m = 1; m <= 12; ++m) {
            basKeisan::Totals out, in;
            int32_t outSum = 0, inSum = 0;
            basKeisan::SubSyukeiHimoku(months.SuiiFrDate[size_t(m)], months.SuiiToDate[size_t(m)],
                                       out, in, outSum, inSum);
            EXPECT_EQ(year[size_t(m)].OutTbl, out) << "month " << m;
            EXPECT_EQ(year[size_t(m)].InTbl, in) << "month " << m;
            EXPECT_EQ(year[size_t(m)].OutSum, outSum) << "month " << m;
            EXPECT_EQ(year[size_t(m)].InSum, inSum) << "month " << m;
        }
    };
    store(row(1, 1, 20050410, 3000, 1));
    store(row(0, 1, 20050615, 90000, 2));
    addItem(9001, "新しい費目");
    store(row(1, 9001, 20050420, 700, 3));
    store(row(1, 9001, 20060310, 900, 4));

    SyukeiSuii::SuiiTable first;
    // The year run comes before the single-month totals, so it cannot profit from a work table
    // that those have already brought up to date.
    SyukeiSuii::SubSuiiJisseki(months, first);
    const int added = indexOf(kakei().HimokuOutTbl, 9001);
    ASSERT_GT(added, 0);
    EXPECT_EQ(first[1].OutTbl[size_t(added)], 700) << "counted from the first month on";
    EXPECT_EQ(first[12].OutTbl[size_t(added)], 900);
    sameAsEachMonth(first);

    // The second item is added after a complete run, so a check made once for good, and not once
    // for each run, would miss its 1200 in July, month 4.
    addItem(9002, "次の費目");
    store(row(1, 9002, 20050705, 1200, 5));
    SyukeiSuii::SuiiTable second;
    SyukeiSuii::SubSuiiJisseki(months, second);
    const int next = indexOf(kakei().HimokuOutTbl, 9002);
    ASSERT_GT(next, 0);
    EXPECT_EQ(second[4].OutTbl[size_t(next)], 1200) << "the next year's run checks again";
    sameAsEachMonth(second);
}

TEST_F(TrendAndBudget, WithoutAPreviousYearItsMonthsAreZero)
{
    SyukeiSuii::SuiiTable previous;
    EXPECT_FALSE(SyukeiSuii::SubSuiiZennen(previous));
    // Even without a file the table has its full shape: 14 entries, with 0 unused, and in each
    // month one figure for each item plus entry 0. Callers can index it without asking for the
    // return value first.
    ASSERT_EQ(previous.size(), 14u);
    EXPECT_EQ(previous[5].OutTbl.size(), size_t(tblCount(kakei().HimokuOutTbl)) + 1);
    EXPECT_EQ(previous[5].OutTbl[1], 0);
}

TEST_F(TrendAndBudget, BudgetSaveReplacesOnlyTheListedItems)
{
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(4,1,999,123)");  // not listed
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(4,1,2,50)");
    SyukeiSuii::YosanRow food{1, 1, {}};
    food.Amounts.fill(5000);
    // Amounts counts from 0 while the months count from 1, so index 11 is accounting month 12,
    // which is stored as calendar month 3.
    food.Amounts[11] = 6000;
    // An item with only zeros is listed, so its stored 50 is deleted, but no rows of zero are
    // written for it.
    const SyukeiSuii::YosanRow cleared{1, 2, {}};
    ASSERT_TRUE(SyukeiSuii::FncYosanSave({food, cleared}, months));
    QStringList expected;
    const int calendar[12] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3};
    for (int m : calendar) expected << QStringLiteral("1,1,%1,%2").arg(m).arg(m == 3 ? 6000 : 5000);
    // Sorting is by text, where month 10 comes before month 4. Both lists are sorted the same way,
    // so only their contents are compared.
    expected.sort();
    QStringList rows = budgetRows();
    rows.removeAll("1,999,4,123");
    rows.sort();
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(budgetRows().contains("1,999,4,123"))
        << "an item the grid does not list keeps its budget";
    EXPECT_EQ(basKeisan::FncGetYosan(1, 1, 3, 0), 6000);
}

TEST_F(TrendAndBudget, AFailedBudgetSaveLeavesTheStoredBudget)
{
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 VALUES(4,1,1,700)");
    // The table is away while the save runs, and comes back as it was.
    exec(kakei().DbKakeiData.get(), "SELECT * INTO 予算控 FROM 予算");
    // Without the table the save cannot write and must return false.
    exec(kakei().DbKakeiData.get(), "DROP TABLE 予算");
    SyukeiSuii::YosanRow food{1, 1, {}};
    food.Amounts.fill(9000);
    EXPECT_FALSE(SyukeiSuii::FncYosanSave({food}, months));
    // The table has to exist again before the copied rows go back, and with the same column order,
    // since SELECT * matches the columns by position.
    exec(kakei().DbKakeiData.get(), kBudgetTable);
    exec(kakei().DbKakeiData.get(), "INSERT INTO 予算 SELECT * FROM 予算控");
    EXPECT_EQ(budgetRows(), QStringList{"1,1,4,700"});
}

TEST_F(TrendAndBudget, BudgetTableIsStaleWhenItemsOrAccountsWereAdded)
{
    SyukeiSuii::SuiiTable budget;
    SyukeiSuii::SubYosanSuii(months, budget);
    EXPECT_FALSE(SyukeiSuii::FncYosanStale(budget));
    // The budget table was built before the account list in shared state changed, so it no longer
    // fits and has to be built again.
    oneAccount();
    EXPECT_TRUE(SyukeiSuii::FncYosanStale(budget));
}

struct HikiCase
{
    // Becomes the last part of the test's name, so it may hold only letters and digits.
    const char* name;
    int32_t from, to;
    int16_t day;
    int32_t expected;
};

// FncHikiDate gets the period and the day as arguments, so these cases do without the ledger
// fixture and its databases.
class WithdrawalDate : public ::testing::TestWithParam<HikiCase>
{
};

TEST_P(WithdrawalDate, FallsInsideThePeriod)
{
    const HikiCase& c = GetParam();
    EXPECT_EQ(SyukeiKikan::FncHikiDate(c.from, c.to, c.day), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, WithdrawalDate,
    ::testing::Values(HikiCase{"Day31InAThirtyDayMonth", 20050601, 20050630, 31, 20050630},
                      HikiCase{"Day31InFebruary", 20060201, 20060228, 31, 20060228},
                      HikiCase{"Day10OfAMonthFromThe25th", 20050625, 20050724, 10, 20050710},
                      HikiCase{"Day27OfAMonthFromThe25th", 20050625, 20050724, 27, 20050627}),
    [](const ::testing::TestParamInfo<HikiCase>& i) { return std::string(i.param.name); });

TEST_F(TrendAndBudget, CardDetailsListPurchasesOnceAndWithdrawalsByPurchaseDate)
{
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO クレジットカード (CreditCd, CreditNm, BankCd, HikiDay, RevoFlg) "
         "VALUES(1,'青カード',0,10,0)");
    // The cash-book row carries the full price of 12000, and the instalment inserted below repeats
    // the same purchase with 6000.
    SuitouRecord bought = row(1, 1, 20050612, 12000, 1);
    bought.CreditCd = 1;
    bought.SyuruiFlg = 1;
    store(bought);
    // The purchase's instalments, one without a cash-book row of its own.
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20050612,1,1,1,20050710,6000,2)");
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO クレジット分割 VALUES(1,1,20050605,9,1,1,20050710,3000,1)");

    std::vector<SyukeiKikan::CreditMeisaiRec> use;
    SyukeiKikan::SubGetCreditRiyou(20050601, 20050630, 1, use);
    SyukeiKikan::SubSortMeisai(use);
    // The purchase with a cash-book row is listed once at 12000, without its instalment. The other
    // one is known only from its instalment and so appears with 3000.
    ASSERT_EQ(use.size(), 2u);
    EXPECT_EQ(use[0].Date, 20050605);
    EXPECT_EQ(use[0].Price, 3000);
    EXPECT_EQ(use[1].Date, 20050612);
    EXPECT_EQ(use[1].Price, 12000);

    std::vector<SyukeiKikan::CreditMeisaiRec> hiki;
    SyukeiKikan::SubGetCreditHiki(20050701, 20050731, 1, hiki);
    SyukeiKikan::SubSortMeisai(hiki);
    // Both withdrawals fall on 10 July and are found by that date, but each entry carries the date
    // of its purchase, which also decides the order.
    ASSERT_EQ(hiki.size(), 2u);
    EXPECT_EQ(hiki[0].Date, 20050605);
    EXPECT_EQ(hiki[1].Price, 6000);
}

TEST_F(TrendAndBudget, FreeSelectionFileSkipsBrokenEntries)
{
    const QString path = SyukeiKikan::FncJiyuPath();
    const auto put = [&path](const char* key, const char* value) {
        common::basApi::SubWriteIni("自由集計", QString::fromUtf8(key), QString::fromUtf8(value),
                                    path);
    };
    const HimokuTblRec food = kakei().HimokuOutTbl[1];
    // The count limits how many numbered keys are read, so it has to cover the broken entries too.
    put("摘要数", "4");
    put("摘要1", QStringLiteral("1,%1,%1,0").arg(food.HmkSeqCd).toUtf8().constData());
    put("摘要2", "1,5,5");            // three fields
    put("摘要3", "1,x,5,0");          // not a number
    put("摘要4", "1,98765,98765,0");  // gone from the items
    const HimokuTbl loaded = SyukeiKikan::FncJiyuLoad();
    // Entries 2 and 3 are dropped and the rest move up, so the item from key 4 arrives as entry 2.
    // It is kept although its code is unknown, with asterisks in place of a name.
    ASSERT_EQ(tblCount(loaded), 2);
    EXPECT_EQ(loaded[1].HmkNm.trimmed(), food.HmkNm.trimmed());
    EXPECT_TRUE(loaded[2].HmkNm.startsWith("******"));

    // The table starts with one empty entry because items count from 1.
    HimokuTbl three(1);
    for (int i = 0; i < 3; ++i) three.push_back(food);
    SyukeiKikan::SubJiyuSave(three);
    EXPECT_EQ(common::basApi::FncGetIniStr("自由集計", "摘要数", "", 256, path), "3");
    EXPECT_EQ(common::basApi::FncGetIniStr("自由集計", "摘要4", "", 256, path), "1,98765,98765,0")
        << "keys of a longer earlier selection stay";
    // The old fourth key is still in the file, but the saved count of 3 keeps it from being read.
    EXPECT_EQ(tblCount(SyukeiKikan::FncJiyuLoad()), 3);
}

TEST_F(TrendAndBudget, FreeTotalsRunCountsEachChosenItem)
{
    store(row(1, 1, 20050510, 2500, 1));
    store(row(1, 1, 20050412, 800, 2));
    // The expected 2500 relies on entry 1 of the expense table being the item with code 1, which
    // the stored rows use.
    HimokuTbl chosen(1);
    chosen.push_back(kakei().HimokuOutTbl[1]);
    chosen.push_back(kakei().HimokuOutTbl[1]);  // the same item twice counts twice
    kakei().JiyuTbl = chosen;
    SyukeiKikan::Choice c;
    c.SyukeiKind = 1;
    c.KikanKind = 1;
    c.Month = 2;
    c.HikakuKind = 0;
    SyukeiKikanResult r;
    QStringList shown;
    // The previous month, April, gives the comparison of 800 for each entry, and the sum counts
    // the doubled item twice, 2 x 2500 = 5000. The run also saves the selection, as the count in
    // the file shows.
    ASSERT_TRUE(SyukeiKikan::FncSyukei(c, months, r, [&](const QString& m) { shown << m; }));
    EXPECT_EQ(r.JiyuJisseki[1], 2500);
    EXPECT_EQ(r.JiyuJisseki[2], 2500);
    EXPECT_EQ(r.JiyuSum, 5000);
    EXPECT_EQ(r.JiyuHikaku[1], 800);
    EXPECT_EQ(
        common::basApi::FncGetIniStr("自由集計", "摘要数", "", 256, SyukeiKikan::FncJiyuPath()),
        "2");

    // Only the empty entry 0 is left, which counts as no selection. The messages are not cleared
    // between the runs, so a single one also shows that the first run gave none.
    kakei().JiyuTbl.assign(1, HimokuTblRec{});
    EXPECT_FALSE(SyukeiKikan::FncSyukei(c, months, r, [&](const QString& m) { shown << m; }));
    EXPECT_EQ(shown, QStringList{SyukeiKikan::kNoJiyu});
}

}  // namespace
}  // namespace homeledger
