#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "dailylog/app/basNikkaHelpers.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

TEST(MonthDays, LeapYearsByTheCalendar)
{
    EXPECT_EQ(basFixed::FncMonthDays(2000, 2), 29);
    EXPECT_EQ(basFixed::FncMonthDays(1900, 2), 28);
    EXPECT_EQ(basFixed::FncMonthDays(2100, 2), 28);
    EXPECT_EQ(basFixed::FncMonthDays(2005, 12), 31);
}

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
    era.addItems({"西暦", "令和", "平成", "昭和", "大正", "明治"});
    y.setText(QString::fromUtf8(c.year));
    m.setText(QString::fromUtf8(c.month));
    d.setText(QString::fromUtf8(c.day));
    era.setCurrentIndex(c.selected);
    basFixed::SubChkGengoYear(&y, &m, &d, &era, QString::fromUtf8(c.previous));
    EXPECT_EQ(y.text(), QString::fromUtf8(c.yearAfter));
    EXPECT_EQ(m.text(), QString::fromUtf8(c.monthAfter));
    EXPECT_EQ(d.text(), QString::fromUtf8(c.dayAfter));
    EXPECT_EQ(era.currentIndex(), c.selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChkGengoYear,
    testing::Values(EraCase{"WesternToShowa", "1985", "3", "", "西暦", 3, "60", "3", "", 3},
                    EraCase{"WesternOutsideHeisei", "1985", "", "", "西暦", 2, "", "", "", 2},
                    EraCase{"HeiseiToWestern", "10", "", "", "平成", 0, "1998", "", "", 0},
                    EraCase{"ShowaLastWeek", "64", "1", "8", "昭和", 0, "1989", "1", "8", 0},
                    EraCase{"TooLateForAnEra", "2090", "", "", "西暦", 2, "2090", "", "", 0},
                    EraCase{"EraToEra", "50", "", "", "昭和", 2, "", "", "", 2},
                    EraCase{"ReiwaToWestern", "5", "", "", "令和", 0, "2023", "", "", 0}),
    [](const testing::TestParamInfo<EraCase>& info) { return std::string(info.param.name); });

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

TEST(SealPicture, FoundByCodeWithOrWithoutTheFinalSlash)
{
    const QString com = platform::testing::makeTempFolder(QStringLiteral("com"));
    {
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
    EXPECT_FALSE(basMDBFamily::FncGetSealPicture(com.chopped(1), 3).isNull());
    EXPECT_TRUE(basMDBFamily::FncGetSealPicture(com, 0).isNull());
    EXPECT_TRUE(basMDBFamily::FncGetSealPicture(com, 4).isNull());
}

TEST(NumberOnly, LettersAreRefused)
{
    QLineEdit box;
    basMoji::SubSetNumberOnly(&box);
    QTest::keyClicks(&box, QStringLiteral("1a2"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
}

}  // namespace
}  // namespace dailylog
