/*
 * Checks how nutrient figures reach the user: grid text, the choice of standard sets, chart
 * geometry and labels, dish font sizes, the printed day and its window. Most fixture tests fill
 * the arrays in ryori(), call a function or open frmKOSeibun, and read the result back from the
 * grid, the widgets or a PDF. Those arrays are shared by the whole process, so SetUp resets them
 * and a test must set its figures before the call that reads them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/DayDetailPrint.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/nutrition/frmKOSeibun.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"
#include "recipebook/shell/basFrPos.h"

using namespace recipebook;
using namespace recipebook::nutrition;
using platform::flexgrid::FlexGrid;

namespace {

class NutrientDisplay : public test::NutritionTest
{
protected:
    void SetUp() override
    {
        NutritionTest::SetUp();
        auto& s = ryori();
        // -9 means that there is no standard: a nutrient left at it shows "－" with ratio 0. Zero
        // would not say the same.
        s.KijunSeibunLTbl.fill(-9);
        s.KijunSeibunUTbl.fill(-9);
        s.SeibunSumTbl.fill(0);
    }
    void TearDown() override
    {
        // The print target is global and would otherwise carry over into the next test.
        common::PrnTarget = nullptr;
        NutritionTest::TearDown();
    }
    // Registers a set for a member in both tables that describe it, without any nutrient values; a
    // test that compares against the set inserts those itself. Number 0 is the set listed under
    // the member's own name, higher numbers are the alternatives listed below it.
    void registerSet(int32_t code, int16_t idNo3, const QString& name)
    {
        exec(ryoriFolder(), "KJNKo.mdb",
             QStringLiteral("INSERT INTO KK_個人 VALUES(1,1,%1,%2,'%3',' ',0,0,0,1,0,0,0)")
                 .arg(code)
                 .arg(idNo3)
                 .arg(name));
        exec(ryoriFolder(), "KJNKo.mdb",
             QStringLiteral("INSERT INTO KK_個人累積 VALUES(1,1,%1,%2,0,3,0,0)")
                 .arg(code)
                 .arg(idNo3));
    }
};

}  // namespace

TEST_F(NutrientDisplay, TheNutrientGridShowsStandardIntakeAndRatio)
{
    auto& s = ryori();
    s.KijunSeibunLTbl[1] = 2000;
    s.SeibunSumTbl[1] = 1800;
    // Nutrient 13 has both limits. The intake 3.06 is rounded to 3.1 before it is compared with
    // the upper limit 3.0, hence the star; the ratio uses the lower limit, 3.06 / 6.5 = 47 %.
    s.KijunSeibunLTbl[13] = 6.5f;
    s.KijunSeibunUTbl[13] = 3.0f;
    s.SeibunSumTbl[13] = 3.06f;
    s.SeibunSumTbl[27] = 3.04f;
    // An intake equal to the upper limit is no excess. With no lower limit there is no ratio
    // either, so the row reads "－", "3.04", "0".
    s.KijunSeibunUTbl[27] = 3.04f;
    s.SeibunSumTbl[35] = 12.3f;  // no standard
    FlexGrid grid;
    grid.setCols(5);
    grid.setRows(1);
    grid.setFixedRows(1);
    // Element 0 of the list is a placeholder, so element k lands in row k: five elements make the
    // header and four nutrient rows.
    basSeibun::SubSetSeibunGrid(grid, {0, 1, 13, 27, 35}, 0);
    ASSERT_EQ(grid.Rows(), 5);
    struct Row
    {
        const char* standard;
        const char* intake;
        const char* ratio;
    } rows[] = {
        {"2000", "1800", "90"}, {"6.5", "*3.1", "47"}, {"－", "3.04", "0"}, {"－", "12", "0"}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grid.TextMatrix(r, 2), QString::fromUtf8(rows[r - 1].standard)) << r;
        EXPECT_EQ(grid.TextMatrix(r, 3), QString::fromUtf8(rows[r - 1].intake)) << r;
        EXPECT_EQ(grid.TextMatrix(r, 4), QString::fromUtf8(rows[r - 1].ratio)) << r;
    }
    EXPECT_EQ(grid.TextMatrix(1, 0), s.SeibunTbl[1].StMark);
    // Iron at one decimal: 3.04 under an upper limit of 3.0 is no excess.
    s.SeibunSumTbl[13] = 3.04f;
    EXPECT_EQ(basSeibun::FncFormatSeibun(3.04f, 13), QStringLiteral("3.0"));
    basSeibun::SubSetSeibunGrid(grid, {0, 13}, 1);
    EXPECT_EQ(grid.Rows(), 2);
    // In mode 1 the intake goes to column 2. It carries no star, because 3.04 rounds to 3.0 and so
    // does not exceed the limit.
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("3"));
    // 1800 is left over from nutrient 1, which held row 1 in the first call.
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("1800"));  // mode 1 leaves column 3
}

TEST_F(NutrientDisplay, TheStandardSetChoice)
{
    addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
    addMember(2, QStringLiteral("花子"), 19820101, 1, 2);
    QComboBox combo;
    // Members alone give no entries; until a set is registered the result is -1.
    EXPECT_EQ(basSeibun::FncSetKijunCombo(&combo), -1);
    registerSet(1, 0, QStringLiteral(" "));
    // Set 2 goes in before set 1, so the expected order 冬, 夏 proves sorting by number and not by
    // insertion.
    registerSet(1, 2, QStringLiteral("夏"));
    registerSet(1, 1, QStringLiteral("冬"));
    registerSet(2, 0, QStringLiteral(" "));
    EXPECT_EQ(basSeibun::FncSetKijunCombo(&combo), 3);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("太郎"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral(" 冬"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral(" 夏"));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("花子"));
    ASSERT_EQ(ryori().KijunSetList.size(), 4u);
    // The list runs parallel to the combo: index 2 is 夏 in both, so a combo index can be used to
    // look up its set.
    EXPECT_EQ(ryori().KijunSetList[2].KkIdNo3, 2);
    // The returned index follows the stored KIJUNCD: 3, the entry of 花子, before this write and 0,
    // the entry of 太郎, after it.
    basFrPos::SubPutEnvInt(QStringLiteral("MAIN"), QStringLiteral("KIJUNCD"), 2);
    EXPECT_EQ(basSeibun::FncSetKijunCombo(&combo), 0);
}

TEST(Chart, SpokesLabelsAndThePolygon)
{
    basSeibun::SeibunArray ratios{};
    ratios[1] = 100;
    ratios[2] = 450;
    ratios[3] = 0;
    ratios[4] = 50;
    // Centre (100, 100), radius 40, element 0 of the list again a placeholder. The first spoke
    // points straight up, to y = 60 as y grows downwards, and the others follow clockwise at 90
    // degrees.
    const auto g = basSeibun::FncChartGeometry(ratios, {0, 1, 2, 3, 4}, 100, 100, 40);
    ASSERT_EQ(g.ends.size(), 4u);
    const QPointF want[] = {{100, 60}, {140, 100}, {100, 140}, {60, 100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(g.ends[size_t(i)].x(), want[i].x(), 1e-3) << i;
        EXPECT_NEAR(g.ends[size_t(i)].y(), want[i].y(), 1e-3) << i;
    }
    // 0 is a spoke on the vertical through the centre, 1 one to the right, 2 one to the left; the
    // label cases below use the same codes.
    EXPECT_EQ(basSeibun::FncLabelSide(100, g.ends[0].x(), 1, 0), 0);
    EXPECT_EQ(basSeibun::FncLabelSide(100, g.ends[1].x(), 1, 0), 1);
    EXPECT_EQ(basSeibun::FncLabelSide(100, g.ends[3].x(), 1, 0), 2);
    // Four corners plus the first one repeated to close the outline.
    ASSERT_EQ(g.polygon.size(), 5u);
    EXPECT_NEAR(g.polygon[1].x(), 100 + 3 * 40, 1e-3);  // 450 % drawn at 300 %
    EXPECT_NEAR(g.polygon[2].y(), 100, 1e-3);           // 0 % at the centre
    // 50 % on the left spoke: 100 - 0.5 × 40 = 80.
    EXPECT_NEAR(g.polygon[3].x(), 80, 1e-3);
    EXPECT_EQ(g.polygon[4], g.polygon[0]);
    const auto three = basSeibun::FncChartGeometry(ratios, {0, 1, 2, 3}, 0, 0, 10);
    // With three spokes the second stands 120 degrees from the top, that is 30 degrees below the
    // horizontal on the right: y = 10 × sin 30° = 5.
    EXPECT_NEAR(three.ends[1].y(), 10 * std::sin(M_PI / 6), 1e-3);
    EXPECT_GT(three.ends[1].x(), 0);
    EXPECT_LT(three.ends[2].x(), 0);
    EXPECT_TRUE(basSeibun::FncChartGeometry(ratios, {}, 0, 0, 10).ends.empty());
    // Energy in kJ beside energy in kcal is no spoke of its own; alone it stays.
    EXPECT_EQ(basSeibun::FncChartList({0, 1, 2, 4}), (basSeibun::SeibunList{0, 1, 4}));
    EXPECT_EQ(basSeibun::FncChartList({0, 2, 4}), (basSeibun::SeibunList{0, 2, 4}));
    EXPECT_EQ(basSeibun::FncChartList({}), basSeibun::SeibunList{});
}

// The spoke names are moved apart only where they meet: a side's name that meets the name at
// the top moves outward, names of one side that meet stand one under the other, names pushed
// past the picture's bottom come up again, and names that meet nothing stay.
TEST(Chart, SpokeNamesAreMovedApartOnlyWhereTheyMeet)
{
    using basSeibun::ChartLabel;
    const QRectF picture(0, 0, 200, 100);
    struct Case
    {
        const char* name;
        std::vector<ChartLabel> labels;
        std::vector<QRectF> want;
    };
    // In "one side stacks" the second name goes to y = 21, one below the first one's bottom edge
    // at 20. In "top name pushes sideways" the top name spans x 90 to 110, and both neighbours end
    // up 5 away from it, at 115 and at 90 - 5 - 20 = 65. In "bottom pulls up" stacking downwards
    // would give 75, 86 and 97, the last ending at 107; it is set to 90 and the others follow at
    // steps of 11. In "inside the sides" a right edge at 215 is brought back to 200.
    const Case cases[] = {
        {"apart stay",
         {{"a", 9, 1, 0, QRectF(120, 10, 30, 10)}, {"b", 9, 1, 0, QRectF(120, 40, 30, 10)}},
         {QRectF(120, 10, 30, 10), QRectF(120, 40, 30, 10)}},
        {"one side stacks",
         {{"a", 9, 1, 0, QRectF(120, 10, 30, 10)}, {"b", 9, 1, 0, QRectF(125, 15, 30, 10)}},
         {QRectF(120, 10, 30, 10), QRectF(125, 21, 30, 10)}},
        {"top name pushes sideways",
         {{"top", 9, 0, 0, QRectF(90, 0, 20, 10)},
          {"r", 9, 1, 0, QRectF(105, 5, 20, 10)},
          {"l", 9, 2, 0, QRectF(80, 5, 20, 10)}},
         {QRectF(90, 0, 20, 10), QRectF(115, 5, 20, 10), QRectF(65, 5, 20, 10)}},
        {"bottom pulls up",
         {{"a", 9, 2, 0, QRectF(10, 75, 30, 10)},
          {"b", 9, 2, 0, QRectF(10, 80, 30, 10)},
          {"c", 9, 2, 0, QRectF(10, 85, 30, 10)}},
         {QRectF(10, 68, 30, 10), QRectF(10, 79, 30, 10), QRectF(10, 90, 30, 10)}},
        {"inside the sides",
         {{"a", 9, 1, 0, QRectF(185, 40, 30, 10)}, {"top", 9, 0, 0, QRectF(90, -3, 20, 10)}},
         {QRectF(170, 40, 30, 10), QRectF(90, 0, 20, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ChartLabel> labels = c.labels;
        basSeibun::FncSpreadLabels(labels, picture, 1);
        ASSERT_EQ(labels.size(), c.want.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].box, c.want[i]) << labels[i].text.toStdString() << " at "
                                                << labels[i].box.x() << "," << labels[i].box.y();
            // Checked for each name as well, since a name moved clear of its neighbours could
            // still leave the picture.
            EXPECT_TRUE(picture.contains(labels[i].box)) << labels[i].text.toStdString();
        }
    }
}

TEST(DishNames, FontSizeByShiftJisLength)
{
    // A full-width character counts two bytes and a half-width one counts one. The cases are
    // therefore 36, 46, 52, 60, 58 and 61 bytes; exactly 60 gives size 7, while 58 and 61 both
    // give 8.
    struct Case
    {
        int fullWidth;
        int halfWidth;
        double size;
    } cases[] = {{18, 0, 11}, {23, 0, 10}, {26, 0, 9}, {30, 0, 7}, {29, 0, 8}, {30, 1, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(FncDishFontSize(QString(c.fullWidth, QChar(0x3042)) + QString(c.halfWidth, u'a')),
                  c.size)
            << c.fullWidth << "+" << c.halfWidth;
}

TEST_F(NutrientDisplay, TheDayPrintsOnOnePage)
{
    auto& s = ryori();
    s.KijunSeibunLTbl[1] = 2000;
    s.SeibunSumTbl[1] = 1800;
    // 1800 of 2000 is 90 %. It is entered by hand because this test fills no grid before printing.
    s.JyusokuRitsuTbl[1] = 90;
    DayDetailPage page;
    page.year = 2010;
    page.month = 6;
    page.day = 20;
    page.person = QStringLiteral("太郎さんの摂取成分値");
    // One dish more than the page holds: 45 are printed, the 46th is left out and the note about
    // undisplayed dishes appears.
    for (int i = 1; i <= 46; ++i)
        page.dishes.emplace_back(QStringLiteral("朝食"), QStringLiteral("料理%1").arg(i));
    page.dishes[0].second = QString(30, QChar(0x3042));  // 60 bytes
    page.dishes[1].second = QString(29, QChar(0x3044));  // 58 bytes
    const QString pdf = platform::testing::artifactFolder() + QStringLiteral("day-detail.pdf");
    QFile::remove(pdf);
    // The output file has to be set before the print starts, and the old one is removed so that a
    // stale page cannot pass.
    platform::printer::systemPrinter().setOutputPdf(pdf);
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    ASSERT_TRUE(SubPrintDayDetail(pr, page, [] { return false; }));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NE(doc.find(QStringLiteral("2010年6月20日の献立内容")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("太郎さんの栄養バランス")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("料理45")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("料理46")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("※未表示料理有り")), nullptr);
    const pdftext::Word* n60 = doc.find(QString(30, QChar(0x3042)));
    const pdftext::Word* n58 = doc.find(QString(29, QChar(0x3044)));
    ASSERT_NE(n60, nullptr);
    ASSERT_NE(n58, nullptr);
    // 60 bytes print at size 7 and 58 bytes at size 8, so the heights of the words should stand at
    // about 0.875.
    EXPECT_NEAR((n60->yMax - n60->yMin) / (n58->yMax - n58->yMin), 7.0 / 8.0, 0.08);
    // The chart's labels lie in its box: 90 × 130 mm from (7, 30) mm.
    const double mm = pdftext::kPointsPerMm;
    const pdftext::Word* label = doc.find(s.SeibunTbl[1].StMark);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->xMin, 7 * mm);
    // 97 is 7 + 90 and the 160 below is 30 + 130, the right and bottom edges of the box.
    EXPECT_LT(label->xMax, 97 * mm);
    EXPECT_GT(label->yMin, 30 * mm);
    EXPECT_LT(label->yMax, 160 * mm);
    // One energy spoke: kcal, not kcal and kJ again.
    ASSERT_NE(std::find(s.SeibunDispSh.begin(), s.SeibunDispSh.end(), 2), s.SeibunDispSh.end());
    int energyLabels = 0;
    // Each comparison adds 0 or 1. Only words inside the chart box count, so the same mark
    // elsewhere on the page does not disturb the total.
    for (const pdftext::Word& w : doc.words)
        energyLabels += w.text == s.SeibunTbl[1].StMark && w.xMax < 97 * mm && w.yMin > 30 * mm &&
                        w.yMax < 160 * mm;
    EXPECT_EQ(energyLabels, 1);
}

TEST_F(NutrientDisplay, TheDayWindowOfAPerson)
{
    auto& s = ryori();
    s.KijunSeibunLTbl[1] = 2000;
    s.SeibunSumTbl[1] = 1800;
    frmKOSeibun w;
    for (int i = 1; i <= 11; ++i) {
        // A dish is handed over as a pair, first its meal and then its name.
        w.ProToki(QStringLiteral("夕食"));
        w.ProRSName(QStringLiteral("料理%1").arg(i));
    }
    w.ProKname(QStringLiteral(" 太郎 "));
    // Type 0 shows the day of a person, with the print button; type 1, used in the tests below,
    // shows a collection, with the choice of sets and no print button.
    w.ProDispTYpe(0);
    w.ProDateY(2010);
    w.ProDateM(6);
    w.ProDateD(20);
    w.show();
    // The blanks around the name are trimmed before the honorific is added.
    EXPECT_EQ(w.findChild<QLabel*>("lblNAMAE")->text(), QStringLiteral("太郎さんの摂取成分値"));
    EXPECT_EQ(w.findChild<QLabel*>("lblNengetu")->text(),
              QStringLiteral("2010年6月20日の食事内容"));
    auto* dishes = w.findChild<FlexGrid*>("grdKondt");
    EXPECT_EQ(dishes->Rows(), 12);
    // Dish i stands in row i - 1, as there is no header row; eleven dishes leave one further row.
    EXPECT_EQ(dishes->TextMatrix(10, 1), QStringLiteral("料理11"));
    auto* grid = w.findChild<FlexGrid*>("grdSeibun_0");
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("90"));
    EXPECT_FALSE(w.findChild<QLabel*>("picChart_0")->pixmap().isNull());
    EXPECT_TRUE(w.findChild<QPushButton*>("btnEdit_0")->isVisible());
    // "印刷" prints the page on the current target.
    const QString pdf = platform::testing::artifactFolder() + QStringLiteral("day-window.pdf");
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    QTest::mouseClick(w.findChild<QPushButton*>("btnEdit_0"), Qt::LeftButton);
    // Checked right after the click, so the page must be finished within the button's handler.
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(NutrientDisplay, TheWindowOfACollectionOffersTheSets)
{
    addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
    registerSet(1, 0, QStringLiteral(" "));
    // Gives the registered set a standard of 2500 for nutrient 1; an intake of 1250 is then 50 %.
    exec(ryoriFolder(), "KJNKo.mdb", "INSERT INTO KK_個人累積値 VALUES(1,1,1,0,0,3,1,0,2500,0)");
    ryori().SeibunSumTbl[1] = 1250;
    frmKOSeibun w;
    w.ProDispTYpe(1);
    w.show();
    auto* combo = w.findChild<QComboBox*>("cboKijun");
    EXPECT_TRUE(w.findChild<QFrame*>("pic_1")->isVisible());
    EXPECT_FALSE(w.findChild<QPushButton*>("btnEdit_0")->isVisible());
    ASSERT_EQ(combo->count(), 1);
    // Qt sends activated for a user's choice, not for setCurrentIndex, so the test emits it
    // itself.
    emit combo->activated(0);
    auto* grid = w.findChild<FlexGrid*>("grdSeibun_0");
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("2500"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("50"));
}

TEST_F(NutrientDisplay, TheWindowOfACollectionComparesWithTheSetItShowsAtOnce)
{
    addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
    registerSet(1, 0, QStringLiteral(" "));
    exec(ryoriFolder(), "KJNKo.mdb", "INSERT INTO KK_個人累積値 VALUES(1,1,1,0,0,3,1,0,2500,0)");
    // The opener left other standards in the shared arrays.
    ryori().KijunSeibunLTbl[1] = 1000;
    ryori().SeibunSumTbl[1] = 1250;
    frmKOSeibun w;
    w.ProDispTYpe(1);
    w.show();
    ASSERT_EQ(w.findChild<QComboBox*>("cboKijun")->currentIndex(), 0);
    auto* grid = w.findChild<FlexGrid*>("grdSeibun_0");
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("2500"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("50"));
}

TEST_F(NutrientDisplay, ACancelledPrintLeavesNoPageAndTheDishesStay)
{
    frmKOSeibun w;
    w.ProToki(QStringLiteral("朝食"));
    w.ProRSName(QStringLiteral("ごはん"));
    w.ProKname(QStringLiteral("太郎"));
    w.ProDateY(2010);
    w.ProDateM(6);
    w.ProDateD(20);
    w.show();
    const QString pdf = platform::testing::artifactFolder() + QStringLiteral("day-cancel.pdf");
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    int16_t cancel = 1;
    w.SubSetPrKS2CancelFlag(cancel);
    w.EvtPrint_GoPrint();
    // A missing file, an empty one and one without the dish all count as cancelled. The document
    // read here is a temporary, so the found word is only compared with null inside this
    // expression and never kept.
    EXPECT_FALSE(QFile::exists(pdf) && QFile(pdf).size() > 0 &&
                 pdftext::read(pdf).find(QStringLiteral("ごはん")) != nullptr);
    // Printed twice afterwards: the same dish both times.
    cancel = 0;
    // The flag is cleared explicitly before the window prints again.
    w.SubSetPrKS2CancelFlag(cancel);
    // Two runs into separate files show that printing does not use up the window's list of dishes.
    for (int i = 0; i < 2; ++i) {
        const QString again =
            platform::testing::artifactFolder() + QStringLiteral("day-again%1.pdf").arg(i);
        QFile::remove(again);
        platform::printer::systemPrinter().setOutputPdf(again);
        w.EvtPrint_GoPrint();
        const pdftext::Document doc = pdftext::read(again);
        ASSERT_TRUE(doc.ok) << doc.error.toStdString();
        EXPECT_NE(doc.find(QStringLiteral("ごはん")), nullptr) << i;
    }
}
