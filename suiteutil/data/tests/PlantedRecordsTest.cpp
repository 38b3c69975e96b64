// Records of the right shape that their jobs never wrote, planted where the household shares
// the data root: none of them removes a file or folder the job did not make, and each is told
// to the family in Japanese naming the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/JobJournal.h"

namespace suiteutil {
namespace {

// A failed ASSERT_TRUE leaves only this helper, not the test that called it. The file is closed
// when f goes out of scope, so its bytes are written out before a job reads them.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that is gone reads as a marker, which keeps it apart from an empty one.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct PlantedRestore
{
    const char* what;
    const char* folder;  // below the data root
    const char* file;    // the family's file the record names
    QByteArray record;
};

TEST(PlantedRecords, ARestoreRecordRemovesNoFileItsJobDidNotStage)
{
    // Tabs part the fields. Going back would remove a file listed as added; going forward would
    // put a staged copy over the family's file. The older shape gives no identities, 1:2:3:4 is
    // made up, and the dash stands where no earlier file was replaced. No case has a .restore-new
    // copy beside the file.
    const PlantedRestore cases[] = {
        {"the safe keeper's box, older shape", "orb/", "Card.mdb",
         "state\tback\nfile\tCard.mdb\nadded\tCard.mdb\n"},
        {"the family, older shape", "com/", "Family.mdb",
         "state\tback\nfile\tFamily.mdb\nadded\tFamily.mdb\n"},
        {"the safe keeper's box, made-up identity", "orb/", "Card.mdb",
         "state\tback\nfile\tCard.mdb\t1:2:3:4\t-\nadded\tCard.mdb\n"},
        {"the family, going forward over it", "com/", "Family.mdb",
         "state\tforward\nfile\tFamily.mdb\t1:2:3:4\t5:6:7:8\n"},
    };
    for (const PlantedRestore& c : cases) {
        SCOPED_TRACE(c.what);
        const QString root = platform::testing::makeTempFolder("planted");
        const QString folder = root + QString::fromUtf8(c.folder);
        put(folder + QString::fromUtf8(c.file), "the family's own");
        put(folder + JobJournal::kRestoreJournal, c.record);
        // Empties the notice, so that the text taken after the run comes from this case and not
        // from an earlier one.
        platform::recovery::takeRefusedNotice();
        // Given only the data root, the call has to find the record in orb/ or com/ by itself.
        JobJournal::FncFinishRestores(root);
        EXPECT_EQ(bytes(folder + QString::fromUtf8(c.file)), "the family's own");
        EXPECT_TRUE(QFileInfo::exists(folder + JobJournal::kRestoreJournal)) << "kept as found";
        const QString told = platform::recovery::takeRefusedNotice();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder.chopped(1))))
            << told.toStdString();
    }
}

struct PlantedDeletion
{
    const char* what;
    const char* parent;
    const char* kind;
    const char* folder;  // the listed item's folder the record names
    QByteArray record;
};

TEST(PlantedRecords, ADeletionRecordRemovesNoFolderOfAnotherItem)
{
    // The fields are the kind, the folder, for a deletion also the set-aside folder, and the
    // item's code. Each record joins the unlisted code 77 to a folder that belongs to something
    // else, so a look at the code alone would make that folder seem free to remove.
    const PlantedDeletion cases[] = {
        {"a listed ledger's folder as a new ledger's", "kakeibo/", "ledger", "Kakeibo1",
         "ledger-new\tKakeibo1\t77\n"},
        {"member 1's diary folder as a new address book's", "orb/", "address", "Nikk1001",
         "address-new\tNikk1001\t77\n"},
        {"a listed ledger's folder as a deleted one's", "kakeibo/", "ledger", "Kakeibo1",
         "ledger\tKakeibo1\tKakeibo1.deleting-1\t77\n"},
    };
    for (const PlantedDeletion& c : cases) {
        SCOPED_TRACE(c.what);
        const QString root = platform::testing::makeTempFolder("planted");
        const QString parent = root + QString::fromUtf8(c.parent);
        const QString folder = parent + QString::fromUtf8(c.folder) + u'/';
        put(folder + "data.mdb", "kept");
        put(parent + JobJournal::kDeleteJournal, c.record);
        // Only the third record names a set-aside folder. With it planted, both folders of that
        // record exist, so the refusal cannot come from a missing one.
        if (QByteArray(c.record).contains("deleting-1"))
            put(parent + QString::fromUtf8(c.folder) + ".deleting-1/data.mdb", "aside");
        platform::recovery::takeRefusedNotice();
        // Only item 1 is listed: 77 is none.
        EXPECT_FALSE(JobJournal::FncFinishDeletions(
            parent, QString::fromUtf8(c.kind), [](const QString& code) { return code == "1"; }));
        EXPECT_EQ(bytes(folder + "data.mdb"), "kept");
        EXPECT_TRUE(QFileInfo::exists(parent + JobJournal::kDeleteJournal));
        EXPECT_TRUE(platform::recovery::takeRefusedNotice().contains(
            QDir::toNativeSeparators(parent.chopped(1))));
    }
}

// A kill inside the journal writer leaves "<journal>.new-XXXXXX": the next start removes it,
// and nothing else that only looks like it.
TEST(PlantedRecords, TheWritersLeftoverGoesAndNothingElse)
{
    const QString root = platform::testing::makeTempFolder("planted");
    const QString parent = root + "kakeibo/";
    // Six letters or digits after ".new-" mark the writer's leftover. "family.txt" is longer and
    // has a dot, "Ab12c" is one character short, so both stay. The names are spelt out and must
    // follow kDeleteJournal if it changes.
    put(parent + ".deleting-journal.new-Ab12cD", "ledger\tKakei");
    put(parent + ".deleting-journal.new-family.txt", "the family's own");
    put(parent + ".deleting-journal.new-Ab12c", "the family's own");
    put(parent + JobJournal::kDeleteJournal, QByteArray());
    // An empty journal holds no record to refuse, so the result is true.
    EXPECT_TRUE(
        JobJournal::FncFinishDeletions(parent, "ledger", [](const QString&) { return true; }));
    EXPECT_FALSE(QFileInfo::exists(parent + ".deleting-journal.new-Ab12cD"));
    EXPECT_EQ(bytes(parent + ".deleting-journal.new-family.txt"), "the family's own");
    EXPECT_EQ(bytes(parent + ".deleting-journal.new-Ab12c"), "the family's own");
}

}  // namespace
}  // namespace suiteutil
