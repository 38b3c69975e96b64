/*
 * Checks the rhythm arithmetic, the choice of the member and the painted control against real
 * files in temporary folders. The member tests create a small Family.mdb, close it and let the
 * code under test open it by path. The window tests fix the day through frmBio::setClock before
 * the first mode call and clear it at the end, because the clock is static and would otherwise
 * carry over into later tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "panelctl/biorhythm/TodayBio.h"
#include "panelctl/biorhythm/frmBio.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"
#include "platform/vb/Vb.h"

namespace panelctl::biorhythm {
namespace {

TEST(RhythmTest, ADayOfBirthStartsAtZeroAndPeaksAQuarterOn)
{
    const int32_t birth = platform::vb::serialFromDate(QDate(2000, 1, 1));
    EXPECT_EQ(FncRhythms(birth, QDate(2000, 1, 1)), (std::array<int, 3>{0, 0, 0}));
    // Physical 23 days: a quarter period (5.75 days) later it is near its top.
    const auto r = FncRhythms(birth, QDate(2000, 1, 7));
    // Six days in, the three sines are about 0.998, 0.975 and 0.910, so the expected percentages
    // are 100, 97 and 91.
    EXPECT_EQ(r[0], int(std::lround(std::sin(2 * M_PI * 6 / 23) * 100)));
    EXPECT_EQ(r[1], int(std::lround(std::sin(2 * M_PI * 6 / 28) * 100)));
    EXPECT_EQ(r[2], int(std::lround(std::sin(2 * M_PI * 6 / 33) * 100)));
}

TEST(TodayBioTest, TheViewsFirstShownMemberElseTheFamilysFirst)
{
    const QString root = platform::testing::makeTempFolder("bio");
    const QString ini = root + "orb/Orbwide6.ini";
    QDir().mkpath(root + "com");
    platform::jet::Error err;
    auto db = platform::jet::Database::create(root + "com/Family.mdb", &err);
    ASSERT_TRUE(db);
    ASSERT_TRUE(
        db->execute("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                    "BirthDate LONG, DispNo LONG)",
                    &err));
    ASSERT_TRUE(db->execute("INSERT INTO 家族メンバー VALUES(1,'太郎',19800105,1)", &err));
    // The test's own connection is released before FncTodayRhythm reads the file.
    db.reset();
    const QDate today(2024, 12, 18);
    TodayRhythm t = FncTodayRhythm(ini, root + "com/", today);
    EXPECT_EQ(t.name, QStringLiteral("太郎"));
    // The table stores the date as the number 19800105, while the result is a day serial, so the
    // conversion is checked too.
    EXPECT_EQ(t.birth, platform::vb::serialFromDate(QDate(1980, 1, 5)));
    const int32_t hanako = platform::vb::serialFromDate(QDate(1982, 2, 28));
    // This entry has a day number as well, so only its leading 0 can make the view pass it over;
    // the second entry, with a leading 1, must win over it and over the registry's 太郎.
    ASSERT_TRUE(platform::ini::writeString(ini, "Bio", "①", "0;次郎;1000"));
    ASSERT_TRUE(
        platform::ini::writeString(ini, "Bio", "②", QStringLiteral("1;花子;%1").arg(hanako)));
    t = FncTodayRhythm(ini, root + "com/", today);
    EXPECT_EQ(t.name, QStringLiteral("花子"));
    EXPECT_EQ(t.percent, FncRhythms(hanako, today));
}

TEST(BioWindowTest, ShowsAHintWithoutBirthDatesAndRaisesDblClick)
{
    const QString root = platform::testing::makeTempFolder("bio-window");
    frmBio::setClock([] { return QDate(2024, 12, 18); });
    frmBio w(root + "orb/Orbwide6.ini", root + "com/");
    EXPECT_EQ(w.PLUGIN_enum_functions_v2(), 3);
    w.PLUGIN_set_1024_mode();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // No Family.mdb and no ini file were written here, so nobody has a birth date and the hint is
    // what gets painted.
    EXPECT_EQ(w.rhythm().birth, 0);
    QSignalSpy spy(&w, &PanelControl::DblClick);
    QTest::mouseDClick(&w, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    frmBio::setClock(nullptr);
}

TEST(BioWindowTest, TheBarsHaveTheDailyLogsColours)
{
    const QString root = platform::testing::makeTempFolder("bio-colours");
    QDir().mkpath(root + "com");
    platform::jet::Error err;
    auto db = platform::jet::Database::create(root + "com/Family.mdb", &err);
    ASSERT_TRUE(db);
    ASSERT_TRUE(
        db->execute("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                    "BirthDate LONG, DispNo LONG)",
                    &err));
    ASSERT_TRUE(db->execute("INSERT INTO 家族メンバー VALUES(1,'太郎',19800105,1)", &err));
    db.reset();
    // A day on which no rhythm stands at zero, so every bar shows.
    QDate day(2024, 12, 18);
    // The lambda holds day by reference, so the control later sees the day on which the loop below
    // stops, not the starting one.
    frmBio::setClock([&] { return day; });
    const int32_t birth = platform::vb::serialFromDate(QDate(1980, 1, 5));
    for (int i = 0; i < 60; ++i, day = day.addDays(1)) {
        const auto p = FncRhythms(birth, day);
        // Above 30 percent either way, each bar is long enough to give the pixel count below
        // something to find.
        if (std::abs(p[0]) > 30 && std::abs(p[1]) > 30 && std::abs(p[2]) > 30) break;
    }
    frmBio w(root + "orb/Orbwide6.ini", root + "com/");
    w.PLUGIN_set_1024_mode();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Stops here if the member was not found; the colour counts would otherwise be taken from a
    // picture of the hint.
    ASSERT_NE(w.rhythm().birth, 0);
    const QImage shot = w.grab().toImage();
    // 身体 green, 感情 red, 知性 navy, as the daily log's legend draws them.
    for (const QColor c : {QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 0, 128)}) {
        int n = 0;
        // Only exact colour matches count. fillRect paints the bars in one flat colour, so their
        // pixels match, and the threshold of 20 keeps a few stray pixels from passing as a bar.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (QColor(shot.pixel(x, y)) == c) ++n;
        EXPECT_GT(n, 20) << c.name().toStdString();
    }
    frmBio::setClock(nullptr);
}

}  // namespace
}  // namespace panelctl::biorhythm
