/*
 * Checks what the diary printout is built from: the days picked out of a period, the text cut into
 * lines, and the places of the pictures in a row. The first test stores pages through the diary
 * data functions and reads them back by period, so it needs the fixture's family and diary list;
 * the layout tests call plain functions and need neither.
 */
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/diary/NikkiBook.h"
#include "dailylog/diary/NikkiPrint.h"
#include "dailylog/testsupport/NikkaFixture.h"

using namespace dailylog;

namespace {

class DiaryPrint : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        setFamily({{1, QStringLiteral("太郎")}});
        basNikkaNikki::SubMakeNikkiList(1);
    }
};

}  // namespace

TEST_F(DiaryPrint, APeriodOverNewYearReadsBothYearsAndPutsTheShownYearBack)
{
    basNikkaNikki::FncOpenNikki(1, 1, 1, diary::FncDayNumber(QDate(2004, 12, 20)));
    ASSERT_TRUE(basNikkaNikki::FncSaveNikkiPage(2004, 12, 25, "聖夜", {QString(), "/p/a.png"}));
    // This page has a picture but no text; the two days expected below show that such a page is
    // left out.
    ASSERT_TRUE(basNikkaNikki::FncSaveNikkiPage(2004, 12, 26, "", {"/p/b.png"}));
    basNikkaNikki::FncChgNikkiYear(2005);
    ASSERT_TRUE(basNikkaNikki::FncSaveNikkiPage(2005, 1, 1, "元日", {}));
    ASSERT_TRUE(basNikkaNikki::FncSaveNikkiPage(2005, 1, 11, "期間外", {}));
    // Back to 2004, so that the check after printing can tell whether reading 2005 changed the
    // shown year.
    basNikkaNikki::FncChgNikkiYear(2004);

    const auto days = diary::FncPrintDays(QDate(2004, 12, 20), QDate(2005, 1, 10));
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].date, QDate(2004, 12, 25));
    EXPECT_EQ(days[0].photos, QList<QString>{"/p/a.png"});
    EXPECT_EQ(days[1].text, QStringLiteral("元日"));
    EXPECT_EQ(nikka().NikkiYear, 2004);
    EXPECT_TRUE(diary::FncPrintDays(QDate(2004, 6, 1), QDate(2004, 6, 30)).isEmpty());
}

TEST(DiaryPrintLines, TextIsCutInBytesWithoutSplittingACharacter)
{
    // At two bytes a character, 40 fill a line of 80, so 100 give 40, 40 and 20. The 5000 below
    // would need 125 lines and stop at 31.
    const QString hundred = QString(100, QChar(0x3042));
    const QStringList two = diary::FncPrintLines2(hundred);
    ASSERT_EQ(two.size(), 3);
    EXPECT_EQ(two[0].size(), 40);
    EXPECT_EQ(two[1].size(), 40);
    EXPECT_EQ(two[2].size(), 20);
    EXPECT_EQ(diary::FncPrintLines2(QString(5000, QChar(0x3042))).size(), 31);
    EXPECT_EQ(diary::FncPrintLines2("ab\r\ncd"), QStringList{"abcd"});

    struct Case
    {
        QString text;
        int bytes;
        QStringList lines;
    };
    for (const Case& c :
         {Case{"abc\r\ndef", 10, {"abc", "def"}},
          Case{QStringLiteral("aあいう"), 4, {QStringLiteral("aあ"), QStringLiteral("いう")}},
          Case{"abcdef", 3, {"abc", "def"}}})
        EXPECT_EQ(diary::FncPrintLines1(c.text, c.bytes), c.lines) << c.text.toStdString();
}

TEST(DiaryPrintLines, FivePicturesStandInARow)
{
    const auto r = diary::FncPhotoRects1(5, 10);
    ASSERT_EQ(r.size(), 5);
    // Each picture is 35 wide with a gap of 1, hence steps of 36 from the left edge at 10.
    const double xs[5] = {10, 46, 82, 118, 154};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(r[i].x(), xs[i]);
        EXPECT_DOUBLE_EQ(r[i].width(), 35);
        EXPECT_DOUBLE_EQ(r[i].height(), 26.25);
    }
    EXPECT_DOUBLE_EQ(diary::FncPhotoRects1(2, 10)[1].x(), 69);
}
