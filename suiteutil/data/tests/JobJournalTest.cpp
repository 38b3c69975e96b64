// Journals found in the data root are outside input: one that names a file outside its folder,
// a link, or a folder the job did not set aside is left as found, touches nothing and is
// reported; a sound one is finished.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/JobJournal.h"

namespace suiteutil {
namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Planted
{
    const char* name;
    QByteArray journal;  // the restore journal's bytes in data/orb/
};

#define RAW(text) QByteArray(text, sizeof(text) - 1)

class PlantedRestoreJournal : public ::testing::TestWithParam<Planted>
{
};

TEST_P(PlantedRestoreJournal, IsLeftAsFoundAndTouchesNothing)
{
    const QString root = platform::testing::makeTempFolder("journal");
    const QString folder = root + "data/orb/";
    put(root + "victim.txt", "outside");
    put(folder + "Buppin.mdb", "live");
    put(folder + "Buppin.mdb.restore-new", "staged");
    ASSERT_EQ(::symlink(QFile::encodeName(root + "victim.txt").constData(),
                        QFile::encodeName(folder + "link.mdb").constData()),
              0);
    put(folder + "link.mdb.restore-new", "staged over a link");
    put(folder + JobJournal::kRestoreJournal, GetParam().journal);
    platform::recovery::takeRefusedNotice();

    EXPECT_FALSE(JobJournal::FncFinishRestore(folder));
    EXPECT_EQ(bytes(root + "victim.txt"), "outside");
    EXPECT_EQ(bytes(folder + "Buppin.mdb"), "live");
    EXPECT_TRUE(QFileInfo(folder + "link.mdb").isSymLink());
    EXPECT_EQ(bytes(folder + JobJournal::kRestoreJournal), GetParam().journal);
    EXPECT_TRUE(platform::recovery::takeRefusedNotice().contains(QStringLiteral("orb")));
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, PlantedRestoreJournal,
    ::testing::Values(Planted{"climbing", RAW("state\tforward\nfile\t../../victim.txt\n")},
                      Planted{"absolute", RAW("state\tforward\nfile\t/etc/passwd\n")},
                      Planted{"empty_name", RAW("state\tforward\nfile\t\n")},
                      Planted{"nul_byte", RAW("state\tforward\nfile\tBuppin.mdb\0x\n")},
                      Planted{"own_suffix", RAW("state\tforward\nfile\tBuppin.mdb.restore-new\n")},
                      Planted{"unknown_state", RAW("state\tsideways\nfile\tBuppin.mdb\n")},
                      Planted{"unknown_kind", RAW("state\tforward\nmove\tBuppin.mdb\n")},
                      Planted{"through_link", RAW("state\tforward\nfile\tlink.mdb\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound journal of a restore that was killed after its copies were staged goes forward.
TEST(JobJournal, ASoundRestoreJournalGoesForward)
{
    const QString root = platform::testing::makeTempFolder("journal");
    const QString folder = root + "orb/";
    platform::dataroot::setRoot(root);
    put(folder + "Buppin.mdb", "old");
    put(folder + "Buppin.mdb.restore-new", "new");
    put(folder + "Book.mdb.restore-new", "added");
    // Each file with the identities the job recorded: its staged copy and the file it replaces.
    const auto id = [&folder](const char* name) {
        return platform::dataroot::identityOf(folder + QString::fromUtf8(name));
    };
    ASSERT_TRUE(platform::recovery::write(
        folder + JobJournal::kRestoreJournal,
        {{"item", {"2", "1"}},  // the belongings list, whose folder is "orb/"
         {"state", {"forward"}},
         {"file", {"Buppin.mdb", id("Buppin.mdb.restore-new"), id("Buppin.mdb")}},
         {"file", {"Book.mdb", id("Book.mdb.restore-new"), "-"}},
         {"added", {"Book.mdb"}}}));
    EXPECT_TRUE(JobJournal::FncFinishRestore(folder));
    EXPECT_EQ(bytes(folder + "Buppin.mdb"), "new");
    EXPECT_EQ(bytes(folder + "Book.mdb"), "added");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Book.mdb", "Buppin.mdb"}));
}

// A deletion journal whose set-aside folder is not the deleted folder's own: nothing removed.
TEST(JobJournal, ADeletionJournalNamingAnotherFolderRemovesNothing)
{
    const QString parent = platform::testing::makeTempFolder("journal") + "kakeibo/";
    put(parent + "kakeibo1/kakei08.mdb", "year");
    put(parent + "keep/Family.mdb", "family");
    for (const QByteArray& journal :
         {QByteArray("ledger\tkakeibo1\tkeep\t1\n"), QByteArray("ledger\tkakeibo1\t../keep\t1\n"),
          QByteArray("ledger\tkakeibo1\tkakeibo1.deleting-\t1\n")}) {
        put(parent + JobJournal::kDeleteJournal, journal);
        EXPECT_FALSE(JobJournal::FncFinishDeletions(parent, "ledger", [](const QString&) {
            return false;
        })) << journal.constData();
        EXPECT_EQ(bytes(parent + "keep/Family.mdb"), "family");
        EXPECT_EQ(bytes(parent + "kakeibo1/kakei08.mdb"), "year");
        EXPECT_EQ(bytes(parent + JobJournal::kDeleteJournal), journal);
    }
}

// A kill inside the deletion journal's writer leaves its new file beside the journal, with or
// without the journal itself in place: the next finish removes it, and keeps what only looks
// like it.
TEST(JobJournal, AKilledJournalWriterLeavesNothingForTheNextStart)
{
    for (const bool journalThere : {false, true}) {
        const QString parent = platform::testing::makeTempFolder("journal") + "kakeibo/";
        put(parent + "kakeibo1/kakei08.mdb", "year");
        put(parent + JobJournal::kDeleteJournal + ".new-Ab3xYz", "ledger\tkakeibo1\t");
        put(parent + JobJournal::kDeleteJournal + ".new-toolong7", "not the writer's");
        if (journalThere) put(parent + JobJournal::kDeleteJournal, "");
        JobJournal::FncFinishDeletionsOf(parent, "ledger", "Kakeibo.mdb", "家計簿設定", "KakeiCd");
        EXPECT_FALSE(QFileInfo::exists(parent + JobJournal::kDeleteJournal + ".new-Ab3xYz"))
            << journalThere;
        EXPECT_EQ(bytes(parent + JobJournal::kDeleteJournal + ".new-toolong7"), "not the writer's");
        EXPECT_EQ(bytes(parent + "kakeibo1/kakei08.mdb"), "year");
    }
}

}  // namespace
}  // namespace suiteutil
