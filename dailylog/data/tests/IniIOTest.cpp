/*
 * Saves the daily log's settings through basIniIO and reads them back through the matching
 * getters, once also as raw bytes from Orbwide6.ini. Expected values differ in type: the selection
 * screen switch is text, the others are numbers.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "dailylog/data/basIniIO.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog {
namespace {

using IniIOTest = test::NikkaTest;

TEST_F(IniIOTest, FreshDataFolderGivesTheDefaults)
{
    // Nothing has been saved yet, so these are the getters' own fallbacks.
    EXPECT_EQ(basIniIO::FncGetCardTab(QStringLiteral("Nikka")), 0);
    EXPECT_EQ(basIniIO::FncGetDiarySelectScreen(), QStringLiteral("1"));
    EXPECT_EQ(basIniIO::FncGetEcoStart(), 0);
    EXPECT_EQ(basIniIO::FncGetBioStart(), 0);
}

TEST_F(IniIOTest, TabIndexIsReadBack)
{
    basIniIO::SubSaveCardTab(QStringLiteral("Nikka"), 3);
    EXPECT_TRUE(QFile::exists(dataFolder() + "Orbwide6.ini"));
    EXPECT_EQ(basIniIO::FncGetCardTab(QStringLiteral("Nikka")), 3);
    QFile file(dataFolder() + "Orbwide6.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The number as the daily log writes numbers: a blank, then 3.
    EXPECT_TRUE(file.readAll().contains(QByteArray("Nikka= 3\r\n")));
}

TEST_F(IniIOTest, PathsByType)
{
    EXPECT_TRUE(basIniIO::FncIniPath(1).endsWith(QStringLiteral("orb/Orbwide6.ini")));
    EXPECT_TRUE(basIniIO::FncIniPath(3).endsWith(QStringLiteral("orb/CalBmp/OrbCal.ini")));
    // A type without a settings file gives an empty path, not a default one.
    EXPECT_TRUE(basIniIO::FncIniPath(4).isEmpty());
}

TEST_F(IniIOTest, SwitchesAreSeenByTheNextRead)
{
    // This save takes no value: calling it turns the switch from 0 to 1.
    basIniIO::SubSaveEcoStart();
    basIniIO::SubSaveYearAgo(1);
    basIniIO::SubSaveDiarySelectScreen(QStringLiteral("0"));
    EXPECT_EQ(basIniIO::FncGetEcoStart(), 1);
    EXPECT_EQ(basIniIO::FncGetYearAgo(), 1);
    EXPECT_EQ(basIniIO::FncGetDiarySelectScreen(), QStringLiteral("0"));
}

}  // namespace
}  // namespace dailylog
