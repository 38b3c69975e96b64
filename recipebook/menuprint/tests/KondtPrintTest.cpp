/*
 * Prints menu tables straight through FncPrintKondt, without the dialog, and checks the words and
 * positions read back from the PDF. A test fills the databases with the fixture's helpers, calls
 * print(), which prepares the target as the dialog does, and then read(). Positions come back in
 * points and are compared with millimetres times kMm, and pages count from 0. The page-break tests
 * rest on rows counted from 0 down the page, with each day starting on the row after the day
 * before.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "MenuPrintFixture.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/clsPrint.h"
#include "platform/printer/PaperSize.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/menuprint/KondtPrint.h"

namespace recipebook::menuprinttest {
namespace {

using namespace menuprint;

// print() stores the path in m_pdf and read() opens that path, so read() shows the latest print
// and has to come after it.
class MenuTablePrint : public MenuPrintTest
{
protected:
    // Prints on the PDF printer laid landscape, as the dialog prepares it; ends the document
    // when the pass drew it.
    KondtPrint::Result print(const QString& name, int start, int end, std::vector<int> meals,
                             QString* failed = nullptr, std::function<bool()> cancel = {})
    {
        m_pdf = pdfFor(name);
        common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
        common::PrnOrientation = 1;
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
        common::clsPrint pr;
        pr.SubSetObj(common::currentPrintTarget());
        pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        pr.SubPrNew();
        KondtPrint::Request req;
        req.folder = ryoriFolder();
        req.startDate = start;
        req.endDate = end;
        // A meal number is used as the index itself, so it must lie between 1 and 5; an empty list
        // leaves each meal off.
        for (int m : meals) req.meals[size_t(m)] = true;
        req.today = QDate(2024, 6, 1);
        req.cancelled = std::move(cancel);
        const KondtPrint::Result r = KondtPrint::FncPrintKondt(pr, req, failed);
        // For the other results there is no finished table, so the document is not ended here.
        if (r == KondtPrint::Result::Printed) pr.EndDoc();
        return r;
    }
    pdftext::Document read()
    {
        pdftext::Document doc = pdftext::read(m_pdf);
        // A function that returns a value cannot use ASSERT, so a bad file is reported here and
        // the test goes on with the document as it is.
        EXPECT_TRUE(doc.ok) << doc.error.toStdString();
        return doc;
    }
    QString m_pdf;
};

TEST(MenuTableColumns, TheMealsShareTwoHundredAndSixtyMillimetres)
{
    // After the date column from 8 to 18, each meal gets 260 / n millimetres. For three meals the
    // step is rounded to 86.67, which gives 104.67, 191.34 and a last edge of 278.01; the
    // tolerance of 0.001 tells that from 278.
    const std::vector<std::vector<float>> expected = {
        {8, 18, 278},
        {8, 18, 148, 278},
        {8, 18, 104.67f, 191.34f, 278.01f},
        {8, 18, 83, 148, 213, 278},
        {8, 18, 70, 122, 174, 226, 278},
    };
    for (int n = 1; n <= 5; ++n) {
        const std::vector<float> x = KondtPrint::FncColumnEdges(n);
        ASSERT_EQ(x.size(), expected[size_t(n - 1)].size()) << n;
        for (size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], expected[size_t(n - 1)][i], 0.001) << n << " " << i;
    }
}

TEST_F(MenuTablePrint, ThreeMealHeadsStandInTheirColumnsOnALandscapePage)
{
    // Only meals 1 and 2 get rows; the head of meal 3 is still expected because the meal is
    // ticked.
    addDay(20240105, 1, 1);
    addDay(20240105, 2, 1);
    ASSERT_EQ(print(QStringLiteral("kondtThree"), 20240105, 20240105, {1, 2, 3}),
              KondtPrint::Result::Printed);
    const pdftext::Document doc = read();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_GT(doc.pages[0].width, doc.pages[0].height);
    const struct
    {
        const char* head;
        double left, right;
    } heads[3] = {{"朝食", 18, 104.67}, {"昼食", 104.67, 191.34}, {"夕食", 191.34, 278.01}};
    for (const auto& h : heads) {
        const pdftext::Word* w = doc.find(QString::fromUtf8(h.head));
        ASSERT_NE(w, nullptr) << h.head;
        // Heads are centred, so the middles are compared: for the first column (18 + 104.67) / 2
        // is 61.335 mm, about 173.9 points.
        EXPECT_NEAR((w->xMin + w->xMax) / 2, (h.left + h.right) / 2 * kMm, 1.5 * kMm) << h.head;
    }
    const pdftext::Word* lunch = doc.find(QStringLiteral("食品5_2_1"));
    ASSERT_NE(lunch, nullptr);
    // The food text starts 1 mm inside the column's left edge at 104.67.
    EXPECT_NEAR(lunch->xMin, 105.67 * kMm, 1.0 * kMm);
}

// One page-break case: the length of the first day, and the page, counted from 0, where the second
// day's date must stand.
struct PageCase
{
    const char* name;
    int firstDayRows;
    int secondDayPage;
};

class DayBlocks : public MenuTablePrint, public ::testing::WithParamInterface<PageCase>
{
};

// The second day has three rows. After 39 rows it takes rows 39 to 41 and stays on the page; after
// 40 it would take rows 40 to 42, so it moves to the next one.
TEST_P(DayBlocks, ADayThatWouldReachRow42StartsTheNextPage)
{
    addDay(20240101, 1, GetParam().firstDayRows);
    addDay(20240102, 1, 3);
    ASSERT_EQ(print(QString::fromUtf8(GetParam().name), 20240101, 20240102, {1, 2, 3}),
              KondtPrint::Result::Printed);
    const pdftext::Document doc = read();
    const pdftext::Word* date = doc.find(QStringLiteral("1/2"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->page, GetParam().secondDayPage);
    EXPECT_EQ(int(doc.pages.size()), GetParam().secondDayPage + 1);
    // Every page carries the title and the heads.
    for (int page = 0; page < int(doc.pages.size()); ++page) {
        EXPECT_NE(findText(doc, QStringLiteral("2024年1月1日～2024年1月2日の献立表"), page),
                  nullptr);
        EXPECT_NE(doc.find(QStringLiteral("朝食"), page), nullptr);
    }
}

// The case names become part of the test names, where only letters, digits and underscores are
// allowed.
INSTANTIATE_TEST_SUITE_P(MenuPrint, DayBlocks,
                         ::testing::Values(PageCase{"AtRow39", 39, 0}, PageCase{"AtRow40", 40, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTablePrint, ADayLongerThanAPageGoesOnWithoutItsDate)
{
    // Ten rows come first, so the long day has to start in the middle of a page and break there,
    // not move to a new page.
    addDay(20240101, 1, 10);
    addDay(20240102, 1, 50);
    addDay(20240102, 2, 5);
    ASSERT_EQ(print(QStringLiteral("kondtLong"), 20240101, 20240102, {1, 2}),
              KondtPrint::Result::Printed);
    const pdftext::Document doc = read();
    ASSERT_EQ(doc.pages.size(), 2u);
    // Rows 10 to 43 hold the first 34 rows; the other 16 start the next page at row 0.
    EXPECT_EQ(doc.find(QStringLiteral("食品2_1_34"))->page, 0);
    const pdftext::Word* next = doc.find(QStringLiteral("食品2_1_35"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->page, 1);
    // Row 0 lies about 20 mm from the top of the page.
    EXPECT_NEAR(next->yMin, 20 * kMm, 2 * kMm);
    EXPECT_EQ(doc.find(QStringLiteral("食品2_1_50"))->page, 1);
    EXPECT_EQ(doc.find(QStringLiteral("食品2_2_5"))->page, 0);  // the lunch of that day
    EXPECT_EQ(doc.find(QStringLiteral("1/2"), 1), nullptr);
}

TEST_F(MenuTablePrint, FiveMealsCutALongNameTo34Bytes)
{
    // Twenty full-width characters at two bytes each make 40 bytes; the limit of 34 leaves the
    // first 17. With four meals the column is wider and the whole name is expected.
    const QString name = QStringLiteral("あいうえおかきくけこさしすせそたちつてと");
    addFood(QStringLiteral("9000001"), name);
    addMenuFood(20240101, 1, 1, QStringLiteral("9000001"));
    ASSERT_EQ(print(QStringLiteral("kondtFive"), 20240101, 20240101, {1, 2, 3, 4, 5}),
              KondtPrint::Result::Printed);
    EXPECT_NE(read().find(name.left(17)), nullptr);
    ASSERT_EQ(print(QStringLiteral("kondtFour"), 20240101, 20240101, {1, 2, 3, 4}),
              KondtPrint::Result::Printed);
    EXPECT_NE(read().find(name), nullptr);
}

TEST_F(MenuTablePrint, AYearEndPrintsBothDaysInOrderWithEatingOutNamed)
{
    addDay(20041231, 3, 2);
    // The row carries only the number 7, so the printed name must have been looked up in the
    // eating-out master.
    addMenuEatingOut(20050101, 1, 1, 7, QStringLiteral("年越しそば"));
    ASSERT_EQ(print(QStringLiteral("kondtYearEnd"), 20041231, 20050101, {1, 2, 3}),
              KondtPrint::Result::Printed);
    const pdftext::Document doc = read();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_GT(doc.pages[0].width, doc.pages[0].height);
    EXPECT_NE(findText(doc, QStringLiteral("2004年12月31日～2005年1月1日の献立表")), nullptr);
    const pdftext::Word* first = doc.find(QStringLiteral("12/31"));
    const pdftext::Word* second = doc.find(QStringLiteral("1/1"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // y grows down the page, so the first day has to end above the start of the second.
    EXPECT_LT(first->yMax, second->yMin);
    EXPECT_NE(doc.find(QStringLiteral("年越しそば")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("出力日：2024年6月1日")), nullptr);
}

// Rows exist in both runs. With meals 1 to 3 ticked the rows of meal 4 do not count, and with no
// meal ticked the answer is NoMeal whatever the table holds.
TEST_F(MenuTablePrint, RowsOfMealsNotTickedAreNothingToPrint)
{
    addDay(20240101, 4, 2);
    EXPECT_EQ(print(QStringLiteral("kondtNone"), 20240101, 20240131, {1, 2, 3}),
              KondtPrint::Result::NoRows);
    EXPECT_EQ(print(QStringLiteral("kondtNoMeal"), 20240101, 20240131, {}),
              KondtPrint::Result::NoMeal);
}

TEST_F(MenuTablePrint, ADatabaseThatDoesNotOpenEndsTheRun)
{
    addDay(20240101, 1, 2);
    // The day has only food rows and this database holds the eating-out master, so a missing
    // database ends the run even when no row needs it.
    ASSERT_TRUE(QFile::remove(ryoriFolder() + QStringLiteral("Shoku2.mdb")));
    QString failed;
    EXPECT_EQ(print(QStringLiteral("kondtNoFile"), 20240101, 20240101, {1}, &failed),
              KondtPrint::Result::FileError);
    EXPECT_EQ(failed, QStringLiteral("Shoku2.mdb"));
}

TEST_F(MenuTablePrint, ACancelDiscardsTheDocument)
{
    addDay(20240101, 1, 2);
    addDay(20240102, 1, 2);
    int asked = 0;
    EXPECT_EQ(print(QStringLiteral("kondtCancel"), 20240101, 20240102, {1}, nullptr,
                    [&asked] { return ++asked > 1; }),
              KondtPrint::Result::Cancelled);
    // pdfFor removed the file of an earlier run, so a file found here could only come from this
    // print.
    EXPECT_FALSE(QFile::exists(m_pdf));
}

}  // namespace
}  // namespace recipebook::menuprinttest
