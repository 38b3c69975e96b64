/*
 * Checks which notices a month gets from the events stored for a contact's family: birthdays,
 * anniversaries, memorial services, school entrance and coming of age. The fixture stores contact
 * 7, member() and event() add rows under that number, and texts() turns the answer of
 * FncMonthNotices into strings with text and date, so one comparison covers wording, date and
 * order. The date and birthday wording is tested on its own, without a database.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/personal/basTopics.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog {
namespace {

using topics::FncMonthNotices;
using topics::Notice;

// A small address book: one contact with family members whose events are given per test.
class TopicsTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // The address book number is set before the database is opened, and the handle is checked
        // before the first insert uses it.
        nikka().AddressNo = 1;
        basMDBIoOrb::SubDBOpen(101);
        ASSERT_TRUE(nikka().DbAddress);
        ASSERT_TRUE(db().FncInsertBound(QStringLiteral("住所録メイン"),
                                        {QStringLiteral("RecSeqCd"), QStringLiteral("PersonNm")},
                                        {7, QStringLiteral("山田一郎")}));
    }
    void TearDown() override
    {
        basMDBIoOrb::FncDBClose(101);
        NikkaTest::TearDown();
    }
    common::clsDBIO& db() { return *nikka().DbAddress; }
    // The row begins with 7, the contact stored in SetUp, and kzk, the number by which event()
    // refers to the same member.
    void member(int kzk, const QString& name, const QString& zokugara)
    {
        ASSERT_TRUE(db().FncInsertBound(QStringLiteral("住所録家族メイン"), {},
                                        {7, kzk, name, zokugara, 0}));
    }
    // The date is stored twice, as one number and in its parts: 28 December 2023 becomes 20231228
    // beside 2023, 12 and 28. flg selects the kind of event and is stored as text.
    void event(int kzk, const QString& nm, int flg, int y, int m, int d)
    {
        ASSERT_TRUE(db().FncInsertBound(
            QStringLiteral("住所録家族行事"), {},
            {7, kzk, 1, nm, QString::number(flg), 0, y * 10000 + m * 100 + d, y, m, d}));
    }
    // Joins text and date with a bar, as in 誕生日(88)|2024. 6. 3, and keeps the order in which the
    // notices come.
    QStringList texts(int y, int m)
    {
        QStringList out;
        for (const Notice& n : FncMonthNotices(db(), y, m)) out << n.text + "|" + n.date;
        return out;
    }
};

TEST(TopicsText, DatesArePaddedToTenCharactersAndMilestonesNamed)
{
    // Month and day are padded with a blank to two places, so 2024. 1. 5 and 2024.12.25 are both
    // ten characters long.
    EXPECT_EQ(topics::FncDateText(2024, 1, 5), QStringLiteral("2024. 1. 5"));
    EXPECT_EQ(topics::FncDateText(2024, 12, 25), QStringLiteral("2024.12.25"));
    struct Case
    {
        int age;
        const char* text;
    };
    // The milestone's name follows the age without a space. 88 has none added, 99 has two joined
    // by a slash, and an age of 0 is still printed.
    for (const Case& c :
         {Case{69, "誕生日(69)古稀"}, Case{60, "誕生日(60)還暦"}, Case{88, "誕生日(88)"},
          Case{99, "誕生日(99)紀寿/百寿"}, Case{0, "誕生日(0)"}})
        EXPECT_EQ(topics::FncBirthdayText(QStringLiteral("誕生日"), c.age),
                  QString::fromUtf8(c.text));
}

TEST_F(TopicsTest, MemorialServicesFollowTheDateOfDeathAcrossTheYear)
{
    member(1, QStringLiteral("山田花"), QStringLiteral("母"));
    // The day of death counts as day 1, so the seventh day is six days later, 3 January, the 35th
    // is 31 January and the 49th is 14 February.
    event(1, QStringLiteral("命日"), 4, 2023, 12, 28);
    const QList<Notice> jan = FncMonthNotices(db(), 2024, 1);
    ASSERT_GE(jan.size(), 1);
    EXPECT_EQ(jan[0].text, QStringLiteral("法要・初七日　"));
    EXPECT_EQ(jan[0].date, QStringLiteral("2024. 1. 3"));
    EXPECT_EQ(jan[0].name, QStringLiteral("山田花"));
    EXPECT_EQ(jan[0].familyName, QStringLiteral("山田一郎"));
    EXPECT_EQ(jan[0].zokugara, QStringLiteral("母"));
    EXPECT_EQ(texts(2024, 1), QStringList({QStringLiteral("法要・初七日　|2024. 1. 3"),
                                           QStringLiteral("法要・二七日　|2024. 1.10"),
                                           QStringLiteral("法要・三七日　|2024. 1.17"),
                                           QStringLiteral("法要・三十五日|2024. 1.31")}));
    // The month of the death itself lists nothing, and the first anniversary appears a year later
    // on the same day.
    EXPECT_TRUE(texts(2023, 12).isEmpty());
    EXPECT_EQ(texts(2024, 2), QStringList({QStringLiteral("法要・四十九日|2024. 2.14")}));
    EXPECT_EQ(texts(2024, 12), QStringList({QStringLiteral("年忌・一周忌　　|2024.12.28")}));
}

TEST_F(TopicsTest, BirthdaysCountTheAgeAndKeepTheTwentyNinthOfFebruary)
{
    member(1, QStringLiteral("祖父"), QStringLiteral("父"));
    event(1, QStringLiteral("誕生日"), 1, 1955, 6, 1);  // 69 in 2024
    event(1, QStringLiteral("誕生日"), 1, 1964, 6, 2);  // 60
    event(1, QStringLiteral("誕生日"), 1, 1936, 6, 3);  // 88
    event(1, QStringLiteral("誕生日"), 1, 2025, 6, 4);  // not yet born
    event(1, QStringLiteral("結婚記念日"), 3, 2000, 6, 5);
    event(1, QStringLiteral("誕生日"), 1, 2000, 2, 29);
    // Flag 0 gives no notice, though its date falls in the month asked for. The birth in 2025 is
    // left out as well, since the age in 2024 would be -1.
    event(1, QStringLiteral("なし"), 0, 2000, 6, 6);
    EXPECT_EQ(texts(2024, 6), QStringList({QStringLiteral("誕生日(69)古稀|2024. 6. 1"),
                                           QStringLiteral("誕生日(60)還暦|2024. 6. 2"),
                                           QStringLiteral("誕生日(88)|2024. 6. 3"),
                                           QStringLiteral("結婚記念日(24)|2024. 6. 5")}));
    // The age is the difference of the years, 2023 - 2000 = 23, and the day stays 29 although
    // February 2023 has 28 days.
    EXPECT_EQ(texts(2023, 2), QStringList({QStringLiteral("誕生日(23)|2023. 2.29")}));
}

TEST_F(TopicsTest, SchoolEventsFollowTheSchoolYearOfTheBirth)
{
    member(1, QStringLiteral("子"), QStringLiteral("長男"));
    // A school year takes births from 2 April to 1 April. 2 April 2017 and 1 April 2018 are its
    // first and last day and enter school together in April 2024; 1 April 2017 belongs to the year
    // before.
    event(1, QStringLiteral("誕生"), 2, 2017, 4, 2);
    event(1, QStringLiteral("誕生"), 2, 2018, 4, 1);
    event(1, QStringLiteral("誕生"), 2, 2017, 4, 1);
    // The same borders for coming of age in January 2024: 2 April 2003 and 1 April 2004 are in, 2
    // April 2004 is out.
    event(1, QStringLiteral("誕生"), 2, 2003, 4, 2);
    event(1, QStringLiteral("誕生"), 2, 2004, 4, 1);
    event(1, QStringLiteral("誕生"), 2, 2004, 4, 2);
    // No day is given for the entrance; blanks in its place keep the date ten characters long.
    const QString entrance = QStringLiteral("小学校入学　|2024. 4   ");
    EXPECT_EQ(texts(2024, 4), QStringList({entrance, entrance}));
    EXPECT_EQ(texts(2023, 4), QStringList({QStringLiteral("小学校入学　|2023. 4   ")}));
    const QString adult = QStringLiteral("成人式|2024. 1.15");
    EXPECT_EQ(texts(2024, 1), QStringList({adult, adult}));
}

}  // namespace
}  // namespace dailylog
