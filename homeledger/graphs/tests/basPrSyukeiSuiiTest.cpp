// The printed yearly trend table through the totals print dialog, printed to PDF and read
// back: font sizes of amounts, month headings, page breaks, shading and cancelling.
#include <QLabel>

#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/graphs/basPrSyukeiSuii.h"
#include "homeledger/graphs/frmPRSELECT3.h"
#include "homeledger/graphs/tests/GraphTestSupport.h"

namespace homeledger {
namespace {

using namespace graphtest;

// Each test hands its tables to basPrSyukeiSuii with handOver, opens the dialog, prints through
// its button and looks up words by text and position in the resulting PDF. The year and the clock
// are fixed, since both appear on the page.
class TrendTable : public GraphTest
{
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        kakei().CurDataYear = 2004;
        kakeibo::SubSetClock([] { return QDate(2005, 5, 6); });
    }
    void TearDown() override
    {
        // The clock is set through a static call and would outlast this fixture, so it is taken
        // out again before the base class tears down.
        kakeibo::SubSetClock(nullptr);
        GraphTest::TearDown();
    }
    // Income item r spends amount(r, j) in month j; months from 25 March 2004.
    void handOver(int incomes, int expenses, int accounts,
                  const std::function<int32_t(int, int)>& amount, int16_t mode = 2)
    {
        kakei().HimokuInTbl = items(incomes, 0, QStringLiteral("収入"));
        kakei().HimokuOutTbl = items(expenses, 1, QStringLiteral("支出"));
        kakei().KouzaTbl.clear();
        for (int a = 0; a < accounts; ++a)
            kakei().KouzaTbl.push_back(
                account(QStringLiteral("口座%1").arg(a + 1), int16_t(a + 1)));
        // Slot 0 stays unused, 1 to 12 are the months and 13 is the year column. Slot 13 gets
        // amount(r, 13) like any month, not a sum: a constant 1000 leaves 1000 there, not 12000.
        std::vector<SuiiRec> table(14);
        for (int j = 1; j <= 13; ++j) {
            SuiiRec& rec = table[size_t(j)];
            // Items count from 1, so their vectors hold one entry more than there are items;
            // accounts count from 0. Only income gets amounts, expenses and balances stay zero.
            rec.InTbl.assign(size_t(incomes + 1), 0);
            rec.OutTbl.assign(size_t(expenses + 1), 0);
            rec.ZanTbl.assign(size_t(accounts), 0);
            for (int r = 1; r <= incomes; ++r) rec.InTbl[size_t(r)] = amount(r, j);
        }
        basPrSyukeiSuii::SubSetPrintMode(mode);
        basPrSyukeiSuii::SubSetPrintTbl(table, 0);
        // In budget mode the same table also serves as the budget, so that each difference is zero
        // until a test replaces it.
        if (mode == 1) basPrSyukeiSuii::SubSetPrintTbl(table, 2);
        std::vector<int32_t> months(13, 0);
        // Dates are yyyymmdd numbers. Month 1 gives (1 + 1) % 12 + 1 = 3, so 20040325; month 10
        // gives 20041225; month 11 wraps to January and takes the next year, 20050125; month 12 is
        // 20050225.
        for (int j = 1; j <= 12; ++j)
            months[size_t(j)] = (j <= 10 ? 2004 : 2005) * 10000 + ((j + 1) % 12 + 1) * 100 + 25;
        basPrSyukeiSuii::SubSetPrintTbl2(months, 12);
    }
    std::unique_ptr<frmPRSELECT3> openDialog()
    {
        auto dialog = std::make_unique<frmPRSELECT3>();
        dialog->setOpt1(4);
        dialog->show();
        return dialog;
    }
    pdftext::Document printed(frmPRSELECT3& dialog, const QString& name)
    {
        // The output name has to be set before the click, because the click prints straight to it.
        // If no file appears, an empty Document goes back and the caller's check on ok has to
        // catch it.
        const QString pdf = pdfNamed(name);
        click(&dialog, "cmdPR_0");
        if (!QFile::exists(pdf)) return {};
        return pdftext::read(pdf);
    }
    static double height(const pdftext::Word& w) { return w.yMax - w.yMin; }
    // Turns the word's vertical centre from points into millimetres and counts rows of 5 mm from
    // 20 mm below the top edge. A centre at 187.5 mm gives 167.5 / 5 = 33.5, so row 33. The cast
    // cuts toward zero, so a word up to 5 mm above the table also reads as row 0.
    static int rowOf(const pdftext::Word& w) { return int(((w.yMin + w.yMax) / 2 / kPt - 20) / 5); }
};

TEST_F(TrendTable, AmountsShrinkFromAMillionAndMonthsAreHeadedByTheirFirstDay)
{
    // Item 1 has the largest amount below a million in each month, item 2 exactly a million in
    // month 1, so both sides of the font limit are on one page.
    handOver(2, 1, 1, [](int r, int j) { return r == 1 ? 999999 : (j == 1 ? 1000000 : 0); });
    auto dialog = openDialog();
    EXPECT_EQ(dialog->findChild<QLabel*>("lblTitle")->text(),
              QStringLiteral("年間推移を印刷します。"));
    EXPECT_EQ(dialog->findChild<QLabel*>("lblPRType_0")->text(),
              QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。"));
    const pdftext::Document doc = printed(*dialog, QStringLiteral("trend-fonts"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NEAR(doc.pages[0].width, 297 * kPt, 0.6) << "A4 landscape";
    const pdftext::Word* small = doc.find(QStringLiteral("1,000,000"));
    const pdftext::Word* large = doc.find(QStringLiteral("999,999"));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    // 7/6 is about 1.167, and the tolerance is narrow enough that two equal font sizes, with a
    // ratio of 1, would fail.
    EXPECT_NEAR(height(*large) / height(*small), 7.0 / 6.0, 0.08);
    // The first month runs from 25 March into April and is headed March; the twelfth starts on 25
    // February 2005.
    EXPECT_NE(doc.find(QStringLiteral("2004年03月")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("2005年02月")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("(2004年度)")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("出力日：2005年05月06日")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("-")), nullptr) << "no comparison: a dash in its cells";
}

TEST_F(TrendTable, ThirtyTwoIncomeItemsCloseThePageBelowTheTotal)
{
    handOver(32, 1, 1, [](int r, int) { return r; });
    auto dialog = openDialog();
    const pdftext::Document doc = printed(*dialog, QStringLiteral("trend-32"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    const pdftext::Word* total = doc.find(QStringLiteral("収入合計"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->page, 0);
    // Row 0 is the heading and the 32 items take rows 1 to 32, which puts the total in row 33 with
    // nothing after it on the page.
    EXPECT_EQ(rowOf(*total), 33);
    const pdftext::Word* expense = doc.find(QStringLiteral("支出"), 1);
    ASSERT_NE(expense, nullptr);
    EXPECT_EQ(rowOf(*expense), 0) << "page 2 opens with the expense heading in its band";
}

// With the budget: the band heads the year and budget columns for items, the account
// section's own heading row uses the account wording, and the differences read more income
// or less expense than budgeted as positive.
TEST_F(TrendTable, BudgetModeHeadsAndComparesEachSection)
{
    handOver(
        1, 1, 1, [](int, int) { return 1000; }, 1);
    // Starting from a copy of the actual table keeps all sizes and months alike, so only the two
    // year entries changed below can produce a difference.
    std::vector<SuiiRec> budget = kakei().SuiiPrint.Actual;
    budget[13].InTbl[1] = 1500;  // income 500 under its budget
    budget[13].OutTbl[1] = 900;  // expense 900 under its budget (it spent nothing)
    basPrSyukeiSuii::SubSetPrintTbl(budget, 2);
    auto dialog = openDialog();
    const pdftext::Document doc = printed(*dialog, QStringLiteral("trend-budget"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    // The text alone would not tell which section a value was printed in, so a word counts only in
    // the row where it belongs.
    auto inRow = [&](const QString& text, int row) {
        for (const pdftext::Word& w : doc.words)
            if (w.text == text && rowOf(w) == row) return true;
        return false;
    };
    // Row 0 is the band; 収入1 in row 1, 収入合計 2, 支出 3, 支出1 4, 支出合計 5, 口座残高 6.
    EXPECT_TRUE(inRow(QStringLiteral("予"), 0) || inRow(QStringLiteral("予　算"), 0));
    EXPECT_TRUE(inRow(QStringLiteral("-500"), 1)) << "income: actual - budget";
    EXPECT_TRUE(inRow(QStringLiteral("900"), 4)) << "expense: budget - actual";
    EXPECT_TRUE(inRow(QStringLiteral("目標残高"), 6));
    // The heading has a wide space between its characters, so the reader may return it whole or in
    // pieces; either form is accepted.
    EXPECT_TRUE(inRow(QStringLiteral("比"), 6) || inRow(QStringLiteral("比　較"), 6));
}

TEST_F(TrendTable, TotalRowsAreShadedGrey)
{
    handOver(1, 1, 1, [](int, int) { return 10; });
    auto dialog = openDialog();
    printed(*dialog, QStringLiteral("trend-shaded"));
    int grey = 0;
    // Shading is not text, so the PDF words cannot show it; the drawing items recorded by the
    // printer are counted instead.
    for (const auto& item : printer().lastDocument().pages.at(0).items)
        if (item.kind == platform::printer::PageItem::Kind::Rect &&
            item.brush.color == QColor(200, 200, 200) && item.brush.style == 0)
            ++grey;
    EXPECT_EQ(grey, 3) << "income, expense and account totals";
}

TEST_F(TrendTable, CancelStopsAtTheNextPollAndNothingIsPrinted)
{
    // Sixty items are more than the 32 that fit above a total on one page, so a drawing that
    // ignored the cancel would close a page and fail the page count below.
    handOver(60, 1, 1, [](int r, int) { return r; });
    // The drawing itself stops at the first poll, after the income heading.
    common::clsPrint direct;
    direct.SubSetObj(&printer());
    direct.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    basPrSyukeiSuii::SubSetPrintObj(&direct);
    int polls = 0;
    EXPECT_FALSE(basPrSyukeiSuii::SubPrintSuii([&polls] {
        ++polls;
        return true;
    }));
    EXPECT_EQ(polls, 1);
    EXPECT_LE(printer().currentDocument().pages.size(), 1u) << "no page was closed";
    // The half-drawn document is dropped here, before the dialog starts its own run on the same
    // printer.
    direct.KillDoc();
    direct.EndDoc();

    // Through the dialog, the user's cancel discards the whole run.
    auto dialog = openDialog();
    // Counted after the direct drawing has ended, so only the dialog's run can change the number.
    const int sent = printer().documentsSent();
    pdfNamed(QStringLiteral("trend-cancelled"));
    answer = common::basModalShow::vbYes;
    // Queued before the click, because the click returns only when the run is over. The timer
    // fires while the drawing lets events run and the cancel window is up; were the window hidden,
    // nothing would be clicked, the run would finish and the count above would change.
    QTimer::singleShot(0, [] {
        if (auto* cancel = common::frmPrCancel::Instance(); cancel->isVisible())
            QTest::mouseClick(cancel->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    click(dialog.get(), "cmdPR_0");
    EXPECT_EQ(printer().documentsSent(), sent);
    EXPECT_FALSE(dialog->busy());
}

}  // namespace
}  // namespace homeledger
