/*
 * Checks what the take-over must leave alone when it refuses, fails or finds nothing for a kind.
 * The tests fill the data folder with known bytes, take a snapshot, run the take-over and compare.
 * New data is prepared in the stage folder orb-takeover under the data root, and orb-takeover-old
 * holds data set aside. After an ordinary failure neither may remain, and data found set aside
 * from an earlier run must stop the next one. Each kind stands for itself: a failure keeps the
 * kinds that were finished before it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/text/basApi.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "dailylog/testsupport/OldFiles.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

// The files hold plain text and are no databases. A kind left alone still has exactly these bytes,
// and a query that works on one of them proves that it was replaced.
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
    // A null name, a relative name, blanks, a folder without any files and a folder that does not
    // exist. Each must be refused before anything is written, so the snapshot is compared after
    // each one.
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
    // Only the file with the eco memo texts exists. The run as a whole succeeds, although the
    // other kinds have no source.
    test::writeKindFile(old, "memolst", {test::OldRecord(32).int16(0, 1).text(2, 12, "a")});
    ASSERT_TRUE(basDBCovOrb::FncCovOldNikka(old, 5, QString(), QString(), "0"));
    QFile cal(dataFolder() + "Calender.mdb");
    ASSERT_TRUE(cal.open(QIODevice::ReadOnly));
    EXPECT_EQ(cal.readAll(), QByteArray("user data"));
    EXPECT_TRUE(QFile::exists(dataFolder() + "Nikk1001/keep.bin"));
    EXPECT_TRUE(QFile::exists(dataFolder() + "Kenk1001/keep.bin"));
    // The file held plain text before, so this query can work only on a database made by the
    // take-over.
    EXPECT_EQ(scalar(dataFolder() + "EcoCheck.mdb", "SELECT EcoMemo FROM メモリスト").toString(),
              "a");
}

TEST_F(GuardsTest, FailingKindStopsTheRestAndKeepsItsOwnData)
{
    fillData();
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    // The calendar file is valid and comes first, the anniversary file fails, and the eco file
    // would be next. This order gives one finished, one failed and one unreached kind.
    test::writeKindFile(
        old, "cal", {test::OldRecord(320).text(0, 4, "2004").text(4, 2, "01").text(6, 2, "01")});
    // A dated anniversary whose year is no number.
    test::writeKindFile(
        old, "kinen", {test::OldRecord(128).text(4, 4, "19x0").text(8, 2, "01").text(10, 2, "01")});
    test::writeKindFile(old, "memolst", {test::OldRecord(32).int16(0, 1).text(2, 12, "a")});
    EXPECT_FALSE(basDBCovOrb::FncCovOldNikka(old, 3, QString(), QString(), "0"));
    // The calendar finished before the failure and keeps its new content: kinds are not rolled
    // back together.
    EXPECT_EQ(scalar(dataFolder() + "Calender.mdb", "SELECT COUNT(*) FROM カレンダー").toInt(), 1);
    QFile kinen(dataFolder() + "Kinen.mdb");
    ASSERT_TRUE(kinen.open(QIODevice::ReadOnly));
    EXPECT_EQ(kinen.readAll(), QByteArray("user data"));
    // The eco file was valid, but the run had stopped before it, so the old bytes are still there.
    QFile eco(dataFolder() + "EcoCheck.mdb");
    ASSERT_TRUE(eco.open(QIODevice::ReadOnly));
    EXPECT_EQ(eco.readAll(), QByteArray("user data"));
    // The stage folder must be cleared away on the failing path too.
    EXPECT_FALSE(QDir(m_root + "orb-takeover").exists());
}

// The sticker kind brings pictures. Whatever step of their copy fails, the take-over answers
// false and every file of the data root is as it was: the calendar database, the pictures
// the user has and those of the same names the older version brings.
struct PictureFailure
{
    // Becomes part of the test's name, so only letters and digits are allowed.
    const char* name;
    int failingCopy;  // 1-based copy into the data folder that fails; 0 none
    bool pictureFolderIsAFile;
};

// Runs one body for each way the copy of the pictures can go wrong. The copy function of the
// take-over is replaced by one that fails at a chosen call.
class PictureCopyFails : public GuardsTest, public ::testing::WithParamInterface<PictureFailure>
{
protected:
    // The copy function set by the test refers to local variables of the test body and stays in
    // place after it. It has to be taken out here, where it happens even if an ASSERT ended the
    // body early.
    void TearDown() override
    {
        basDBCovOrb::setFileCopy(nullptr);
        GuardsTest::TearDown();
    }
};

TEST_P(PictureCopyFails, LeavesEveryFileAsItWas)
{
    const PictureFailure& c = GetParam();
    // Opening and closing the database makes the file, so that the INSERT below finds its table.
    // The row is what a failing run must not lose.
    basMDBIoOrb::SubDBOpen(201);
    basMDBIoOrb::FncDBClose(201);
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20250101, 1, 0, 1, 'user data')");
    // A file in the place of the picture folder means that the folder cannot be made, a failure
    // before any single copy.
    if (c.pictureFolderIsAFile) {
        QFile file(dataFolder() + "CalBmp");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("user data");
    } else {
        QDir().mkpath(dataFolder() + "CalBmp");
        // MINE.BMP is the user's alone, while USER39.BMP also comes from the older version. The
        // second is the harder case: its old content must survive a failure and give way after a
        // success.
        for (const char* name : {"MINE.BMP", "USER39.BMP"}) {
            QFile file(dataFolder() + "CalBmp/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("user's ") + name);
        }
    }
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    QDir().mkpath(old + "calbmp");
    const QString ini = old + "calbmp/OrbCal.ini";
    // Two pictures make two copies, so failing at 1 means nothing was copied yet, and failing at 2
    // means one picture is already there to be undone.
    for (int n : {37, 39}) {
        const QString name = QStringLiteral("USER%1.BMP").arg(n);
        common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("ｼｰﾙ%1").arg(n), name,
                                    ini);
        QFile f(old + "calbmp/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older picture");
    }
    common::basApi::SubWriteIni(QStringLiteral("ｶﾚﾝﾀﾞｰ"), QStringLiteral("ｼｰﾙ数"), "39", ini);
    int copies = 0;
    // Counts each call, also the one that fails. QFile::copy does not overwrite an existing file,
    // so a picture with a name already in use needs more than a plain copy onto it.
    basDBCovOrb::setFileCopy([&](const QString& from, const QString& to) {
        if (++copies == c.failingCopy) return false;
        return QFile::copy(from, to);
    });
    // Taken after all of the preparation, so that any difference comes from the take-over.
    const auto before = snapshot(m_root);
    EXPECT_FALSE(basDBCovOrb::FncCovOldNikka(old, 4, QString(), QStringLiteral("010000"), "1"));
    EXPECT_EQ(snapshot(m_root), before);
    EXPECT_FALSE(QDir(m_root + "orb-takeover").exists());
    // The folder for data set aside must be gone as well. If it stayed, the next run would be
    // refused, as the test further down shows.
    EXPECT_FALSE(QDir(m_root + "orb-takeover-old").exists());
    if (c.failingCopy > 0) {
        // The first failed copy ends the copying: with failingCopy 1 the second picture is not
        // even tried.
        EXPECT_EQ(copies, c.failingCopy);
        // With the copy working again the same take-over goes through.
        basDBCovOrb::setFileCopy(nullptr);
        ASSERT_TRUE(basDBCovOrb::FncCovOldNikka(old, 4, QString(), QStringLiteral("010000"), "1"));
        QFile replaced(dataFolder() + "CalBmp/USER39.BMP");
        ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
        EXPECT_EQ(replaced.readAll(), QByteArray("older picture"));
        EXPECT_TRUE(QFile::exists(dataFolder() + "CalBmp/MINE.BMP"));
        // Pictures pass through a temporary name ending in .takeover-new. None may stay behind;
        // hidden files are listed too, so that a leftover of that kind is also found.
        for (const QString& name :
             QDir(dataFolder() + "CalBmp").entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(name.endsWith(".takeover-new")) << name.toStdString();
        EXPECT_FALSE(QDir(m_root + "orb-takeover-old").exists());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureCopyFails,
                         ::testing::Values(PictureFailure{"FirstPicture", 1, false},
                                           PictureFailure{"SecondPicture", 2, false},
                                           PictureFailure{"PictureFolderIsAFile", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuardsTest, DataSetAsideByABrokenRunStopsTheNextOne)
{
    fillData();
    // A run that broke off leaves the user's former data in this folder, and it may be the only
    // copy. A new run must therefore refuse, and not clear the folder or write over it.
    QDir().mkpath(m_root + "orb-takeover-old");
    QFile aside(m_root + "orb-takeover-old/Calender.mdb");
    ASSERT_TRUE(aside.open(QIODevice::WriteOnly));
    aside.write("older user data");
    // Closed before the snapshot, so that the bytes are on disk and the later comparison is not
    // upset by a late flush.
    aside.close();
    const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
    test::writeKindFile(old, "memolst", {test::OldRecord(32).int16(0, 1).text(2, 12, "a")});
    const auto before = snapshot(m_root);
    EXPECT_FALSE(basDBCovOrb::FncCovOldNikka(old, 5, QString(), QString(), "0"));
    EXPECT_EQ(snapshot(m_root), before);
}

// A link, a FIFO, a hard link or a device where the take-over's stage folders stand (another
// account's plant): the take-over never empties or writes what a link leads to, never waits,
// answers false for a folder that is none, and tells the family naming it.
TEST_F(GuardsTest, APlantedStageFolderIsKeptAndNothingOutsideChanges)
{
    for (const char* name : {"orb-takeover", "orb-takeover-old"}) {
        for (const dataroot_tests::Plant p : dataroot_tests::kPlants) {
            if (p == dataroot_tests::Plant::HardLink) continue;  // no hard link to a folder
            SCOPED_TRACE(std::string(name) + " / " + dataroot_tests::nameOf(p));
            fillData();
            // The root is cleared at the end of each round and has to be set again before the
            // next.
            platform::dataroot::setRoot(m_root);
            const dataroot_tests::Outside outside;
            const QString at = m_root + name;
            // A plant that this system or account cannot make is passed over and does not fail the
            // test.
            if (!dataroot_tests::plantOrSkip(p, at, outside, true)) continue;
            const auto before = outside.snapshot();
            const QString old = platform::testing::makeTempFolder(QStringLiteral("old"));
            test::writeKindFile(old, "memolst", {test::OldRecord(32).int16(0, 1).text(2, 12, "a")});
            // Takes away any notice still waiting, so that the one read after the run belongs to
            // this run.
            platform::dataroot::takeNotice();
            // Starts as true, so that only the answer of the take-over can make the check below
            // pass.
            bool ok = true;
            // Opening a FIFO can wait forever for the other end. The limit turns such a wait into
            // a failed test and keeps the whole run from hanging.
            ASSERT_TRUE(dataroot_tests::endsWithin(
                30, [&] { ok = basDBCovOrb::FncCovOldNikka(old, 5, QString(), QString(), "0"); }));
            EXPECT_FALSE(ok);
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            // QFileInfo::exists follows a link and says false when its target is missing, so the
            // link itself is asked for first.
            EXPECT_TRUE(QFileInfo(at).isSymLink() || QFileInfo::exists(at)) << "the plant is gone";
            const QString notice = platform::dataroot::takeNotice();
            // The notice must carry the full path in the platform's own notation. It is checked
            // for the stage folder only; for the other folder the refusal and the unchanged files
            // are enough.
            if (QByteArray(name) == "orb-takeover")
                EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(at))) << notice.toStdString();
            ::unlink(QFile::encodeName(at).constData());
            platform::dataroot::clearRoot();
        }
    }
}

}  // namespace
}  // namespace dailylog
