// The ledger's backup and restore with a link, a FIFO, a hard link or a device planted at each
// name of the work folder they use: nothing outside the data root changes, no job blocks, the
// planted thing stays, and the family is told in Japanese naming it.
#include <sys/stat.h>

#include <QDirIterator>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/recovery/RecoveryRecord.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/backup/tests/BackupFixture.h"
#include "suiteutil/data/KakeiboDel.h"

namespace suiteutil::backup::testing {
namespace {

using dataroot_tests::Outside;
using dataroot_tests::Plant;

// Adds nothing to the common fixture and only gives these tests their own group name.
class WorkFolderPlants : public BackupFixture
{
};

// Goes through both jobs, the three work folder names and each kind of planted thing, with a clean
// work folder and a new outside for each round. After a round four things must hold: the job ended
// with a failure, the outside is unchanged, the planted thing still stands, and the message names
// it.
TEST_F(WorkFolderPlants, TheLedgerBackupAndRestoreNeverReachOutside)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401, 5);
    // A backup to restore from, made before anything is planted.
    ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()));
    // The path ends with a slash, so chopped(1) gives the name of the folder itself. The three
    // names go from the top down: Tmp, the ledger area's folder in it, and the folder kakeibo1
    // within that.
    const QString work = utility().DataRoot + "Tmp/" + SubGetAreaFolder(AreaLedger);
    const QStringList names = {utility().DataRoot + "Tmp", work.chopped(1), work + "kakeibo1"};
    for (const bool restore : {false, true}) {
        for (const QString& at : names) {
            for (const Plant p : dataroot_tests::kPlants) {
                // Any failure below is printed with this text, such as the job, the path and the
                // kind, since the checks themselves are the same lines in every round.
                SCOPED_TRACE((restore ? "restore, " : "backup, ") + at.toStdString() + ", " +
                             dataroot_tests::nameOf(p));
                const Outside outside;
                // Starts the round with nothing at Tmp. The recursive removal clears a real folder
                // with what it holds, and the unlink after it takes away a name that is not a
                // folder.
                QDir(utility().DataRoot + "Tmp").removeRecursively();
                ::unlink(QFile::encodeName(utility().DataRoot + "Tmp").constData());
                QString skip;
                // Some kinds cannot be made on every machine. Such a round is passed over, but
                // only with a reason in skip. An empty reason fails the test, so a plant that went
                // wrong is not taken for a skipped one.
                if (!dataroot_tests::plant(p, at, outside, true, &skip)) {
                    ASSERT_FALSE(skip.isEmpty());
                    std::printf("skipped: %s\n", qPrintable(skip));
                    continue;
                }
                // Taken after planting, so whatever the planting itself did is already part of the
                // state to compare with.
                const auto before = outside.snapshot();
                boxes.clear();
                // Called only to take away a notice still waiting from an earlier round, which
                // would otherwise count for this one.
                platform::dataroot::takeNotice();
                // Starts as true, the wrong answer for this test, so a job that never got as far
                // as setting it cannot pass the check below.
                bool ok = true;
                // Opening a FIFO with nobody at its other end waits without limit. The time limit
                // turns such a wait into a failed test.
                ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                    ok = restore ? FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"),
                                                   1, "生活費", ui())
                                 : FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui());
                })) << "the job blocked";
                EXPECT_FALSE(ok);
                EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
                struct stat st
                {
                };
                // lstat looks at the name itself and does not follow a link, so it tells whether
                // the planted link is there, not whether its target is.
                EXPECT_EQ(::lstat(QFile::encodeName(at).constData(), &st), 0)
                    << "planted thing gone";
                const QString told = boxes.join(u'\n');
                EXPECT_TRUE(told.contains(QDir::toNativeSeparators(at))) << told.toStdString();
                // The message must also say that the thing was left as it was, not just name it.
                EXPECT_TRUE(told.contains(QStringLiteral("そのまま残しました")));
                ::unlink(QFile::encodeName(at).constData());
            }
        }
    }
}

// A FIFO chosen as the backup to restore from: refused at once and named, never waited on.
TEST_F(WorkFolderPlants, AFifoChosenAsTheBackupIsRefusedAtOnce)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401, 5);
    // The FIFO carries the very name that a backup of this ledger and year would have, so the name
    // gives no ground for refusing it and the kind of file has to be checked.
    const QString fifo = m_out + QStringLiteral("家計簿2008(生活費).lzh");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    boxes.clear();
    bool ok = true;
    ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
        ok = FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"), 1, "生活費", ui());
    })) << "the restore blocked";
    EXPECT_FALSE(ok);
    const QString told = boxes.join(u'\n');
    // The message must hold the full path and say that it is a named pipe.
    EXPECT_TRUE(told.contains(QStringLiteral("「%1」は名前付きパイプ（FIFO）です。").arg(fifo)))
        << told.toStdString();
}

}  // namespace
}  // namespace suiteutil::backup::testing

namespace suiteutil::backup::testing {
namespace {

// Deletes the second of two ledgers while something is planted at a name that the deletion uses.
// Only the plant in the copy under backup/ lets the deletion succeed. In all three places the
// message must name what was found there.
TEST_F(WorkFolderPlants, ALedgerDeletionNeverReachesOutside)
{
    utility().KakeiPath = "kakeibo/";
    // Each row has a text for the trace, the planted path, and whether the ledger is still
    // expected to be deleted.
    const struct
    {
        const char* what;
        QString at;
        bool deleted;
    } roads[] = {
        {"the ledger's folder", ledgerRoot() + "kakeibo2", false},
        {"its copy under backup/", utility().BackupFolder() + "kakeibo/Kakeibo2", true},
        {"the deletion journal", ledgerRoot() + ".deleting-journal", false},
    };
    for (const auto& road : roads) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(std::string(road.what) + ", " + dataroot_tests::nameOf(p));
            // A round may have really deleted ledger 2, so the ledger folder is emptied and both
            // ledgers are made again before the next one.
            QDir(ledgerRoot()).removeRecursively();
            makeLedgerList({{1, QStringLiteral("生活費"), QString()},
                            {2, QStringLiteral("小遣い"), QString()}});
            makeLedgerYear(1, 2008, 20080401, 2);
            makeLedgerYear(2, 2008, 20080401, 3);
            // The list as the install names it, so that the deletion packs and mirrors it.
            ASSERT_TRUE(QFile::rename(ledgerRoot() + "kakeibo.mdb", ledgerRoot() + "Kakeibo.mdb"));
            QDir(utility().BackupFolder()).removeRecursively();
            // Gives ledger 2 an older copy under backup/, so the deletion has a real folder there
            // to deal with except where the plant takes its place.
            putBytes(utility().BackupFolder() + "kakeibo/Kakeibo2/kakei08.mdb", "copy");
            const Outside outside;
            QString skip;
            if (!dataroot_tests::plant(p, road.at, outside, true, &skip)) {
                ASSERT_FALSE(skip.isEmpty());
                std::printf("skipped: %s\n", qPrintable(skip));
                continue;
            }
            // The snapshot comes after the last change made by the test itself, so a difference
            // later can only come from the deletion.
            const auto before = outside.snapshot();
            platform::dataroot::takeNotice();
            bool ok = false;
            QString message;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                // The object is made inside the timed part, so loading the list falls under the
                // time limit as well as deleting.
                KakeiboDel del;
                // The 1 counts from 0 in the loaded list and picks ledger 2, whose folder the
                // table above names. If loading fails, ok stays false and message stays empty. Two
                // of the three rows expect false, but the check on the message text still fails
                // then.
                if (del.FncLoad()) ok = del.FncDeleteLedger(1, &message);
            })) << "the deletion blocked";
            EXPECT_EQ(ok, road.deleted) << message.toStdString();
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            struct stat st
            {
            };
            EXPECT_EQ(::lstat(QFile::encodeName(road.at).constData(), &st), 0)
                << "planted thing gone";
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(road.at)))
                << message.toStdString();
            ::unlink(QFile::encodeName(road.at).constData());
        }
    }
}

}  // namespace
}  // namespace suiteutil::backup::testing

namespace suiteutil::backup::testing {
namespace {

// The names a ledger restore replaces in the ledger's folder, and the names of its own copies
// there, each with a link, a FIFO, a hard link or a device planted.
TEST_F(WorkFolderPlants, TheLedgerRestoreNeverWritesThroughAPlantedName)
{
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
    makeLedgerYear(1, 2008, 20080401, 5);
    // The archive is made once while the ledger's folder is clean. The rounds below only read it.
    ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()));
    const QString folder = ledgerRoot() + "kakeibo1/";
    for (const QString& name :
         {QStringLiteral("kakei08.mdb"), QStringLiteral("kakei08.mdb.restore-new"),
          QStringLiteral("kakei08.mdb.restore-old")}) {
        for (const Plant p : dataroot_tests::kPlants) {
            SCOPED_TRACE(name.toStdString() + ", " + dataroot_tests::nameOf(p));
            // Makes the year anew for each round, since the round before may have taken
            // kakei08.mdb away with its plant. The last number is 7 where the archive was made
            // with 5, so the live year is not the same as the one to be restored.
            makeLedgerYear(1, 2008, 20080401, 7);
            const QString at = folder + name;
            const Outside outside;
            QString skip;
            // The false tells the planting that these are names of files. The work folder tests
            // pass true there, for names of folders.
            if (!dataroot_tests::plant(p, at, outside, false, &skip)) {
                ASSERT_FALSE(skip.isEmpty());
                std::printf("skipped: %s\n", qPrintable(skip));
                continue;
            }
            const auto before = outside.snapshot();
            struct stat planted
            {
            };
            // Notes the inode of the planted thing before the job runs, for the comparison
            // afterwards.
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
            boxes.clear();
            platform::dataroot::takeNotice();
            bool ok = true;
            ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                ok = FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"), 1, "生活費",
                                     ui());
            })) << "the restore blocked";
            EXPECT_FALSE(ok);
            EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
            struct stat after
            {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0) << "planted gone";
            // The name still being there is not enough, since a job could remove the thing and put
            // a file of its own in its place. An unchanged inode shows that it is the same thing.
            EXPECT_EQ(after.st_ino, planted.st_ino);
            const QString told = boxes.join(u'\n');
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(at))) << told.toStdString();
            ::unlink(QFile::encodeName(at).constData());
        }
    }
}

}  // namespace
}  // namespace suiteutil::backup::testing

namespace suiteutil::backup::testing {
namespace {

// The backup and the restore of an item (the recipes, the family registry, the life plan, the
// gifts) with a link, a FIFO, a hard link or a device planted at every name either touches: the
// item's folder and file, the restore's own copies and journal beside it, its copy under
// backup/, the work folders. Nothing outside the data root changes, no job blocks, nothing is
// copied from outside, the planted thing stays, and the family is told naming it (by the
// job's message, or with its end).
TEST_F(WorkFolderPlants, AnItemsBackupAndRestoreNeverReachOutside)
{
    // The four paths name the folders used in the table below, each with a closing slash and
    // relative to the data root.
    utility().RyoriPath = "ryori/";
    utility().LifePath = "life/";
    utility().ComPath = "com/";
    utility().OrbPath = "orb/";
    // One database per area. Area and item are the numbers the jobs take, and file is the database
    // planted on, so it must be among the files of that item.
    const struct
    {
        const char* what;
        QString folder;  // relative to the data root
        QString file;
        int16_t area;
        int16_t item;
    } items[] = {
        {"recipes", "ryori/", "Ryori.mdb", AreaRecipes, 2},
        {"family", "com/", "Family.mdb", AreaFamily, 1},
        {"life plan", "life/", "Life.mdb", AreaLifePlan, 1},
        {"gifts", "orb/", "Itadakim.mdb", AreaGifts, 1},
    };
    const QString data = utility().DataRoot;
    for (const auto& item : items) {
        const QString live = data + item.folder + item.file;
        // Puts the live database back to a known state with one row that names the item. The name
        // is unlinked first: after a round with a planted link, writing to it would go through to
        // the file outside.
        const auto fill = [&] {
            ::unlink(QFile::encodeName(live).constData());
            makeDb(live, {QStringLiteral("CREATE TABLE t (n TEXT(50))"),
                          QStringLiteral("INSERT INTO t VALUES ('%1')").arg(item.what)});
        };
        fill();
        // The one sound archive of the item, made before anything is planted. Restore rounds read
        // it from m_out, while backup rounds write into a folder of their own and so leave it
        // alone.
        ASSERT_TRUE(FncBackupItems(m_out, item.area, {item.item}, ui())) << item.what;
        const QString folder = item.folder.chopped(1);
        const QString work = "Tmp/" + SubGetAreaFolder(item.area);
        // The names planted on, each with its kind and the jobs that touch it. A backup reaches
        // only four: the item's folder, its file, Tmp and the area's work folder. The restore
        // reaches all nine, as it also has its two copies, the journal and the copy under backup/.
        // The last two flags decide what the end of the round expects, so a job that comes to use
        // another name needs its row changed here.
        const struct
        {
            QString at;
            bool folderName;
            bool backup, restore;  // the roads that reach the name
        } names[] = {
            {folder, true, true, true},
            {item.folder + item.file, false, true, true},
            {item.folder + item.file + ".restore-new", false, false, true},
            {item.folder + item.file + ".restore-old", false, false, true},
            {item.folder + ".restore-journal", false, false, true},
            {"backup/" + folder, true, false, true},
            {"backup/" + item.folder + item.file, false, false, true},
            {"Tmp", true, true, true},
            {work.chopped(1), true, true, true},
        };
        for (const bool restore : {false, true}) {
            for (const auto& name : names) {
                for (const Plant p : dataroot_tests::kPlants) {
                    SCOPED_TRACE(std::string(item.what) + (restore ? ", restore, " : ", backup, ") +
                                 name.at.toStdString() + ", " + dataroot_tests::nameOf(p));
                    QDir(data + "Tmp").removeRecursively();
                    ::unlink(QFile::encodeName(data + "Tmp").constData());
                    // A restore leaves a copy here. Removing it lets each round start without the
                    // copies of the one before.
                    QDir(data + "backup").removeRecursively();
                    // isDir follows links, so a link to a folder would pass as a folder. It has to
                    // be asked for by isSymLink, and is then replaced with a real folder. This
                    // must come before fill(), which writes into that folder.
                    if (QFileInfo(data + folder).isSymLink() || !QFileInfo(data + folder).isDir()) {
                        ::unlink(QFile::encodeName(data + folder).constData());
                        QDir().mkpath(data + folder);
                    }
                    fill();
                    const Outside outside;
                    const QString at = data + name.at;
                    // Leaves out the round if this kind cannot be planted here, which is also why
                    // nothing has to be cleaned up in that case.
                    if (!dataroot_tests::plantOrSkip(p, at, outside, name.folderName)) continue;
                    struct stat planted
                    {
                    };
                    ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &planted), 0);
                    const auto before = outside.snapshot();
                    // An empty folder for each backup round: no older archive is there to raise an
                    // overwrite question, and the search below finds only what this round wrote.
                    const QString archive = m_out + "copy/";
                    QDir(archive).removeRecursively();
                    QDir().mkpath(archive);
                    boxes.clear();
                    platform::dataroot::takeNotice();
                    // The restore's record keeps its refusals apart from the message boxes. They
                    // are read after the job, so older ones have to be taken away first.
                    platform::recovery::takeRefusedNotice();
                    // Starts as false, unlike in the ledger tests, because here the check on ok
                    // expects success for the names a job does not reach.
                    bool ok = false;
                    ASSERT_TRUE(dataroot_tests::endsWithin(30, [&] {
                        ok = restore ? FncRecoverItems(m_out, item.area, item.item, ui())
                                     : FncBackupItems(archive, item.area, {item.item}, ui());
                    })) << "the job blocked";
                    EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
                    struct stat after
                    {
                    };
                    ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &after), 0)
                        << "planted thing gone";
                    // A hard link where a copy is written may be replaced by the rename (the
                    // other name keeps its bytes, checked above); anything else stays.
                    const bool replaced = p == Plant::HardLink && after.st_ino != planted.st_ino;
                    if (p != Plant::HardLink) EXPECT_EQ(after.st_ino, planted.st_ino);
                    // Nothing of the outside is in the new archive or below the root.
                    for (const QString& top : {archive, data}) {
                        // Hidden and System bring in names that begin with a dot, such as the
                        // journal, and links whose target is gone. Links to folders are not
                        // followed, so the search stays below the two tops.
                        QDirIterator it(top, QDir::Files | QDir::Hidden | QDir::System,
                                        QDirIterator::Subdirectories);
                        while (it.hasNext()) {
                            const QString path = it.next();
                            struct stat st
                            {
                            };
                            // Only regular files are read. Opening a planted FIFO would wait for a
                            // writer, and a planted hard link shares its inode with the file
                            // outside, so it rightly holds the outside's bytes. The inode test
                            // comes last, as st is filled only when lstat succeeded.
                            if (::lstat(QFile::encodeName(path).constData(), &st) != 0 ||
                                !S_ISREG(st.st_mode) || st.st_ino == planted.st_ino)
                                continue;
                            // This text is the mark of the outside's content. Finding it in
                            // another file means a job read through the planted name and saved
                            // what it got.
                            EXPECT_FALSE(bytesOf(path).contains("tax,1\n"))
                                << "copied from outside: " << path.toStdString();
                        }
                    }
                    const bool reached = restore ? name.restore : name.backup;
                    // A refusal may be told by the job's own box or by the recovery record, so
                    // both texts are joined before the search.
                    const QString told =
                        boxes.join(u'\n') + u'\n' + platform::recovery::takeRefusedNotice();
                    // Three outcomes are told apart. A name the job does not touch must not
                    // disturb it, so it has to succeed. A name it reaches must be told, by its own
                    // path or by its folder: for ryori/Ryori.mdb.restore-new the path of ryori/ is
                    // enough. A hard link replaced by the rename needs no message. For a reached
                    // name ok itself is left open.
                    if (!reached) {
                        EXPECT_TRUE(ok) << told.toStdString();
                    } else if (!replaced) {
                        EXPECT_TRUE(
                            told.contains(QDir::toNativeSeparators(at)) ||
                            told.contains(QDir::toNativeSeparators(QFileInfo(at).path() + u'/')))
                            << told.toStdString();
                    }
                    ::unlink(QFile::encodeName(at).constData());
                }
            }
        }
    }
}

}  // namespace
}  // namespace suiteutil::backup::testing
