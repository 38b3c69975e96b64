// The printed bar graphs: the axis rounding, and pages printed to PDF through the graph print
// dialog as the graph window opens it.
#include <QLabel>

#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "homeledger/graphs/GraphPrint.h"
#include "homeledger/graphs/frmPRSELECT4.h"
#include "homeledger/graphs/tests/GraphTestSupport.h"
#include "platform/printer/PreviewControl.h"

namespace homeledger {
namespace {

using namespace graphtest;

// A range handed to YMAXMin and the range expected back. The name becomes the suffix of the test's
// name, so gtest accepts only letters, digits and underscores in it, and no duplicates.
struct RangeCase
{
    const char* name;
    int32_t max, min;
    int32_t roundedMax, roundedMin;
};

class AxisRange : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(AxisRange, RoundsOutwards)
{
    const RangeCase& c = GetParam();
    int32_t max = c.max, min = c.min;
    GraphPrint::YMAXMin(max, min);
    EXPECT_EQ(max, c.roundedMax);
    EXPECT_EQ(min, c.roundedMin);
}

// The top is rounded up to one leading digit followed by zeros: 11 gives 20 and 950 gives 1000,
// while 300 already fits. The bottom goes down to a multiple of a tenth of the rounded top: 123456
// gives 200000 and a step of 20000, so -1234 becomes -20000; under the same top -30000 becomes
// -40000. With a top of zero the bottom follows its own leading digit, -1234 to -2000. 2100000000
// would round up to 3000000000, which int32_t cannot hold, so 2000000000 comes back.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisRange,
    ::testing::Values(RangeCase{"SevenStays", 7, 0, 7, 0}, RangeCase{"TenStays", 10, 0, 10, 0},
                      RangeCase{"Eleven", 11, 0, 20, 0},
                      RangeCase{"ThreeHundredStays", 300, 0, 300, 0},
                      RangeCase{"NineFifty", 950, 0, 1000, 0},
                      RangeCase{"NineThousand", 9100, 0, 10000, 0},
                      RangeCase{"BelowZeroOnATenth", 123456, -1234, 200000, -20000},
                      RangeCase{"ThirtyThousandBelow", 200000, -30000, 200000, -40000},
                      RangeCase{"OnlyBelowZero", 0, -1234, 0, -2000},
                      RangeCase{"Capped", 2100000000, 0, 2000000000, 0}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// Prints through a real frmPRSELECT4 and reads the pages back. The amounts run parallel to the
// list in kakei() that opt2 selects: these tests use 1 for expense items, 2 for accounts and 4 for
// cards. Item lists and their amounts begin at index 1, the card list at index 0.
class GraphPages : public GraphTest
{
protected:
    // The dialog as the graph window sets it up.
    std::unique_ptr<frmPRSELECT4> open(int16_t opt2, const std::vector<int32_t>& table,
                                       int16_t mode = 0, const std::vector<int32_t>& comp = {})
    {
        auto dialog = std::make_unique<frmPRSELECT4>();
        dialog->setOpt2(opt2);
        dialog->setSyori(0);
        dialog->SetTbl(table);
        dialog->setMode(mode);
        // comp is passed on only for a comparison; with mode 0 it is dropped without notice.
        if (mode != 0) dialog->PreSetTbl(comp);
        dialog->setTitleCap(QStringLiteral("支出の集計グラフを印刷します。"));
        dialog->setProPrintMukiFlg(0);
        dialog->show();
        return dialog;
    }
    pdftext::Document printed(frmPRSELECT4& dialog, const QString& name)
    {
        // Naming the PDF also deletes an old one, so a file found after the click comes from this
        // run.
        const QString pdf = pdfNamed(name);
        click(&dialog, "cmdPR_0");
        if (!QFile::exists(pdf)) return {};
        return pdftext::read(pdf);
    }
};

TEST_F(GraphPages, NegativeAmountWidensTheAxisBelowZero)
{
    kakei().HimokuOutTbl = items(2, 1);
    // Index 0 is a filler; the two items get 123456 and -1234, the pair that the rounding turns
    // into 200000 and -20000.
    auto dialog = open(1, {0, 123456, -1234});
    EXPECT_EQ(dialog->periodText(), QStringLiteral("(2008年4月1日から2009年3月31日まで)"));
    const pdftext::Document doc = printed(*dialog, QStringLiteral("graph-negative"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NEAR(doc.pages[0].width, 210 * kPt, 0.6);
    EXPECT_NE(doc.find(QStringLiteral("集計グラフ(支出費目)")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("(円)")), nullptr);
    const pdftext::Word* bottom = doc.find(QStringLiteral("-20,000"));
    const pdftext::Word* top = doc.find(QStringLiteral("200,000"));
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);
    // The plot of the first slot runs from y 110 (bottom) up to y 30.
    EXPECT_NEAR((bottom->yMin + bottom->yMax) / 2 / kPt, 110, 1.5);
    // Label middles are converted from points to millimetres. y grows downwards, so the higher
    // amount has the smaller y.
    EXPECT_NEAR((top->yMin + top->yMax) / 2 / kPt, 30, 1.5);
    EXPECT_EQ(doc.find(QStringLiteral("-40,000")), nullptr) << "one grid line below zero";
}

TEST_F(GraphPages, HundredFiftyMillionPrintsInTenThousands)
{
    kakei().HimokuOutTbl = items(2, 1);
    // 150000000 rounds up to 200000000, shown as 20,000 in units of 10000; a tenth of that, 2,000,
    // is the first grid step.
    auto dialog = open(1, {0, 150000000, 12345});
    const pdftext::Document doc = printed(*dialog, QStringLiteral("graph-manyen"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("(万円)")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("20,000")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("2,000")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("200,000,000")), nullptr);
}

TEST_F(GraphPages, FourteenthItemStandsAloneInTheSecondSlot)
{
    // One-character names come back from the vertical writing as words of their own.
    const QString names = QStringLiteral("甲乙丙丁戊己庚辛壬癸子丑寅卯");
    HimokuTbl table(15);
    std::vector<int32_t> amounts(15, 0);
    for (int k = 1; k <= 14; ++k) {
        table[size_t(k)].HmkNm = names.mid(k - 1, 1);
        amounts[size_t(k)] = 1000 * k;
    }
    kakei().HimokuOutTbl = table;
    auto dialog = open(1, amounts);
    const pdftext::Document doc = printed(*dialog, QStringLiteral("graph-fourteen"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    // Position p of a slot writes its name between x 45 + 10p + 2 and + 9, from 2 mm under the
    // plot: y 112 in the first slot, 237 in the second.
    EXPECT_EQ(wordsIn(doc, 0, 45 + 120 + 1, 111, 45 + 130, 120).size(), 1u) << "13th at the end";
    // The box spans the whole row of names, so a second name anywhere under this slot would break
    // the count. The fourteenth item takes position 0, where the writing runs from x 47 to 54 and
    // has its middle at 50.5, which is 45 + 5.5.
    const auto second = wordsIn(doc, 0, 44, 236, 190, 250);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, QStringLiteral("卯"));
    EXPECT_NEAR((second[0].xMin + second[0].xMax) / 2 / kPt, 45 + 5.5, 1.5);
}

TEST_F(GraphPages, EmptyAccountListPrintsNothing)
{
    const int sent = printer().documentsSent();
    auto dialog = open(2, {});
    pdfNamed(QStringLiteral("graph-no-accounts"));
    click(dialog.get(), "cmdPR_0");
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "データが登録されていませんので、印刷処理を行いませんでした。")});
    EXPECT_EQ(printer().documentsSent(), sent);
    EXPECT_FALSE(dialog->busy());
}

TEST_F(GraphPages, CardsComparedWithTheBudgetShowTheLegend)
{
    CreditListRec card;
    card.CreditNm = QStringLiteral("ガス");
    kakei().CreditTbl = {card};
    auto dialog = open(4, {5000}, 1, {8000});
    const pdftext::Document doc = printed(*dialog, QStringLiteral("graph-cards"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("クレジット使用金額グラフ")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("予算との比較")), nullptr);
    // The comparison bar stands 1 mm right of the 3-mm bar, in light cyan.
    const auto& items = printer().lastDocument().pages.at(0).items;
    // The PDF is read back as words, not bars, so rectangles are counted by fill colour in the
    // printer's own record of the page.
    int cyan = 0, blue = 0;
    for (const auto& item : items) {
        if (item.kind != platform::printer::PageItem::Kind::Rect) continue;
        if (item.brush.color == QColor(0, 255, 255)) ++cyan;
        if (item.brush.color == QColor(0, 0, 255)) ++blue;
    }
    EXPECT_EQ(cyan, 2) << "the legend box and the comparison bar";
    EXPECT_EQ(blue, 1);
}

TEST_F(GraphPages, CancelStopsBeforeTheNextSlotAndNothingIsPrinted)
{
    kakei().HimokuOutTbl = items(40, 1);
    std::vector<int32_t> amounts(41, 500);
    auto dialog = open(1, amounts);
    const int sent = printer().documentsSent();
    pdfNamed(QStringLiteral("graph-cancelled"));
    // Message boxes raised from here on get Yes instead of the default OK.
    answer = common::basModalShow::vbYes;
    bool openWhileDrawing = false;
    // Set before the click, because the click returns only when the print run has ended; the zero
    // timer fires once the drawing lets events through.
    QTimer::singleShot(0, [&] {
        // The dialog stays while the pages still read its tables.
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
        openWhileDrawing = dialog->isVisible();
        // Instance() gives the window whether or not a run is showing it, so it is pressed only
        // while visible.
        if (auto* cancel = common::frmPrCancel::Instance(); cancel->isVisible())
            QTest::mouseClick(cancel->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    click(dialog.get(), "cmdPR_0");
    EXPECT_TRUE(openWhileDrawing);
    // 40 items would fill two pages, yet the count has not moved: nothing of the started document
    // was sent.
    EXPECT_EQ(printer().documentsSent(), sent);
    EXPECT_FALSE(dialog->busy());
}

// 閉じる pressed while the pages are drawn lets the drawing end, prints every page and then
// closes the dialog; the close box at that moment is refused.
TEST_F(GraphPages, CloseDuringThePrintClosesOnceEveryPageIsDrawn)
{
    kakei().HimokuOutTbl = items(40, 1);
    std::vector<int32_t> amounts(41, 500);
    auto dialog = open(1, amounts);
    const QString pdf = pdfNamed(QStringLiteral("graph-closed-while-drawing"));
    int unloads = 0;
    QObject::connect(dialog.get(), &frmPRSELECT4::ULoadForm, [&] { ++unloads; });
    bool openAfterCloseBox = false;
    bool openAfterClose = false;
    QTimer::singleShot(0, [&] {
        dialog->close();
        openAfterCloseBox = dialog->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
        openAfterClose = dialog->isVisible();
    });
    click(dialog.get(), "cmdPR_0");
    EXPECT_TRUE(openAfterCloseBox);
    EXPECT_TRUE(openAfterClose);
    ASSERT_TRUE(QFile::exists(pdf));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    // At 13 names to a slot, 40 items need four slots (13, 13, 13 and 1), and a page holds two.
    EXPECT_EQ(doc.pages.size(), 2u) << "40 items: two slots, then two";
    EXPECT_FALSE(dialog->isVisible());
    // The refused close must not have sent the signal, and the delayed one sends it once.
    EXPECT_EQ(unloads, 1);
}

TEST_F(GraphPages, PreviewShowsThePagesAndASecondRunDrawsTheSame)
{
    kakei().HimokuOutTbl = items(27, 1);
    std::vector<int32_t> amounts(28, 0);
    for (int k = 1; k <= 27; ++k) amounts[size_t(k)] = 1000 * k;
    auto dialog = open(1, amounts);
    std::vector<int> pages;
    for (int run = 0; run < 2; ++run) {
        // The helper is armed anew for each run, as its timer ends after one preview, and before
        // the click that opens the window.
        whenPreview([&pages](common::frmPreViewMain* preview) {
            pages.push_back(preview->vsPrn()->PageCount());
            saveShot(preview, QStringLiteral("graph-preview"));
        });
        click(dialog.get(), "cmdPR_3");
    }
    // 27 items fill slots of 13, 13 and 1. The second run gives 2 again and not 4, so no pages are
    // carried over from the first.
    EXPECT_EQ(pages, (std::vector<int>{2, 2})) << "27 items: two slots, then one";
    click(dialog.get(), "cmdPR_2");
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace homeledger
