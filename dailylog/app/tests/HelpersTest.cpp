/*
 * Checks the small helpers behind the daily log's windows one at a time: month lengths, the change
 * of a year between Western and Japanese eras, file and sticker picture lookup, a digits-only box
 * and the drawing of page tabs. They are called directly on plain widgets and temporary folders,
 * without the main window. The sticker tests build their own Family.mdb and picture folder first,
 * and the tab tests read single pixels of the drawn pictures. Those pixel positions hold only at
 * the fixed scale of 15 twips a pixel, which the tab fixture sets and takes back.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include "common/ui/basFrmDisp.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

// 2000 is divisible by 400 and has the leap day; 1900 and 2100 are divisible by 100 but not by 400
// and do not.
TEST(MonthDays, LeapYearsByTheCalendar)
{
    EXPECT_EQ(basFixed::FncMonthDays(2000, 2), 29);
    EXPECT_EQ(basFixed::FncMonthDays(1900, 2), 28);
    EXPECT_EQ(basFixed::FncMonthDays(2100, 2), 28);
    EXPECT_EQ(basFixed::FncMonthDays(2005, 12), 31);
}

// The boxes before and after a change of era. previous is the name of the era the year was written
// in, selected the index of the one just chosen. name becomes part of the test's name, so it must
// be unique and hold only letters, digits or underscores.
struct EraCase
{
    const char* name;
    const char* year;
    const char* month;
    const char* day;
    const char* previous;
    int selected;
    const char* yearAfter;
    const char* monthAfter;
    const char* dayAfter;
    int selectedAfter;
};

class ChkGengoYear : public testing::TestWithParam<EraCase>
{
};

TEST_P(ChkGengoYear, ConvertsOrEmptiesTheYear)
{
    const EraCase& c = GetParam();
    QLineEdit y, m, d;
    QComboBox era;
    // The indexes in the cases follow this order, from 0 for Western years to 5 for Meiji.
    era.addItems({"西暦", "令和", "平成", "昭和", "大正", "明治"});
    y.setText(QString::fromUtf8(c.year));
    m.setText(QString::fromUtf8(c.month));
    d.setText(QString::fromUtf8(c.day));
    era.setCurrentIndex(c.selected);
    // The combo box already shows the new era, so the old one has to be handed over by name.
    basFixed::SubChkGengoYear(&y, &m, &d, &era, QString::fromUtf8(c.previous));
    EXPECT_EQ(y.text(), QString::fromUtf8(c.yearAfter));
    EXPECT_EQ(m.text(), QString::fromUtf8(c.monthAfter));
    EXPECT_EQ(d.text(), QString::fromUtf8(c.dayAfter));
    EXPECT_EQ(era.currentIndex(), c.selectedAfter);
}

// Showa years are the Western year less 1925, so 1985 becomes 60 and Showa 64 becomes 1989; Heisei
// 10 is 1988 + 10 = 1998 and Reiwa 5 is 2018 + 5 = 2023. A year before the chosen era empties the
// box: 1985 is too early for Heisei, and so is Showa 50, which is 1975. The year 2090 is kept
// instead, and the choice goes back to Western. Month and day stay as they were in all of these
// cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChkGengoYear,
    testing::Values(EraCase{"WesternToShowa", "1985", "3", "", "西暦", 3, "60", "3", "", 3},
                    EraCase{"WesternOutsideHeisei", "1985", "", "", "西暦", 2, "", "", "", 2},
                    EraCase{"HeiseiToWestern", "10", "", "", "平成", 0, "1998", "", "", 0},
                    EraCase{"ShowaLastWeek", "64", "1", "8", "昭和", 0, "1989", "1", "8", 0},
                    EraCase{"TooLateForAnEra", "2090", "", "", "西暦", 2, "2090", "", "", 0},
                    EraCase{"EraToEra", "50", "", "", "昭和", 2, "", "", "", 2},
                    EraCase{"ReiwaToWestern", "5", "", "", "令和", 0, "2023", "", "", 0},
                    // Read as the suite's number boxes read: full-width digits are the year; a
                    // year that is no number is kept for correcting, never read as 19.
                    EraCase{"FullWidthToShowa", "１９８５", "3", "", "西暦", 3, "60", "3", "", 3},
                    EraCase{"NoNumberKept", "19a5", "3", "", "西暦", 3, "19a5", "3", "", 3}),
    [](const testing::TestParamInfo<EraCase>& info) { return std::string(info.param.name); });

// 0 means that the file opens and 1 that it does not. An empty file is enough, while a folder
// counts as not openable although its path exists.
TEST(FileOpenChk, OnlyAReadableFileOpens)
{
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("open"));
    QFile f(dir + "a.bmp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(basOrb2::FncFileOpenChk(dir + "a.bmp"), 0);
    EXPECT_EQ(basOrb2::FncFileOpenChk(dir + "missing.bmp"), 1);
    EXPECT_EQ(basOrb2::FncFileOpenChk(dir), 1);
}

}  // namespace
}  // namespace dailylog

namespace dailylog {
namespace {

// The code leads to a file name in Family.mdb, and the picture of that name is loaded from FamBmp.
// Codes 0 and 4 have no row and give a null picture.
TEST(SealPicture, FoundByCodeWithOrWithoutTheFinalSlash)
{
    const QString com = platform::testing::makeTempFolder(QStringLiteral("com"));
    {
        // The inner block lets go of the database before the lookup opens the same file.
        platform::jet::Error error;
        auto db = platform::jet::Database::create(com + "Family.mdb", &error);
        ASSERT_TRUE(db) << error.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE 家族シール (SealCd SHORT, SealNm TEXT(50))", &error));
        ASSERT_TRUE(db->execute("INSERT INTO 家族シール VALUES(3,'hana.png')", &error));
    }
    QDir().mkpath(com + "FamBmp");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(com + "FamBmp/hana.png"));
    EXPECT_FALSE(basMDBFamily::FncGetSealPicture(com, 3).isNull());
    // chopped(1) takes off the final slash, so the helper has to add one itself before it joins
    // the file names.
    EXPECT_FALSE(basMDBFamily::FncGetSealPicture(com.chopped(1), 3).isNull());
    EXPECT_TRUE(basMDBFamily::FncGetSealPicture(com, 0).isNull());
    EXPECT_TRUE(basMDBFamily::FncGetSealPicture(com, 4).isNull());
}

// A sticker name must be a plain file name within FamBmp: a step upwards, with either kind of
// slash, and a subfolder are all refused. The pictures named really exist, so a null result cannot
// come from a missing file.
TEST(SealPicture, ANameThatReachesOutOfTheSealFolderShowsNothing)
{
    const QString com = platform::testing::makeTempFolder(QStringLiteral("com"));
    QDir().mkpath(com + "FamBmp/sub");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(com + "outside.png"));
    ASSERT_TRUE(image.save(com + "FamBmp/sub/inner.png"));
    ASSERT_TRUE(image.save(com + "FamBmp/seal.png"));
    {
        platform::jet::Error error;
        auto db = platform::jet::Database::create(com + "Family.mdb", &error);
        ASSERT_TRUE(db) << error.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE 家族シール (SealCd SHORT, SealNm TEXT(50))", &error));
        for (const char* row : {"INSERT INTO 家族シール VALUES(1,'../outside.png')",
                                "INSERT INTO 家族シール VALUES(2,'..\\outside.png')",
                                "INSERT INTO 家族シール VALUES(3,'sub/inner.png')",
                                "INSERT INTO 家族シール VALUES(4,'seal.png')"})
            ASSERT_TRUE(db->execute(QString::fromUtf8(row), &error)) << row;
    }
    for (int16_t code : {1, 2, 3})
        EXPECT_TRUE(basMDBFamily::FncGetSealPicture(com, code).isNull()) << code;
    // The plain name in the same database still loads, which shows that the three refusals come
    // from the names and not from the database or the folder.
    EXPECT_FALSE(basMDBFamily::FncGetSealPicture(com, 4).isNull());
}

// Typed key by key, so the letter is dropped on its own and the digits on both sides of it stay.
TEST(NumberOnly, LettersAreRefused)
{
    QLineEdit box;
    basMoji::SubSetNumberOnly(&box);
    QTest::keyClicks(&box, QStringLiteral("1a2"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
}

// Four page tabs as the day memo window has them, 60 x 28 pixels at 15 twips a pixel.
class TabBar : public ::testing::Test
{
protected:
    // The metrics are shared by the whole program, so TearDown must reset them or later tests
    // would measure with this scale. The pale blue background differs from the black, white and
    // grey that the tests look for.
    void SetUp() override
    {
        common::basFrmDisp::ScreenMetrics m;
        m.twipsPerPixelX = 15;
        m.twipsPerPixelY = 15;
        common::basFrmDisp::SetMetrics(m);
        for (int i = 0; i < 4; ++i) {
            auto* tab = new QLabel(&window);
            tab->setObjectName(QStringLiteral("picTab_%1").arg(i));
            tab->setGeometry(i * 60, 0, 60, 28);
            QPalette pal = tab->palette();
            pal.setColor(QPalette::Window, QColor(200, 230, 255));
            pal.setColor(QPalette::WindowText, Qt::black);
            tab->setPalette(pal);
        }
    }
    void TearDown() override { common::basFrmDisp::ResetMetrics(); }
    QImage tab(int i) const
    {
        // The image is null as long as nothing has been drawn on the tab.
        return window.findChild<QLabel*>(QStringLiteral("picTab_%1").arg(i))->pixmap().toImage();
    }
    // Whether the tab is closed by the dark line 20 twips above its bottom (420 twips).
    bool closed(int i) const
    {
        // The line is due at (420 - 20) / 15 = 26.7 pixels, so the search down the middle column
        // starts just above it at 25, clear of the top edge. A tab without a picture has height 0
        // and also gives false.
        const QImage img = tab(i);
        for (int y = 25; y < img.height(); ++y)
            if (img.pixelColor(30, y) == QColor(Qt::black)) return true;
        return false;
    }
    QWidget window;
};

TEST_F(TabBar, TheSelectedTabStaysOpenAndTheOthersAreClosed)
{
    // Empty captions keep text out of the pixels examined below.
    const QStringList captions(4, QString());
    basOrb::SubDrawTabBar(0, 4, &window, captions, 420, 0);
    EXPECT_FALSE(closed(0));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(closed(i)) << i;
    // Every tab: the dark top edge 20 twips down, the white one under it, the grey inner
    // right edge 20 twips in, the dark outer left edge.
    for (int i = 0; i < 4; ++i) {
        const QImage img = tab(i);
        EXPECT_EQ(img.pixelColor(30, 1), QColor(Qt::black)) << i;
        EXPECT_EQ(img.pixelColor(30, 2), QColor(Qt::white)) << i;
        EXPECT_EQ(img.pixelColor(0, 12), QColor(Qt::black)) << i;
        bool grey = false;
        // The grey edge is due at (900 - 20) / 15 = 58.7 pixels; three columns are accepted so
        // that rounding either way passes.
        for (int x = 57; x <= 59; ++x)
            grey = grey || img.pixelColor(x, 14) == QColor(128, 128, 128);
        EXPECT_TRUE(grey) << i;
    }
}

TEST_F(TabBar, ASelectionOutsideTheRowClosesEveryTabAndNoCountDrawsNothing)
{
    // Comes first, while no tab has a picture yet: only then does a null image prove that a count
    // of 0 draws nothing.
    basOrb::SubDrawTabBar(0, 0, &window, {}, 420, 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(tab(i).isNull()) << i;
    basOrb::SubDrawTabBar(0, 4, &window, QStringList(4, QString()), 420, 9);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(closed(i)) << i;
    // Drawn again with the second tab selected: the first closes, the second opens.
    basOrb::SubDrawTabBar(1, 3, &window, QStringList(3, QString()), 420, 1);
    EXPECT_FALSE(closed(1));
    EXPECT_TRUE(closed(2));
}

// Solid squares make a dark patch in almost any font. The area searched, 3 to 39 across and 9 to
// 23 down, leaves out the edge lines, so the dark pixels counted there belong to the caption.
TEST_F(TabBar, TheCaptionIsWrittenInsideTheTab)
{
    basOrb::SubDrawTabBar(0, 1, &window, {QStringLiteral("■■")}, 420, 0);
    const QImage img = tab(0);
    int dark = 0;
    for (int y = 9; y < 24; ++y)
        for (int x = 3; x < 40; ++x)
            if (img.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 20);
}

}  // namespace
}  // namespace dailylog
