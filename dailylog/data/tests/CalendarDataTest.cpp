#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKinen.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog {
namespace {

using test::NikkaTest;

class CalendarDataTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        basMDBIoOrb::SubDBOpen(201);
        ASSERT_NE(nikka().DbCalender, nullptr);
        ASSERT_NE(nikka().DbKinen, nullptr);
    }
    void TearDown() override
    {
        basMDBIoOrb::FncDBClose(201);
        NikkaTest::TearDown();
    }
    static void putDay(int y, int m, int d, int calCd, int seal, const QString& memo)
    {
        auto& r = nikka().CalenderRec;
        r = {};
        r.Year = int16_t(y);
        r.Month = int16_t(m);
        r.Day = int16_t(d);
        r.CalCd = int16_t(calCd);
        r.SealNo = int16_t(seal);
        r.PlanFlg = 1;
        r.CalMemo = memo;
        ASSERT_TRUE(basMDBCalender::FncInsertCalender());
    }
    static void addKinen(uint8_t kind, int32_t seq, const QString& name, uint8_t kuy, int month,
                         int day, int start = 0, int dispFlg = 1, int count = 0, int week = 0)
    {
        auto& r = nikka().KinenRec;
        r = {};
        r.CaHanteiFlg = kind;
        r.CaRecSeqCd = seq;
        r.CaNm = name;
        r.CaKuyFlg = kuy;
        r.CaStartYear = start;
        r.CaDispFlg = uint8_t(dispFlg);
        r.CaMonth = uint8_t(month);
        r.CaDay = uint8_t(day);
        r.CaDayCount = uint8_t(count);
        r.CaWeek = uint8_t(week);
        ASSERT_TRUE(basMDBKinen::FncInsertKinenSub());
        ASSERT_TRUE(basMDBKinen::FncInsertKinenMaster());
    }
};

TEST_F(CalendarDataTest, KindsOfDayComeFromTheHolidayCalendarAndTheAlmanac)
{
    addKinen(1, 100, QStringLiteral("家族の休み"), 1, 6, 12);
    addKinen(1, 101, QStringLiteral("家族の日"), 1, 9, 8);
    addKinen(1, 102, QStringLiteral("夏の集い"), 0, 6, 30);
    addKinen(1, 103, QStringLiteral("家族の連休"), 1, 9, 23);
    addKinen(1, 104, QStringLiteral("月末の休み"), 1, 8, 31);
    struct Case
    {
        int32_t date;
        int kind;
        const char* text;
    } cases[] = {
        {20241103, 4, "文化の日"},    // a Sunday holiday
        {20241104, 3, "文化の日"},    // the Monday standing in for it
        {20240707, 2, "七夕"},        // an almanac day on a Sunday
        {20240512, 2, "母の日"},      // second Sunday of May
        {20240203, 1, "節分"},        // Saturday; 立春 on the 4th
        {20250202, 2, "節分"},        // Sunday; 立春 2025 on the 3rd
        {20250203, 0, ""},            // 立春 itself
        {20260203, 0, "節分"},        // Tuesday; 立春 2026 on the 4th
        {20210202, 0, "節分"},        // 立春 2021 at 23:59 on the 3rd
        {20240605, 0, ""},            // ordinary Wednesday
        {20240612, 4, "家族の休み"},  // the user's day off
        {20240229, 0, ""},            // leap day
        {20230229, 0, ""},            // past the month's end: 1 March 2023, a Wednesday
        {20240908, 4, "家族の日"},    // the user's day off on a Sunday
        {20240909, 3, "家族の日"},    // the Monday standing in for it
        {20240910, 0, ""},            // the Tuesday after it stays an ordinary day
        {20240630, 2, "夏の集い"},    // an almanac day on a Sunday that is no day off
        {20240701, 0, ""},            // leaves the Monday ordinary
        {20240922, 4, "秋分の日"},    // a Sunday holiday followed by its substitute:
        {20240923, 3, "秋分の日"},    // the user's day off on that Monday keeps it 3
        {20250831, 4, "月末の休み"},  // a day off on a month's last day, a Sunday,
        {20250901, 3, "月末の休み"},  // gives the Monday on the 1st after it
    };
    for (const auto& c : cases) {
        QString text;
        const int kind = basMDBKinen::FncGetKoyomi(c.date, text);
        EXPECT_EQ(kind, c.kind) << c.date;
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.date;
    }
}

// Almanacs made before 節分 was computed (and older data taken over) carry it as a fixed
// 3 February; that rule no longer places it.
TEST_F(CalendarDataTest, AFixedSetsubunOfAnOlderAlmanacGivesWayToTheComputedDay)
{
    addKinen(1, 100, QStringLiteral("節分"), 0, 2, 3);
    QString text;
    EXPECT_EQ(basMDBKinen::FncGetKoyomi(20250203, text), 0);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(nikka().KinenRec.CaRecSeqCd, 0);
    EXPECT_EQ(basMDBKinen::FncGetKoyomi(20250202, text), 2);
    EXPECT_EQ(text, QStringLiteral("節分"));
    EXPECT_EQ(basMDBKinen::FncGetKoyomi(20260203, text), 0);
    EXPECT_EQ(text, QStringLiteral("節分"));
    EXPECT_EQ(nikka().KinenRec.CaRecSeqCd, 100);
}

TEST_F(CalendarDataTest, AnniversariesCountFromTheirStartYear)
{
    addKinen(2, 201, QStringLiteral("結婚記念日"), 0, 6, 10, 2010);
    addKinen(2, 202, QStringLiteral("祖母の誕生日"), 0, 6, 10, 1950);
    QString text;
    EXPECT_EQ(basMDBKinen::FncGetKinenNm(20090610, text), 0);
    EXPECT_EQ(text, QString());
    QStringList names;
    EXPECT_EQ(basMDBKinen::FncGetKinenList(20090610, names), 1);
    EXPECT_EQ(names, QStringList{QStringLiteral("祖母の誕生日")});
    EXPECT_EQ(basMDBKinen::FncGetKinenNm(20100610, text), -1);
    EXPECT_EQ(text, QStringLiteral("結婚記念日"));
    EXPECT_EQ(basMDBKinen::FncGetKinenList(20100610, names), 2);
    EXPECT_EQ(basMDBKinen::FncGetKinenList(20100611, names), 0);
}

TEST_F(CalendarDataTest, SlotsUpdateByModeAndKeepMemosAsTyped)
{
    putDay(2024, 5, 3, 2, 5, QStringLiteral("it's 100%_done"));
    const QString cond = basMDBCalender::FncCalJouken(20240503, 2);
    EXPECT_EQ(cond, QStringLiteral("CalDate=20240503 AND CalCd=2"));
    auto& db = *nikka().DbCalender;
    nikka().CalenderRec.SealNo = 9;
    nikka().CalenderRec.CalMemo = QStringLiteral("changed");
    ASSERT_TRUE(basMDBCalender::FncUpdateCalender(cond, 2));
    EXPECT_FALSE(basMDBCalender::FncUpdateCalender(cond, 7));
    const int16_t h = db.RcOpen("SELECT *", "FROM カレンダー", "WHERE " + cond);
    ASSERT_GT(h, 0);
    nikka().CalenderRec = {};
    basMDBCalender::SubReadCalenderRow(db, h);
    db.RcClose(h);
    EXPECT_EQ(nikka().CalenderRec.SealNo, 9);
    EXPECT_EQ(nikka().CalenderRec.CalMemo, QStringLiteral("it's 100%_done"));
    EXPECT_EQ(nikka().CalenderRec.Day, 3);
}

TEST_F(CalendarDataTest, PaletteHoldsOnlyShownPicturesWhoseFileExists)
{
    const QString folder = basMDBCalender::FncSealFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"SEAL02.BMP", "seal01.bmp", "SEAL03.BMP"}) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    nikka().CalSealRec.DispNo = -1;
    ASSERT_TRUE(basMDBCalender::FncUpdateCalSeal("SealFlg=1 AND SealCd=3", 1));
    QList<int16_t> codes;
    QStringList paths;
    EXPECT_EQ(basMDBCalender::FncReadSealList(1, codes, paths, folder), 2);
    EXPECT_EQ(codes, (QList<int16_t>{1, 2}));
    EXPECT_EQ(basMDBCalender::FncGetSealNm(codes, paths, 2), folder + "SEAL02.BMP");
    EXPECT_EQ(basMDBCalender::FncGetSealNm(codes, paths, 1), folder + "seal01.bmp");
    EXPECT_EQ(basMDBCalender::FncGetSealNm(codes, paths, 3), QString());
    EXPECT_EQ(basMDBCalender::FncReadSealList(2, codes, paths, folder), 0);
    EXPECT_TRUE(codes.isEmpty());
}

}  // namespace
}  // namespace dailylog
