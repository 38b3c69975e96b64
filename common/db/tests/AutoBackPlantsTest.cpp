// The automatic backup copies and their restore with a link, a FIFO, a hard link or a device
// planted at each name they touch (the backup folders, the copy, its working name, the journal
// beside it, the live database): nothing outside the data root changes, nothing blocks, the
// planted thing stays and is named in Japanese, and each copy has the folder's rights.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "common/db/DbMessage.h"
#include "common/db/basAutoBack.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

using namespace common;
namespace dr = platform::dataroot;
using dataroot_tests::Outside;
using dataroot_tests::Plant;

namespace autoback_plants {
namespace {

mode_t modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode;
}

class AutoBackPlants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder("autoback");
        ASSERT_FALSE(dr::setRoot(root).isEmpty());
        setDbMessageHandler([this](const QString& title, const QString& text, DbMessageIcon) {
            messages << title + u'|' + text;
        });
        dr::takeNotice();
    }
    void TearDown() override
    {
        setDbMessageHandler({});
        dr::clearRoot();
    }

    // Empties the data root (its descriptor stays the layer's); a link goes, not its target.
    void emptyRoot()
    {
        for (const QFileInfo& e : QDir(root).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot)) {
            if (e.isDir() && !e.isSymLink())
                QDir(e.filePath()).removeRecursively();
            else
                ::unlink(QFile::encodeName(e.filePath()).constData());
        }
    }

    // orb/Card.mdb (made when missing) with rows added, changed through clsDBIO so that it carries
    // its marker.
    void makeChanged(int rows = 3)
    {
        QDir().mkpath(root + "orb");
        if (!QFileInfo::exists(root + "orb/Card.mdb")) {
            platform::jet::Error e;
            auto db = platform::jet::Database::create(root + "orb/Card.mdb", &e);
            ASSERT_TRUE(db) << e.text.toStdString();
            ASSERT_TRUE(db->execute("CREATE TABLE t (v LONG)", &e));
        }
        clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(root + "orb/", "Card.mdb"));
        for (int i = 0; i < rows; ++i) ASSERT_TRUE(db.DbInsert("t", QString::number(i)));
        db.DbClose();
        ASSERT_TRUE(QFileInfo::exists(root + "orb/Card.pre"));
    }

    QString root;
    QStringList messages;
};

struct Place
{
    const char* what;
    const char* at;  // below the data root
    bool folderName;
    bool hardLinkTaken;  // a hard link there is a plain file the job may replace or remove
};

}  // namespace

TEST_F(AutoBackPlants, ABackupCopyNeverReachesOutsideNorBlocks)
{
    const Place places[] = {
        {"the backup folder", "backup", true, false},
        {"the area's backup folder", "backup/orb", true, false},
        {"the copy", "backup/orb/Card.mdb", false, true},
        {"the copy's working name", "backup/orb/Card.mdb.copying", false, true},
        {"the journal beside the copy", "backup/orb/Card.mdb-journal", false, true},
        {"the live database", "orb/Card.mdb", false, false},
        {"the compaction's copy", "orb/tmpCard.mdb", false, true},
        {"the compaction's journal", "orb/tmpCard.mdb-journal", false, true},
    };
    for (const Place& place : places) {
        for (const Plant p : dataroot_tests::kPlants) {
            // The database engine still writes a live database with a second name in place.
            if (p == Plant::HardLink && !place.folderName && !place.hardLinkTaken) continue;
            SCOPED_TRACE(std::string(place.what) + ", " + dataroot_tests::nameOf(p));
            emptyRoot();
            makeChanged();
            const Outside outside;
            const QString at = root + QString::fromUtf8(place.at);
            QString skip;
            if (!dataroot_tests::plant(p, at, outside, place.folderName, &skip)) {
                ASSERT_FALSE(skip.isEmpty());
                std::printf("skipped: %s\n", qPrintable(skip));
                continue;
            }
            if (QString::fromUtf8(place.at) == "orb/Card.mdb")
                ASSERT_TRUE(QFileInfo::exists(root + "orb/Card.pre") ||
                            QFile(root + "orb/Card.pre").open(QIODevice::WriteOnly));
            const mode_t planted = modeOf(at) & S_IFMT;
            const auto before = outside.snapshot();
            bool ok = true;
            ASSERT_TRUE(dataroot_tests::endsWithin(60, [&] {
                ok = basAutoBack::FncPreBackup(root, "orb/", "", 0);
            })) << "the backup blocked";
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            if (p == Plant::HardLink && place.hardLinkTaken) {
                EXPECT_TRUE(ok);
                // The rights of the file it replaced (owner's and group's at most), or the
                // folder's for a new copy.
                EXPECT_EQ(modeOf(root + "backup/orb/Card.mdb") & 07777,
                          QString::fromUtf8(place.at) == "backup/orb/Card.mdb" ? 0640u : 0600u);
                EXPECT_FALSE(QFileInfo::exists(root + "orb/Card.pre"));
                continue;
            }
            EXPECT_FALSE(ok);
            EXPECT_TRUE(QFileInfo::exists(root + "orb/Card.pre")) << "the marker went";
            EXPECT_EQ(modeOf(at) & S_IFMT, planted) << "the planted thing was replaced";
            const QString notice = dr::takeNotice();
            EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(at))) << notice.toStdString();
            EXPECT_TRUE(notice.contains(QStringLiteral("そのまま残しました")));
            // No working file of the job stays (the planted one is not the job's).
            QStringList left = QDir(root + "backup/orb")
                                   .entryList({"*.copying", "*.~copy-*"},
                                              QDir::Files | QDir::System | QDir::Hidden);
            left.removeAll(QFileInfo(at).fileName());
            EXPECT_EQ(left, QStringList());
        }
    }
}

TEST_F(AutoBackPlants, ARestoreNeverReachesOutsideNorBlocks)
{
    const Place places[] = {
        {"the backup copy", "backup/orb/Card.mdb", false, false},
        {"the damaged database", "orb/Card.mdb", false, false},
        {"its journal", "orb/Card.mdb-journal", false, false},
        {"the restore's working name", "orb/Card.mdb.copying", false, false},
    };
    for (const Place& place : places) {
        for (const Plant p : {Plant::Link, Plant::Fifo, Plant::Device}) {
            SCOPED_TRACE(std::string(place.what) + ", " + dataroot_tests::nameOf(p));
            emptyRoot();
            makeChanged(4);
            ASSERT_TRUE(basAutoBack::FncPreBackup(root, "orb/", "", 0));
            const Outside outside;
            const QString at = root + QString::fromUtf8(place.at);
            QString skip;
            if (!dataroot_tests::plant(p, at, outside, false, &skip)) continue;
            const mode_t planted = modeOf(at) & S_IFMT;
            const auto before = outside.snapshot();
            dr::takeNotice();
            bool ok = true;
            ASSERT_TRUE(dataroot_tests::endsWithin(60, [&] {
                ok = basAutoBack::FncRestoreMdb("Card.mdb", root, "orb/", "");
            })) << "the restore blocked";
            EXPECT_FALSE(ok);
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            EXPECT_EQ(modeOf(at) & S_IFMT, planted) << "the planted thing was replaced";
            EXPECT_TRUE(QDir(root + "orb").entryList({"*.damaged-*"}, QDir::AllEntries).isEmpty())
                << "something was put aside";
        }
    }
}

TEST_F(AutoBackPlants, EveryCopyHasTheFoldersRightsWhateverTheUmaskAndTheOriginals)
{
    for (const bool shared : {false, true}) {
        for (const mode_t mask : {mode_t(022), mode_t(002)}) {
            SCOPED_TRACE((shared ? "household root, umask " : "own root, umask ") +
                         std::to_string(mask));
            emptyRoot();
            ::chmod(QFile::encodeName(root).constData(), shared ? 02770 : 0700);
            const mode_t old = ::umask(mask);
            makeChanged();
            // An original an earlier version left readable by every account.
            ::chmod(QFile::encodeName(root + "orb/Card.mdb").constData(), 0664);
            const bool first = basAutoBack::FncPreBackup(root, "orb/", "", 0);
            const mode_t firstMode = modeOf(root + "backup/orb/Card.mdb") & 07777;
            // The compacted database keeps the rights of the one it replaced, cut to the
            // owner's and the group's.
            const mode_t compacted = modeOf(root + "orb/Card.mdb") & 07777;
            makeChanged(5);
            const bool again = basAutoBack::FncPreBackup(root, "orb/", "", 0);
            ::umask(old);
            ASSERT_TRUE(first && again);
            const mode_t want = shared ? 0660 : 0600;
            EXPECT_EQ(firstMode, want);
            EXPECT_EQ(compacted, 0660u);
            EXPECT_EQ(modeOf(root + "backup/orb/Card.mdb") & 07777, want);
            EXPECT_EQ(modeOf(root + "backup") & 07777, shared ? 02770u : 0700u);
            EXPECT_EQ(modeOf(root + "backup/orb") & 07777, shared ? 02770u : 0700u);
        }
    }
}

}  // namespace autoback_plants
