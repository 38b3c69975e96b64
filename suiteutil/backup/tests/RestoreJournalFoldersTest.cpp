// A restore journal is honoured only in the folders of the item it names. The journal here is
// the real restore's own: a ledger restore killed at its first rename, after the journal and
// the staged copies were written. The test then changes only what another account of the
// household could change in the shared data root (the record's item, a name in it, where the
// journal lies, a link where a folder belongs), and the utility's next start must move and
// remove nothing, keep the journal, and tell the family in Japanese naming the folder.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/tests/Plants.h"
#include "platform/lzh/DurableFile.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/recovery/tests/PlantedTree.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/backup/SafeRestore.h"
#include "suiteutil/backup/tests/BackupFixture.h"
#include "suiteutil/data/JobJournal.h"

namespace suiteutil::backup::testing {
namespace {

const QString kJournal = QStringLiteral(".restore-journal");

class RestoreJournalFolders : public BackupFixture
{
protected:
    void SetUp() override
    {
        BackupFixture::SetUp();
        GTEST_FLAG_SET(death_test_style, "fast");  // the child works on this test's folders
        utility().KakeiPath = "kakeibo/";
        utility().OrbPath = "orb/";
        makeLedgerList(
            {{1, QStringLiteral("生活費"), QString()}, {2, QStringLiteral("こづかい"), QString()}});
        makeLedgerYear(1, 2008, 20080401, 5);
        ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()));
        makeLedgerYear(1, 2008, 20080401, 30);  // the ledger moves on after the backup
        // Ledger 2 holds the very bytes of ledger 1: only the folder rule tells them apart.
        for (const QString& f : QDir(ledger(1)).entryList(QDir::Files))
            putBytes(ledger(2) + f, bytesOf(ledger(1) + f));
        QDir().mkpath(m_root + "outside");
        putBytes(m_root + "outside/victim.mdb", "the family's file elsewhere");
    }
    void TearDown() override
    {
        platform::lzh::setStepHook({});
        platform::dataroot::clearRoot();
    }
    QString ledger(int code) const { return ledgerRoot() + QStringLiteral("kakeibo%1/").arg(code); }

    // The real restore of ledger 1, killed at its first rename once its journal is written.
    void killRestore()
    {
        const QString journal = ledger(1) + kJournal;
        const auto child = [&] {
            platform::lzh::setStepHook([&journal](const char* step) {
                if (std::strcmp(step, "rename") == 0 && QFileInfo::exists(journal))
                    ::raise(SIGKILL);
            });
            FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"), 1,
                            QStringLiteral("生活費"), ui());
            std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");
        ASSERT_TRUE(QFileInfo::exists(journal));
        ASSERT_TRUE(QFileInfo::exists(ledger(1) + "kakei08.mdb.restore-new"));
    }
    // Moves the journal and the staged copies from one folder to another.
    static void moveJob(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        for (const QString& f : QDir(from).entryList(QDir::Files | QDir::Hidden)) {
            if (f == kJournal || f.endsWith(".restore-new"))
                ASSERT_TRUE(QFile::rename(from + f, to + f)) << f.toStdString();
        }
    }
    static void editRecord(const QString& journal, const QByteArray& from, const QByteArray& to)
    {
        QByteArray bytes = bytesOf(journal);
        ASSERT_TRUE(bytes.contains(from)) << bytes.toStdString();
        bytes.replace(from, to);
        ASSERT_TRUE(recoverytest::writeFile(journal, bytes));
    }
};

// Each plant is what another account could do to the journal the real restore left.
TEST_F(RestoreJournalFolders, AJournalOutsideItsItemsFoldersMovesAndRemovesNothing)
{
    const auto outsideFolder = [this] { return m_root + "outside/"; };
    const QList<std::pair<const char*, std::function<QString()>>> plants = {
        {"moved with its copies into another ledger's folder",
         [&] {
             moveJob(ledger(1), ledger(2));
             return ledger(2);
         }},
        {"naming another ledger, in this ledger's folder",
         [&] {
             editRecord(ledger(1) + kJournal, "item\t14\t1\n", "item\t14\t2\n");
             return ledger(1);
         }},
        {"naming an item of the organizer's folder",
         [&] {
             editRecord(ledger(1) + kJournal, "item\t14\t1\n", "item\t2\t1\n");
             return ledger(1);
         }},
        // In the form the previous version wrote (no item named) it is honoured only in a
        // folder an item's restore serves: this one serves none.
        {"naming no item, moved with its copies into a folder of no ledger",
         [&] {
             editRecord(ledger(1) + kJournal, "item\t14\t1\n", "");
             moveJob(ledger(1), ledgerRoot() + "kakeibo0/");
             return ledgerRoot() + "kakeibo0/";
         }},
        {"naming a file of another ledger's folder",
         [&] {
             editRecord(ledger(1) + kJournal, "file\tkakei08.mdb\t",
                        "file\t../kakeibo2/kakei08.mdb\t");
             return ledger(1);
         }},
        {"naming a file outside the data root",
         [&] {
             editRecord(ledger(1) + kJournal, "file\tkakei08.mdb\t",
                        "file\t" + QFile::encodeName(outsideFolder()) + "victim.mdb\t");
             return ledger(1);
         }},
        {"reached through a link to a folder outside the data root",
         [&] {
             const QString outside = outsideFolder();
             moveJob(ledger(1), outside);
             for (const QString& f : QDir(ledger(1)).entryList(QDir::Files))
                 putBytes(outside + f, bytesOf(ledger(1) + f));
             editRecord(outside + kJournal, "item\t14\t1\n", "item\t14\t3\n");
             EXPECT_EQ(::symlink(QFile::encodeName(m_root + "outside").constData(),
                                 QFile::encodeName(ledgerRoot() + "kakeibo3").constData()),
                       0);
             return ledgerRoot() + "kakeibo3/";
         }},
        {"reached through a link to another ledger's folder",
         [&] {
             editRecord(ledger(1) + kJournal, "item\t14\t1\n", "item\t14\t3\n");
             EXPECT_EQ(
                 ::symlink("kakeibo1", QFile::encodeName(ledgerRoot() + "kakeibo3").constData()),
                 0);
             return ledgerRoot() + "kakeibo3/";
         }},
    };
    bool first = true;
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        if (!first) SetUp();  // a fresh data root and installation for each plant
        first = false;
        killRestore();
        const QString data = utility().DataRoot;
        const QString folder = plant();
        const recoverytest::Tree before = recoverytest::treeOf(m_root);
        platform::recovery::takeRefusedNotice();

        JobJournal::FncFinishRestores(data);  // the utility's next start
        EXPECT_FALSE(JobJournal::FncFinishRestore(folder));
        EXPECT_EQ(recoverytest::treeOf(m_root), before);
        const QString told = platform::recovery::takeRefusedNotice();
        EXPECT_TRUE(told.contains(QStringLiteral("このソフトが作ったものではない")) ||
                    told.contains(QStringLiteral("以前の版のユーティリティが書いた")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder.chopped(1))) ||
                    told.contains(QStringLiteral("リンク")))
            << told.toStdString();
    }
}

// The same killed restore, untouched, is finished forward by the utility's next start, and
// the family is told which ledger it was.
TEST_F(RestoreJournalFolders, TheJournalLeftInItsOwnFolderIsFinished)
{
    const QByteArray other = bytesOf(ledger(2) + "kakei08.mdb");
    killRestore();
    platform::recovery::takeRefusedNotice();
    JobJournal::FncFinishRestores(utility().DataRoot);
    EXPECT_FALSE(QFileInfo::exists(ledger(1) + kJournal));
    EXPECT_FALSE(platform::recovery::restore::hasUnfinished(ledger(1)));
    EXPECT_NE(bytesOf(ledger(1) + "kakei08.mdb"), other);  // the backed-up year is in place
    EXPECT_EQ(bytesOf(ledger(2) + "kakei08.mdb"), other);
    const QString told = platform::recovery::takeRefusedNotice();
    EXPECT_TRUE(told.contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("kakeibo1"))) << told.toStdString();
}

// The killed restore's journal in the form the previous version wrote, without the item line
// (no program of this version writes it, so the test takes the line out of the real journal):
// in the ledger's own folder it is that ledger's, and the utility's next start finishes it
// forward, with the same checks of every file, and tells the family which ledger it was.
TEST_F(RestoreJournalFolders, TheJournalOfThePreviousVersionInItsOwnFolderIsFinished)
{
    const QByteArray other = bytesOf(ledger(2) + "kakei08.mdb");
    killRestore();
    editRecord(ledger(1) + kJournal, "item\t14\t1\n", "");
    platform::recovery::takeRefusedNotice();
    JobJournal::FncFinishRestores(utility().DataRoot);
    EXPECT_FALSE(QFileInfo::exists(ledger(1) + kJournal));
    EXPECT_FALSE(platform::recovery::restore::hasUnfinished(ledger(1)));
    EXPECT_NE(bytesOf(ledger(1) + "kakei08.mdb"), other);  // the backed-up year is in place
    EXPECT_EQ(bytesOf(ledger(2) + "kakei08.mdb"), other);
    const QString told = platform::recovery::takeRefusedNotice();
    EXPECT_TRUE(told.contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("kakeibo1"))) << told.toStdString();
}

// Every area's real restore, killed at its first rename, names its own item in a journal of its
// own folder, and the utility's next start finishes it there.
TEST_F(RestoreJournalFolders, EveryAreasJournalNamesItsItemAndIsFinishedInItsFolder)
{
    const QString data = utility().DataRoot;
    utility().RyoriPath = "ryori/";
    utility().LifePath = "life/";
    utility().ComPath = "com/";
    const auto table = [](const char* text) {
        return QStringList{
            QStringLiteral("CREATE TABLE t (n TEXT(50))"),
            QStringLiteral("INSERT INTO t VALUES ('%1')").arg(QString::fromUtf8(text))};
    };
    const struct
    {
        const char* what;
        QString folder;  // relative to the data root
        QString file;
        QByteArray item;
        std::function<bool()> backup, restore;
    } cases[] = {
        {"gifts", "orb/", "Itadakim.mdb", "item\t0\t1\n",
         [&] { return FncBackupItems(m_out, AreaGifts, {1}, ui()); },
         [&] { return FncRecoverItems(m_out, AreaGifts, 1, ui()); }},
        {"recipes", "ryori/", "Ryori.mdb", "item\t5\t2\n",
         [&] { return FncBackupItems(m_out, AreaRecipes, {2}, ui()); },
         [&] { return FncRecoverItems(m_out, AreaRecipes, 2, ui()); }},
        {"life plan", "life/", "Life.mdb", "item\t6\t1\n",
         [&] { return FncBackupItems(m_out, AreaLifePlan, {1}, ui()); },
         [&] { return FncRecoverItems(m_out, AreaLifePlan, 1, ui()); }},
        {"family", "com/", "Family.mdb", "item\t7\t1\n",
         [&] { return FncBackupItems(m_out, AreaFamily, {1}, ui()); },
         [&] { return FncRecoverItems(m_out, AreaFamily, 1, ui()); }},
        {"address book", "orb/Address3/", "address.mdb", "item\t11\t3\n",
         [&] { return FncBackupAddress(m_out, 3, QStringLiteral("友人"), ui()); },
         [&] { return FncRecoverAddress(m_out, QStringLiteral("住所録(友人).lzh"), 3, ui()); }},
        {"diary", "orb/Nikk1002/", "nikki05.mdb", "item\t12\t1002\n",
         [&] { return FncBackupNikki(m_out, "Nikk1002/", QStringLiteral("母"), "2005", ui()); },
         [&] {
             return FncRecoverNikki(m_out, QStringLiteral("日記2005(母).lzh"), "Nikk1002/", ui());
         }},
        {"health record", "orb/Kenk0004/", "kenkou.mdb", "item\t13\t0004\n",
         [&] { return FncBackupKenkou(m_out, "Kenk0004/", QStringLiteral("祖母"), ui()); },
         [&] {
             return FncRecoverKenkou(m_out, QStringLiteral("健康(祖母).lzh"), "Kenk0004/", ui());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = data + c.folder;
        makeDb(folder + c.file, table(c.what));
        ASSERT_TRUE(c.backup()) << boxes.join(u'|').toStdString();
        makeDb(folder + c.file, table("moved on"));
        const QString journal = folder + kJournal;
        const auto child = [&] {
            platform::lzh::setStepHook([&journal](const char* step) {
                if (std::strcmp(step, "rename") == 0 && QFileInfo::exists(journal))
                    ::raise(SIGKILL);
            });
            c.restore();
            std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");
        ASSERT_TRUE(QFileInfo::exists(journal));
        EXPECT_TRUE(bytesOf(journal).startsWith(c.item)) << bytesOf(journal).toStdString();
        platform::recovery::takeRefusedNotice();
        JobJournal::FncFinishRestores(data);
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(folder));
        const QString told = platform::recovery::takeRefusedNotice();
        EXPECT_TRUE(told.contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
            << told.toStdString();
    }
}

// The utility's restore holds the restore lock at every one of its steps, so a program's start
// in the middle of it keeps off its journal; once the restore is over the lock is free.
TEST_F(RestoreJournalFolders, TheUtilitysRestoreHoldsTheRestoreLockThroughItsRun)
{
    utility().RyoriPath = "ryori/";
    makeDb(utility().DataRoot + "ryori/Ryori.mdb",
           {QStringLiteral("CREATE TABLE 料理 (Cd LONG, Nm TEXT(50))"),
            QStringLiteral("INSERT INTO 料理 VALUES (1, 'カレー')")});
    ASSERT_TRUE(FncBackupItems(m_out, AreaRecipes, {2}, ui()));
    // Tried as another holder would: a descriptor of its own, not waiting.
    const auto heldElsewhere = [] {
        const QString lock = platform::dataroot::root() + platform::recovery::restore::kRestoreLock;
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    };
    const QList<std::pair<const char*, std::function<bool()>>> restores = {
        {"ledger",
         [&] {
             return FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"), 1,
                                    QStringLiteral("生活費"), ui());
         }},
        {"recipes", [&] { return FncRecoverItems(m_out, AreaRecipes, 2, ui()); }},
    };
    for (const auto& [what, restore] : restores) {
        SCOPED_TRACE(what);
        int steps = 0;
        int held = 0;
        platform::lzh::setStepHook([&](const char*) {
            ++steps;
            if (heldElsewhere()) ++held;
        });
        EXPECT_TRUE(restore()) << boxes.join(u'|').toStdString();
        platform::lzh::setStepHook({});
        EXPECT_GT(steps, 3);
        EXPECT_EQ(held, steps);
        EXPECT_FALSE(heldElsewhere());
    }
}

// A FIFO or a link planted by the restore lock's name: the restore neither blocks on it nor
// follows it; the ledger stays as it was and the family is told, naming it.
TEST_F(RestoreJournalFolders, APlantedLockNameStopsTheRestoreWithoutBlocking)
{
    const QString lock = utility().DataRoot + platform::recovery::restore::kRestoreLock;
    const QByteArray before = bytesOf(ledger(1) + "kakei08.mdb");
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link");
        ::unlink(QFile::encodeName(lock).constData());
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        else
            ASSERT_EQ(::symlink(QFile::encodeName(m_root + "outside/victim.mdb").constData(),
                                QFile::encodeName(lock).constData()),
                      0);
        boxes.clear();
        bool restored = true;
        ASSERT_TRUE(dataroot_tests::endsWithin(20, [&] {
            restored = FncRecoverKakei(m_out, QStringLiteral("家計簿2008(生活費).lzh"), 1,
                                       QStringLiteral("生活費"), ui());
        }));
        EXPECT_FALSE(restored);
        EXPECT_EQ(bytesOf(ledger(1) + "kakei08.mdb"), before);
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(ledger(1)));
        EXPECT_EQ(bytesOf(m_root + "outside/victim.mdb"), "the family's file elsewhere");
        const QString told = boxes.join(u'|');
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(
            platform::dataroot::root() + platform::recovery::restore::kRestoreLock)))
            << told.toStdString();
    }
}

// A restore never writes a journal into a folder its item does not serve.
TEST_F(RestoreJournalFolders, ARestoreRefusesAFolderItsItemDoesNotServe)
{
    const QString staged = m_root + "staged/";
    putBytes(staged + "kakei08.mdb", "new");
    const QByteArray before = bytesOf(ledger(2) + "kakei08.mdb");
    QString error;
    EXPECT_FALSE(FncReplaceFiles(staged, ledger(2), {"kakei08.mdb"}, {AreaLedger, "1"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(bytesOf(ledger(2) + "kakei08.mdb"), before);
    EXPECT_FALSE(platform::recovery::restore::hasUnfinished(ledger(2)));
    EXPECT_TRUE(FncReplaceFiles(staged, ledger(2), {"kakei08.mdb"}, {AreaLedger, "2"}, &error))
        << error.toStdString();
    EXPECT_EQ(bytesOf(ledger(2) + "kakei08.mdb"), "new");
}

}  // namespace
}  // namespace suiteutil::backup::testing

namespace suiteutil::backup::testing {
namespace {

// A link, a FIFO, a hard link or a device planted at the recipes' restore journal: the restore
// ends at once without touching the recipes or anything outside, and the family is told the
// true cause, naming the journal and what it is, never that the disk may be full.
TEST_F(RestoreJournalFolders, ARefusedJournalIsToldForWhatItIs)
{
    utility().RyoriPath = "ryori/";
    const QString folder = utility().DataRoot + "ryori/";
    makeDb(folder + "Ryori.mdb", {QStringLiteral("CREATE TABLE t (n TEXT(50))"),
                                  QStringLiteral("INSERT INTO t VALUES ('backed up')")});
    ASSERT_TRUE(FncBackupItems(m_out, AreaRecipes, {2}, ui())) << boxes.join(u'|').toStdString();
    const QByteArray live = bytesOf(folder + "Ryori.mdb");
    const QString journal = folder + kJournal;
    const struct
    {
        dataroot_tests::Plant plant;
        const char* word;  // what the family is told it is ("" for none of the layer's words)
    } cases[] = {
        {dataroot_tests::Plant::Link, "リンク"},
        {dataroot_tests::Plant::Fifo, "名前付きパイプ（FIFO）"},
        {dataroot_tests::Plant::HardLink, "ほかの場所と共有されたファイル（ハードリンク）"},
        {dataroot_tests::Plant::Device, "デバイス"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(dataroot_tests::nameOf(c.plant));
        const dataroot_tests::Outside outside;
        if (!dataroot_tests::plantOrSkip(c.plant, journal, outside, false)) continue;
        const auto before = outside.snapshot();
        boxes.clear();
        platform::dataroot::takeNotice();
        platform::recovery::takeRefusedNotice();
        bool restored = true;
        ASSERT_TRUE(dataroot_tests::endsWithin(20, [&] {
            restored = FncRecoverItems(m_out, AreaRecipes, 2, ui());
        })) << "the restore blocked";
        EXPECT_FALSE(restored);
        EXPECT_EQ(bytesOf(folder + "Ryori.mdb"), live);
        EXPECT_EQ(outside.snapshot(), before) << "a file outside the data root changed";
        struct stat st
        {
        };
        EXPECT_EQ(::lstat(QFile::encodeName(journal).constData(), &st), 0) << "planted gone";
        const QString told = boxes.join(u'|');
        EXPECT_TRUE(told.contains(platform::recovery::restore::kUnfinishedEarlier))
            << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("空き容量"))) << told.toStdString();
        if (*c.word)
            EXPECT_TRUE(told.contains(
                QStringLiteral("「%1」は%2です。")
                    .arg(QDir::toNativeSeparators(journal), QString::fromUtf8(c.word))))
                << told.toStdString();
        else
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder))) << told.toStdString();
        ::unlink(QFile::encodeName(journal).constData());
    }
}

}  // namespace
}  // namespace suiteutil::backup::testing
