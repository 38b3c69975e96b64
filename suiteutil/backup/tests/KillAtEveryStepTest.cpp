// A kill at every write and rename of a ledger backup, a ledger restore and a ledger deletion.
// Each run is a forked child that the step hook kills at step n; the parent then does what the
// utility's next start does and finds the archive, and the ledger's folder, wholly old or
// wholly new, with no ".restore-*" or ".deleting-*" left anywhere in the data root.
#include <QDirIterator>
#include <csignal>
#include <functional>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/db/DataMessage.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/lzh/DurableFile.h"
#include "platform/lzh/LzhArchive.h"
#include "platform/recovery/RestoreJournal.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/backup/tests/BackupFixture.h"
#include "suiteutil/data/AddressDel.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/KakeiboDel.h"

namespace suiteutil::backup::testing {
namespace {

// The steps a job takes, counted by a hook that lets them all pass.
int stepsOf(const std::function<void()>& job)
{
    int steps = 0;
    platform::lzh::setStepHook([&steps](const char*) { ++steps; });
    job();
    platform::lzh::setStepHook({});
    return steps;
}

[[noreturn]] void killedAt(int n, const std::function<void()>& job)
{
    int at = 0;
    platform::lzh::setStepHook([&at, n](const char*) {
        if (at++ == n) ::raise(SIGKILL);
    });
    job();
    std::_Exit(0);
}

class KillAtEveryStep : public BackupFixture
{
protected:
    void SetUp() override
    {
        BackupFixture::SetUp();
        GTEST_FLAG_SET(death_test_style, "fast");  // the children work on this test's folders
        utility().KakeiPath = "kakeibo/";
        utility().OrbPath = "orb/";
        makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
        makeLedgerYear(1, 2008, 20080401, 5);
    }
    void TearDown() override { platform::lzh::setStepHook({}); }

    // What the utility's next start does with the journals of the data root.
    static void nextStart()
    {
        JobJournal::FncFinishRestores(utility().DataRoot);
        KakeiboDel::FncFinishInterrupted();
        AddressDel::FncFinishInterrupted();
    }
    // Files and folders of the job's own names left anywhere in the data root.
    QStringList leftovers() const
    {
        QStringList out;
        QDirIterator it(utility().DataRoot, QDir::AllEntries | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).fileName();
            if (name.contains(".restore-") || name.contains(".deleting-")) out << it.filePath();
        }
        return out;
    }
    QString folder() const { return ledgerRoot() + "kakeibo1/"; }
    // The ledger folder's files with their bytes.
    QMap<QString, QByteArray> ledgerFiles() const
    {
        QMap<QString, QByteArray> out;
        for (const QString& f : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
            out[f] = bytesOf(folder() + f);
        return out;
    }
    bool listed() const
    {
        for (const LedgerRow& r : FncReadLedgers())
            if (r.KakeiCd == 1) return true;
        return false;
    }
};

TEST_F(KillAtEveryStep, ABackupKilledAnywhereLeavesTheEarlierArchiveOrTheNewOneWhole)
{
    utility().RyoriPath = "ryori/";
    makeDb(utility().DataRoot + "ryori/Ryori.mdb",
           {QStringLiteral("CREATE TABLE 料理 (Cd LONG, Nm TEXT(50))"),
            QStringLiteral("INSERT INTO 料理 VALUES (1, 'カレー')")});
    const struct
    {
        const char* what;
        QString archive;  // the backup file in the chosen folder
        QString member;   // a member of it and the live file it holds
        QString live;
        std::function<void()> job;
    } cases[] = {
        {"ledger year", m_out + QStringLiteral("家計簿2008(生活費).lzh"), "kakei08.mdb",
         folder() + "kakei08.mdb",
         [this] { FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()); }},
        {"recipe item", m_out + QStringLiteral("料理.lzh"), "Ryori.mdb",
         utility().DataRoot + "ryori/Ryori.mdb",
         [this] { FncBackupItems(m_out, AreaRecipes, {2}, ui()); }},
    };
    const QByteArray earlier =
        QByteArray("an earlier backup of that name ") + QByteArray(4000, 'e');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(c.archive, earlier);
        const int steps = stepsOf(c.job);
        ASSERT_GT(steps, 3);
        int old = 0;
        for (int n = 0; n < steps; ++n) {
            SCOPED_TRACE(n);
            putBytes(c.archive, earlier);
            EXPECT_EXIT(killedAt(n, c.job), ::testing::KilledBySignal(SIGKILL), "");
            nextStart();
            const QByteArray now = bytesOf(c.archive);
            if (now == earlier) {
                ++old;
                continue;
            }
            // Wholly new: it unpacks, and holds the file as it is.
            const QString out = m_root + QStringLiteral("check-%1-%2/").arg(c.member).arg(n);
            ASSERT_TRUE(platform::lzh::extractArchive(c.archive, out, nullptr)) << now.size();
            EXPECT_EQ(bytesOf(out + c.member), bytesOf(c.live));
        }
        EXPECT_EQ(old, steps);  // the rename over the earlier archive is the last step
        EXPECT_EQ(leftovers(), QStringList());
    }
}

TEST_F(KillAtEveryStep, ARestoreKilledAnywhereLeavesTheLedgerWhollyOldOrWhollyNew)
{
    ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()));
    const QString archive = QStringLiteral("家計簿2008(生活費).lzh");
    // What the restore brings: the files as they were backed up, with the start file.
    const QMap<QString, QByteArray> backedUp = ledgerFiles();
    makeLedgerYear(1, 2008, 20080401, 30);  // the ledger moves on after the backup
    const QMap<QString, QByteArray> before = ledgerFiles();
    ASSERT_NE(before, backedUp);
    const QString year = folder() + "kakei08.mdb";
    const QString set = folder() + "kakeiset.mdb";
    const auto job = [&] { FncRecoverKakei(m_out, archive, 1, QStringLiteral("生活費"), ui()); };
    const auto reset = [&] {
        QDir(folder()).removeRecursively();
        for (auto it = before.begin(); it != before.end(); ++it)
            putBytes(folder() + it.key(), it.value());
    };
    const int steps = stepsOf(job);
    reset();
    ASSERT_GT(steps, 6);
    int old = 0, fresh = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        reset();
        EXPECT_EXIT(killedAt(n, job), ::testing::KilledBySignal(SIGKILL), "");
        nextStart();
        const bool wasOld = bytesOf(year) == before.value("kakei08.mdb") &&
                            bytesOf(set) == before.value("kakeiset.mdb") &&
                            !QFileInfo::exists(folder() + "2008.tmp");
        const bool isNew = bytesOf(year) == backedUp.value("kakei08.mdb") &&
                           bytesOf(set) == backedUp.value("kakeiset.mdb") &&
                           QFileInfo::exists(folder() + "2008.tmp");
        EXPECT_TRUE(wasOld || isNew) << ledgerFiles().keys().join(' ').toStdString();
        old += wasOld;
        fresh += isNew;
        EXPECT_EQ(leftovers(), QStringList());
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
}

// A restore that makes a new ledger: afterwards the ledger is listed with its folder, or there
// is neither.
TEST_F(KillAtEveryStep, ARestoreIntoANewLedgerKilledAnywhereLeavesItListedOrWithoutAFolder)
{
    ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()));
    const QString archive = QStringLiteral("家計簿2008(生活費).lzh");
    const QByteArray list = bytesOf(ledgerRoot() + "kakeibo.mdb");
    const QString fresh = ledgerRoot() + "kakeibo2/";
    const auto job = [&] { FncRecoverKakei(m_out, archive, 0, QString(), ui()); };
    const auto reset = [&] {
        QDir(fresh).removeRecursively();
        putBytes(ledgerRoot() + "kakeibo.mdb", list);
        QFile::remove(ledgerRoot() + ".deleting-journal");
    };
    const int steps = stepsOf(job);
    ASSERT_EQ(FncReadLedgers().size(), 2);
    reset();
    int none = 0, made = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        reset();
        EXPECT_EXIT(killedAt(n, job), ::testing::KilledBySignal(SIGKILL), "");
        nextStart();
        const bool listedNew = FncReadLedgers().size() == 2;
        if (listedNew) {
            EXPECT_TRUE(QFileInfo::exists(fresh + "kakei08.mdb"));
            ++made;
        } else {
            EXPECT_FALSE(QFileInfo::exists(fresh));
            ++none;
        }
        EXPECT_EQ(leftovers(), QStringList());
        EXPECT_FALSE(QFileInfo::exists(ledgerRoot() + ".deleting-journal"));
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(made, 0);  // a kill after the row was stored, while the journal was dropped
}

TEST_F(KillAtEveryStep, ADeletionKilledAnywhereLeavesTheLedgerListedWithItsFolderOrGone)
{
    const QMap<QString, QByteArray> before = ledgerFiles();
    const QByteArray list = bytesOf(ledgerRoot() + "kakeibo.mdb");
    const auto job = [] {
        KakeiboDel del;
        if (del.FncLoad()) del.FncDeleteLedger(0, nullptr);
    };
    const auto reset = [&] {
        QDir(folder()).removeRecursively();
        for (auto it = before.begin(); it != before.end(); ++it)
            putBytes(folder() + it.key(), it.value());
        putBytes(ledgerRoot() + "kakeibo.mdb", list);
        QFile::remove(ledgerRoot() + ".deleting-journal");
    };
    const int steps = stepsOf(job);
    ASSERT_FALSE(listed());
    reset();
    ASSERT_GE(steps, 3);
    int kept = 0, gone = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        reset();
        ASSERT_TRUE(listed());
        EXPECT_EXIT(killedAt(n, job), ::testing::KilledBySignal(SIGKILL), "");
        nextStart();
        if (listed()) {
            EXPECT_EQ(ledgerFiles(), before);
            ++kept;
        } else {
            EXPECT_FALSE(QFileInfo::exists(folder()));
            ++gone;
        }
        EXPECT_EQ(leftovers(), QStringList());
        EXPECT_FALSE(QFileInfo::exists(ledgerRoot() + ".deleting-journal"));
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(gone, 0);
}

// The same for an address book: listed with its folder, or gone with it.
TEST_F(KillAtEveryStep, AnAddressBookDeletionKilledAnywhereLeavesItListedWithItsFolderOrGone)
{
    const QString orb = utility().DataRoot + "orb/";
    const QString book = orb + "Address1/";
    const auto make = [&] {
        QDir(book).removeRecursively();
        QFile::remove(orb + ".deleting-journal");
        makeDb(orb + "SetAdd.mdb",
               {QStringLiteral("CREATE TABLE 住所録設定 (ActiveFlg BYTE, AddressCd LONG, "
                               "AddressNm TEXT(50))"),
                QStringLiteral("INSERT INTO 住所録設定 VALUES(1, 1, '親戚')")});
        makeDb(book + "Address.mdb",
               {QStringLiteral("CREATE TABLE 住所録メイン (Cd LONG, Nm TEXT(50))"),
                QStringLiteral("INSERT INTO 住所録メイン VALUES (1, '山田')")});
    };
    const auto bookListed = [&] {
        common::clsDBIO db;
        if (!db.DbOpen(orb, "SetAdd.mdb")) return false;
        const int n = db.GetRcCount("住所録設定", "AddressCd=1");
        db.DbClose();
        return n == 1;
    };
    const auto job = [] {
        AddressDel del;
        if (del.FncLoad()) del.FncDeleteBook(0, nullptr);
    };
    make();
    const int steps = stepsOf(job);
    ASSERT_FALSE(bookListed());
    int kept = 0, gone = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        make();
        const QByteArray before = bytesOf(book + "Address.mdb");
        EXPECT_EXIT(killedAt(n, job), ::testing::KilledBySignal(SIGKILL), "");
        nextStart();
        if (bookListed()) {
            EXPECT_EQ(bytesOf(book + "Address.mdb"), before);
            ++kept;
        } else {
            EXPECT_FALSE(QFileInfo::exists(book));
            ++gone;
        }
        EXPECT_EQ(leftovers(), QStringList());
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(gone, 0);
}

}  // namespace
}  // namespace suiteutil::backup::testing

namespace suiteutil::backup::testing {
namespace {

// A restore of an organizer item killed at every step, and then the organizer started before
// the utility: its start finishes the restore through the same code, so the item is wholly old
// or wholly new before anything is typed, the family is told, and the utility's later start
// takes nothing typed away.
TEST_F(KillAtEveryStep, ARestoreKilledAnywhereIsFinishedByTheOwningProgramFirst)
{
    const QString orb = utility().DataRoot + "orb/";
    const QString live = orb + "Itadakim.mdb";
    makeDb(live, {QStringLiteral("CREATE TABLE いただき物 (Cd LONG)"),
                  QStringLiteral("INSERT INTO いただき物 VALUES (7)")});
    ASSERT_TRUE(FncBackupItems(m_out, 0, {1}, ui()));
    makeDb(live, {QStringLiteral("CREATE TABLE いただき物 (Cd LONG)"),
                  QStringLiteral("INSERT INTO いただき物 VALUES (8)"),
                  QStringLiteral("INSERT INTO いただき物 VALUES (9)")});
    const QByteArray before = bytesOf(live);
    const auto job = [this] { FncRecoverItems(m_out, 0, 1, ui()); };
    const int steps = stepsOf(job);
    ASSERT_GT(steps, 3);
    common::cards::resetCardsData();
    common::cards::resetCards();
    common::cards::cards().DataPath = utility().DataRoot;
    QStringList told;
    common::SetDataMessageHandler([&told](const QString& text, int32_t, const QString&) {
        told << text;
        return int16_t(1);
    });
    int old = 0, fresh = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        putBytes(live, before);
        EXPECT_EXIT(killedAt(n, job), ::testing::KilledBySignal(SIGKILL), "");
        const bool interrupted = QFileInfo::exists(orb + ".restore-journal");
        const QStringList found = QDir(orb).entryList(QDir::Files | QDir::Hidden);
        told.clear();
        // The organizer's start, before the utility's.
        ASSERT_TRUE(common::cards::basOperateCheckOrb::FncOperateCheck());
        common::cards::basOperateCheckOrb::FncOperateEnd();
        // The item by its rows (the program's own start may touch the file's header).
        const auto rows = [&] {
            QStringList out;
            common::clsDBIO db;
            if (!db.DbOpen(orb, "Itadakim.mdb")) return QStringList{"<cannot open>"};
            const int16_t h = db.RcOpen("SELECT Cd", "FROM いただき物", "ORDER BY Cd");
            for (bool more = h > 0; more; more = db.RCNext(h))
                out << QString::number(db.GetData(h, "Cd", 0).toInt());
            if (h > 0) db.RcClose(h);
            db.DbClose();
            return out;
        };
        const QStringList now = rows();
        EXPECT_TRUE(now == QStringList({"8", "9"}) || now == QStringList({"7"}))
            << now.join(' ').toStdString() << " | " << found.join(' ').toStdString();
        old += now == QStringList({"8", "9"});
        fresh += now == QStringList({"7"});
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(orb));
        if (interrupted) {
            EXPECT_TRUE(told.join(u'\n').contains(QStringLiteral("復元")))
                << told.join(u'\n').toStdString();
        }
        // The family types a row; the utility's start later keeps it.
        {
            common::clsDBIO db;
            ASSERT_TRUE(db.DbOpenWt(orb, "Itadakim.mdb"));
            ASSERT_TRUE(db.DbExecute(QStringLiteral("INSERT INTO いただき物 VALUES (100)")));
            db.DbClose();
        }
        nextStart();
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpen(orb, "Itadakim.mdb"));
        EXPECT_EQ(db.GetRcCount("いただき物", QStringLiteral("Cd=100")), 1);
        db.DbClose();
        EXPECT_EQ(leftovers(), QStringList());
    }
    common::SetDataMessageHandler({});
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
}

}  // namespace
}  // namespace suiteutil::backup::testing

namespace suiteutil::backup::testing {
namespace {

// The same kills with the data root named through a link (as a DataPath may record it): the
// next start finishes every restore all the same.
TEST_F(KillAtEveryStep, ARestoreKilledAnywhereIsFinishedThroughADataRootLink)
{
    ASSERT_TRUE(FncBackupKakei(m_out, 1, QStringLiteral("生活費"), "2008", ui()));
    const QString archive = QStringLiteral("家計簿2008(生活費).lzh");
    const QMap<QString, QByteArray> backedUp = ledgerFiles();
    makeLedgerYear(1, 2008, 20080401, 30);
    const QMap<QString, QByteArray> before = ledgerFiles();
    const QString via = m_root + "via";
    ASSERT_TRUE(QFile::link(utility().DataRoot.chopped(1), via));
    const auto job = [&] { FncRecoverKakei(m_out, archive, 1, QStringLiteral("生活費"), ui()); };
    const auto reset = [&] {
        QDir(folder()).removeRecursively();
        for (auto it = before.begin(); it != before.end(); ++it)
            putBytes(folder() + it.key(), it.value());
    };
    const int steps = stepsOf(job);
    int old = 0, fresh = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        reset();
        EXPECT_EXIT(killedAt(n, job), ::testing::KilledBySignal(SIGKILL), "");
        JobJournal::FncFinishRestores(via + u'/');
        const QMap<QString, QByteArray> now = ledgerFiles();
        const bool wasOld = now.value("kakei08.mdb") == before.value("kakei08.mdb") &&
                            now.value("kakeiset.mdb") == before.value("kakeiset.mdb");
        const bool isNew = now.value("kakei08.mdb") == backedUp.value("kakei08.mdb") &&
                           now.value("kakeiset.mdb") == backedUp.value("kakeiset.mdb");
        EXPECT_TRUE(wasOld || isNew) << now.keys().join(' ').toStdString();
        old += wasOld;
        fresh += isNew;
        EXPECT_EQ(leftovers(), QStringList());
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
    platform::dataroot::clearRoot();
}

}  // namespace
}  // namespace suiteutil::backup::testing
