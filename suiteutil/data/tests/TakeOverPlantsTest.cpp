// The take-over's listings of an old data folder, and its copy of the use-by list, with a link,
// a FIFO, a hard link or a device planted at the names they look at (an old folder unpacked
// into the shared data root is the household's as much as the family's): nothing outside the
// data root changes, nothing blocks, a planted thing counts for no file of the old program and
// is named for the family, and the copy has the folder's rights.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/OldInstallation.h"
#include "suiteutil/data/TakeOverChecks.h"
#include "suiteutil/data/TakeOverFamily.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basTakeOverFiles.h"

namespace suiteutil {
namespace {

namespace dr = platform::dataroot;
using dataroot_tests::Outside;
using dataroot_tests::Plant;

mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode;
}

class TakeOverPlants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        root = platform::testing::makeTempFolder("takeoverplants");
        utility().DataRoot = root;
        ASSERT_FALSE(dr::setRoot(root).isEmpty());
        old = root + "Tmp/old/";
        QDir().mkpath(old);
        dr::takeNotice();
    }
    void TearDown() override { dr::clearRoot(); }
    QString root;
    QString old;
};

// What each listing says of the old folder, all at once.
struct Seen
{
    bool datFile = false;
    bool ownData = false;
    int version = 0;
};

}  // namespace

TEST_F(TakeOverPlants, AThingThatIsNoPlainFileCountsForNoFileOfTheOldProgram)
{
    for (const char* name : {"nikki.dat", "Orbwide.exe"}) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(name) + ", " + dataroot_tests::nameOf(p));
            QDir(old).removeRecursively();
            QDir().mkpath(old);
            const Outside outside;
            const QString at = old + QString::fromUtf8(name);
            QString skip;
            if (!dataroot_tests::plant(p, at, outside, false, &skip)) continue;
            const auto before = outside.snapshot();
            dr::takeNotice();
            Seen seen;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                seen.datFile = TakeOverFamily::FncHasDatFile(old);
                seen.ownData = TakeOverChecks::FncHasOwnData("dailylog", old);
                seen.version = OldInstallation::FncRecognize(old);
            })) << "a listing blocked";
            EXPECT_EQ(outside.snapshot(), before);
            const bool plain = p == Plant::HardLink;  // a plain file with another name
            const bool dat = QString::fromUtf8(name).endsWith(".dat");
            EXPECT_EQ(seen.datFile, plain && dat);
            EXPECT_EQ(seen.ownData, plain && dat);
            EXPECT_EQ(seen.version, plain && !dat ? 1 : 0);
            if (!plain && dat) {
                const QString notice = dr::takeNotice();
                EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(at))) << notice.toStdString();
            }
        }
    }
}

TEST_F(TakeOverPlants, TheUseByListIsNeverCopiedThroughWhatStandsAtEitherName)
{
    platform::ini::writeString(old + "PullDate.txt", "家計簿名", "家計簿名", "わが家");
    const QByteArray oldBytes = [&] {
        QFile f(old + "PullDate.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    struct Place
    {
        const char* what;
        QString at;
        bool folderName;
    };
    const Place places[] = {
        {"the old list", old + "PullDate.txt", false},
        {"the copy", root + "Panel/PullDate.txt", false},
        {"the copy's folder", root + "Panel", true},
    };
    for (const Place& place : places) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(place.what) + ", " + dataroot_tests::nameOf(p));
            ::unlink(QFile::encodeName(root + "Panel").constData());
            QDir(root + "Panel").removeRecursively();
            ::unlink(QFile::encodeName(old + "PullDate.txt").constData());
            QFile f(old + "PullDate.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(oldBytes);
            f.close();
            const Outside outside;
            QString skip;
            if (!dataroot_tests::plant(p, place.at, outside, place.folderName, &skip)) continue;
            const mode_t planted = modeOf(place.at) & S_IFMT;
            const auto before = outside.snapshot();
            dr::takeNotice();
            bool ok = true;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                ok = basTakeOverFiles::FncRewritePullDate(old);
            })) << "the copy blocked";
            EXPECT_EQ(outside.snapshot(), before);
            if (p == Plant::HardLink && !place.folderName) {
                // A plain file: read as it is, or replaced by a rename.
                EXPECT_TRUE(ok);
                continue;
            }
            const bool theOld = place.at.startsWith(old);
            // An old list that cannot be read gives an empty copy; a copy's place that is no
            // plain file or real folder fails the job.
            EXPECT_EQ(ok, theOld);
            EXPECT_EQ(modeOf(place.at) & S_IFMT, planted) << "the planted thing was replaced";
            EXPECT_TRUE(dr::takeNotice().contains(QDir::toNativeSeparators(place.at)));
        }
    }
}

TEST_F(TakeOverPlants, TheUseByListsCopyHasTheFoldersRightsWhateverTheUmask)
{
    platform::ini::writeString(old + "PullDate.txt", "家計簿名", "家計簿名", "わが家");
    for (const bool shared : {false, true}) {
        for (const mode_t mask : {mode_t(022), mode_t(002)}) {
            SCOPED_TRACE((shared ? "household root, umask " : "own root, umask ") +
                         std::to_string(mask));
            QDir(root + "Panel").removeRecursively();
            ::chmod(QFile::encodeName(root).constData(), shared ? 02770 : 0700);
            const mode_t was = ::umask(mask);
            const bool ok = basTakeOverFiles::FncRewritePullDate(old);
            ::umask(was);
            ASSERT_TRUE(ok);
            EXPECT_EQ(platform::ini::getString(root + "Panel/PullDate.txt", "家計簿名", "家計簿名"),
                      "わが家");
            EXPECT_EQ(modeOf(root + "Panel") & 07777, shared ? 02770u : 0700u);
            EXPECT_EQ(modeOf(root + "Panel/PullDate.txt") & 07777, shared ? 0660u : 0600u);
        }
    }
}

}  // namespace suiteutil
