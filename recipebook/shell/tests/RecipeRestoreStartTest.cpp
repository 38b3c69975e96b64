// The utility's restore of the menus (the menu and settings databases) killed at every step, and
// then the recipe book started before the utility, as the family starts it: its start finishes
// the restore through the code the utility uses, so the book opens wholly old or wholly new,
// the family is told, and what is typed then is still there after the utility's later start. A
// journal another account changed keeps the book closed, touches nothing, and the family is
// told to start the utility.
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
#include "platform/dataroot/DataRoot.h"
#include "platform/lzh/DurableFile.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/recovery/tests/PlantedTree.h"
#include "platform/registry/Registry.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/testsupport/RyoriFixture.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityState.h"

namespace recipebook {
namespace {

// The utility's item of the menus: the menu database and the settings database.
constexpr int kMenus = 3;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class RecipeRestoreStart : public ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "fast");  // the children work on this test's folders
        suiteutil::resetUtility();
        suiteutil::utility().DataRoot = m_root;
        suiteutil::utility().RyoriPath = "ryori/";
        suiteutil::utility().AppPath = QStringLiteral(SUITE_BACKUP_INI_DIR "/");
        m_out = m_root + "../out-" + QFileInfo(m_root.chopped(1)).fileName() + u'/';
        QDir().mkpath(m_out);
        // The family keeps a household good and a dish trait of its own, backs the menus up,
        // and adds one more of each.
        addOwn(1001, "ラップ", 9, "お祝い");
        ASSERT_TRUE(suiteutil::backup::FncBackupItems(m_out, suiteutil::backup::AreaRecipes,
                                                      {kMenus}, ui()));
        addOwn(1002, "ふきん", 10, "行事食");
    }
    void TearDown() override
    {
        platform::lzh::setStepHook({});
        endBook();
        platform::dataroot::clearRoot();
        RyoriTest::TearDown();
    }
    suiteutil::backup::BackupUi ui()
    {
        suiteutil::backup::BackupUi u;
        u.msgBox = [](const QString&, int32_t) { return int16_t(6); };
        u.askRecovName = [](suiteutil::backup::RecovNameRequest&) {};
        return u;
    }
    void addOwn(int good, const char* goodName, int trait, const char* traitName)
    {
        exec(ryoriFolder(), "Kondt.mdb",
             QStringLiteral("INSERT INTO K_日用品 (KItemNo, KItemNm) VALUES (%1, '%2')")
                 .arg(good)
                 .arg(QString::fromUtf8(goodName)));
        exec(ryoriFolder(), "Set.mdb",
             QStringLiteral("INSERT INTO 項目設定 (StKubun, StTitleNm, StDispNo, StNm, StMemo) "
                            "VALUES (2, '料理の特徴', %1, '%2', 'YES')")
                 .arg(trait)
                 .arg(QString::fromUtf8(traitName)));
    }
    // The family's own goods and traits, as a second reader sees them: "goods|traits".
    QString own() const
    {
        QStringList goods, traits;
        common::clsDBIO kondt;
        if (!kondt.DbOpen(ryoriFolder(), "Kondt.mdb")) return "<cannot open Kondt.mdb>";
        int16_t h = kondt.RcOpen("SELECT KItemNm", "FROM K_日用品 WHERE KItemNo > 1000",
                                 "ORDER BY KItemNo");
        for (bool more = h > 0; more; more = kondt.RCNext(h))
            goods << kondt.GetData(h, "KItemNm", QString()).toString();
        if (h > 0) kondt.RcClose(h);
        kondt.DbClose();
        common::clsDBIO set;
        if (!set.DbOpen(ryoriFolder(), "Set.mdb")) return "<cannot open Set.mdb>";
        h = set.RcOpen("SELECT StNm",
                       "FROM 項目設定 WHERE StTitleNm = '料理の特徴' AND StDispNo > 8",
                       "ORDER BY StDispNo");
        for (bool more = h > 0; more; more = set.RCNext(h))
            traits << set.GetData(h, "StNm", QString()).toString();
        if (h > 0) set.RcClose(h);
        set.DbClose();
        return goods.join(u',') + u'|' + traits.join(u',');
    }
    int stepsOfRestore()
    {
        int steps = 0;
        platform::lzh::setStepHook([&steps](const char*) { ++steps; });
        suiteutil::backup::FncRecoverItems(m_out, suiteutil::backup::AreaRecipes, kMenus, ui());
        platform::lzh::setStepHook({});
        return steps;
    }
    // The restore in a child that the step hook kills at step n (or at the first rename once
    // the journal is written, n < 0).
    void killRestoreAt(int n)
    {
        const QString journal = ryoriFolder() + ".restore-journal";
        const auto child = [&] {
            int at = 0;
            platform::lzh::setStepHook([&at, n, &journal](const char* step) {
                const bool renaming = std::strcmp(step, "rename") == 0;
                if (n >= 0 ? at++ == n : renaming && QFileInfo::exists(journal)) ::raise(SIGKILL);
            });
            suiteutil::backup::FncRecoverItems(m_out, suiteutil::backup::AreaRecipes, kMenus, ui());
            std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");
    }
    // The family opens the recipe book (the panel's call), as a new process would.
    void startBook()
    {
        shownMessages.clear();
        cls = std::make_unique<clsRyori>();
        cls->MainShow(QString());
        QApplication::processEvents();
    }
    bool open() const { return cls && cls->mainWindow() && cls->mainWindow()->isVisible(); }
    void endBook()
    {
        if (cls && open()) EXPECT_TRUE(cls->FncEndCheck(0));
        cls.reset();
        QApplication::processEvents();
    }
    QString told() const { return shownMessages.join(u'\n'); }

    QString m_out;
    std::unique_ptr<clsRyori> cls;
};

TEST_F(RecipeRestoreStart, ARestoreKilledAnywhereIsFinishedByTheRecipeBooksStartFirst)
{
    const QString before = QStringLiteral("ラップ,ふきん|お祝い,行事食");
    const QString restored = QStringLiteral("ラップ|お祝い");
    ASSERT_EQ(own(), before);
    // Every file of the recipe folder as it was before the restore.
    QMap<QString, QByteArray> files;
    for (const QString& f : QDir(ryoriFolder()).entryList(QDir::Files | QDir::Hidden))
        files[f] = bytesOf(ryoriFolder() + f);
    const auto reset = [&] {
        for (const QString& f : QDir(ryoriFolder()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::remove(ryoriFolder() + f));
        for (auto it = files.begin(); it != files.end(); ++it)
            ASSERT_TRUE(recoverytest::writeFile(ryoriFolder() + it.key(), it.value()));
    };
    const int steps = stepsOfRestore();
    ASSERT_GT(steps, 6);
    int old = 0, fresh = 0, interrupted = 0;
    for (int n = 0; n < steps; ++n) {
        SCOPED_TRACE(n);
        reset();
        ASSERT_EQ(own(), before);
        killRestoreAt(n);
        const bool journal = QFileInfo::exists(ryoriFolder() + ".restore-journal");
        interrupted += journal;
        startBook();
        EXPECT_TRUE(open()) << told().toStdString();
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(ryoriFolder()));
        const QString now = own();
        EXPECT_TRUE(now == before || now == restored) << now.toStdString();
        old += now == before;
        fresh += now == restored;
        // Finished at this start: the family hears of it, naming the recipe folder.
        if (journal) {
            EXPECT_TRUE(told().contains(QStringLiteral("前回中断した復元")))
                << told().toStdString();
            EXPECT_TRUE(told().contains(QStringLiteral("ryori"))) << told().toStdString();
        }
        // The family adds a good while the book is open; the utility's start later keeps it.
        exec(ryoriFolder(), "Kondt.mdb",
             QStringLiteral("INSERT INTO K_日用品 (KItemNo, KItemNm) VALUES (1009, 'あとから')"));
        endBook();
        suiteutil::JobJournal::FncFinishRestores(m_root);
        EXPECT_TRUE(own().startsWith(now.section(u'|', 0, 0) + QStringLiteral(",あとから|")))
            << own().toStdString();
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
    EXPECT_GT(interrupted, 0);
}

// At the renames the recipe book's start tells the family what it finished; with the data root
// named through a link, as the install may record it, all the same.
TEST_F(RecipeRestoreStart, TheStartTellsWhatItFinishedAlsoThroughADataRootLink)
{
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink);
        addOwn(1003, "たわし", 11, "作りたて");
        killRestoreAt(-1);
        ASSERT_TRUE(QFileInfo::exists(ryoriFolder() + ".restore-journal"));
        if (throughLink) {
            const QString via = m_root.chopped(1) + "-via";
            ASSERT_TRUE(QFile::link(m_root.chopped(1), via));
            ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                      platform::registry::kSuiteKey, "DataPath",
                                                      via + u'/'));
        }
        startBook();
        EXPECT_TRUE(open()) << told().toStdString();
        EXPECT_FALSE(QFileInfo::exists(ryoriFolder() + ".restore-journal"));
        EXPECT_FALSE(platform::recovery::restore::hasUnfinished(ryoriFolder()));
        EXPECT_EQ(own(), QStringLiteral("ラップ|お祝い"));
        EXPECT_TRUE(told().contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
            << told().toStdString();
        EXPECT_TRUE(told().contains(QStringLiteral("Kondt.mdb"))) << told().toStdString();
        endBook();
    }
}

// A journal changed by another account (it now names the family register, whose folder is
// another) is not finished: the book stays closed, nothing in the data root moves, and the
// family is told to start the utility.
TEST_F(RecipeRestoreStart, AChangedJournalKeepsTheBookClosedAndSaysToStartTheUtility)
{
    killRestoreAt(-1);
    const QString journal = ryoriFolder() + ".restore-journal";
    QByteArray bytes = bytesOf(journal);
    ASSERT_TRUE(bytes.contains("item\t5\t3\n")) << bytes.toStdString();
    bytes.replace("item\t5\t3\n", "item\t7\t1\n");
    ASSERT_TRUE(recoverytest::writeFile(journal, bytes));
    const recoverytest::Tree tree = recoverytest::treeOf(m_root);
    startBook();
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
}  // namespace recipebook
