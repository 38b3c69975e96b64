// The month totals panel beside the cash-book grid, read as a person sees it.
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>

#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/testsupport/CashMonthFixture.h"
#include "homeledger/testsupport/GridTyping.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using cashtest::editor;
using cashtest::typeInto;
using platform::flexgrid::FlexGrid;

class Totals : public cashtest::CashMonth
{
protected:
    static FlexGrid* grd(frmSuitouG& w, int i)
    {
        return w.findChild<FlexGrid*>(QStringLiteral("grdSyukei_%1").arg(i));
    }
    // The row of grdSyukei(1) that shows a level-0 expense item; -1 when none.
    static int itemRow(frmSuitouG& w, const QString& name)
    {
        FlexGrid* g = grd(w, 1);
        for (int r = 0; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == name) return r;
        return -1;
    }
    // The level-0 item an expense item is totalled under, and its name.
    static int32_t expenseCode(const QString& name)
    {
        return scalar(kakei().DbKakeiset.get(),
                      "SELECT HmkSeqCd FROM 費目 WHERE HmkType=1 AND HmkNm='" + name + "'")
            .toInt();
    }
    static QString level0Name(int32_t code)
    {
        const int32_t cd1 = basHimoku::FncGetHmkCd1(1, code);
        for (size_t n = 1; n < kakei().HimokuOutTbl.size(); ++n)
            if (kakei().HimokuOutTbl[n].HmkSeqCd == cd1)
                return kakei().HimokuOutTbl[n].HmkNm.trimmed();
        return {};
    }

    // April 2005: income 300,000 against a budget of 320,000; the first expense item 25,000
    // against 20,000, the second 8,000 against 10,000, the third nothing against nothing.
    void SetUp() override
    {
        CashMonth::SetUp();
        ASSERT_GE(tblCount(kakei().HimokuOutTbl), 3);
        ASSERT_GE(tblCount(kakei().HimokuInTbl), 1);
        in1 = kakei().HimokuInTbl[1].HmkSeqCd;
        out1 = kakei().HimokuOutTbl[1].HmkSeqCd;
        out2 = kakei().HimokuOutTbl[2].HmkSeqCd;
        ASSERT_EQ(basHimoku::FncGetHmkCd1(1, out1), out1) << "a level-0 item is its own parent";
        put(row(0, in1, 20050425, 300000));
        put(row(1, out1, 20050403, 15000));
        put(row(1, out1, 20050410, 10000));
        put(row(1, out2, 20050411, 8000));
        put(row(1, out2, 20050511, 99999));  // May: not in April's totals
        budget(0, in1, 4, 320000);
        budget(1, out1, 4, 20000);
        budget(1, out2, 4, 10000);
        budget(1, out2, 5, 55555);
    }
    int32_t in1 = 0, out1 = 0, out2 = 0;
};

TEST_F(Totals, MonthShowsTotalsAgainstBudgetWithNegativesInRed)
{
    auto w = open();
    FlexGrid* g0 = grd(*w, 0);
    FlexGrid* g1 = grd(*w, 1);
    FlexGrid* g2 = grd(*w, 2);
    ASSERT_TRUE(g0 && g1 && g2);
    EXPECT_EQ(g0->TextMatrix(0, 0), QStringLiteral("費目        "));
    EXPECT_EQ(g0->TextMatrix(0, 1), QStringLiteral("合計金額 "));
    EXPECT_EQ(g0->TextMatrix(0, 3), QStringLiteral("予算比較"));
    EXPECT_EQ(g0->TextMatrix(1, 0), QStringLiteral("収入合計"));
    EXPECT_EQ(g0->TextMatrix(1, 1), "300,000");
    EXPECT_EQ(g0->TextMatrix(1, 2), "320,000");
    EXPECT_EQ(g0->TextMatrix(1, 3), "-20,000");
    EXPECT_EQ(g0->CellForeColor(1, 3), QColor(255, 0, 0));

    ASSERT_EQ(g1->Rows(), tblCount(kakei().HimokuOutTbl));
    struct Case
    {
        int row;
        const char* total;
        const char* budget;
        const char* diff;
        bool red;
    };
    const Case cases[] = {{0, "25,000", "20,000", "-5,000", true},
                          {1, "8,000", "10,000", "2,000", false},
                          {2, "0", "0", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(g1->TextMatrix(c.row, 0),
                  kakei().HimokuOutTbl[size_t(c.row + 1)].HmkNm.trimmed());
        EXPECT_EQ(g1->TextMatrix(c.row, 1), c.total);
        EXPECT_EQ(g1->TextMatrix(c.row, 2), c.budget);
        EXPECT_EQ(g1->TextMatrix(c.row, 3), c.diff);
        EXPECT_EQ(g1->CellForeColor(c.row, 3), c.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    }
    EXPECT_EQ(g2->TextMatrix(0, 0), QStringLiteral("支出合計"));
    EXPECT_EQ(g2->TextMatrix(0, 1), "33,000");
    EXPECT_EQ(g2->TextMatrix(0, 2), "30,000");
    EXPECT_EQ(g2->TextMatrix(0, 3), "-3,000");
    EXPECT_EQ(g2->TextMatrix(1, 0), QStringLiteral("収支差額"));
    EXPECT_EQ(g2->TextMatrix(1, 1), "267,000");
    EXPECT_EQ(g2->TextMatrix(1, 2), "290,000");
    EXPECT_EQ(g2->TextMatrix(1, 3), "");
    auto* cross = w->findChild<QWidget*>("linSyukei");
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->isVisible());
    EXPECT_EQ(cross->geometry(), g2->visualRect(g2->model()->index(1, 3)))
        << "the lines cross the empty cell";
    EXPECT_FALSE(w->findChild<QLabel*>("lblGekkeiMsg")->isVisible());

    // Another month of the selector reads that month.
    auto* combo = w->findChild<QComboBox*>("cboDate");
    combo->setCurrentIndex(1);
    EXPECT_EQ(g1->TextMatrix(1, 1), "99,999");
    EXPECT_EQ(g1->TextMatrix(1, 2), "55,555");
    EXPECT_EQ(g0->TextMatrix(1, 1), "0");
}

// The printed list of expenses reads the sums the panel shows, handed over as a plain struct.
TEST_F(Totals, PrintSumsAreTheSumsShown)
{
    auto w = open();
    const SuitouPrintSums sums = w->totals()->FncPrintSums();
    EXPECT_EQ(sums.InSum, 300000);
    EXPECT_EQ(sums.InYosan, 320000);
    EXPECT_EQ(sums.OutSum, 33000);
    EXPECT_EQ(sums.OutYosan, 30000);
    ASSERT_GT(sums.OutTbl.size(), 2u);
    ASSERT_GT(sums.YosanOutTbl.size(), 2u);
    EXPECT_EQ(sums.OutTbl[1], 25000);
    EXPECT_EQ(sums.OutTbl[2], 8000);
    EXPECT_EQ(sums.YosanOutTbl[1], 20000);
    EXPECT_EQ(sums.YosanOutTbl[2], 10000);
}

TEST_F(Totals, TypedExpenseCountsAtOnceAndOnceAfterSaving)
{
    const int32_t food = expenseCode(QStringLiteral("食費"));
    ASSERT_GT(food, 0);
    const QString parent = level0Name(food);
    ASSERT_FALSE(parent.isEmpty());
    auto w = open();
    const int r = itemRow(*w, parent);
    ASSERT_GE(r, 0);
    FlexGrid* g1 = grd(*w, 1);
    const int64_t before = QString(g1->TextMatrix(r, 1)).remove(',').toLongLong();
    const int64_t sumBefore = QString(grd(*w, 2)->TextMatrix(0, 1)).remove(',').toLongLong();

    const int row = 5;  // four stored rows, then the first empty one
    typeInto(*w, row, SuitouCol::Month, "4");
    typeInto(*w, row, SuitouCol::Day, "20");
    typeInto(*w, row, SuitouCol::Himoku, QStringLiteral("しょくひ"));
    typeInto(*w, row, SuitouCol::Out, "1234");
    EXPECT_EQ(QString(g1->TextMatrix(r, 1)).remove(',').toLongLong(), before + 1234);
    EXPECT_EQ(QString(grd(*w, 2)->TextMatrix(0, 1)).remove(',').toLongLong(), sumBefore + 1234);

    // Changing the amount replaces the row's share; it is not added twice.
    typeInto(*w, row, SuitouCol::Out, "2000");
    EXPECT_EQ(QString(g1->TextMatrix(r, 1)).remove(',').toLongLong(), before + 2000);

    EXPECT_EQ(w->SuitoHozon(), 0) << prompts.join("|").toStdString();
    w->SubSuitouRedraw();
    EXPECT_EQ(QString(g1->TextMatrix(r, 1)).remove(',').toLongLong(), before + 2000);
    EXPECT_EQ(QString(grd(*w, 2)->TextMatrix(0, 1)).remove(',').toLongLong(), sumBefore + 2000);
}

TEST_F(Totals, CardPurchaseCountsByTheTotalsOption)
{
    SuitouRecord card = row(1, out2, 20050412, 4000);
    card.CreditCd = 1;
    put(card);
    struct Case
    {
        int16_t option;
        const char* shown;
    };
    // Option 0 counts a card purchase when it is withdrawn (no instalment falls in April
    // here); option 1 counts it on the day of purchase.
    for (const Case c : {Case{0, "8,000"}, Case{1, "12,000"}}) {
        SCOPED_TRACE(c.option);
        kakei().SyukeiOpt = c.option;
        auto w = open();
        EXPECT_EQ(grd(*w, 1)->TextMatrix(1, 1), c.shown);
        // What the held row adds must not count the stored purchase a second time.
        w->totals()->SubGekkeiCalc(w->book());
        EXPECT_EQ(grd(*w, 1)->TextMatrix(1, 1), c.shown);
        w->close();
    }
}

TEST_F(Totals, OverflowingItemShowsMarkerAndStaysOutOfTheExpenseTotal)
{
    put(row(1, out2, 20050420, 2147483647));
    auto w = open();
    FlexGrid* g1 = grd(*w, 1);
    EXPECT_EQ(g1->TextMatrix(1, 1), "#########");
    EXPECT_EQ(g1->TextMatrix(1, 3), "#########");
    EXPECT_EQ(grd(*w, 2)->TextMatrix(0, 1), "25,000");
}

// The work table of the items' level-0 parents follows the items as they are when the window
// opens, an item added since the table was last written included; and it is written anew, as
// every opening of the window writes it, once the window has first been painted.
TEST_F(Totals, WorkTableFollowsTheItemsAndIsWrittenAgainByTheFirstPaint)
{
    exec(kakei().DbKakeiset.get(),
         QStringLiteral("INSERT INTO 費目 VALUES(1,950,950,0,0,'新しい費目','あたらしい',"
                        "'',0,0,0,250,0)"));
    basHimoku::SubLoadHimokuTbl();
    put(row(1, 950, 20050412, 4321));
    const QString marker =
        kakei().KakeiFolder +
        basFileIO::FncKakeiDataFileName(kakei().KakeiDataYear()).section('.', 0, 0) +
        QStringLiteral(".pre");
    {
        frmSuitouG w;
        const int r = itemRow(w, QStringLiteral("新しい費目"));
        ASSERT_GE(r, 0);
        EXPECT_EQ(grd(w, 1)->TextMatrix(r, 1), "4,321");
    }
    ASSERT_TRUE(!QFile::exists(marker) || QFile::remove(marker));
    auto w = open();
    EXPECT_EQ(grd(*w, 1)->TextMatrix(itemRow(*w, QStringLiteral("新しい費目")), 1), "4,321");
    for (int i = 0; i < 200 && !QFile::exists(marker); ++i) QTest::qWait(10);
    EXPECT_TRUE(QFile::exists(marker)) << "the year's database was written after the first paint";
}

TEST_F(Totals, LedgerWithoutExpenseItemsShowsOnlyTheMessage)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM 費目 WHERE HmkType=1");
    basHimoku::SubLoadHimokuTbl();
    auto w = open();
    EXPECT_TRUE(w->findChild<QLabel*>("lblGekkeiMsg")->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>("lblGekkeiMsg")->text(),
              QStringLiteral("支出の費目が登録されていません"));
    EXPECT_EQ(grd(*w, 1)->Rows(), 0);
    EXPECT_EQ(grd(*w, 0)->TextMatrix(1, 1), "");
}

TEST_F(Totals, SwitchIsStoredAndTheWindowOpensAsStored)
{
    kakei().SuitouIniPath =
        platform::testing::makeTempFolder("suitou-ini") + QStringLiteral("suitou.ini");
    {
        auto w = open();
        EXPECT_TRUE(w->totals()->isVisible());
        w->totals()->SubSetGekkeiDisp(false, w->book(), 1);
        EXPECT_FALSE(w->totals()->isVisible());
        EXPECT_EQ(basNew4::FncGetGekkeiDisp(), "0");
        w->close();
    }
    auto w = open();
    EXPECT_FALSE(w->totals()->isVisible());
    EXPECT_EQ(w->totals()->GekkeiDispFlg, 0);
    // Switched on again, it reads the month at once.
    w->totals()->SubSetGekkeiDisp(true, w->book(), 1);
    EXPECT_TRUE(w->totals()->isVisible());
    EXPECT_EQ(grd(*w, 0)->TextMatrix(1, 1), "300,000");
    EXPECT_EQ(basNew4::FncGetGekkeiDisp(), "1");
    kakei().SuitouIniPath.clear();
}

TEST_F(Totals, DayViewCoversTheWholeMonthOfTheDay)
{
    SuitouBook book;
    book.DispMode = 1;
    kakei().WorkDate = 20050517;
    EXPECT_EQ(SuitouTotals::FncPeriodOf(book, 1), 2);
    kakei().WorkDate = 20070101;
    EXPECT_EQ(SuitouTotals::FncPeriodOf(book, 1), 0) << "outside the data year";
    book.DispMode = 0;
    EXPECT_EQ(SuitouTotals::FncPeriodOf(book, 3), 3);
}

}  // namespace
}  // namespace homeledger
