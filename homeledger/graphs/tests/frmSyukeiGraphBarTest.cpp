// The totals graph driven as a person would: kinds, pie, comparison, scrolling and the print
// hand-over, with the tables a totals window would give it.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QToolButton>
#include <QValueAxis>

#include "common/print/frmPreViewMain.h"
#include "homeledger/graphs/frmPRSELECT4.h"
#include "homeledger/graphs/frmSyukeiGraphBar.h"
#include "homeledger/graphs/tests/GraphTestSupport.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/uiprobe/LookAndFitRules.h"

namespace homeledger {
namespace {

using namespace graphtest;
using platform::flexgrid::FlexGrid;

// Opens the real window with tables as a totals window would pass them, then clicks its options
// and reads the result from the chart, its scene and the list beside it. Item tables leave slot 0
// unused, so item k has its amount at index k.
class BarGraph : public GraphTest
{
protected:
    // Opens the graph as the totals window does: level 0 with the three tables.
    std::unique_ptr<frmSyukeiGraphBar> open(const std::vector<int32_t>& in,
                                            const std::vector<int32_t>& out,
                                            const std::vector<int32_t>& accounts = {},
                                            int16_t mode = 0,
                                            const std::vector<int32_t>& preIn = {},
                                            const std::vector<int32_t>& preOut = {})
    {
        auto w = std::make_unique<frmSyukeiGraphBar>();
        w->setSyori(0);
        w->setOpt(0);
        w->setHikakuMode(mode);
        // An empty vector means that the table is not handed over at all; a table with only slot
        // 0, as {0}, is handed over and simply holds no items.
        if (!in.empty()) w->SetTbl(in, 0);
        if (!out.empty()) w->SetTbl(out, 1);
        if (!accounts.empty()) w->SetTbl(accounts, 2);
        if (mode != 0) {
            w->PreSetTbl(preIn, 0);
            w->PreSetTbl(preOut, 1);
        }
        w->show();
        // The tests click and measure right away, so the window has to be on screen with its
        // layout done.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    static QString unit(QWidget& w) { return w.findChild<QLabel*>("lbl")->text(); }
    // Gives null when there is no upright value axis, as in a chart without axes. The callers use
    // the result directly, so call it only while bars are shown.
    static QValueAxis* yAxis(frmSyukeiGraphBar& w)
    {
        const auto axes = w.chart()->axes(Qt::Vertical);
        return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
    }
    // The texts the chart's scene shows.
    static QStringList drawnTexts(frmSyukeiGraphBar& w)
    {
        QStringList shown;
        for (QGraphicsItem* item : w.chart()->scene()->items()) {
            if (!item->isVisible()) continue;
            // The two text item classes are not derived from each other, so both have to be tried.
            // The simple one is no QObject, which rules out qobject_cast.
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(item)) shown << t->toPlainText();
            if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item)) shown << t->text();
        }
        return shown;
    }
    static void choose(QWidget& w, const char* name)
    {
        auto* option = w.findChild<QAbstractButton*>(name);
        ASSERT_NE(option, nullptr) << name;
        // Clicks on the button's mark at the left edge, halfway down, since an option takes no
        // clicks on the empty space to the right of its text.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(5, option->height() / 2));
        QCoreApplication::processEvents();
    }
};

TEST_F(BarGraph, UnitSwitchesToTenThousandsFromAMillion)
{
    kakei().HimokuInTbl = items(2, 0);
    // 999990 is already a whole ten, so the axis ends there, below a million, and the unit stays
    // yen.
    auto below = open({0, 999990, 10}, {});
    EXPECT_EQ(unit(*below), QStringLiteral("（円）"));
    EXPECT_EQ(below->upperBound(), 999990);
    EXPECT_DOUBLE_EQ(yAxis(*below)->max(), 999990);
    EXPECT_EQ(below->windowTitle(), QStringLiteral("集計グラフ　収入費目   "));
    below->close();

    // 999995 is itself below a million, but its bound rounds up to 1000000, and the bound decides
    // the unit. The axis then ends at 1000000 / 10000 = 100, while upperBound still reports yen.
    auto above = open({0, 999995, 10}, {});
    EXPECT_EQ(unit(*above), QStringLiteral("（万円）"));
    EXPECT_EQ(above->upperBound(), 1000000);
    EXPECT_DOUBLE_EQ(yAxis(*above)->max(), 100);
    auto* list = above->findChild<FlexGrid*>("grdHimokuList");
    EXPECT_EQ(list->TextMatrix(0, 2), QStringLiteral(" ¥999,995")) << "the list stays in yen";
    EXPECT_EQ(list->TextMatrix(0, 1), QStringLiteral("費目1"));
    saveShot(above.get(), QStringLiteral("bargraph-manyen"));
}

// The value axis is marked every computed step with thousands separators, as the printed graph
// is, and the list shows each amount whole.
TEST_F(BarGraph, TheAxisGoesByItsStepWithSeparatorsAndTheAmountShowsWhole)
{
    kakei().HimokuInTbl = items(1, 0);
    // 65000 is more than half of 100000, so the step is 10000 and the last mark is 60000, below
    // the axis end of 65000.
    auto w = open({0, 65000}, {});
    QCoreApplication::processEvents();
    QStringList shown;
    for (QGraphicsItem* item : w->chart()->scene()->items()) {
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible())
            shown << t->toPlainText();
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item); t && t->isVisible())
            shown << t->text();
    }
    for (const char* label : {"0", "10,000", "20,000", "30,000", "40,000", "50,000", "60,000"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(label)))
            << label << " in " << shown.join('|').toStdString();
    // These are the quarters of 65000, the marks an axis cut into equal parts would carry; they
    // are looked for with and without separators.
    for (const char* label : {"16250", "16,250", "32500", "32,500", "48750", "48,750"})
        EXPECT_FALSE(shown.contains(QString::fromLatin1(label))) << label;

    auto* list = w->findChild<FlexGrid*>("grdHimokuList");
    const QString amount = list->TextMatrix(0, 2);
    EXPECT_EQ(amount, QStringLiteral(" ¥65,000"));
    // Compares the column with the width of the text in the list's own font, so the check holds
    // whatever font the machine uses.
    EXPECT_GE(list->columnWidth(2), QFontMetrics(list->font()).horizontalAdvance(amount))
        << "the amount is cut short";
}

TEST_F(BarGraph, PieLabelsSharesAndLeavesZeroUnlabelled)
{
    HimokuTbl in = items(3, 0);
    in[1].HmkNm = QStringLiteral("給与");
    in[2].HmkNm = QStringLiteral("賞与");
    in[3].HmkNm = QStringLiteral("雑収入");
    kakei().HimokuInTbl = in;
    // The shares are 300 / 400 = 75% and 100 / 400 = 25%. The item with 0 still gets a slice,
    // which keeps slices and list rows in step, but no label.
    auto w = open({0, 300, 100, 0}, {});
    choose(*w, "optGraphKind_1");
    const auto series = w->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto* pie = qobject_cast<QPieSeries*>(series.first());
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 3);
    const QStringList drawn = drawnTexts(*w);
    EXPECT_TRUE(drawn.contains(QStringLiteral("給与 75%"))) << drawn.join('|').toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("賞与 25%"))) << drawn.join('|').toStdString();
    for (const QString& text : drawn)
        EXPECT_FALSE(text.startsWith(QStringLiteral("雑収入"))) << "the zero item has no label";
    EXPECT_FALSE(w->findChild<QToolButton*>("imgSubToolIcon_0")->isVisible())
        << "the pie is not printed";
    auto* list = w->findChild<FlexGrid*>("grdHimokuList");
    EXPECT_EQ(list->CellBackColor(0, 0), pie->slices()[0]->color());
    saveShot(w.get(), QStringLiteral("bargraph-pie"));
}

TEST_F(BarGraph, ScrolledListKeepsEachBarsColour)
{
    kakei().HimokuInTbl = items(1, 0);
    kakei().HimokuOutTbl = items(30, 1);
    std::vector<int32_t> out(31, 0);
    for (int k = 1; k <= 30; ++k) out[size_t(k)] = 1000 * k;
    auto w = open({0, 5}, out);
    choose(*w, "optSyukeiKind_1");
    // The colours are read before scrolling, so the later comparison shows that an item keeps its
    // colour when its bar moves to another place.
    std::vector<QColor> atTop(31);
    for (int k = 1; k <= 30; ++k) atTop[size_t(k)] = w->itemColor(k);
    auto* list = w->findChild<FlexGrid*>("grdHimokuList");
    // List rows count from 0, so a top row of 5 puts item 6 first and leaves items 6 to 30, which
    // makes 25 bars.
    list->setTopRow(5);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->TopRow(), 5);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible())
        << "swatch, name and amount side by side beside the upright scroll bar";

    const auto series = w->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto* bars = qobject_cast<QStackedBarSeries*>(series.first());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 25) << "items 6 to 30";
    // Scrolling builds the chart again; axes left over from the drawing before would show up here
    // as a second pair.
    EXPECT_EQ(w->chart()->axes(Qt::Vertical).size(), 1);
    EXPECT_EQ(w->chart()->axes(Qt::Horizontal).size(), 1);
    // Each item has a bar set of its own, which gives it its own colour, and the set holds its
    // amount at its own position. For k = 0 that is item 6 in list row 5 with 6000 at position 0;
    // for k = 24 it is item 30 with 30000 at position 24.
    for (int k = 0; k < 25; ++k) {
        SCOPED_TRACE(k);
        QBarSet* set = bars->barSets()[k];
        EXPECT_EQ(set->label(), QStringLiteral("費目%1").arg(6 + k));
        EXPECT_EQ(set->color(), atTop[size_t(6 + k)]);
        EXPECT_EQ(list->CellBackColor(5 + k, 0), set->color()) << "the swatch matches";
        EXPECT_DOUBLE_EQ(set->at(k), 1000.0 * (6 + k));
    }
    // Hovering a bar names its item.
    Q_EMIT bars->barSets()[3]->hovered(true, 3);
    // Bar 3 of the scrolled view is item 6 + 3 = 9, so the name has to follow the scroll position
    // and not the bar's bare index.
    auto* onBar = w->findChild<QLabel*>("OnBar");
    EXPECT_TRUE(onBar->isVisible());
    EXPECT_EQ(onBar->text(), QStringLiteral("費目9"));
    saveShot(w.get(), QStringLiteral("bargraph-scrolled"));
}

TEST_F(BarGraph, ComparisonBarsFollowTheScrollAndPrintWithTheComparison)
{
    kakei().HimokuInTbl = items(1, 0);
    kakei().HimokuOutTbl = items(30, 1);
    kakei().KouzaTbl = {account(QStringLiteral("普通"), 1)};
    std::vector<int32_t> out(31, 0), budget(31, 0);
    // The expenses reach at most 30000 while each budget is 2000000, so only the comparison can
    // push the unit to ten thousands.
    for (int k = 1; k <= 30; ++k) {
        out[size_t(k)] = 1000 * k;
        budget[size_t(k)] = 2000000;
    }
    auto w = open({0, 5}, out, {70000}, 1, {0, 9}, budget);
    choose(*w, "optSyukeiKind_1");
    auto* compare = w->findChild<QCheckBox*>("chk_1");
    ASSERT_TRUE(compare->isVisible());
    EXPECT_EQ(compare->text(), QStringLiteral("予算との比較をする"));
    QTest::mouseClick(compare, Qt::LeftButton, {}, QPoint(5, compare->height() / 2));
    ASSERT_TRUE(compare->isChecked());
    EXPECT_EQ(unit(*w), QStringLiteral("（万円）")) << "only the comparison passes a million";

    auto* list = w->findChild<FlexGrid*>("grdHimokuList");
    list->setTopRow(5);
    QCoreApplication::processEvents();
    auto* bars = qobject_cast<QBarSeries*>(w->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    // With a comparison there are two sets for the whole chart, the actual amounts and the budget,
    // in place of one set for each item. Colour can then no longer tell the items apart, so the
    // axis and the list's first column carry item numbers.
    ASSERT_EQ(bars->count(), 2);
    auto* x = qobject_cast<QBarCategoryAxis*>(w->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->categories().first(), QStringLiteral("6"));
    EXPECT_EQ(x->categories().last(), QStringLiteral("30"));
    EXPECT_EQ(list->TextMatrix(5, 0), QStringLiteral("(6)"));

    // The print icon hands the comparison on; the dialog previews the pages.
    pdfNamed(QStringLiteral("bargraph-print"));
    click(w.get(), "imgSubToolIcon_0");
    frmPRSELECT4* dialog = w->printDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mode(), 1);
    EXPECT_EQ(dialog->opt2(), 1);
    // The budget for expenses is expected because expenses are the kind chosen; the income budget
    // {0, 9} must not be passed on.
    EXPECT_EQ(dialog->comparisonTable(), budget);
    EXPECT_EQ(dialog->findChild<QLabel*>("lblTitle")->text(),
              QStringLiteral("支出の集計グラフを印刷します。"));
    bool previewed = false;
    // Set up before the click, because the preview is modal and the click returns only after it
    // has closed.
    whenPreview([&previewed](common::frmPreViewMain* preview) {
        previewed = true;
        saveShot(preview, QStringLiteral("bargraph-print-preview"));
    });
    click(dialog, "cmdPR_3");
    EXPECT_TRUE(previewed);
    click(dialog, "cmdPR_2");
    // Lets the window handle the dialog's unloading. The dialog pointer must not be used after
    // this.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->printDialog(), nullptr) << "released when the dialog unloads";

    // The account balances are never compared.
    choose(*w, "optSyukeiKind_2");
    EXPECT_FALSE(compare->isChecked());
    EXPECT_FALSE(compare->isEnabled());
}

TEST_F(BarGraph, WithoutIncomeItemsTheExpensesAreShown)
{
    kakei().HimokuInTbl = items(0, 0);
    kakei().HimokuOutTbl = items(2, 1);
    // The income table holds slot 0 alone, so there is nothing to show for kind 0 and the window
    // moves on to the expenses by itself, although open asked for 0.
    auto w = open({0}, {0, 100, 200});
    EXPECT_EQ(w->Opt(), 1);
    EXPECT_TRUE(w->findChild<QRadioButton*>("optSyukeiKind_1")->isChecked());
    EXPECT_FALSE(w->findChild<QRadioButton*>("optSyukeiKind_0")->isEnabled());
    EXPECT_EQ(w->shownCount(), 2);
}

TEST_F(BarGraph, PieOfFortyItemsDrawsEverySlice)
{
    kakei().HimokuInTbl = items(40, 0);
    std::vector<int32_t> in(41, 10);
    auto w = open(in, {});
    // The bar view shows at most 25 of the 40 items at a time, while the pie has to hold them all.
    EXPECT_EQ(w->shownCount(), 25);
    choose(*w, "optGraphKind_1");
    auto* pie = qobject_cast<QPieSeries*>(w->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), 40);
    // processEvents by itself does not carry out deletions asked for with deleteLater when it is
    // called outside a running event loop, so they are sent explicitly. Otherwise items of the bar
    // view could still be in the scene when it is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QList<platform::uiprobe::FitFault> faults;
    // The check gathers what it finds in the list, and each entry becomes a failure of its own, so
    // one run reports them all.
    platform::uiprobe::rules::checkPictureDrawings(faults, w.get());
    for (const platform::uiprobe::FitFault& f : faults) ADD_FAILURE() << f.detail.toStdString();
    saveShot(w.get(), QStringLiteral("bargraph-pie-forty"));
}

// A breakdown window hands one table over at level 1; the kind options are not shown.
TEST_F(BarGraph, SubItemsOfOneItemAtLevelOne)
{
    kakei().UtiwakeOutTbl = items(3, 1, QStringLiteral("内訳"));
    // Built by hand because open always sets level 0. At level 1 the names come from the breakdown
    // table UtiwakeOutTbl, and the 1 passed to SetTbl marks the amounts as expenses.
    auto w = std::make_unique<frmSyukeiGraphBar>();
    w->setSyori(1);
    w->setOpt(1);
    w->SetTbl({0, 100, 200, 300}, 1);
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("集計グラフ　支出内訳   "));
    EXPECT_FALSE(w->findChild<QWidget*>("fraSyukeiKind")->isVisible());
    auto* bars = qobject_cast<QStackedBarSeries*>(w->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 3);
    EXPECT_EQ(bars->barSets()[2]->label(), QStringLiteral("内訳3"));
    // The third item holds its amount at position 2, because positions count from 0 while items
    // count from 1.
    EXPECT_DOUBLE_EQ(bars->barSets()[2]->at(2), 300);
}

// The card tables are indexed from 0, like the card list itself, and the last card is listed.
TEST_F(BarGraph, CardUseKindCountsCardsFromZero)
{
    CreditListRec a, b;
    a.CreditNm = QStringLiteral("Ａカード");
    b.CreditNm = QStringLiteral("Ｂカード");
    kakei().CreditTbl = {a, b};
    auto w = std::make_unique<frmSyukeiGraphBar>();
    w->setSyori(0);
    w->setOpt(4);
    // Both entries are amounts, with no unused slot in front: 7000 belongs to the first card and
    // 9000 to the second. Read from 1 like the item tables, the first card would lose its amount.
    w->SetTbl({7000, 9000}, 0);
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("集計グラフ　クレジット使用金額   "));
    // The first kind option is reused for cards and gets a new caption, while the second one is
    // hidden.
    EXPECT_EQ(w->findChild<QRadioButton*>("optSyukeiKind_0")->text(), QStringLiteral("ｸﾚｼﾞｯﾄ使用"));
    EXPECT_FALSE(w->findChild<QRadioButton*>("optSyukeiKind_1")->isVisible());
    auto* list = w->findChild<FlexGrid*>("grdHimokuList");
    EXPECT_EQ(list->TextMatrix(0, 1), QStringLiteral("Ａカード"));
    EXPECT_EQ(list->TextMatrix(1, 2), QStringLiteral(" ¥9,000"));
}

// Many small items side by side: each label stands whole, clear of the others, and no leader
// runs through a label, as the look check measures the chart's drawing.
TEST_F(BarGraph, PieLabelsOfManySmallItemsStandClearOfEachOther)
{
    // The tables crowd small slices in different ways. In the second, eight items share 4400 of
    // 104400, about 15 degrees of the circle; in the third, eighteen items share 5270 of 105270,
    // about 18 degrees. Their labels cannot all stand right at their slices and have to be spread
    // out.
    const std::vector<std::vector<int32_t>> cases = {
        {0,   52000, 81000, 3000, 2500, 2400, 2100, 1800, 1500,  1200,
         900, 800,   700,   600,  500,  400,  300,  200,  60000, 45000},
        {0, 900, 800, 700, 600, 500, 400, 300, 200, 100000},
        {0,   100000, 900, 800, 700, 600, 500, 400, 300, 200,
         150, 120,    110, 100, 90,  80,  70,  60,  50,  40},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(c);
        const std::vector<int32_t>& in = cases[c];
        // Slot 0 is no item, so the number of items is one less than the size of the table.
        kakei().HimokuInTbl = items(int(in.size()) - 1, 0);
        for (size_t k = 1; k < in.size(); ++k)
            kakei().HimokuInTbl[k].HmkNm = QStringLiteral("食費その%1").arg(k);
        auto w = open(in, {});
        choose(*w, "optGraphKind_1");
        // The bar view's axes leave the scene once deferred deletions run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const QStringList drawn = drawnTexts(*w);
        for (size_t k = 1; k < in.size(); ++k) {
            // The space after the number belongs to the search: without it, the name of item 1
            // would also match the labels of items 10 to 19.
            const QString name = QStringLiteral("食費その%1 ").arg(k);
            // Exactly one label is wanted, so an item whose label was dropped fails just as one
            // labelled twice does.
            EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                                    [&](const QString& t) { return t.startsWith(name); }),
                      1)
                << "one label of " << name.toStdString();
        }
        QList<platform::uiprobe::FitFault> faults;
        platform::uiprobe::rules::checkPictureDrawings(faults, w.get());
        for (const platform::uiprobe::FitFault& f : faults) ADD_FAILURE() << f.detail.toStdString();
        saveShot(w.get(), QStringLiteral("bargraph-pie-small-%1").arg(c));
    }
}

}  // namespace
}  // namespace homeledger
