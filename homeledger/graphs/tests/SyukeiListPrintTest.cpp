// The printed totals through the totals print dialog, printed to PDF and read back: account
// balances, free totals, the totals by item with and without the budget.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/graphs/frmPRSELECT3.h"
#include "homeledger/graphs/tests/GraphTestSupport.h"
#include "homeledger/testsupport/CashMonthFixture.h"

namespace homeledger {
namespace {

using namespace graphtest;

// Returns the dialog before it is shown, so that a test can hand in its tables first. Here code 0
// prints the totals by item and the accounts, 3 the free totals; comp 1 adds the budget columns.
std::unique_ptr<frmPRSELECT3> openDialog(int16_t code, int16_t comp = 0)
{
    auto dialog = std::make_unique<frmPRSELECT3>();
    dialog->setOpt1(code);
    dialog->setProCompFlg(comp);
    return dialog;
}

class ListPages : public GraphTest
{
protected:
    pdftext::Document printed(frmPRSELECT3& dialog, const QString& name)
    {
        const QString pdf = pdfNamed(name);
        dialog.show();
        click(&dialog, "cmdPR_0");
        if (!QFile::exists(pdf)) return {};
        return pdftext::read(pdf);
    }
    // The row of a word (rows of h mm from y 25) and its column (0 left, 1 right).
    static int rowOf(const pdftext::Word& w, double h)
    {
        // The middle of the word is used so that its font height does not matter: with rows of 8
        // mm a middle at 37 gives (37 - 25) / 8 = 1.5, row 1. The cast cuts towards zero, so a
        // word less than one row above y 25 also gives 0.
        return int(((w.yMin + w.yMax) / 2 / kPt - 25) / h);
    }
    static int columnOf(const pdftext::Word& w) { return w.xMin / kPt < 100 ? 0 : 1; }
};

TEST_F(ListPages, FelicaAccountsAreNeverPrintedAndLeaveNoGap)
{
    kakei().KouzaTbl = {account(QStringLiteral("普通預金"), 1),
                        account(QStringLiteral("電子マネー"), 2, 2),
                        account(QStringLiteral("定期預金"), 3)};
    auto dialog = openDialog(0);
    // One amount per account from index 0, the electronic money included though it is not printed;
    // leaving its 3000 out would shift the third amount.
    dialog->SetTbl({120000, 3000, 2147483647});
    dialog->show();
    auto* items = dialog->findChild<QCheckBox*>("chkSyuusi");
    auto* accounts = dialog->findChild<QCheckBox*>("chkKouza");
    EXPECT_TRUE(items->isChecked());
    EXPECT_TRUE(accounts->isEnabled());
    // A check box reacts only over its indicator and text, which the middle of a wide one can
    // miss; hence the point near the left edge. The two clicks take the items away and add the
    // accounts.
    QTest::mouseClick(items, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(accounts, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(dialog->findChild<QWidget*>("fra")->isVisible());
    const pdftext::Document doc = printed(*dialog, QStringLiteral("list-accounts"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u) << "the account pages alone, from page 1";
    EXPECT_NE(doc.find(QStringLiteral("口座残高照会")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("電子マネー")), nullptr);
    const pdftext::Word* second = doc.find(QStringLiteral("定期預金"));
    ASSERT_NE(second, nullptr);
    // Third in the list but second on the page: row 0 is the first account and row 1 follows
    // without a gap.
    EXPECT_EQ(rowOf(*second, 8), 1);
    EXPECT_NE(doc.find(QStringLiteral("#########")), nullptr) << "the overflow marker";
    EXPECT_NE(doc.find(QStringLiteral("120,000")), nullptr);
}

TEST(ListPagesDispIndex, KeptInPlaceZeroOrOneAndOtherPlacesIgnored)
{
    frmPRSELECT3 dialog;
    dialog.SubSetDispIndex(0, {3, 1, 2});
    dialog.SubSetDispIndex(1, {5});
    // Handed in last, so that the checks below also show places 0 and 1 untouched by it.
    dialog.SubSetDispIndex(2, {9, 9});
    EXPECT_EQ(dialog.dispIndex(0), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(dialog.dispIndex(1), (std::vector<int32_t>{5}));
}

TEST_F(ListPages, NothingTickedAsksForAnItem)
{
    auto dialog = openDialog(0);
    dialog->show();
    // The empty account list leaves the other box disabled, so clearing this one leaves nothing to
    // print.
    QTest::mouseClick(dialog->findChild<QCheckBox*>("chkSyuusi"), Qt::LeftButton, {}, QPoint(5, 5));
    const int sent = printer().documentsSent();
    pdfNamed(QStringLiteral("list-nothing"));
    click(dialog.get(), "cmdPR_0");
    EXPECT_EQ(messages, QStringList{QStringLiteral("印刷する項目をチェックしてください")});
    EXPECT_EQ(printer().documentsSent(), sent);
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("chkKouza")->isEnabled())
        << "a ledger without accounts";
}

TEST_F(ListPages, FortySevenFreeTotalsPutTheTotalAtTheTopOfTheRightColumn)
{
    kakei().JiyuTbl = items(47, 1, QStringLiteral("自由"));
    // Entries 1 to 46 add up to 4600; the last makes it 2147488200, above the int32_t limit of
    // 2147483647.
    std::vector<int32_t> amounts(48, 100);
    amounts[47] = 2147483600;  // the sum overflows on the last entry
    auto dialog = openDialog(3);
    dialog->SetFreeTbl(amounts);
    const pdftext::Document doc = printed(*dialog, QStringLiteral("list-free"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(dialog->findChild<QLabel*>("lblTitle")->text(),
              QStringLiteral("自由集計を印刷します。"));
    const pdftext::Word* first = doc.find(QStringLiteral("自由1"));
    const pdftext::Word* last = doc.find(QStringLiteral("自由47"));
    const pdftext::Word* total = doc.find(QStringLiteral("合　計"));
    // Reading the PDF back can split the word at its wide space, so its first character is
    // accepted too.
    if (!total) total = doc.find(QStringLiteral("合"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(total, nullptr);
    // Rows of 5 mm. The list starts at row 2 on the left and its entry 47 stands at row 0 on the
    // right, so the left column holds 46 entries in rows 2 to 47; the total takes the next row on
    // the right.
    EXPECT_EQ(rowOf(*first, 5), 2);
    EXPECT_EQ(columnOf(*first), 0);
    EXPECT_EQ(rowOf(*last, 5), 0);
    EXPECT_EQ(columnOf(*last), 1);
    EXPECT_EQ(rowOf(*total, 5), 1);
    EXPECT_EQ(columnOf(*total), 1);
    EXPECT_NE(doc.find(QStringLiteral("#########")), nullptr);
}

// The totals by item read the period's bookings of a real ledger.
class ItemPages : public cashtest::CashMonth
{
protected:
    void SetUp() override
    {
        // Must come first: it provides the ledger whose item lists and bookings the lines below
        // use.
        CashMonth::SetUp();
        ASSERT_TRUE(
            platform::printer::systemPrinter().setDevice(platform::printer::kPdfPrinterName));
        kakei().KikanFrYear = 2005;
        kakei().KikanFrMonth = 4;
        kakei().KikanFrDay = 1;
        kakei().KikanToYear = 2005;
        kakei().KikanToMonth = 4;
        kakei().KikanToDay = 30;
        out1 = kakei().HimokuOutTbl[1].HmkSeqCd;
        in1 = kakei().HimokuInTbl[1].HmkSeqCd;
        // Both bookings lie inside the period set above and must precede the work table, which
        // would otherwise lack them.
        put(row(1, out1, 20050403, 15000));
        put(row(0, in1, 20050425, 300000));
        // The totals window builds the item work table before it computes and prints.
        basKeisan::SubMakeQuerySuitou();
    }
    pdftext::Document print(frmPRSELECT3& dialog, const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        QFile::remove(pdf);
        platform::printer::systemPrinter().setOutputPdf(pdf);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
        return pdftext::read(pdf);
    }
    int32_t out1 = 0, in1 = 0;
};

TEST_F(ItemPages, TwoColumnsWithoutTheBudget)
{
    auto dialog = openDialog(0, 0);
    const pdftext::Document doc = print(*dialog, QStringLiteral("list-items"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("費目別の集計(費目)")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("(2005年4月1日から2005年4月30日まで)")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("15,000")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("300,000")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("予算金額")), nullptr);
}

TEST_F(ItemPages, BudgetColumnsCompareEachLevelZeroItem)
{
    auto dialog = openDialog(0, 1);
    // One entry more than the items, as index 0 is not used.
    std::vector<int32_t> in(size_t(tblCount(kakei().HimokuInTbl) + 1), 0);
    std::vector<int32_t> out(size_t(tblCount(kakei().HimokuOutTbl) + 1), 0);
    in[1] = 320000;
    out[1] = 20000;
    dialog->SubSetYosanTbl(in, out, {});
    const pdftext::Document doc = print(*dialog, QStringLiteral("list-items-budget"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("予算金額")), nullptr);
    // The difference is turned round by kind: income is actual less budget, 300000 - 320000, and
    // expense is budget less actual, 20000 - 15000.
    EXPECT_NE(doc.find(QStringLiteral("-20,000")), nullptr) << "income under its budget";
    EXPECT_NE(doc.find(QStringLiteral("5,000")), nullptr) << "expense under its budget";
}

// At item level 2 an item with sub-items is followed by a row of its own name with what was
// booked on it directly, then a row per sub-item.
TEST_F(ItemPages, SubItemsFollowTheirItem)
{
    basKeisan::SubLoadUtiwakeTbl(1, 1);
    ASSERT_GE(tblCount(kakei().UtiwakeOutTbl), 2)
        << "the ledger's first expense item has sub-items";
    // A copy, so it stays as it is even if a later call reloads the sub-item list.
    const HimokuTblRec sub = kakei().UtiwakeOutTbl[2];
    put(row(1, sub.HmkSeqCd, 20050405, 5000));
    // SetUp built the work table before this booking existed, so it is built again.
    basKeisan::SubMakeQuerySuitou();
    auto dialog = openDialog(0, 0);
    dialog->show();
    QTest::mouseClick(dialog->findChild<QRadioButton*>("Opt_1"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(dialog->itemLevel(), 2);
    const pdftext::Document doc = print(*dialog, QStringLiteral("list-items-sub"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("費目別の集計(費目＋内訳)")), nullptr);
    const QString name = kakei().HimokuOutTbl[1].HmkNm.trimmed();
    auto middle = [](const pdftext::Word& w) { return (w.yMin + w.yMax) / 2; };
    std::vector<double> rows;
    for (const pdftext::Word& w : doc.words)
        if (w.text == name && w.page == 0) rows.push_back(middle(w));
    ASSERT_GE(rows.size(), 2u) << "the item and its own row";
    // y grows down the page, so after sorting rows[0] is the item's total and rows[1] the row of
    // its direct bookings.
    std::sort(rows.begin(), rows.end());
    EXPECT_NEAR(rows[1] - rows[0], 5 * kPt, 1) << "its own row follows the item";
    const pdftext::Word* first = doc.find(sub.HmkNm.trimmed(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(middle(*first) - rows[1], 5 * kPt, 1) << "then its first sub-item";
    // The amount counts only on the sub-item's own line, with its middle within 2 points;
    // elsewhere on the page it would prove nothing.
    bool amount = false;
    for (const pdftext::Word& w : doc.words)
        amount = amount ||
                 (w.text == QStringLiteral("5,000") && std::abs(middle(w) - middle(*first)) < 2);
    EXPECT_TRUE(amount);
    // 15000 booked on the item itself plus 5000 on the sub-item.
    EXPECT_NE(doc.find(QStringLiteral("20,000")), nullptr) << "the item's total holds both";
}

}  // namespace
}  // namespace homeledger
