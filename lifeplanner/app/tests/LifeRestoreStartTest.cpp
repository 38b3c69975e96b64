// The utility's restore of the life plan killed at every step, and then the life planner started
// before the utility, as the family starts it: its start finishes the restore through the code
// the utility uses, so the plan opens wholly old or wholly new (never a fresh template in place
// of a plan set aside), the family is told, and what is typed then is still there after the
// utility's later start. A journal another account changed keeps the planner closed, touches
// nothing, and the family is told to start the utility.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <csignal>
#include <cstring>
#include <memory>

#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/clsLife.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/program/LifeProgram.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/lzh/DurableFile.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/recovery/tests/PlantedTree.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityState.h"

namespace lifeplanner {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class LifeRestoreStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "fast");  // the children work on this test's folders
        resetLife();
        m_root = platform::testing::makeTempFolder(QStringLiteral("life"));
        setDataPath(m_root);
        SubRegisterProgramWindows();
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                shown.append(r.prompt);
                return int16_t(common::basModalShow::vbOK);
            });
        suiteutil::resetUtility();
        suiteutil::utility().DataRoot = m_root;
        suiteutil::utility().LifePath = "life/";
        suiteutil::utility().AppPath = QStringLiteral(SUITE_BACKUP_INI_DIR "/");
        m_out = m_root + "../out-" + QFileInfo(m_root.chopped(1)).fileName() + u'/';
        QDir().mkpath(m_out);
        // The plan of 山田一郎, backed up; then his daughter joins it.
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(m_root, folder()));
        addPerson(1, "山田一郎", 2, 19700101, "本人");
        ASSERT_TRUE(
            suiteutil::backup::FncBackupItems(m_out, suiteutil::backup::AreaLifePlan, {1}, ui()));
        addPerson(2, "花子", 1, 20100401, "長女");
    }
    void TearDown() override
    {
        platform::lzh::setStepHook({});
        endPlanner();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        common::basModalShow::SubSetModalFlg(0);
        platform::dataroot::clearRoot();
    }
    static void setDataPath(const QString& path)
    {
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath", path));
    }
    QString folder() const { return m_root + QStringLiteral("life/"); }
    suiteutil::backup::BackupUi ui()
    {
        suiteutil::backup::BackupUi u;
        u.msgBox = [](const QString&, int32_t) { return int16_t(6); };
        u.askRecovName = [](suiteutil::backup::RecovNameRequest&) {};
        return u;
    }
    void addPerson(int sub, const char* name, int sex, int birthday, const char* relation)
    {
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(folder(), QStringLiteral("Life.mdb")));
        ASSERT_TRUE(db.DbInsert(QStringLiteral("L_家族"),
                                QStringLiteral("1, %1, '%2', %3, %4, '%5', 2020, 0, 0")
                                    .arg(sub)
                                    .arg(QString::fromUtf8(name))
                                    .arg(sex)
                                    .arg(birthday)
                                    .arg(QString::fromUtf8(relation))));
        db.DbClose();
    }
    // The plan's persons, as a second reader sees them.
    QStringList persons() const
    {
        QStringList out;
        common::clsDBIO db;
        if (!db.DbOpen(folder(), QStringLiteral("Life.mdb"))) return {"<cannot open>"};
        const int16_t h = db.RcOpen("SELECT Nm", "FROM L_家族", "ORDER BY SubKojinCd");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << db.GetData(h, "Nm", QString()).toString();
        if (h > 0) db.RcClose(h);
        db.DbClose();
        return out;
    }
    int stepsOfRestore()
    {
        int steps = 0;
        platform::lzh::setStepHook([&steps](const char*) { ++steps; });
        suiteutil::backup::FncRecoverItems(m_out, suiteutil::backup::AreaLifePlan, 1, ui());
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
            suiteutil::backup::FncRecoverItems(m_out, suiteutil::backup::AreaLifePlan, 1, ui());
            std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");
    }
    // The family opens the life planner (the panel's call), as a new process would.
    void startPlanner()
    {
        shown.clear();
        cls = std::make_unique<clsLife>();
        cls->MainShow();
        QApplication::processEvents();
    }
    bool open() const { return cls && cls->mainWindow() && cls->mainWindow()->isVisible(); }
    void endPlanner()
    {
        if (cls && open()) EXPECT_TRUE(cls->FncEndCheck(0));
        cls.reset();
        QApplication::processEvents();
    }
    QString told() const { return shown.join(u'\n'); }

    QString m_root, m_out;
    QStringList shown;
    std::unique_ptr<clsLife> cls;
};

TEST_F(LifeRestoreStart, ARestoreKilledAnywhereIsFinishedByThePlannersStartFirst)
{
    const QStringList before{"山田一郎", "花子"}, restored{"山田一郎"};
    ASSERT_EQ(persons(), before);
    // Every file of the life folder as it was before the restore.
    QMap<QString, QByteArray> files;
    for (const QString& f : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
        files[f] = bytesOf(folder() + f);
    const auto reset = [&] {
        for (const QString& f : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::remove(folder() + f));
        for (auto it = files.begin(); it != files.end(); ++it)
            ASSERT_TRUE(recoverytest::writeFile(folder() + it.key(), it.value()));
    };
    const int steps = stepsOfRestore();
    ASSERT_GT(steps, 3);
    int old = 0, fresh = 0, interrupted = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        reset();
        ASSERT_EQ(persons(), before);
        killRestoreAt(n);
        const bool journal = QFileInfo::exists(folder() + ".restore-journal");
        interrupted += journal;
        startPlanner();
        EXPECT_TRUE(open()) << told().toStdString();
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(folder()));
        const QStringList now = persons();
        EXPECT_TRUE(now == before || now == restored) << now.join(' ').toStdString();
        old += now == before;
        fresh += now == restored;
        // Finished at this start: the family hears of it, naming the life folder.
        if (journal) {
            EXPECT_TRUE(told().contains(QStringLiteral("前回中断した復元")))
                << told().toStdString();
            EXPECT_TRUE(told().contains(QStringLiteral("Life.mdb"))) << told().toStdString();
        }
        // A person typed into the open plan; the utility's start later keeps it.
        ASSERT_NE(life().Db, nullptr);
        EXPECT_TRUE(
            life().Db->DbInsert(QStringLiteral("L_家族"),
                                QStringLiteral("1, 9, '次郎', 2, 20120101, '長男', 0, 0, 0")));
        endPlanner();
        suiteutil::JobJournal::FncFinishRestores(m_root);
        EXPECT_EQ(persons(), now + QStringList{"次郎"});
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
    EXPECT_GT(interrupted, 0);
}

// At the rename the planner's start tells the family what it finished; with the data root
// named through a link, as the install may record it, all the same.
TEST_F(LifeRestoreStart, TheStartTellsWhatItFinishedAlsoThroughADataRootLink)
{
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink);
        addPerson(3, "次郎", 2, 20120101, "長男");
        killRestoreAt(-1);
        ASSERT_TRUE(QFileInfo::exists(folder() + ".restore-journal"));
        if (throughLink) {
            const QString via = m_root.chopped(1) + "-via";
            ASSERT_TRUE(QFile::link(m_root.chopped(1), via));
            setDataPath(via + u'/');
        }
        startPlanner();
        EXPECT_TRUE(open()) << told().toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder() + ".restore-journal"));
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(folder()));
        EXPECT_EQ(persons(), QStringList{"山田一郎"});
        EXPECT_TRUE(told().contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
            << told().toStdString();
        endPlanner();
    }
}

// A journal changed by another account (it now names the recipes, whose folder is another) is
// not finished: the planner stays closed, nothing in the data root moves, and the family is
// told to start the utility.
TEST_F(LifeRestoreStart, AChangedJournalKeepsThePlannerClosedAndSaysToStartTheUtility)
{
    killRestoreAt(-1);
    const QString journal = folder() + ".restore-journal";
    QByteArray bytes = bytesOf(journal);
    ASSERT_TRUE(bytes.contains("item\t6\t1\n")) << bytes.toStdString();
    bytes.replace("item\t6\t1\n", "item\t5\t2\n");
    ASSERT_TRUE(recoverytest::writeFile(journal, bytes));
    QDir().mkpath(m_root + "com");  // the folder every start makes
    const recoverytest::Tree tree = recoverytest::treeOf(m_root);
    startPlanner();
    EXPECT_FALSE(open());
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
}  // namespace lifeplanner
