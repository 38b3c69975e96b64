// The folders a restore journal's item serves come from the item's code and the install's
// folder names, and a folder serves it only when it is that very folder below the data root,
// reached without a link.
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

using platform::recovery::restore::DataFolders;
using platform::recovery::restore::foldersOf;
using platform::recovery::restore::Item;
using platform::recovery::restore::serves;

TEST(RestoreItems, EachItemsCodeGivesItsFolders)
{
    DataFolders names;
    names.kakei = QStringLiteral("ledgers/");  // as an install's folder names may give it
    const struct
    {
        int area;
        const char* code;
        QStringList folders;
    } cases[] = {
        {0, "1", {"orb/"}},
        {4, "5", {"orb/"}},
        {5, "2", {"ryori/"}},
        {6, "1", {"life/"}},
        {7, "1", {"com/"}},
        {11, "3", {"orb/Address3/"}},
        {12, "1001", {"orb/Nikk1001/"}},
        {13, "0012", {"orb/Kenk0012/"}},
        {14, "2", {"ledgers/kakeibo2/"}},
        // Codes of another form, and areas that are none of the utility's, serve nothing.
        {14, "0", {}},
        {14, "02", {}},
        {14, "-1", {}},
        {14, "1/../2", {}},
        {11, "", {}},
        {12, "2001", {}},
        {12, "10", {}},
        {13, "1a01", {}},
        {2, "x", {}},
        {8, "1", {}},
        {-1, "1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + " " + c.code);
        EXPECT_EQ(foldersOf({c.area, QString::fromLatin1(c.code)}, names), c.folders);
    }
}

TEST(RestoreItems, AFolderServesItsItemOnlyAsTheRealFolderBelowTheRoot)
{
    QTemporaryDir tmp;
    const QString base = tmp.path() + u'/';
    const QString root = base + QStringLiteral("data/");
    for (const char* f : {"kakeibo/Kakeibo1", "kakeibo/kakeibo2", "orb/Address1", "elsewhere"})
        ASSERT_TRUE(QDir().mkpath(root + QString::fromLatin1(f)));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("outside")));
    ASSERT_EQ(::symlink("kakeibo2", QFile::encodeName(root + "kakeibo/kakeibo3").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(base + "outside").constData(),
                        QFile::encodeName(root + "kakeibo/kakeibo4").constData()),
              0);
    // The data root named through a link: resolved once, the folders found below it.
    ASSERT_EQ(::symlink("data", QFile::encodeName(base + "via").constData()), 0);
    ASSERT_FALSE(platform::dataroot::setRoot(base + "via/").isEmpty());
    const DataFolders names;
    const struct
    {
        const char* what;
        Item item;
        QString folder;
        bool serves;
    } cases[] = {
        {"its folder, in another letter case", {14, "1"}, root + "kakeibo/Kakeibo1/", true},
        {"its folder, through the root's link", {14, "1"}, base + "via/kakeibo/Kakeibo1", true},
        {"another ledger's folder", {14, "2"}, root + "kakeibo/Kakeibo1/", false},
        {"the organizer's folder", {2, "1"}, root + "kakeibo/Kakeibo1/", false},
        {"an address book's own folder", {11, "1"}, root + "orb/Address1/", true},
        {"the address book's folder for the organizer", {2, "1"}, root + "orb/Address1/", false},
        {"the ledgers' folder", {14, "1"}, root + "kakeibo/", false},
        {"a link to another ledger's folder", {14, "3"}, root + "kakeibo/kakeibo3/", false},
        {"the folder a link leads to", {14, "3"}, root + "kakeibo/kakeibo2/", false},
        {"a link out of the data root", {14, "4"}, root + "kakeibo/kakeibo4/", false},
        {"outside the data root", {14, "4"}, base + "outside/", false},
        {"a folder of no item", {7, "1"}, root + "elsewhere/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(serves(c.item, c.folder, names), c.serves);
    }
    platform::dataroot::clearRoot();
    EXPECT_FALSE(serves({14, "1"}, root + "kakeibo/Kakeibo1/", names));  // no root: nothing
}

// A program's start names its folder as the install does ("ryori/") and its data root as the
// registry does, through a link: the restore a kill interrupted in the folder as it stands on
// the disk ("Ryori/") is finished, and the family is told; a data root that is not there holds
// nothing to finish.
TEST(RestoreItems, AProgramsStartFinishesItsFolderWhateverTheRootsLinkAndLetterCase)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir tmp;
    const QString base = tmp.path() + u'/';
    const QString root = base + QStringLiteral("data/");
    const QString folder = root + QStringLiteral("Ryori/");
    ASSERT_TRUE(recoverytest::writeFile(folder + "Ryori.mdb", "old"));
    ASSERT_TRUE(recoverytest::writeFile(base + "staged/Ryori.mdb", "new"));
    ASSERT_EQ(::symlink("data", QFile::encodeName(base + "via").constData()), 0);
    const DataFolders names;
    ASSERT_FALSE(platform::dataroot::setRoot(root).isEmpty());
    const auto child = [&] {
        platform::dataroot::setStepHook([&folder](const char* step) {
            if (std::strcmp(step, "rename") == 0 && QFile::exists(folder + ".restore-journal"))
                ::raise(SIGKILL);
        });
        platform::recovery::restore::replaceInFolder({base + "staged/Ryori.mdb"}, folder,
                                                     {"Ryori.mdb"}, {5, "2"}, names);
        std::_Exit(0);
    };
    EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFile::exists(folder + ".restore-journal"));
    platform::dataroot::clearRoot();
    platform::recovery::takeRefusedNotice();

    QString notice = QStringLiteral("stale");
    EXPECT_TRUE(platform::recovery::restore::finishAtProgramStart(base + "via/", {"ryori/"}, names,
                                                                  &notice));
    EXPECT_FALSE(platform::recovery::restore::hasUnfinished(folder));
    QFile live(folder + "Ryori.mdb");
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    EXPECT_EQ(live.readAll(), "new");
    EXPECT_TRUE(notice.contains(QStringLiteral("前回中断した復元を最後まで済ませました")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Ryori.mdb"))) << notice.toStdString();

    EXPECT_TRUE(platform::recovery::restore::finishAtProgramStart(base + "none/", {"ryori/"}, names,
                                                                  &notice));
    EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    platform::dataroot::clearRoot();
}

}  // namespace
