/*
 * Checks what the numbered database kinds open, share and close, and which folders and files they
 * leave in the data folder. Person folders are put into nikka() before SubDBOpen, which takes them
 * from there; the handles it opens appear in the same state. Names built from flag and code are
 * checked separately from a table.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog {
namespace {

using test::NikkaTest;
using KindsTest = NikkaTest;

TEST_F(KindsTest, DiaryYearOpensItsOwnFileInThePersonsFolder)
{
    nikka().NikkiFolder = basMDBFamily::FncNikkiFolder(1, 3);
    nikka().NikkiYear = 2005;
    // Folder and year must be set before the open. Flag 1 with code 3 gives Nikk1003, and 2005
    // gives the two digits in Nikki05.mdb.
    basMDBIoOrb::SubDBOpen(206);
    ASSERT_NE(nikka().DbNikki, nullptr);
    EXPECT_EQ(nikka().NikkiFileName, QStringLiteral("Nikki05.mdb"));
    EXPECT_TRUE(QFile::exists(dataFolder() + "Nikk1003/Nikki05.mdb"));
    basMDBIoOrb::FncDBClose(206);
    EXPECT_EQ(nikka().DbNikki, nullptr);
}

TEST_F(KindsTest, ClearingTheDiariesRemovesEveryDiaryFolderAndNothingElse)
{
    // The upper-case folder shows that letter case does not matter when diary folders are matched;
    // Kenk1001 and Other must survive.
    for (const char* dir : {"Nikk1001", "NIKK0002", "Kenk1001", "Other"}) {
        ASSERT_TRUE(QDir().mkpath(dataFolder() + dir));
        QFile f(dataFolder() + dir + "/x.mdb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Opening and closing the calendar leaves Calender.mdb on disk, so the last check has a file
    // that the clearing could have removed.
    basMDBIoOrb::SubDBOpen(201);
    basMDBIoOrb::FncDBClose(201);
    ASSERT_TRUE(basMDBIoOrb::FncClearData(1, 204, QString()));
    EXPECT_FALSE(QDir(dataFolder() + "Nikk1001").exists());
    EXPECT_FALSE(QDir(dataFolder() + "NIKK0002").exists());
    EXPECT_TRUE(QDir(dataFolder() + "Kenk1001").exists());
    EXPECT_TRUE(QDir(dataFolder() + "Other").exists());
    EXPECT_TRUE(QFile::exists(dataFolder() + "Calender.mdb"));
}

TEST_F(KindsTest, HealthKindsKeepTheFirstPersonUntilClosed)
{
    nikka().KenkouFolder = basMDBFamily::FncKenkouFolder(1, 1);
    basMDBIoOrb::SubDBOpen(208);
    ASSERT_NE(nikka().DbKenkou, nullptr);
    nikka().KenkouFolder = basMDBFamily::FncKenkouFolder(1, 2);
    // Kinds 208 and 209 share DbKenkou. While it is open a new KenkouFolder has no effect, so the
    // path still names person 1.
    basMDBIoOrb::SubDBOpen(209);
    EXPECT_TRUE(nikka().DbKenkou->markerPath().contains(QStringLiteral("Kenk1001")));
    basMDBIoOrb::FncDBClose(208);
    // Closing 208 leaves DbDnavi open; it takes the close of 213 to drop it.
    EXPECT_NE(nikka().DbDnavi, nullptr);
    basMDBIoOrb::SubDBOpen(208);
    EXPECT_TRUE(QFile::exists(dataFolder() + "Kenk1002/Kenkou.mdb"));
    basMDBIoOrb::FncDBClose(208);
    basMDBIoOrb::FncDBClose(213);
    EXPECT_EQ(nikka().DbDnavi, nullptr);
}

TEST_F(KindsTest, CalendarAndEcoCheckShareTheAnniversaries)
{
    basMDBIoOrb::SubDBOpen(201);
    EXPECT_NE(nikka().DbCalender, nullptr);
    EXPECT_NE(nikka().DbKinen, nullptr);
    // Closing 207 drops the anniversaries but leaves the calendar open, so the later close of 201
    // meets a DbKinen that is already null.
    basMDBIoOrb::FncDBClose(207);
    EXPECT_EQ(nikka().DbKinen, nullptr);
    EXPECT_NE(nikka().DbCalender, nullptr);
    basMDBIoOrb::FncDBClose(201);
    EXPECT_EQ(nikka().DbCalender, nullptr);
}

TEST_F(KindsTest, KindsWithoutDatabaseOpenNothing)
{
    for (int16_t kind : {101, 202, 203, 214, 215, 216}) basMDBIoOrb::SubDBOpen(kind);
    // Counts files directly in the data folder; subfolders are not looked at.
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::Files).isEmpty());
}

// One row of the name table: the two inputs, then the diary folder, health folder and diary file
// expected from them.
struct FolderCase
{
    uint8_t flag;
    int32_t code;
    const char* nikki;
    const char* kenkou;
    const char* file;
};

class FolderNames : public testing::TestWithParam<FolderCase>
{
};

// The flag comes first, then the code padded to three digits: 0 and 12 give 0012. A longer code is
// not cut, so 1 and 1234 give 11234.
TEST_P(FolderNames, FollowFlagAndThreeDigitCode)
{
    const FolderCase& c = GetParam();
    EXPECT_EQ(basMDBFamily::FncNikkiFolder(c.flag, c.code), QString::fromLatin1(c.nikki));
    EXPECT_EQ(basMDBFamily::FncKenkouFolder(c.flag, c.code), QString::fromLatin1(c.kenkou));
    EXPECT_EQ(basMDBFamily::FncNikkiFileName(c.flag, c.code), QString::fromLatin1(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderNames,
    testing::Values(FolderCase{0, 12, "Nikk0012/", "Kenk0012/", "0012Nikk.mdb"},
                    FolderCase{1, 5, "Nikk1005/", "Kenk1005/", "1005Nikk.mdb"},
                    FolderCase{1, 1234, "Nikk11234/", "Kenk11234/", "11234Nikk.mdb"}));

}  // namespace
}  // namespace dailylog
