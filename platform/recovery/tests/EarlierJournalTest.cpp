// Restore journals of the previous version, which named no item: one in a folder an item's
// restore serves is finished there, with the same checks of every file as a journal of this
// version, and the family is told; one anywhere else is left with every file as it stands, and
// the family is told what to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DurableFile.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/recovery/tests/PlantedTree.h"

namespace {

namespace rec = platform::recovery;
using rec::restore::DataFolders;
using rec::restore::Item;

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A real restore of item into folder (one file replaced, one added), killed at its first
// rename after the journal was written, as a kill leaves it. Then the journal is written again
// in the form the previous version's restore wrote, through the same record writer: the same
// entries without the "item" line (no program of this version writes that form any more, so
// the test writes it).
void interruptedEarlierRestore(const QString& base, const QString& folder, const Item& item)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    ASSERT_TRUE(recoverytest::writeFile(folder + "Book.mdb", "old book"));
    ASSERT_TRUE(recoverytest::writeFile(base + "staged/Book.mdb", "new book"));
    ASSERT_TRUE(recoverytest::writeFile(base + "staged/Added.mdb", "added"));
    const auto child = [&] {
        platform::dataroot::setStepHook([&folder](const char* step) {
            if (std::strcmp(step, "rename") == 0 && QFile::exists(folder + ".restore-journal"))
                ::raise(SIGKILL);
        });
        rec::restore::replaceInFolder({base + "staged/Book.mdb", base + "staged/Added.mdb"}, folder,
                                      {"Book.mdb", "Added.mdb"}, item, DataFolders{});
        std::_Exit(0);
    };
    EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");
    const QString journal = folder + ".restore-journal";
    const rec::ReadResult now =
        rec::read(journal, {{"item", 2}, {"state", 1}, {"file", 3}, {"added", 1}});
    ASSERT_TRUE(now.ok()) << now.why.toStdString();
    rec::Record earlier;
    for (const rec::Entry& e : now.record)
        if (e.kind != u"item") earlier.push_back(e);
    ASSERT_EQ(earlier.size() + 1, now.record.size());
    ASSERT_TRUE(rec::write(journal, earlier));
}

}  // namespace

TEST(EarlierRestoreJournal, IsFinishedInTheFolderOfTheItemItsFolderServes)
{
    const struct
    {
        const char* folder;  // below the data root, as it stands on the disk
        Item item;           // the restore that wrote it
    } cases[] = {
        {"ryori/", {5, "2"}},
        {"com/", {7, "1"}},
        {"kakeibo/Kakeibo1/", {14, "1"}},
        {"orb/Address2/", {11, "2"}},
        {"orb/Nikk1001/", {12, "1001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir tmp;
        const QString base = tmp.path() + u'/';
        const QString root = base + "data/";
        const QString folder = root + c.folder;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_FALSE(platform::dataroot::setRoot(root).isEmpty());
        ASSERT_NO_FATAL_FAILURE(interruptedEarlierRestore(base, folder, c.item));
        rec::takeRefusedNotice();

        EXPECT_TRUE(rec::restore::finishRestore(folder, DataFolders{}));
        EXPECT_EQ(bytesOf(folder + "Book.mdb"), "new book");
        EXPECT_EQ(bytesOf(folder + "Added.mdb"), "added");
        EXPECT_FALSE(rec::restore::hasUnfinished(folder));
        const QString told = rec::takeRefusedNotice();
        EXPECT_TRUE(told.contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder))) << told.toStdString();
        platform::dataroot::clearRoot();
    }
}

TEST(EarlierRestoreJournal, ElsewhereIsLeftWithItsFilesAndTheFamilyIsToldWhatToDo)
{
    QTemporaryDir tmp;
    const QString base = tmp.path() + u'/';
    const QString root = base + "data/";
    ASSERT_TRUE(QDir().mkpath(root + "ryori"));
    ASSERT_FALSE(platform::dataroot::setRoot(root).isEmpty());
    ASSERT_NO_FATAL_FAILURE(interruptedEarlierRestore(base, root + "ryori/", {5, "2"}));
    // The same journal and files, as the previous version left them, in folders no restore
    // serves: the work folder, a ledger folder that is no ledger's, the data root itself.
    for (const char* where : {"Tmp/ryori/", "kakeibo/kakeiboX/", ""}) {
        SCOPED_TRACE(where);
        const QString folder = root + where;
        if (*where) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(QDir().rmdir(folder));
        }
        if (*where) {
            ASSERT_TRUE(QDir().rename(root + "ryori", folder));
        } else {
            for (const QString& n : QDir(root + "ryori").entryList(QDir::Files | QDir::Hidden))
                ASSERT_TRUE(QFile::rename(root + "ryori/" + n, root + n));
        }
        // The restore lock's file stands in the data root from the first restore on.
        {
            const rec::restore::RestoreLock made;
        }
        const recoverytest::Tree before = recoverytest::treeOf(base);
        rec::takeRefusedNotice();

        EXPECT_FALSE(rec::restore::finishRestore(folder, DataFolders{}));
        EXPECT_EQ(recoverytest::treeOf(base), before);
        const QString told = rec::takeRefusedNotice();
        EXPECT_TRUE(told.contains(QStringLiteral("以前の版のユーティリティが書いた復元の記録")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("そのまま残しました"))) << told.toStdString();

        // A program's start whose item this is not finishes nothing there either.
        EXPECT_FALSE(rec::restore::finishAtStart({folder}, DataFolders{}));
        EXPECT_EQ(recoverytest::treeOf(base), before);
        rec::takeRefusedNotice();
        if (*where) {
            ASSERT_TRUE(QDir().rename(folder, root + "ryori"));
        } else {
            for (const char* n : {".restore-journal", "Book.mdb", "Book.mdb.restore-new",
                                  "Added.mdb.restore-new", "Book.mdb.restore-old", "Added.mdb"})
                if (QFile::exists(root + n))
                    ASSERT_TRUE(QFile::rename(root + n, root + "ryori/" + n));
        }
    }
    platform::dataroot::clearRoot();
}
