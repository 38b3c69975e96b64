/*
 * Exercises the health graph from its range arithmetic up to the pixels on the screen. The first
 * tests call basKenkoG's functions on plain numbers. The fixture tests then fill a member's health
 * database under the data root, ask FncPlan what should be drawn, and drive the window frmKenkoG
 * and the settings dialog frmKenkouSet. Person, graph types, folders and clock travel through the
 * shared state kenkoG(), so a test has to set them before it draws a window or builds a dialog,
 * and the fixture resets that state on both sides of a test.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "common/ui/basModalShow.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "panelctl/healthgraph/KenkoGMessages.h"
#include "panelctl/healthgraph/KenkoGState.h"
#include "panelctl/healthgraph/basKenkoG.h"
#include "panelctl/healthgraph/basPanelSet.h"
#include "panelctl/healthgraph/frmKenkoG.h"
#include "panelctl/healthgraph/frmKenkouSet.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"

namespace panelctl::healthgraph {
namespace {

// A value range as measured, the range expected after rounding outwards, and the number of scale
// steps expected for the normal and the enlarged display.
struct RangeCase
{
    // Becomes part of the test's name, so it must be unique within the list and hold nothing but
    // letters, digits and underscores.
    const char* name;
    float top, bottom;
    float roundedTop, roundedBottom;
    int16_t stepsNormal, stepsEnlarged;
};

class RangeTest : public ::testing::TestWithParam<RangeCase>
{
};

// Rounding comes first, since the step counts belong to the rounded range: 62.3 to 55.5 becomes 63
// to 55, which both displays divide into 8 steps of 1.
TEST_P(RangeTest, RoundsOutwardsAndCountsSteps)
{
    const RangeCase& c = GetParam();
    // Copies, because SubRoundRange changes its two arguments in place.
    float top = c.top, bottom = c.bottom;
    basKenkoG::SubRoundRange(top, bottom);
    EXPECT_FLOAT_EQ(top, c.roundedTop);
    EXPECT_FLOAT_EQ(bottom, c.roundedBottom);
    EXPECT_EQ(basKenkoG::FncScaleCountS(top, bottom), c.stepsNormal);
    EXPECT_EQ(basKenkoG::FncScaleCountL(top, bottom), c.stepsEnlarged);
}

// Equal values still need a scale with some height: 60 and 60 open to 40 to 80, 15 and 15 to 0 to
// 30. The two step counts are independent of each other: a span of 160 has 3 steps normally and 16
// enlarged, while a span of 400 has 8 normally and 5 enlarged.
INSTANTIATE_TEST_SUITE_P(Ranges, RangeTest,
                         ::testing::Values(RangeCase{"weight_60_every_day", 60, 60, 80, 40, 4, 4},
                                           RangeCase{"temperature", 37.2f, 36.1f, 38, 35, 3, 3},
                                           RangeCase{"weight_narrow", 62.3f, 55.5f, 63, 55, 8, 8},
                                           RangeCase{"weight_wide", 71, 48, 80, 40, 4, 4},
                                           RangeCase{"pressure", 130, 85, 140, 80, 6, 6},
                                           RangeCase{"small_single_value", 15, 15, 30, 0, 3, 3},
                                           RangeCase{"span_of_160", 189, 30, 190, 30, 3, 16},
                                           RangeCase{"span_of_400", 395, 0.5f, 400, 0, 8, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The series is changed in place: the gap between two measured positions is filled along a
// straight line, and positions before the first or after the last measurement are marked as
// missing.
TEST(SeriesTest, GapsAreBridgedAndTheOutsideIsMissing)
{
    std::vector<float> s(31, 0);
    s[3] = 50;
    s[7] = 58;
    // The 40 is taken off the values, so 50 becomes 10 and 58 becomes 18. Position 5 is halfway
    // between them: 54 less 40 gives 14. The result counts positions 3 to 7, measured and filled
    // alike.
    const int16_t points = basKenkoG::SubGraphDataSet(s, 40, 30);
    EXPECT_EQ(points, 5);
    EXPECT_FLOAT_EQ(s[3], 10);
    EXPECT_FLOAT_EQ(s[5], 14);
    EXPECT_FLOAT_EQ(s[7], 18);
    // Missing is a negative number, because 0 would be a real value lying exactly on the 40 that
    // was taken off.
    EXPECT_LT(s[2], 0);
    EXPECT_LT(s[8], 0);
}

// The two setting texts as they are stored, with the unit number and the measure row they must
// lead to.
struct SelectCase
{
    const char* type1;
    const char* type2;
    int16_t kind;
    int16_t row;
};

TEST(SelectionTest, SettingsChooseUnitAndMeasure)
{
    // Texts outside the known choices have a fallback: "7" and "0" as the first type give 208 just
    // as "1" does, and "7" as the second type gives row 2 just as "2" does. Row 4 is skipped
    // between the types "3" and "4".
    const SelectCase cases[] = {{"1", "1", 208, 1}, {"2", "2", 209, 2}, {"3", "3", 210, 3},
                                {"7", "4", 208, 5}, {"0", "5", 208, 6}, {"1", "7", 208, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(basKenkoG::FncGraphKind(QLatin1String(c.type1)), c.kind) << c.type1;
        EXPECT_EQ(basKenkoG::FncMeasureRow(basKenkoG::FncMeasure(QLatin1String(c.type2))), c.row)
            << c.type2;
    }
}

// A member (code 1) with a health file in the daily log's folder, today fixed.
class KenkoGTest : public dailylog::test::NikkaTest
{
protected:
    // The base class has to run first, as it supplies the data root. The reset must come before
    // the folders and the clock are set, or it would undo them.
    void SetUp() override
    {
        NikkaTest::SetUp();
        resetKenkoG();
        ASSERT_TRUE(QDir().mkpath(m_root + "Panel"));
        basPanelSet::SubSetFolders(m_root + "app/", m_root);
        // Fixes the month drawn by the daily graph to April 2024, the month for which day() writes
        // its rows.
        kenkoG().clock = [] { return QDate(2024, 4, 20); };
        // Just the path is formed here. The folder stays absent until makeHealthFile(), which the
        // test of a missing file relies on.
        m_person = dataFolder() + "Kenk1001/";
    }
    // The state outlives the fixture object, so it is cleared here before the next test can pick
    // up this one's person or clock.
    void TearDown() override
    {
        resetKenkoG();
        NikkaTest::TearDown();
    }
    // Copies the empty template database into the member's folder. QFile::copy does not overwrite,
    // so a second call in the same test fails.
    void makeHealthFile()
    {
        QDir().mkpath(m_person);
        ASSERT_TRUE(QFile::copy(m_root + "Def/Comdef/Kenkou.mdb", m_person + "Kenkou.mdb"));
    }
    // Adds one row to the daily table; day 3 is stored as 20240403. The table takes temperature
    // before weight, the reverse of the parameters here. Tests pass 0 for a measure they leave
    // out.
    void day(int d, float weight, float temperature, int high, int low)
    {
        exec(m_person + "Kenkou.mdb",
             QStringLiteral("INSERT INTO 日単位 VALUES(%1,%2,%3,%4,%5,0,0,0,0)")
                 .arg(20240400 + d)
                 .arg(double(temperature))
                 .arg(double(weight))
                 .arg(high)
                 .arg(low));
    }
    // Writes the choice straight into the shared state, as if it had been read from the settings
    // file.
    void setPerson(const char* person, const char* type1, const char* type2)
    {
        kenkoG().gPerson = QLatin1String(person);
        kenkoG().gType1 = QLatin1String(type1);
        kenkoG().gType2 = QLatin1String(type2);
    }
    // The member's health file with a weight of 60 on the first ten days, the graph set to the
    // daily weight.
    void tenDaysOfSixty()
    {
        makeHealthFile();
        for (int d = 1; d <= 10; ++d) day(d, 60, 0, 0, 0);
        setPerson("1", "1", "1");
    }
    // The window in its enlarged display, on the screen.
    static void showEnlarged(frmKenkoG& w)
    {
        // Enlarged before it is shown, so that no normal graph is painted first. The test of the
        // grey axes depends on this order.
        w.PLUGIN_size_maximize();
        w.show();
        // A failed assertion leaves just this helper, which is why callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    QString m_person;
};

TEST_F(KenkoGTest, WeightOfSixtyEveryDayIsDrawnBetweenFortyAndEighty)
{
    makeHealthFile();
    for (int d = 1; d <= 10; ++d) day(d, 60, 0, 0, 0);
    const auto plan = basKenkoG::FncPlan("1", "1", "1");
    ASSERT_FALSE(plan.empty);
    // One position for each day of April.
    EXPECT_EQ(plan.count, 30);
    EXPECT_FLOAT_EQ(plan.top, 80);
    EXPECT_FLOAT_EQ(plan.bottom, 40);
    ASSERT_EQ(plan.series.size(), 1u);
    EXPECT_EQ(plan.series[0].color, 9);
    EXPECT_EQ(plan.title, QStringLiteral("体重"));
    EXPECT_EQ(plan.tooltip, QStringLiteral("日単位-体重"));
}

// A folder name from DirName.ini is joined to the data root, so "../victim" is refused and the
// default "orb/" stays, while the plain name "family" is taken and given its slash.
TEST_F(KenkoGTest, FolderNamesLeadingOutOfTheDataRootAreNotTaken)
{
    const QString ini = m_root + "app/DirName.ini";
    ASSERT_TRUE(QDir().mkpath(m_root + "app"));
    ASSERT_TRUE(platform::ini::writeString(ini, "DirName", "orbPath", "../victim"));
    ASSERT_TRUE(platform::ini::writeString(ini, "DirName", "comPath", "family"));
    // Called again because the call in SetUp() ran before the ini file was written.
    basPanelSet::SubSetFolders(m_root + "app/", m_root);
    EXPECT_EQ(kenkoG().gOrbPath, QStringLiteral("orb/"));
    EXPECT_EQ(kenkoG().gComPath, QStringLiteral("family/"));
}

TEST_F(KenkoGTest, TemperatureAndPressureRanges)
{
    makeHealthFile();
    day(3, 0, 36.1f, 130, 85);
    day(4, 0, 37.2f, 130, 85);
    const auto temperature = basKenkoG::FncPlan("1", "1", "2");
    EXPECT_FLOAT_EQ(temperature.top, 38);
    EXPECT_FLOAT_EQ(temperature.bottom, 35);
    EXPECT_EQ(temperature.series[0].color, 2);
    // One range has to hold both pressure series: the upper end 140 comes from the high value 130,
    // the lower end 80 from the low value 85.
    const auto pressure = basKenkoG::FncPlan("1", "1", "3");
    EXPECT_FLOAT_EQ(pressure.top, 140);
    EXPECT_FLOAT_EQ(pressure.bottom, 80);
    ASSERT_EQ(pressure.series.size(), 2u);
    EXPECT_EQ(pressure.series[0].color, 9);
    EXPECT_EQ(pressure.series[1].color, 2);
}

TEST_F(KenkoGTest, TheYearGraphStartsAtTheMembersOwnFirstYear)
{
    makeHealthFile();
    ASSERT_TRUE(QFile::copy(m_root + "Def/Orbdef/SetKenko.mdb", dataFolder() + "SetKenko.mdb"));
    // The first value is the member's code and the thirteenth, 2001, is the year FncStartYear
    // returns for that member.
    exec(dataFolder() + "SetKenko.mdb",
         "INSERT INTO 健康設定 VALUES(1,7,1,1,'',0,0,0,0,0,0,0,2001,55,1)");
    for (int y : {2001, 2003, 2004})
        exec(m_person + "Kenkou.mdb",
             QStringLiteral("INSERT INTO 年単位 VALUES(%1,62,0,0,0,0,0,0,0,0,0,0,0)").arg(y));
    EXPECT_EQ(basKenkoG::FncStartYear(1), 2001);
    // Member 2 has no settings row and gets the current year of the fixed clock.
    EXPECT_EQ(basKenkoG::FncStartYear(2), 2024);
    const auto plan = basKenkoG::FncPlan("1", "3", "1");
    ASSERT_FALSE(plan.empty);
    // Labels follow the years that have a row, not the calendar: 2002 is absent, so 2003 takes the
    // second place.
    EXPECT_EQ(plan.labels[1], 2001);
    EXPECT_EQ(plan.labels[2], 2003);
    EXPECT_EQ(plan.labels[3], 2004);
    // The yearly scale starts at 0 although the weights are all 62; equal daily weights of 60
    // would give a range of 40 to 80.
    EXPECT_FLOAT_EQ(plan.bottom, 0);
}

TEST_F(KenkoGTest, TheYearGraphDrawsTheFirstTenYearsInOrderAndLabelsNoFurther)
{
    makeHealthFile();
    ASSERT_TRUE(QFile::copy(m_root + "Def/Orbdef/SetKenko.mdb", dataFolder() + "SetKenko.mdb"));
    exec(dataFolder() + "SetKenko.mdb",
         "INSERT INTO 健康設定 VALUES(1,7,1,1,'',0,0,0,0,0,0,0,2001,55,1)");
    // Twelve years, stored newest first.
    for (int y = 2012; y >= 2001; --y)
        exec(m_person + "Kenkou.mdb",
             QStringLiteral("INSERT INTO 年単位 VALUES(%1,%2,0,0,0,0,0,0,0,0,0,0,0)")
                 .arg(y)
                 .arg(50 + y - 2000));
    // The rows went in from 2012 down to 2001, so ascending labels show that the order does not
    // come from the order of storage. The weights tell the years apart: 51 for 2001 up to 62 for
    // 2012.
    const auto plan = basKenkoG::FncPlan("1", "3", "1");
    ASSERT_FALSE(plan.empty);
    EXPECT_EQ(plan.count, 10);
    for (int a = 1; a <= 10; ++a) EXPECT_EQ(plan.labels[size_t(a)], 2000 + a) << a;
    EXPECT_FLOAT_EQ(plan.bottom, 0);
    // Year k of the list sits at position k + 1, behind the leading empty position.
    ASSERT_EQ(plan.series.size(), 1u);
    EXPECT_LT(plan.series[0].values[1], 0);
    EXPECT_FLOAT_EQ(plan.series[0].values[2], 51);
    // The tenth and last year drawn is 2010 with 50 + 10 = 60; 2011 and 2012 are left out.
    EXPECT_FLOAT_EQ(plan.series[0].values[11], 60);

    // Three years: three labels, none further.
    exec(m_person + "Kenkou.mdb", "DELETE FROM 年単位 WHERE RecYear>2003");
    // Planned afresh from the shortened table. Label places without a year hold 0.
    const auto three = basKenkoG::FncPlan("1", "3", "1");
    for (int a = 1; a <= 10; ++a) EXPECT_EQ(three.labels[size_t(a)], a <= 3 ? 2000 + a : 0) << a;
}

TEST_F(KenkoGTest, AnotherDisplayTypeKeepsTheSizeAndDrawsNoBorder)
{
    tenDaysOfSixty();
    frmKenkoG w;
    ASSERT_NO_FATAL_FAILURE(showEnlarged(w));
    const QRect graph = w.findChild<KenkoGraphView*>("picGraph")->geometry();
    // A point on the left edge, where the enlarged display has its black border. Row 100 exists in
    // the enlarged picture alone, as the normal one is 95 pixels high.
    EXPECT_EQ(QColor(w.PLUGIN_capture().toImage().pixel(0, 100)), QColor(Qt::black));
    w.setProDispType(2);
    w.DrawData();
    EXPECT_EQ(w.size(), QSize(368, 218));
    EXPECT_EQ(w.findChild<KenkoGraphView*>("picGraph")->geometry(), graph);
    EXPECT_NE(QColor(w.PLUGIN_capture().toImage().pixel(0, 100)), QColor(Qt::black));
}

// The member is chosen but has no folder. Drawing must fall back to the hint and leave the disk as
// it was, creating neither the database nor its folder.
TEST_F(KenkoGTest, AMissingHealthFileDrawsTheHintAndIsNotMade)
{
    setPerson("1", "1", "1");
    frmKenkoG w;
    w.DrawData();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.findChild<QLabel*>("lblNonData")->isVisible());
    EXPECT_EQ(w.findChild<QLabel*>("lblNonData")->text(), msg::kNonData);
    EXPECT_FALSE(QFile::exists(m_person + "Kenkou.mdb"));
    EXPECT_FALSE(QDir(m_person).exists());
}

// Follows one window through its sizes: normal, enlarged, the larger 1024 mode, and back to normal
// by a click on the margin.
TEST_F(KenkoGTest, TheWindowShowsTheGraphAndItsSizes)
{
    tenDaysOfSixty();
    frmKenkoG w;
    EXPECT_EQ(w.size(), QSize(118, 95));
    EXPECT_EQ(w.PLUGIN_enum_functions_v2(), 4115);
    w.DrawData();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* graph = w.findChild<KenkoGraphView*>("picGraph");
    EXPECT_TRUE(graph->isVisible());
    EXPECT_FALSE(w.findChild<QLabel*>("lblNonData")->isVisible());
    EXPECT_EQ(graph->toolTip(), QStringLiteral("日単位-体重"));
    EXPECT_EQ(w.PLUGIN_size_maximize(), 0);
    EXPECT_EQ(w.size(), QSize(368, 218));
    // Called while enlarged, so the size changes at once, and the picture inside grows with it.
    w.PLUGIN_set_1024_mode();
    EXPECT_EQ(w.size(), QSize(526, 343));
    EXPECT_EQ(graph->geometry(), QRect(3, 3, 520, 337));
    const QImage shot = w.PLUGIN_capture().toImage();
    EXPECT_EQ(shot.size(), QSize(526, 343));
    EXPECT_EQ(QColor(shot.pixel(0, 100)), QColor(Qt::black));  // the enlarged border
    // A click on the margin returns to the normal size.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(w.size(), QSize(118, 95));
    // The double click lands on the child picture and must come out once as the control's own
    // signal.
    QSignalSpy spy(&w, &PanelControl::DblClick);
    QTest::mouseDClick(graph, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

// A guide setting and what it does to the plan: the range after widening and the guide values that
// are drawn.
struct GuideCase
{
    const char* name;
    const char* type2;
    bool on;
    // Indexed by measure row: 1 weight, 2 temperature, 3 and 4 the high and low pressure. Place 0
    // is not used by these cases.
    std::array<float, 7> guides;
    float top, bottom;
    std::vector<float> drawn;
};

// Uses WithParamInterface because the fixture already brings in the base class ::testing::Test;
// TestWithParam would bring in a second one.
class GuideTest : public KenkoGTest, public ::testing::WithParamInterface<GuideCase>
{
};

TEST_P(GuideTest, AGuideWidensTheRangeAndIsDrawnWithinIt)
{
    makeHealthFile();
    // Weight 60, temperature 36.1 to 37.2, pressure 130 / 85 in April.
    day(3, 60, 36.1f, 130, 85);
    day(4, 60, 37.2f, 130, 85);
    // The values are passed even when the switch is off, to show that the switch alone keeps them
    // out of both the range and the drawing.
    basKenkoG::Guides guides;
    guides.on = GetParam().on;
    guides.value = GetParam().guides;
    const auto plan = basKenkoG::FncPlan("1", "1", GetParam().type2, guides);
    ASSERT_FALSE(plan.empty);
    EXPECT_FLOAT_EQ(plan.top, GetParam().top);
    EXPECT_FLOAT_EQ(plan.bottom, GetParam().bottom);
    EXPECT_EQ(plan.guides, GetParam().drawn);
}

// With values of 60 and a guide at 85 the range runs from 60 to 90; switched off, it is the 40 to
// 80 of equal weights. The pressure guides 150 and 70 widen 85 to 130 into 70 to 160: the upper
// guide gets another ten above it, while the lower one lies on the end of the scale.
INSTANTIATE_TEST_SUITE_P(
    Guides, GuideTest,
    ::testing::Values(
        GuideCase{"weight_above_the_values", "1", true, {0, 85, 0, 0, 0, 0, 0}, 90, 60, {85}},
        GuideCase{"switched_off", "1", false, {0, 85, 0, 0, 0, 0, 0}, 80, 40, {}},
        GuideCase{"temperature", "2", true, {0, 0, 38.5f, 0, 0, 0, 0}, 39, 36, {38.5f}},
        GuideCase{
            "pressure_high_and_low", "3", true, {0, 0, 0, 150, 70, 0, 0}, 160, 70, {150, 70}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pixels of the graph picture as it shows.
QImage shotOf(frmKenkoG& w)
{
    // Grabs the picture alone, without the window's margin, so pixel positions can be worked out
    // from the graph's own scale.
    auto* graph = w.findChild<KenkoGraphView*>("picGraph");
    return graph->grab().toImage();
}

TEST_F(KenkoGTest, AGuideLineIsAGreenLineAcrossThePlot)
{
    tenDaysOfSixty();
    frmKenkoG w;
    // The first argument switches the guides: -1 is on, 0 is off. Entry 1 is the weight guide.
    w.setGuides(-1, {0, 85, 0, 0, 0, 0, 0});
    ASSERT_NO_FATAL_FAILURE(showEnlarged(w));
    const QImage shot = shotOf(w);
    // The range is 60 to 90: the guide stands at 25/30 of the plot's height.
    const double plotTop = shot.height() * 20.0 / 135, plotBottom = shot.height() * 120.0 / 135;
    // Rows count downwards, so the height is taken off the bottom of the plot. The plot spans 20
    // to 120 of the 135 scale units, and (85 - 60) / (90 - 60) puts the line at about 36.7 units
    // from the top.
    const int expectedRow = int(plotBottom - (plotBottom - plotTop) * 25.0 / 30);
    int bestRow = -1, bestCount = 0;
    // Finds the row with the most pure green pixels. It must be green over more than half the
    // width, so a few stray pixels cannot pass for the line.
    for (int y = 0; y < shot.height(); ++y) {
        int count = 0;
        for (int x = 0; x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)) == QColor(0, 255, 0)) ++count;
        if (count > bestCount) bestCount = count, bestRow = y;
    }
    EXPECT_GT(bestCount, shot.width() / 2);
    EXPECT_NEAR(bestRow, expectedRow, 3);

    // The same guide value with the switch off: after a redraw not a single green pixel may
    // remain.
    w.setGuides(0, {0, 85, 0, 0, 0, 0, 0});
    w.DrawData();
    const QImage off = shotOf(w);
    int green = 0;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x)
            if (QColor(off.pixel(x, y)) == QColor(0, 255, 0)) ++green;
    EXPECT_EQ(green, 0);
}

// The darkest pixel on the value axis of the enlarged display (its red part, 0 black).
int darkestOnTheValueAxis(const QImage& shot)
{
    // The enlarged scale runs from -15 to 115, so the value axis at 0 stands 15 of 130 units from
    // the left.
    const int x = int(shot.width() * 15.0 / 130);
    int darkest = 255;
    // Looks at the middle half of the height, clear of the horizontal axis near the bottom, and
    // one column to either side to absorb rounding.
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, QColor(shot.pixel(x + dx, y)).red());
    return darkest;
}

// Pins a dependence on what was drawn earlier: the first enlarged graph has grey axes, but once a
// normal graph has been drawn in the same window, the next enlarged one has dark axes.
TEST_F(KenkoGTest, TheEnlargedAxesAreGreyUntilANormalGraphHasBeenDrawn)
{
    tenDaysOfSixty();
    frmKenkoG w;
    ASSERT_NO_FATAL_FAILURE(showEnlarged(w));
    const int first = darkestOnTheValueAxis(shotOf(w));
    EXPECT_GE(first, 0x70) << "the designed grey, not black";
    EXPECT_LE(first, 0x90);
    w.PLUGIN_size_normalize();
    w.PLUGIN_size_maximize();
    EXPECT_LT(darkestOnTheValueAxis(shotOf(w)), 0x30);
}

// The dark rows of the value labels, left of the value axis's ticks: one band of rows per label.
std::vector<std::pair<int, int>> labelBands(const QImage& shot, int axisX, int* leftmost)
{
    std::vector<std::pair<int, int>> bands;
    *leftmost = shot.width();
    // A dark row after a light one opens a band, further dark rows extend it and a light row ends
    // it: with rows 11 and 12 dark the band is (11, 12). Labels with no light row between them
    // would count as one band. Without dark pixels leftmost stays at the picture's width.
    bool inBand = false;
    for (int y = 0; y < shot.height(); ++y) {
        bool dark = false;
        for (int x = 0; x < axisX; ++x) {
            if (QColor(shot.pixel(x, y)).red() < 0x60) {
                dark = true;
                *leftmost = std::min(*leftmost, x);
            }
        }
        if (dark && !inBand) bands.emplace_back(y, y);
        if (dark) bands.back().second = y;
        inBand = dark;
    }
    return bands;
}

TEST_F(KenkoGTest, TheTopValueLabelSitsOnItsLineAndShowsWholeInBothDisplays)
{
    makeHealthFile();
    for (int d = 1; d <= 4; ++d) day(d, 59.0f + d, 0, 0, 0);  // 60.0 to 63.0
    setPerson("1", "1", "1");
    // Planned here to learn the scale the window will use; the window makes its own plan from the
    // same data.
    const auto plan = basKenkoG::FncPlan("1", "1", "1");
    ASSERT_FALSE(plan.empty);
    frmKenkoG w;
    w.DrawData();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const bool enlarged : {false, true}) {
        SCOPED_TRACE(enlarged ? "enlarged" : "normal");
        if (enlarged) w.PLUGIN_size_maximize();
        // The scales of the two displays: (-20, 120)-(110, -20) and (-15, 120)-(115, -15).
        const double left = enlarged ? -15 : -20, right = enlarged ? 115 : 110;
        const double top = 120, bottom = enlarged ? -15 : -20;
        // The two displays may divide the same range differently, so the step that carries 63 is
        // looked up for each of them.
        const int n = enlarged ? basKenkoG::FncScaleCountL(plan.top, plan.bottom)
                               : basKenkoG::FncScaleCountS(plan.top, plan.bottom);
        ASSERT_GT(n, 0);
        // Step i stands for bottom + (top - bottom) * i / n. The small tolerance allows for float
        // rounding.
        int step = -1;
        for (int i = 0; i <= n; ++i)
            if (std::abs(plan.bottom + (plan.top - plan.bottom) * i / double(n) - 63) < 1e-4)
                step = i;
        ASSERT_GE(step, 0) << "a scale step at 63 between " << plan.bottom << " and " << plan.top;
        const QImage shot = shotOf(w);
        // The steps are spread over 0 to 100 of the scale, which is then mapped to rows: in the
        // enlarged display a step at 100 lies (120 - 100) / 135 of the height from the top.
        const double lineRow = (top - step * 100.0 / n) / (top - bottom) * shot.height();
        // Left of the ticks, which reach one unit out of the axis.
        const int axisX = int((-1 - left) / (right - left) * shot.width()) - 1;
        int leftmost = 0;
        const auto bands = labelBands(shot, axisX, &leftmost);
        ASSERT_FALSE(bands.empty());
        // Picks the band whose centre is closest to the line; the checks below then ask that it
        // covers the line within one row and is centred on it within four.
        auto nearest = bands.front();
        for (const auto& b : bands)
            if (std::abs((b.first + b.second) / 2.0 - lineRow) <
                std::abs((nearest.first + nearest.second) / 2.0 - lineRow))
                nearest = b;
        EXPECT_LE(nearest.first, lineRow + 1) << "the label is below its line";
        EXPECT_GE(nearest.second, lineRow - 1) << "the label is above its line";
        EXPECT_NEAR((nearest.first + nearest.second) / 2.0, lineRow, 4.0);
        // Dark pixels in column 0 would mean that the text runs out of the picture.
        EXPECT_GT(leftmost, 0) << "a label is cut at the left edge";
    }
}

TEST_F(KenkoGTest, TheSettingsDialogRefusesNoNameAndStoresAChoice)
{
    // The family registry of the data root: a hidden member and one shown.
    ASSERT_TRUE(QDir().mkpath(m_root + "com"));
    platform::jet::Error err;
    auto db = platform::jet::Database::create(m_root + "com/Family.mdb", &err);
    ASSERT_TRUE(db) << err.text.toStdString();
    ASSERT_TRUE(db->execute(
        "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
        "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
        "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
        "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
        &err));
    ASSERT_TRUE(db->execute("CREATE TABLE 家族名 (FamilyNm TEXT(50))", &err));
    // The seventh value is the display number: this member has 1 and is listed, the next has -1
    // and is hidden.
    ASSERT_TRUE(
        db->execute("INSERT INTO 家族メンバー VALUES(12,'花子',0,19800101,1,0,1,0,'',0,'',0,"
                    "'',0,'')",
                    &err));
    ASSERT_TRUE(
        db->execute("INSERT INTO 家族メンバー VALUES(13,'隠れた人',0,19800101,1,0,-1,0,'',0,"
                    "'',0,'',0,'')",
                    &err));
    // Closes the database before the dialog reads it.
    db.reset();
    frmKenkouSet dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* name = dialog.findChild<QComboBox*>("cboName");
    auto* unit = dialog.findChild<QComboBox*>("cboGraphTani");
    auto* ok = dialog.findChild<QPushButton*>("cmdOkCancel_0");
    // The empty entry and the one shown member. Nothing is selected at first, which is the first
    // of the two refusals below.
    ASSERT_EQ(name->count(), 2);
    EXPECT_EQ(name->currentIndex(), -1);
    QSignalSpy spy(&dialog, &frmKenkouSet::UloadForm);
    ok->click();
    name->setCurrentIndex(0);  // the empty entry names nobody
    ok->click();
    EXPECT_EQ(shownMessages.count(msg::kNoName), 2);
    EXPECT_EQ(spy.count(), 0);
    name->setCurrentIndex(1);
    unit->setCurrentIndex(1);
    // Changing the unit renames the second option: 身長 here, where the daily unit has 体温.
    EXPECT_EQ(dialog.findChild<QRadioButton*>("opt1_1")->text(), QStringLiteral("身長"));
    dialog.findChild<QRadioButton*>("opt1_2")->setChecked(true);
    ok->click();
    ASSERT_EQ(spy.count(), 1);
    // The signal carries 1 when the choice was stored and 0 after a cancel.
    EXPECT_EQ(spy[0][0].toInt(), 1);
    const QString ini = m_root + "Panel/PanelSet.ini";
    // The person is stored by code, not by place in the list, while the two types are stored as
    // index plus one: unit 1 gives "2" and option 2 gives "3".
    EXPECT_EQ(platform::ini::getString(ini, "KenkouG", "Person"), "12");
    EXPECT_EQ(platform::ini::getString(ini, "KenkouG", "Type1"), "2");
    EXPECT_EQ(platform::ini::getString(ini, "KenkouG", "Type2"), "3");
    // Read back, the dialog preselects the stored choice.
    basPanelSet::SubKenkouGRead();
    // A new dialog is needed, since the choice is preselected while the dialog is being built.
    frmKenkouSet again;
    EXPECT_EQ(again.findChild<QComboBox*>("cboName")->currentIndex(), 1);
    EXPECT_EQ(again.findChild<QComboBox*>("cboGraphTani")->currentIndex(), 1);
    EXPECT_TRUE(again.findChild<QRadioButton*>("opt1_2")->isChecked());
}

// Three shown members, the one of code 12 third in display order, and the stored settings
// the dialog opens with: what it preselects, and that a cancel stores nothing.
TEST_F(KenkoGTest, TheSettingsDialogPreselectsWhatIsStoredAndACancelStoresNothing)
{
    ASSERT_TRUE(QDir().mkpath(m_root + "com"));
    platform::jet::Error err;
    auto db = platform::jet::Database::create(m_root + "com/Family.mdb", &err);
    ASSERT_TRUE(db) << err.text.toStdString();
    ASSERT_TRUE(db->execute(
        "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
        "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
        "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
        "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
        &err));
    ASSERT_TRUE(db->execute("CREATE TABLE 家族名 (FamilyNm TEXT(50))", &err));
    // The last number is the display order, so the list reads empty entry, 太郎, 次郎, 花子, and code 12
    // stands at index 3 although it was stored second.
    for (const char* row :
         {"3,'太郎',0,19750101,0,0,1", "12,'花子',0,19800101,1,0,3", "7,'次郎',0,20050101,0,0,2"})
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO 家族メンバー VALUES(%1,0,'',0,'',0,"
                                               "'',0,'')")
                                    .arg(QLatin1String(row)),
                                &err));
    db.reset();
    struct Case
    {
        const char *person, *type1, *type2;
        int name, unit, option;
        const char* secondCaption;
    };
    // Types out of range fall back to the first entry, as "7" and "9" show. With no person, or a
    // code such as "99" that is not in the registry, the stored types are ignored as well: no unit
    // is selected and the first option is checked.
    const Case cases[] = {
        {"12", "2", "4", 3, 1, 3, "身長"}, {"12", "3", "5", 3, 2, 4, "身長"},
        {"12", "7", "9", 3, 0, 0, "体温"}, {"12", "0", "2", 3, 0, 1, "体温"},
        {"", "2", "3", -1, -1, 0, "体温"}, {"99", "2", "3", -1, -1, 0, "体温"},
    };
    const QString ini = m_root + "Panel/PanelSet.ini";
    for (const Case& c : cases) {
        // Must precede the dialog, which takes its selection from the state when it is built.
        setPerson(c.person, c.type1, c.type2);
        frmKenkouSet dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.findChild<QComboBox*>("cboName")->count(), 4);
        EXPECT_EQ(dialog.findChild<QComboBox*>("cboName")->currentIndex(), c.name) << c.person;
        EXPECT_EQ(dialog.findChild<QComboBox*>("cboGraphTani")->currentIndex(), c.unit) << c.type1;
        EXPECT_TRUE(
            dialog.findChild<QRadioButton*>(QStringLiteral("opt1_%1").arg(c.option))->isChecked())
            << c.type2;
        EXPECT_EQ(dialog.findChild<QRadioButton*>("opt1_1")->text(),
                  QString::fromUtf8(c.secondCaption));
        QSignalSpy spy(&dialog, &frmKenkouSet::UloadForm);
        dialog.findChild<QPushButton*>("cmdOkCancel_1")->click();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy[0][0].toInt(), 0);
        // No case writes the settings file, so it has to be absent after each cancel.
        EXPECT_FALSE(QFile::exists(ini));
        EXPECT_EQ(kenkoG().gPerson, QLatin1String(c.person));
    }
}

}  // namespace
}  // namespace panelctl::healthgraph
