// The utility's restore of a ledger killed at every step, and then the ledger started before
// the utility, as the family starts it: its start finishes the restore through the code the
// utility uses, so the ledger opens wholly old or wholly new, the family is told, and what is
// typed then is still there after the utility's later start. A journal another account changed
// keeps the ledger closed, touches nothing, and the family is told to start the utility.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstring>
#include <functional>

#include "common/text/basApi.h"
#include "homeledger/app/basMain.h"
#include "homeledger/app/clsKakeibo.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/lzh/DurableFile.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/recovery/tests/PlantedTree.h"
#include "platform/registry/Registry.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityState.h"

namespace homeledger::apptest {
namespace {

const QString kName = QStringLiteral("生活費");

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
const QString kArchive = QStringLiteral("家計簿2005(生活費).lzh");

class RestoreStartTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "fast");  // the children work on this test's folders
        suiteutil::resetUtility();
        suiteutil::utility().DataRoot = m_root;
        suiteutil::utility().KakeiPath = "kakeibo/";
        m_out = m_root + "../out-" + QFileInfo(m_root.chopped(1)).fileName() + u'/';
        QDir().mkpath(m_out);
        common::basApi::SubWriteIni("起動時", "家計簿選択画面", "0", kakeiIni());
        addLedger(1, kName, 1);
        addRow(100);
        ASSERT_TRUE(suiteutil::backup::FncBackupKakei(m_out, 1, kName, "2005", ui()));
        addRow(200);  // the ledger moves on after the backup
    }
    void TearDown() override
    {
        platform::lzh::setStepHook({});
        endLedger();
        platform::dataroot::clearRoot();
        AppTest::TearDown();
    }
    QString folder() const { return m_root + "kakeibo/kakeibo1/"; }
    suiteutil::backup::BackupUi ui()
    {
        suiteutil::backup::BackupUi u;
        u.msgBox = [](const QString&, int32_t) { return int16_t(6); };
        u.askRecovName = [](suiteutil::backup::RecovNameRequest&) {};
        return u;
    }
    void addRow(int price)
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder(), "kakei05.mdb"));
        exec(&db, QStringLiteral("INSERT INTO 出納帳 (HmkType, HmkSeqCd, SuitouDate, Price, "
                                 "SMemo) VALUES (1, 1, 20050401, %1, '買い物')")
                      .arg(price));
        db.DbClose();
    }
    // The cash book's prices, as a second reader sees them.
    QStringList prices() const
    {
        QStringList out;
        common::clsDBIO db;
        if (!db.DbOpen(folder(), "kakei05.mdb")) return {"<cannot open>"};
        const int16_t h = db.RcOpen("SELECT Price", "FROM 出納帳", "ORDER BY Price");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QString::number(db.GetData(h, "Price", 0).toInt());
        if (h > 0) db.RcClose(h);
        db.DbClose();
        return out;
    }
    int stepsOfRestore()
    {
        int steps = 0;
        platform::lzh::setStepHook([&steps](const char*) { ++steps; });
        suiteutil::backup::FncRecoverKakei(m_out, kArchive, 1, kName, ui());
        platform::lzh::setStepHook({});
        return steps;
    }
    // The restore in a child that the step hook kills at step n (or at the first rename once
    // the journal is written, n < 0).
    void killRestoreAt(int n)
    {
        const QString journal = folder() + ".restore-journal";
        const auto child = [&] {
            int at = 0;
            platform::lzh::setStepHook([&at, n, &journal](const char* step) {
                const bool renaming = std::strcmp(step, "rename") == 0;
                if (n >= 0 ? at++ == n : renaming && QFileInfo::exists(journal)) ::raise(SIGKILL);
            });
            suiteutil::backup::FncRecoverKakei(m_out, kArchive, 1, kName, ui());
            std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");
    }
    // The family starts the ledger (the panel's call), as a new process would.
    void startLedger()
    {
        basMain::SubResetStartCheck();
        shownMessages.clear();
        cls = std::make_unique<clsKakeibo>();
        cls->MainShow();
        QApplication::processEvents();
    }
    void endLedger()
    {
        if (cls && cls->mainWindow() && cls->mainWindow()->isVisible()) cls->mainWindow()->close();
        cls.reset();
        QApplication::processEvents();
    }
    QString told() const
    {
        QStringList all(shownMessages.begin(), shownMessages.end());
        return all.join(u'\n');
    }

    QString m_out;
    std::unique_ptr<clsKakeibo> cls;
};

TEST_F(RestoreStartTest, ARestoreKilledAnywhereIsFinishedByTheLedgersStartFirst)
{
    const QStringList before{"100", "200"}, restored{"100"};
    ASSERT_EQ(prices(), before);
    // Every file of the ledger folder as it was before the restore.
    QMap<QString, QByteArray> files;
    for (const QString& f : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
        files[f] = bytesOf(folder() + f);
    const auto reset = [&] {
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        for (auto it = files.begin(); it != files.end(); ++it)
            ASSERT_TRUE(recoverytest::writeFile(folder() + it.key(), it.value()));
    };
    const int steps = stepsOfRestore();
    ASSERT_GT(steps, 6);
    int old = 0, fresh = 0, interrupted = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        reset();
        ASSERT_EQ(prices(), before);
        killRestoreAt(n);
        const bool journal = QFileInfo::exists(folder() + ".restore-journal");
        interrupted += journal;
        startLedger();
        ASSERT_NE(cls->mainWindow(), nullptr);
        EXPECT_TRUE(cls->mainWindow()->isVisible()) << told().toStdString();
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(folder()));
        const QStringList now = prices();
        EXPECT_TRUE(now == before || now == restored) << now.join(' ').toStdString();
        old += now == before;
        fresh += now == restored;
        // Finished at this start: the family hears of it, naming the ledger's folder.
        if (journal) {
            EXPECT_TRUE(told().contains(QStringLiteral("前回中断した復元")))
                << told().toStdString();
            EXPECT_TRUE(told().contains(QStringLiteral("kakeibo1"))) << told().toStdString();
        }
        // The family types a row in the open ledger; the utility's start later keeps it.
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 出納帳 (HmkType, HmkSeqCd, SuitouDate, Price, SMemo) VALUES (1, 1, "
             "20050402, 999, 'あとから')");
        endLedger();
        suiteutil::JobJournal::FncFinishRestores(m_root);
        EXPECT_TRUE(prices().contains("999")) << prices().join(' ').toStdString();
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
    EXPECT_GT(interrupted, 0);
}

// At the renames the ledger's start tells the family what it finished.
TEST_F(RestoreStartTest, TheLedgersStartTellsTheFamilyWhatItFinished)
{
    killRestoreAt(-1);
    ASSERT_TRUE(QFileInfo::exists(folder() + ".restore-journal"));
    startLedger();
    ASSERT_NE(cls->mainWindow(), nullptr);
    EXPECT_TRUE(cls->mainWindow()->isVisible());
    EXPECT_EQ(prices(), QStringList{"100"});
    EXPECT_TRUE(told().contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
        << told().toStdString();
    EXPECT_TRUE(told().contains(QStringLiteral("kakeibo1"))) << told().toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder() + ".restore-journal"));
}

// The data root named through a link, as the install may record it: the ledger's start
// resolves it once and finishes the restore below it all the same.
TEST_F(RestoreStartTest, TheLedgersStartFinishesARestoreThroughADataRootLink)
{
    killRestoreAt(-1);
    ASSERT_TRUE(QFileInfo::exists(folder() + ".restore-journal"));
    const QString via = m_root.chopped(1) + "-via";
    ASSERT_TRUE(QFile::link(m_root.chopped(1), via));
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath",
                                              via + u'/'));
    startLedger();
    ASSERT_NE(cls->mainWindow(), nullptr);
    EXPECT_TRUE(cls->mainWindow()->isVisible()) << told().toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder() + ".restore-journal"));
    EXPECT_EQ(prices(), QStringList{"100"});
    EXPECT_TRUE(told().contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
        << told().toStdString();
}

// A journal changed by another account (it now names another ledger) is not finished: the
// ledger stays closed, nothing in the data root moves, and the family is told to start the
// utility.
TEST_F(RestoreStartTest, AChangedJournalKeepsTheLedgerClosedAndSaysToStartTheUtility)
{
    killRestoreAt(-1);
    const QString journal = folder() + ".restore-journal";
    QByteArray bytes = bytesOf(journal);
    ASSERT_TRUE(bytes.contains("item\t14\t1\n")) << bytes.toStdString();
    bytes.replace("item\t14\t1\n", "item\t14\t2\n");
    ASSERT_TRUE(recoverytest::writeFile(journal, bytes));
    for (const char* made : {"com", "orb", "ryori"})  // the folders every start makes
        QDir().mkpath(m_root + made);
    const recoverytest::Tree tree = recoverytest::treeOf(m_root);
    startLedger();
    EXPECT_TRUE(!cls->mainWindow() || !cls->mainWindow()->isVisible());
    const recoverytest::Tree now = recoverytest::treeOf(m_root);
    QStringList changed;
    for (const QString& key : QSet<QString>(tree.keyBegin(), tree.keyEnd()) +
                                  QSet<QString>(now.keyBegin(), now.keyEnd()))
        if (tree.value(key) != now.value(key)) changed << key;
    EXPECT_EQ(changed, QStringList()) << changed.join(' ').toStdString();
    EXPECT_TRUE(told().contains(QStringLiteral("ユーティリティを起動して")))
        << told().toStdString();
    EXPECT_TRUE(told().contains(QStringLiteral("このソフトが作ったものではない")))
        << told().toStdString();
}

}  // namespace
}  // namespace homeledger::apptest
