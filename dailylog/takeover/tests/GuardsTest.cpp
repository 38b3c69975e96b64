#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dailylog/takeover/basDBCovOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "dailylog/testsupport/OldFiles.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

class GuardsTest : public test::NikkaTest
{
protected:
    // Data of every kind the take-over would replace.
    void fillData()
    {
        for (const char* f :
             {"Calender.mdb", "Kinen.mdb", "SetNikki.mdb", "EcoCheck.mdb", "SetKenko.mdb"}) {
            QFile file(dataFolder() + f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("user data");
        }
        for (const char* d : {"Nikk1001", "Kenk1001", "CalBmp"}) {
            QDir().mkpath(dataFolder() + d);
            QFile file(dataFolder() + d + "/keep.bin");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("user data");
        }
    }
};

TEST_F(GuardsTest, FoldersThatAreNoOlderDataChangeNoByte)
{
    fillData();
    const auto before = snapshot(m_root);
    const QString empty = platform::testing::makeTempFolder(QStringLiteral("empty"));
    for (const QString& folder : {QString(), QStringLiteral("old"), QStringLiteral("  "), empty,
                                  m_root + QStringLiteral("missing/")}) {
        EXPECT_FALSE(basDBCovOrb::FncCovOldNikka(folder, 5, QString(), QString(), "0"))
            << folder.toStdString();
        EXPECT_EQ(snapshot(m_root), before) << folder.toStdString();
    }
}

TEST_F(GuardsTest, KindWithoutOlderFilesKeepsItsData)
{
    fillData();
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    test::writeKindFile(old, "memolst", {test::OldRecord(32).int16(0, 1).text(2, 12, "a")});
    ASSERT_TRUE(basDBCovOrb::FncCovOldNikka(old, 5, QString(), QString(), "0"));
    QFile cal(dataFolder() + "Calender.mdb");
    ASSERT_TRUE(cal.open(QIODevice::ReadOnly));
    EXPECT_EQ(cal.readAll(), QByteArray("user data"));
    EXPECT_TRUE(QFile::exists(dataFolder() + "Nikk1001/keep.bin"));
    EXPECT_TRUE(QFile::exists(dataFolder() + "Kenk1001/keep.bin"));
    EXPECT_EQ(scalar(dataFolder() + "EcoCheck.mdb", "SELECT EcoMemo FROM メモリスト").toString(),
              "a");
}

TEST_F(GuardsTest, FailingKindStopsTheRestAndKeepsItsOwnData)
{
    fillData();
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    test::writeKindFile(
        old, "cal", {test::OldRecord(320).text(0, 4, "2004").text(4, 2, "01").text(6, 2, "01")});
    // A dated anniversary whose year is no number.
    test::writeKindFile(
        old, "kinen", {test::OldRecord(128).text(4, 4, "19x0").text(8, 2, "01").text(10, 2, "01")});
    test::writeKindFile(old, "memolst", {test::OldRecord(32).int16(0, 1).text(2, 12, "a")});
    EXPECT_FALSE(basDBCovOrb::FncCovOldNikka(old, 3, QString(), QString(), "0"));
    EXPECT_EQ(scalar(dataFolder() + "Calender.mdb", "SELECT COUNT(*) FROM カレンダー").toInt(), 1);
    QFile kinen(dataFolder() + "Kinen.mdb");
    ASSERT_TRUE(kinen.open(QIODevice::ReadOnly));
    EXPECT_EQ(kinen.readAll(), QByteArray("user data"));
    QFile eco(dataFolder() + "EcoCheck.mdb");
    ASSERT_TRUE(eco.open(QIODevice::ReadOnly));
    EXPECT_EQ(eco.readAll(), QByteArray("user data"));
    EXPECT_FALSE(QDir(m_root + "orb-takeover").exists());
}

TEST_F(GuardsTest, DataSetAsideByABrokenRunStopsTheNextOne)
{
    fillData();
    QDir().mkpath(m_root + "orb-takeover-old");
    QFile aside(m_root + "orb-takeover-old/Calender.mdb");
    ASSERT_TRUE(aside.open(QIODevice::WriteOnly));
    aside.write("older user data");
    aside.close();
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    test::writeKindFile(old, "memolst", {test::OldRecord(32).int16(0, 1).text(2, 12, "a")});
    const auto before = snapshot(m_root);
    EXPECT_FALSE(basDBCovOrb::FncCovOldNikka(old, 5, QString(), QString(), "0"));
    EXPECT_EQ(snapshot(m_root), before);
}

}  // namespace
}  // namespace dailylog
