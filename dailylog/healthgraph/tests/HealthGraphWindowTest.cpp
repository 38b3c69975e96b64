// The health graph window as the health view opens it: the graph of each measure, its axis and
// guide lines, the recorded years ten at a time, and closing when another window is used.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "common/cards/basGraph.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/healthgraph/frmKenkouGraph.h"
#include "dailylog/healthgraph/tests/HealthGraphSupport.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::healthgraph {
namespace {

using test::HealthGraphTest;

// Drives the graph window in two ways and reads back its axis, lines, guide lines, labels and
// slots. Most cases fill the fixture's tables and goals first, then call graph(), which hands the
// tables to a window it creates itself; values set after that call would come too late. The last
// two cases put values into the view and press its tool button, so the view's own hand-over is
// tested too. Measures are switched by clicking the option buttons, with events processed before
// anything is read. One plain test checks the gap filling that the point counts rest on.
class GraphWindow : public HealthGraphTest
{
protected:
    // The graph as the view opens it: the kind, the properties, copies of the tables.
    frmKenkouGraph* graph(int16_t kind, int year, int month)
    {
        // The view is opened before CardType is set, so that opening it cannot come between
        // setting the kind and creating the window. The kind travels through this shared state,
        // not through a property as the year and month do.
        view();
        common::cards::cardState().CardType = kind;
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKenkouGraph"), view());
        auto* g = dynamic_cast<frmKenkouGraph*>(w);
        EXPECT_NE(g, nullptr);
        g->setProperty("ProName", QStringLiteral("太郎"));
        g->setProperty("ProKenkouSeqCd", 1);
        g->setProperty("ProYear", year);
        g->setProperty("ProMonth", month);
        g->SubSetValues(day, monthVal, yearVal, startYear);
        // The window deletes itself once closed, so callers must not keep using the returned
        // pointer after that.
        g->setAttribute(Qt::WA_DeleteOnClose);
        g->show();
        QCoreApplication::processEvents();
        return g;
    }
    static void option(frmKenkouGraph* g, int index)
    {
        // A radio button reacts only over its indicator and text, so the click goes near the left
        // edge; the centre of a wide button could miss.
        QTest::mouseClick(g->findChild<QRadioButton*>(QStringLiteral("optGraph_%1").arg(index)),
                          Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    static QLabel* label(frmKenkouGraph* g, const char* name)
    {
        return g->findChild<QLabel*>(QString::fromLatin1(name));
    }

    // Rows count from 1. The second index is the measure: 1 weight, 2 temperature for days but
    // height for months and years, 3 and 4 the higher and lower pressure. A 0 means nothing
    // recorded, so these tables start empty.
    basNikkaKenkou::DayTableT day{};
    basNikkaKenkou::MonthTableT monthVal{};
    basNikkaKenkou::YearTableT yearVal{};
    // Row i of yearVal stands for startYear + i - 1, so row 2 is 2001.
    int16_t startYear = 2000;
};

TEST(GraphGap, BridgesTheGapsBetweenRecordedValues)
{
    struct Case
    {
        std::vector<float> in;
        float min;
        std::vector<float> out;
        int16_t points;
    };
    // Results are heights above min. In the first case 60 and 66 over 55 give 5 and 11, and the
    // two empty slots between rise by (11 - 5) / 3 = 2 to 7 and 9, which makes 4 points. Slots
    // outside the recorded span get -(min + 50), here -105, well below the axis.
    const Case cases[] = {
        {{0, 0, 0, 60, 0, 0, 66, 0}, 55, {0, -105, -105, 5, 7, 9, 11, -105}, 4},
        {{0, 0, 40, 0}, 30, {0, -80, 10, -80}, 1},
        {{0, 0, 0, 0}, 10, {0, -60, -60, -60}, 0},
    };
    for (const Case& c : cases) {
        std::vector<float> s = c.in;
        // Starts at a value no case expects, so a count that is never written shows up even where
        // 0 is due.
        int16_t points = -1;
        common::cards::basGraph::SubFillGraphGap(s, c.min, int16_t(c.in.size() - 1), points);
        EXPECT_EQ(points, c.points);
        for (size_t i = 1; i < c.out.size(); ++i) EXPECT_FLOAT_EQ(s[i], c.out[i]) << i;
    }
}

TEST_F(GraphWindow, TemperatureAxisAndGuideLineFollowTheValuesAndTheGoal)
{
    setGoals(0, 36.5F, 0, 0, 0, 0);
    day[3][2] = 36.4F;
    day[4][2] = 36.6F;
    day[9][2] = 36.5F;
    frmKenkouGraph* g = graph(208, 2008, 2);
    // February 2008 has 29 days, one slot for each.
    EXPECT_EQ(g->slotCount(), 29);
    EXPECT_EQ(label(g, "lblGraphTitle")->text(), QStringLiteral("太郎 【２００８年２月】"));
    option(g, 1);
    EXPECT_FLOAT_EQ(g->axisMin(), 36.3F);
    EXPECT_FLOAT_EQ(g->axisMax(), 36.8F);
    EXPECT_EQ(common::cards::basGraph::FncScaleCount(g->axisMax(), g->axisMin()), 5);
    ASSERT_EQ(g->guideLines().size(), 1u);
    // Guide lines are held as a percentage of the axis height: (36.5 - 36.3) / (36.8 - 36.3) =
    // 0.4, so 40.
    EXPECT_NEAR(g->guideLines()[0], 40.0, 1e-3);
    EXPECT_EQ(label(g, "lblMeyasu_0")->text(), QStringLiteral("目標 36.5度"));
    EXPECT_TRUE(label(g, "lblMeyasu_0")->isVisible());
    EXPECT_EQ(label(g, "lblSyurui1")->text(), QStringLiteral("体温"));
    // The weight has no values: the notice, and a weight goal of 0 shows no label.
    option(g, 0);
    EXPECT_TRUE(label(g, "lblNonData")->isVisible());
    EXPECT_EQ(label(g, "lblNonData")->text(), QStringLiteral("データが見つかりません"));
    EXPECT_FALSE(label(g, "lblMeyasu_0")->isVisible());
    // A resize paints the graph again from the window's state.
    option(g, 1);
    const QImage before = g->findChild<QWidget*>(QStringLiteral("picGraph"))->grab().toImage();
    g->resize(g->width() + 120, g->height() + 60);
    QCoreApplication::processEvents();
    const QImage after = g->findChild<QWidget*>(QStringLiteral("picGraph"))->grab().toImage();
    EXPECT_NE(before.size(), after.size());
    // Counts pixels in one palette colour, because a new picture size alone would also pass with
    // an empty picture.
    int coloured = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixelColor(x, y) == common::cards::basGraph::FncPaletteColor(2)) ++coloured;
    EXPECT_GT(coloured, 20);
}

TEST_F(GraphWindow, BloodPressureSharesOneScaleWithBothGuides)
{
    setGoals(0, 0, 130, 85, 0, 0);
    // Gives 121 to 133 over 75 to 87. With the goals 130 and 85 inside that span, one axis from 70
    // to 140 holds both lines.
    for (int d = 1; d <= 5; ++d) {
        day[size_t(d)][3] = float(118 + d * 3);
        day[size_t(d)][4] = float(72 + d * 3);
    }
    frmKenkouGraph* g = graph(208, 2024, 5);
    option(g, 2);
    EXPECT_FLOAT_EQ(g->axisMin(), 70);
    EXPECT_FLOAT_EQ(g->axisMax(), 140);
    ASSERT_EQ(g->lines().size(), 2u);
    EXPECT_EQ(g->lines()[0].color, 9);
    EXPECT_EQ(g->lines()[1].color, 2);
    EXPECT_EQ(g->guideLines().size(), 2u);
    EXPECT_EQ(label(g, "lblMeyasu_1")->text(), QStringLiteral("目標 85ｍｍＨｇ"));
    saveShot(g, QStringLiteral("healthgraph-pressure"));
}

TEST_F(GraphWindow, RecordedYearsStandNextToEachOther)
{
    yearVal[2][1] = 60;   // 2001
    yearVal[4][1] = 62;   // 2003
    // Only measure 6 is recorded for 2010. The year is still listed, as any measure counts, but
    // the weight line ends at the second listed year.
    yearVal[11][6] = 70;  // 2010
    frmKenkouGraph* g = graph(210, 0, 0);
    EXPECT_EQ(g->yearCount(), 3);
    auto* bar = g->findChild<QScrollBar*>(QStringLiteral("scrNen"));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(g->slotLabels()[1], 2001);
    EXPECT_EQ(g->slotLabels()[2], 2003);
    EXPECT_EQ(g->slotLabels()[3], 2010);
    EXPECT_EQ(g->slotLabels()[4], 0);
    // Weight in listed years 1 and 2, the axis from 0.
    EXPECT_FLOAT_EQ(g->axisMin(), 0);
    EXPECT_EQ(g->lines()[0].points, 2);
    option(g, 1);  // height: none recorded
    EXPECT_TRUE(label(g, "lblNonData")->isVisible());
}

TEST_F(GraphWindow, ElevenYearsScrollByOne)
{
    // Every second row is filled, giving 2001, 2003 and so on to 2021. Eleven years against ten
    // labelled slots leave one scroll step.
    for (int i = 1; i <= 11; ++i) yearVal[size_t(i * 2)][1] = float(50 + i);
    frmKenkouGraph* g = graph(210, 0, 0);
    auto* bar = g->findChild<QScrollBar*>(QStringLiteral("scrNen"));
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 1);
    EXPECT_EQ(g->slotLabels()[1], 2001);
    bar->setValue(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->slotLabels()[1], 2003);
    EXPECT_EQ(g->slotLabels()[10], 2021);
    saveShot(g, QStringLiteral("healthgraph-years-scrolled"));
    // The first listed year stands on the value axis: eleven points.
    EXPECT_EQ(g->lines()[0].points, 11);
    // A resize starts again from the first listed year.
    g->resize(g->width() + 40, g->height() + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(g->slotLabels()[1], 2001);
}

TEST_F(GraphWindow, ANewUserOpensTheGraphFromTheViewAndItClosesWhenLeft)
{
    auto* grid = view()->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdDay"));
    ASSERT_NE(grid, nullptr);
    // Values typed into the day grid: weight of days 2, 5 and 9.
    auto typeCell = [grid](int row, int col, const QString& text) {
        // Editing starts on the current cell, so row and column are set first. The editor is then
        // picked by visibility, since the grid may hold hidden ones of the same name.
        grid->setRow(row);
        grid->setCol(col);
        grid->EditCell();
        QCoreApplication::processEvents();
        QLineEdit* e = nullptr;
        for (QLineEdit* x : grid->findChildren<QLineEdit*>(QStringLiteral("flexEditor")))
            if (x->isVisible()) e = x;
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    };
    typeCell(2, 1, QStringLiteral("60.5"));
    typeCell(5, 1, QStringLiteral("61"));
    typeCell(9, 1, QStringLiteral("59.8"));
    click(view(), "imgToolIcon_4");
    auto* g = dynamic_cast<frmKenkouGraph*>(topLevel("frmKenkouGraph"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->parentWidget(), view()->window());
    // The saved values reached the graph: weight from day 2 to day 9.
    ASSERT_EQ(g->lines().size(), 1u);
    // Days 2 to 9 inclusive make 8 points: the three typed values and the five filled days between
    // them.
    EXPECT_EQ(g->lines()[0].points, 8);
    saveShot(g, QStringLiteral("healthgraph-weight"));
    for (int i = 1; i < 5; ++i) {
        option(g, i);
        saveShot(g, QStringLiteral("healthgraph-option%1").arg(i));
    }
    // The graph has to be the active window first, or activating the view would not count as
    // leaving it.
    QApplication::setActiveWindow(g);
    QCoreApplication::processEvents();
    // Becomes null if the window is deleted, so it can be checked afterwards where g might dangle.
    const QPointer<QWidget> guard(g);
    QApplication::setActiveWindow(view());
    QCoreApplication::processEvents();
    // processEvents() does not carry out deferred deletes here, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    const QString text = QString::fromUtf8([&] {
        QFile f(dataFolder() + QStringLiteral("Orbwide6.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    EXPECT_TRUE(text.contains(QStringLiteral("GraphK")));
}

TEST_F(GraphWindow, TheYearTabOpensTheYearlyGraphAndItsYearsScroll)
{
    showTab(2);
    // A reference to the view's own book, so the values written here are the ones the tool button
    // passes on.
    auto& book = view()->book();
    for (int i = 1; i <= 12; ++i) {
        book.yearTable[size_t(i)][1] = float(55 + i);
        book.yearTable[size_t(i)][3] = 120;
        book.yearTable[size_t(i)][4] = 80;
    }
    click(view(), "imgToolIcon_4");
    auto* g = dynamic_cast<frmKenkouGraph*>(topLevel("frmKenkouGraph"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("年単位"));
    auto* bar = g->findChild<QScrollBar*>(QStringLiteral("scrNen"));
    ASSERT_TRUE(bar->isVisible());
    // Twelve listed years less the ten shown leave positions 0 to 2.
    EXPECT_EQ(bar->maximum(), 2);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCoreApplication::processEvents();
    // One single step moves the list by one year. Row 1 is startYear itself, so the first labelled
    // slot now shows the year after it.
    EXPECT_EQ(g->slotLabels()[1], book.startYear + 1);
    option(g, 2);
    EXPECT_EQ(g->lines().size(), 2u);
    saveShot(g, QStringLiteral("healthgraph-years-pressure"));
    click(g, "cmdClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(topLevel("frmKenkouGraph"), nullptr);
}

}  // namespace
}  // namespace dailylog::healthgraph
