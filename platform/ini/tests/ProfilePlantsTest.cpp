// Settings written into the data root with a link, a FIFO, a hard link or a device planted at
// each name the writer touches (the INI file, its folder, the folders' lock file): nothing
// outside the data root changes, no read or write blocks, the planted thing stays and is named
// in Japanese, and the file written has the folder's rights whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"

namespace dr = platform::dataroot;
using dataroot_tests::Outside;
using dataroot_tests::Plant;

namespace ini_plants {
namespace {

mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Place
{
    const char* what;
    const char* at;  // below the data root
    bool folderName;
};

// Empties the data root (its descriptor stays the layer's): a link is removed, not what it
// leads to.
void emptyRoot(const QString& root)
{
    for (const QFileInfo& e : QDir(root).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
        if (e.isDir() && !e.isSymLink())
            QDir(e.filePath()).removeRecursively();
        else
            ::unlink(QFile::encodeName(e.filePath()).constData());
    }
}

class ProfilePlants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder("iniroot");
        ASSERT_FALSE(dr::setRoot(root).isEmpty());
        dr::takeNotice();
    }
    void TearDown() override { dr::clearRoot(); }
    QString root;
};

}  // namespace

TEST_F(ProfilePlants, ASettingsWriteNeverReachesOutsideNorBlocks)
{
    const Place places[] = {
        {"the settings file", "com/Orbwide6.ini", false},
        {"its folder", "com", true},
        {"a folder on the way", "life/kakei", true},
    };
    for (const Place& place : places) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(place.what) + ", " + dataroot_tests::nameOf(p));
            emptyRoot(root);
            QDir().mkpath(root + "com");
            const QString file = QString::fromUtf8(place.at).startsWith("life")
                                     ? root + "life/kakei/Kakei.ini"
                                     : root + "com/Orbwide6.ini";
            const Outside outside;
            const QString at = root + QString::fromUtf8(place.at);
            QString skip;
            if (!dataroot_tests::plant(p, at, outside, place.folderName, &skip)) {
                ASSERT_FALSE(skip.isEmpty());
                std::printf("skipped: %s\n", qPrintable(skip));
                continue;
            }
            const mode_t planted = modeOf(at) & S_IFMT;
            const auto before = outside.snapshot();
            bool wrote = true;
            QString read;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                read = platform::ini::getString(file, "ORBWIDE", "Key", "none");
                wrote = platform::ini::writeString(file, "ORBWIDE", "Key", "1");
            })) << "the settings blocked";
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            if (p == Plant::HardLink && !place.folderName) {
                // A plain file with another name: replaced by the rename, the other name keeps
                // its bytes.
                EXPECT_TRUE(wrote);
                EXPECT_EQ(platform::ini::getString(file, "ORBWIDE", "Key"), "1");
                EXPECT_EQ(modeOf(file) & 07777, 0640u & 0660u);  // the rights of what it replaced
                continue;
            }
            EXPECT_EQ(read, "none");
            EXPECT_FALSE(wrote);
            EXPECT_EQ(modeOf(at) & S_IFMT, planted) << "the planted thing was replaced";
            const QString notice = dr::takeNotice();
            EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(at))) << notice.toStdString();
            EXPECT_TRUE(notice.contains(QStringLiteral("そのまま残しました")));
        }
    }
}

TEST_F(ProfilePlants, ALockFileThatIsNoPlainFileMakesTheWriteFailAtOnce)
{
    for (const Plant p : {Plant::Link, Plant::Fifo, Plant::Device}) {
        SCOPED_TRACE(dataroot_tests::nameOf(p));
        emptyRoot(root);
        QDir().mkpath(root + "com");
        const Outside outside;
        const QString at = root + "com/.inilock";
        QString skip;
        if (!dataroot_tests::plant(p, at, outside, false, &skip)) continue;
        const auto before = outside.snapshot();
        bool wrote = true;
        ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
            wrote = platform::ini::writeString(root + "com/Orbwide6.ini", "ORBWIDE", "Key", "1");
        })) << "the write blocked on the lock";
        EXPECT_FALSE(wrote);
        EXPECT_EQ(outside.snapshot(), before);
        EXPECT_NE(modeOf(at) & S_IFMT, mode_t(0));
        EXPECT_FALSE(QFileInfo::exists(root + "com/Orbwide6.ini"));
        EXPECT_TRUE(dr::takeNotice().contains(QDir::toNativeSeparators(at)));
    }
}

TEST_F(ProfilePlants, AWrittenSettingsFileHasTheFoldersRightsWhateverTheUmask)
{
    for (const bool shared : {false, true}) {
        for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(0)}) {
            SCOPED_TRACE((shared ? "household folder, umask " : "own folder, umask ") +
                         std::to_string(mask));
            QDir(root + "com").removeRecursively();
            QDir().mkpath(root + "com");
            ::chmod(QFile::encodeName(root + "com").constData(), shared ? 02770 : 0700);
            const mode_t old = ::umask(mask);
            const bool wrote =
                platform::ini::writeString(root + "com/Orbwide6.ini", "ORBWIDE", "Key", "1") &&
                platform::ini::writeString(root + "com/new/Sub.ini", "S", "K", "v");
            ::umask(old);
            ASSERT_TRUE(wrote);
            EXPECT_EQ(modeOf(root + "com/Orbwide6.ini") & 07777, shared ? 0660u : 0600u);
            EXPECT_EQ(modeOf(root + "com/.inilock") & 07777, shared ? 0660u : 0600u);
            EXPECT_EQ(modeOf(root + "com/new") & 07777, shared ? 02770u : 0700u);
            EXPECT_EQ(modeOf(root + "com/new/Sub.ini") & 07777, shared ? 0660u : 0600u);
            // A file an earlier version left open to others is written back with the group's
            // and the owner's rights at most.
            ::chmod(QFile::encodeName(root + "com/Orbwide6.ini").constData(), 0666);
            ASSERT_TRUE(
                platform::ini::writeString(root + "com/Orbwide6.ini", "ORBWIDE", "Key", "2"));
            EXPECT_EQ(modeOf(root + "com/Orbwide6.ini") & 07777, 0660u);
            EXPECT_EQ(QDir(root + "com").entryList({"*.new-*"}, QDir::AllEntries | QDir::Hidden),
                      QStringList());
            EXPECT_TRUE(bytesOf(root + "com/Orbwide6.ini").contains("Key=2"));
        }
    }
}

}  // namespace ini_plants

namespace ini_plants {

// A relative name is still taken from the process's current folder, through the same rule.
TEST_F(ProfilePlants, ARelativeNameIsTakenFromTheCurrentFolder)
{
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(root + "here"));
    ASSERT_TRUE(QDir::setCurrent(root + "here"));
    const bool wrote = platform::ini::writeString("Local.ini", "S", "K", "v");
    const QString read = platform::ini::getString("Local.ini", "S", "K");
    QDir::setCurrent(was);
    EXPECT_TRUE(wrote);
    EXPECT_EQ(read, "v");
    EXPECT_EQ(modeOf(root + "here/Local.ini") & 07777, 0600u);
}

}  // namespace ini_plants
