/*
 * Checks folder clearing, folder mirroring and path shortening. The first two run on real files in
 * temporary folders: a test plants files with write, calls basFileControl and compares the result
 * through tree, which lists folders with a closing slash and files as name=content, so one
 * comparison shows contents and leftovers together. Refusals are read from the false result, some
 * also from an unchanged tree. The Mirror tests share a fixture that builds a new source for each
 * of them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/dataroot/DataRoot.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/data/basFileControl.h"
#include "suiteutil/data/basUtility.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"

namespace suiteutil {
namespace {

using testfiles::tree;
using testfiles::write;

TEST(DeleteFolder, ClearsADataRootButTheExcludedFoldersAndArchives)
{
    const QString root = platform::testing::makeTempFolder("clear");
    write(root + "Def/Orbdef/SetNikki.mdb");
    write(root + "Manual/index.html");
    write(root + "backup/orb/Orb.mdb");
    write(root + "orb/Orb.mdb");
    write(root + "orb/Nikk1001/a.txt");
    write(root + "kakeibo/old.LZH", "lzh");
    write(root + "kakeibo/Kakei26.mdb");
    write(root + "com/list.csv", "csv");
    write(root + "loose.txt", "loose");
    basFileControl::DeleteOptions o;
    o.removeSubFolders = true;
    o.exclusions = {root + "Def/", root + "Manual/"};
    o.deleteFiles = false;  // loose files of the root stay
    // Endings match whatever their case, so old.LZH stays. A kept file also keeps its folder:
    // kakeibo/ survives without Kakei26.mdb, while orb/ and backup/ go whole.
    o.keepZip = o.keepLzh = o.keepCsv = true;
    ASSERT_TRUE(basFileControl::FncDeleteFolder(root, o));
    EXPECT_EQ(tree(root), QStringList({"Def/", "Def/Orbdef/", "Def/Orbdef/SetNikki.mdb=x",
                                       "Manual/", "Manual/index.html=x", "com/", "com/list.csv=csv",
                                       "kakeibo/", "kakeibo/old.LZH=lzh", "loose.txt=loose"}));
}

TEST(DeleteFolder, RefusesRelativeEmptyAndRootFolders)
{
    // An empty or relative path would depend on the current folder, and a doubled slash still
    // names the root of the file system.
    for (const QString& folder : {QString(), QString("data/"), QString("/"), QString("//")}) {
        SCOPED_TRACE(folder.toStdString());
        basFileControl::DeleteOptions o;
        EXPECT_FALSE(basFileControl::FncDeleteFolder(folder, o));
    }
}

TEST(DeleteFolder, KeepsALinkNeverWhatItPointsToAndTellsIt)
{
    const QString root = platform::testing::makeTempFolder("links");
    write(root + "keep/precious.mdb", "precious");
    write(root + "clear/a.mdb");
    QFile::link(root + "keep", root + "clear/keep-link");
    platform::dataroot::takeNotice();
    basFileControl::DeleteOptions o;
    o.removeFolder = o.removeSubFolders = true;
    // The result is true although removeFolder is set and clear/ stays: a link left in place is
    // told in the notice and does not count as a failure.
    ASSERT_TRUE(basFileControl::FncDeleteFolder(root + "clear/", o));
    EXPECT_FALSE(QFileInfo::exists(root + "clear/a.mdb"));
    EXPECT_TRUE(QFileInfo(root + "clear/keep-link").isSymLink());
    EXPECT_EQ(tree(root + "keep/"), QStringList({"precious.mdb=precious"}));
    EXPECT_TRUE(platform::dataroot::takeNotice().contains(QStringLiteral("リンク")));
    // A folder that is itself a link is refused whole.
    QFile::link(root + "keep", root + "gone");
    // The closing slash matters: the system follows a link named with one, so the link must be
    // recognised by its name without it.
    EXPECT_FALSE(basFileControl::FncDeleteFolder(root + "gone/", o));
    EXPECT_EQ(tree(root + "keep/"), QStringList({"precious.mdb=precious"}));
}

// The source is three levels deep, and the target does not exist yet, so the first FncCopyFolder
// has to make backup/orb/ itself. Paths end in a slash because names are appended directly.
class Mirror : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder("mirror");
        source = root + "orb/";
        target = root + "backup/orb/";
        write(source + "Orb.mdb", "orb");
        write(source + "Address1/Address.mdb", "address");
        write(source + "Address1/photos/p1.jpg", "deep");
    }
    QString root, source, target;
};

TEST_F(Mirror, CopiesTheWholeTreeWithTimesAndThenFindsNothingToDo)
{
    ASSERT_TRUE(basFileControl::FncCopyFolder(source, target));
    EXPECT_EQ(tree(target), tree(source));
    EXPECT_EQ(QFileInfo(target + "Address1/photos/p1.jpg").lastModified(),
              QFileInfo(source + "Address1/photos/p1.jpg").lastModified());
    // Unchanged: nothing is copied again (the copy's inode stays the same file).
    const auto inode = [](const QString& path) {
        struct stat st
        {
        };
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_ino;
    };
    const auto before = inode(target + "Orb.mdb");
    ASSERT_TRUE(basFileControl::FncCopyFolder(source, target));
    EXPECT_EQ(inode(target + "Orb.mdb"), before);
}

TEST_F(Mirror, ReplacesChangedFilesAndRemovesWhatTheSourceLacks)
{
    ASSERT_TRUE(basFileControl::FncCopyFolder(source, target));
    // Seven bytes instead of three: the change shows in the size even if both writes fall into the
    // same clock tick.
    write(source + "Orb.mdb", "changed");
    write(target + "stale.mdb", "stale");
    write(target + "Address9/Address.mdb", "gone");
    // The csv exception holds in the mirror too, and keeps Address8/ with its file while Address9/
    // goes.
    write(target + "Address8/list.CSV", "kept");
    write(target + "Address1/photos/old.jpg", "extra");
    ASSERT_TRUE(basFileControl::FncCopyFolder(source, target));
    EXPECT_EQ(tree(target),
              QStringList({"Address1/", "Address1/Address.mdb=address", "Address1/photos/",
                           "Address1/photos/p1.jpg=deep", "Address8/", "Address8/list.CSV=kept",
                           "Orb.mdb=changed"}));
}

TEST_F(Mirror, AFailedCopyLeavesTheEarlierMirrorAsItWas)
{
    ASSERT_TRUE(basFileControl::FncCopyFolder(source, target));
    write(source + "Orb.mdb", "changed");
    // With Orb.mdb waiting to be replaced and stale.mdb to be removed, a copy that did either
    // before meeting the link would change the tree.
    write(target + "stale.mdb", "stale");
    // A source that holds a link (here to nothing) is refused as a whole.
    QFile::link(root + "nowhere", source + "broken.mdb");
    const QStringList before = tree(target);
    EXPECT_FALSE(basFileControl::FncCopyFolder(source, target));
    EXPECT_EQ(tree(target), before);
}

TEST_F(Mirror, RefusesATargetInsideTheSource)
{
    EXPECT_FALSE(basFileControl::FncCopyFolder(source, source + "copy/"));
    EXPECT_FALSE(basFileControl::FncCopyFolder("relative/", target));
}

TEST(ShortPathText, LongPathsKeepTheirHeadAndTheTailFromAFolderBoundary)
{
    struct Case
    {
        QString path;
        QString shown;
        QString full;
    };
    const QString sixty =
        "/home/hanako/" + QString(10, 'a') + "/" + QString(20, 'b') + "/" + QString(14, 'c') + "/";
    // The second path has 59 characters without its closing slash. Its first three, three dots and
    // its last 47, which begin at a slash, make 53. The third has no slash in its last 47, so the
    // cut falls inside the name and a slash is added: 3 + 3 + 1 + 47 = 54.
    const Case cases[] = {
        {"/home/hanako/orbdata5/", "/home/hanako/orbdata5", "/home/hanako/orbdata5"},
        {sixty, "/ho.../" + QString(10, 'a') + "/" + QString(20, 'b') + "/" + QString(14, 'c'),
         sixty.chopped(1)},
        {"/" + QString(60, 'x'), "/xx.../" + QString(47, 'x'), "/" + QString(60, 'x')},
    };
    for (const Case& c : cases) {
        QString full;
        QString path = c.path;
        basUtility::FncShortPathText(full, path);
        EXPECT_EQ(path, c.shown) << c.path.toStdString();
        EXPECT_EQ(full, c.full);
    }
}

}  // namespace
}  // namespace suiteutil
